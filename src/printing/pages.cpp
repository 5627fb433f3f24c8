// Puzzles on pages: so many a page, their solutions after them, on a printer or in a PDF.
#include "printing/pages.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace printing {

namespace {

constexpr qreal kMarginMillimetres = 15;
constexpr qreal kGutter = 0.05; // of a place's shorter side, left free around its puzzle

} // namespace

bool isPerPage(int count)
{
    return std::find(kPerPage.begin(), kPerPage.end(), count) != kPerPage.end();
}

std::vector<Page> pages(std::size_t puzzles, Options options)
{
    std::vector<Page> result;
    const auto perPage = std::size_t(std::max(options.perPage, 1));
    for (const Show show : {Show::Givens, Show::Solution}) {
        if (show == Show::Solution && !options.solutions)
            break;
        for (std::size_t first = 0; first < puzzles; first += perPage) {
            Page page;
            for (std::size_t k = first; k < std::min(puzzles, first + perPage); ++k)
                page.push_back({k, show});
            result.push_back(page);
        }
    }
    return result;
}

std::vector<QRectF> places(const QRectF &page, int perPage)
{
    const int columns = perPage >= 4 ? 2 : 1;
    const int rows = std::max(1, perPage / columns);
    const qreal width = page.width() / columns;
    const qreal height = page.height() / rows;
    const qreal gutter = std::min(width, height) * kGutter;
    std::vector<QRectF> result;
    for (int k = 0; k < perPage; ++k) {
        const QRectF place(page.left() + (k % columns) * width, page.top() + (k / columns) * height,
                           width, height);
        result.push_back(place.adjusted(gutter, gutter, -gutter, -gutter));
    }
    return result;
}

QPageLayout pageLayout(const QLocale &locale)
{
    const QPageSize size(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                 : QPageSize::A4);
    const qreal m = kMarginMillimetres;
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(m, m, m, m), QPageLayout::Millimeter);
}

bool printPuzzles(QPagedPaintDevice &device, const std::vector<PrintedPuzzle> &puzzles,
                  Options options)
{
    if (!isPerPage(options.perPage))
        return false;
    // The pages the player asked for in the print dialog; none said means all.
    const QPageRanges asked = device.pageRanges();
    std::vector<Page> all;
    const std::vector<Page> every = pages(puzzles.size(), options);
    for (std::size_t p = 0; p < every.size(); ++p) {
        if (asked.isEmpty() || asked.contains(int(p) + 1))
            all.push_back(every[p]);
    }
    if (all.empty())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter's origin is the printable area's corner, whatever margins the device has.
    const QRectF printable(0, 0, device.width(), device.height());
    const std::vector<QRectF> where = places(printable, options.perPage);
    for (std::size_t p = 0; p < all.size(); ++p) {
        if (p > 0 && !device.newPage())
            return false;
        for (std::size_t k = 0; k < all[p].size(); ++k)
            paintPuzzle(painter, where[k], puzzles[all[p][k].puzzle], all[p][k].show);
    }
    return painter.end();
}

} // namespace printing
