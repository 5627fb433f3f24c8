// Puzzles on pages: so many a page, their solutions after them, on a printer or in a PDF.
#pragma once

#include "printing/puzzlepainter.h"

#include <QPageLayout>

#include <array>
#include <cstddef>
#include <vector>

class QLocale;
class QPagedPaintDevice;
class QRectF;

namespace printing {

// How many puzzles a page can hold.
inline constexpr std::array<int, 4> kPerPage = {1, 2, 4, 6};
bool isPerPage(int count);

struct Options
{
    int perPage = 1;
    bool solutions = false; // the solutions follow on the last pages
};

// One place on a page: which puzzle, and whether it shows its solution.
struct Placement
{
    std::size_t puzzle = 0;
    Show show = Show::Givens;
    friend bool operator==(const Placement &, const Placement &) = default;
};
using Page = std::vector<Placement>;

// The puzzles in order, so many a page; then, when asked, their solutions the same way.
std::vector<Page> pages(std::size_t puzzles, Options options);

// The places of a page's puzzles within its printable rectangle, in reading order: one, two one
// above the other, two by two, or two by three.
std::vector<QRectF> places(const QRectF &page, int perPage);

// The page of the locale, upright with even margins: Letter where US customary units rule, A4
// elsewhere. Printers and PDF files start from it.
QPageLayout pageLayout(const QLocale &locale);

// Prints the pages on the device, a printer or a PDF writer, in the page layout it has; only
// those of its page ranges, when it has any. False when the device cannot be painted on, no page
// is left to print, or a page cannot hold that many puzzles.
bool printPuzzles(QPagedPaintDevice &device, const std::vector<PrintedPuzzle> &puzzles,
                  Options options);

} // namespace printing
