// The verdict texts as a message box shows them (its carriage returns as line feeds), written out
// here rather than taken from the program, so that a change to the program's texts is caught.
#pragma once

#include <QString>

inline const QString kNotice = QStringLiteral(" Hai utilizzato la soluzione del programma ");
inline const QString kVittoria
    = QStringLiteral(" C O M P L I M E N T I !!!!  \n hai fatto un ottimo lavoro . ");
inline const QString kVictoAiuto
    = QStringLiteral(" C O M P L I M E N T I !!!!  \n hai fatto un buon lavoro . \n"
                     "  Sia pure con qualche aiutino.  ");
