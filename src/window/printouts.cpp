// What the game prints: its puzzles under the names the frame gives them.
#include "window/printouts.h"

#include "engine/generator.h"
#include "toolkit/messagebox.h"
#include "window/texts.h"

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <thread>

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
    // Each puzzle depends on its number alone, so the cores share them out: a hundred Difficile
    // puzzles took 1.23 s on one core of two, the drawing and writing of their pages 0.04 s.
    if (count < 1)
        return {};
    std::vector<games::Puzzle> made(static_cast<std::size_t>(count));
    const std::size_t workers
        = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, made.size());
    {
        std::vector<std::jthread> threads;
        for (std::size_t w = 0; w < workers; ++w) {
            threads.emplace_back([&made, level, first, w, workers] {
                for (std::size_t k = w; k < made.size(); k += workers) {
                    const std::uint64_t number = first + k;
                    made[k] = games::generated(level, number, engine::generate(level, number));
                }
            });
        }
    }
    std::vector<printing::PrintedPuzzle> run;
    for (const games::Puzzle &puzzle : made)
        run.push_back(printed(puzzle));
    return run;
}

bool askPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return toolkit::execModal(dialog) == QDialog::Accepted;
}

} // namespace printouts
