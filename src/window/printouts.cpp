// What the game prints: its puzzles under the names the frame gives them.
#include "window/printouts.h"

#include "engine/generator.h"
#include "toolkit/messagebox.h"
#include "window/texts.h"

#include <QPrintDialog>
#include <QPrinter>

namespace printouts {

printing::PrintedPuzzle printed(const games::Puzzle &puzzle)
{
    // The magazine's caption is indented to sit in the middle of the frame; paper centres it.
    const QString caption = texts::frameCaption(puzzle).trimmed();
    return {puzzle.givens, puzzle.solution, caption, texts::solutionCaption(caption)};
}

std::vector<printing::PrintedPuzzle> generatedRun(engine::Level level, std::uint64_t first,
                                                  int count)
{
    std::vector<printing::PrintedPuzzle> run;
    for (int k = 0; k < count; ++k) {
        const std::uint64_t number = first + std::uint64_t(k);
        run.push_back(printed(games::generated(level, number, engine::generate(level, number))));
    }
    return run;
}

bool askPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return toolkit::execModal(dialog) == QDialog::Accepted;
}

} // namespace printouts
