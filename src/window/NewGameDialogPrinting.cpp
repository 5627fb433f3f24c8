// The new-game dialog's printing: what it has chosen, so many a page, on the printer the player
// chooses; the dialog stays open to start a game too.
#include "window/NewGameDialog.h"

#include "toolkit/messagebox.h"
#include "window/texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>

#include <algorithm>

namespace {

QLabel *labelFor(const char16_t *caption, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(QString::fromUtf16(caption), parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

void NewGameDialog::createPrinting(int row)
{
    m_printCount = new QSpinBox(this);
    m_printCount->setObjectName(QStringLiteral("printCount"));
    m_printCount->setRange(1, printouts::kMostPuzzles);
    m_perPage = new QComboBox(this);
    m_perPage->setObjectName(QStringLiteral("perPage"));
    for (const int count : printing::kPerPage)
        m_perPage->addItem(QString::number(count), count);
    m_solutions = new QCheckBox(QString::fromUtf16(texts::kWithSolutions), this);
    m_solutions->setObjectName(QStringLiteral("solutions"));
    auto *line = new QHBoxLayout;
    line->addWidget(labelFor(texts::kPrintCount, m_printCount, this));
    line->addWidget(m_printCount);
    line->addSpacing(12);
    line->addWidget(labelFor(texts::kPerPage, m_perPage, this));
    line->addWidget(m_perPage);
    line->addSpacing(12);
    line->addWidget(m_solutions);
    line->addStretch(1);
    m_grid->addLayout(line, row, 0, 1, 2);
    // Only a level makes new puzzles; every other choice is one puzzle.
    m_printCount->setEnabled(false);
    for (QRadioButton *level : m_levels) {
        connect(level, &QRadioButton::toggled, this, [this] {
            m_printCount->setEnabled(
                std::any_of(m_levels.begin(), m_levels.end(),
                            [](const QRadioButton *b) { return b->isChecked(); }));
        });
    }
}

void NewGameDialog::print()
{
    const std::optional<NewGameChoice> choice = chosen();
    if (!choice)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(printing::pageLayout(QLocale::system()));
    printer.setDocName(QString::fromUtf16(toolkit::kApplicationTitle));
    if (!m_choosePrinter(printer, this))
        return;
    std::vector<printing::PrintedPuzzle> puzzles;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    switch (choice->kind) {
    case NewGameChoice::Kind::Level:
        puzzles = printouts::generatedRun(
            choice->level,
            QRandomGenerator::global()->bounded(games::kFirstNumber, games::kLastNumber + 1),
            m_printCount->value());
        break;
    case NewGameChoice::Kind::Numbered:
        puzzles = printouts::generatedRun(choice->level, choice->number, 1);
        break;
    case NewGameChoice::Kind::Magazine:
    case NewGameChoice::Kind::Entered:
        puzzles = {printouts::printed(choice->puzzle)};
        break;
    case NewGameChoice::Kind::Resume:
        if (m_resumedPuzzle)
            puzzles = {printouts::printed(*m_resumedPuzzle)};
        break;
    }
    const bool printed = printing::printPuzzles(
        printer, puzzles, {m_perPage->currentData().toInt(), m_solutions->isChecked()});
    QApplication::restoreOverrideCursor();
    if (!printed)
        toolkit::showMessage(
            this,
            {QString::fromUtf16(texts::kCannotPrint), toolkit::MessageStyle::Exclamation, {}});
}
