// The printed pages without a window: which puzzle goes on which page, where on it, the locale's
// paper, and a puzzle painted into any rectangle staying inside it.
#include "board/puzzle.h"
#include "printing/pages.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

namespace {

using printing::Page;
using printing::Placement;
using printing::Show;

Page placements(std::size_t first, std::size_t last, Show show)
{
    Page page;
    for (std::size_t k = first; k <= last; ++k)
        page.push_back({k, show});
    return page;
}

const printing::PrintedPuzzle kMagazine {
    board::kGivens, board::kSolution,
    QStringLiteral("Sudoku N°3  tratto dal N°1 della Rivista di enigmistica"),
    QStringLiteral("Soluzione del Sudoku N°3  tratto dal N°1 della Rivista di enigmistica")};

// The smallest rectangle holding every pixel that is not white.
QRect inked(const QImage &image)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// Where the caption's ink lies: under the board's bottom line, the last row mostly inked.
QRect captionInk(const QImage &image)
{
    int bottomLine = -1;
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixel(x, y) != qRgb(255, 255, 255);
        if (dark > image.width() / 4)
            bottomLine = y;
    }
    return inked(image.copy(0, bottomLine + 1, image.width(), image.height() - bottomLine - 1))
        .translated(0, bottomLine + 1);
}

} // namespace

Q_DECLARE_METATYPE(printing::Page)
Q_DECLARE_METATYPE(printing::Show)

class PrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void placesFillThePageInReadingOrder_data();
    void placesFillThePageInReadingOrder();
    void paperOfTheLocale_data();
    void paperOfTheLocale();
    void puzzleStaysInsideItsRectangle_data();
    void puzzleStaysInsideItsRectangle();
    void onlyThePagesAsked_data();
    void onlyThePagesAsked();
};

void PrintingTest::pages_data()
{
    QTest::addColumn<int>("puzzles");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<bool>("solutions");
    QTest::addColumn<QList<Page>>("expected");
    QTest::newRow("one puzzle") << 1 << 1 << false << QList<Page> {placements(0, 0, Show::Givens)};
    QTest::newRow("a last page part filled, solutions after")
        << 7 << 6 << true
        << QList<Page> {placements(0, 5, Show::Givens), placements(6, 6, Show::Givens),
                        placements(0, 5, Show::Solution), placements(6, 6, Show::Solution)};
    QTest::newRow("pages exactly full")
        << 4 << 2 << false
        << QList<Page> {placements(0, 1, Show::Givens), placements(2, 3, Show::Givens)};
    QTest::newRow("no puzzle, no page") << 0 << 4 << true << QList<Page> {};
}

void PrintingTest::pages()
{
    QFETCH(int, puzzles);
    QFETCH(int, perPage);
    QFETCH(bool, solutions);
    QFETCH(QList<Page>, expected);
    const std::vector<Page> found = printing::pages(std::size_t(puzzles), {perPage, solutions});
    QCOMPARE(QList<Page>(found.begin(), found.end()), expected);
}

void PrintingTest::placesFillThePageInReadingOrder_data()
{
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("columns");
    for (const auto &[perPage, columns] : {std::pair {1, 1}, {2, 1}, {4, 2}, {6, 2}})
        QTest::addRow("%d a page", perPage) << perPage << columns;
}

// The places do not overlap, stay on the page, share it evenly and run left to right, top down.
void PrintingTest::placesFillThePageInReadingOrder()
{
    QFETCH(int, perPage);
    QFETCH(int, columns);
    const QRectF page(10, 20, 500, 700);
    const std::vector<QRectF> places = printing::places(page, perPage);
    QCOMPARE(int(places.size()), perPage);
    for (std::size_t k = 0; k < places.size(); ++k) {
        QVERIFY(page.contains(places[k]));
        QCOMPARE(places[k].size(), places[0].size());
        for (std::size_t j = 0; j < k; ++j)
            QVERIFY(!places[j].intersects(places[k]));
        if (k > 0 && int(k) % columns == 0)
            QVERIFY(places[k].top() > places[k - 1].bottom()); // a new row
        else if (k > 0)
            QVERIFY(places[k].left() > places[k - 1].right()); // beside the one before
    }
    // Little of the page is left unused.
    QVERIFY(places[0].width() * columns > page.width() * 0.85);
}

void PrintingTest::paperOfTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("Italy") << QLocale(QLocale::Italian, QLocale::Italy) << QPageSize::A4;
    QTest::newRow("United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << QPageSize::Letter;
    QTest::newRow("Britain, imperial but A4")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << QPageSize::A4;
}

void PrintingTest::paperOfTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    const QPageLayout layout = printing::pageLayout(locale);
    QCOMPARE(layout.pageSize().id(), paper);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
}

void PrintingTest::puzzleStaysInsideItsRectangle_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Show>("show");
    QTest::newRow("tall") << QRect(40, 30, 200, 320) << Show::Givens;
    QTest::newRow("wide, the solution") << QRect(20, 50, 360, 160) << Show::Solution;
    QTest::newRow("narrow, the long caption squeezed")
        << QRect(100, 100, 120, 200) << Show::Solution;
}

// Painted off the image's corner, the board and its caption keep inside the rectangle, and use
// most of its shorter side.
void PrintingTest::puzzleStaysInsideItsRectangle()
{
    QFETCH(QRect, area);
    QFETCH(Show, show);
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        printing::paintPuzzle(painter, area, kMagazine, show);
    }
    const QRect ink = inked(image);
    QVERIFY2(area.contains(ink), qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                                                .arg(ink.x())
                                                .arg(ink.y())
                                                .arg(ink.width())
                                                .arg(ink.height())));
    QVERIFY(ink.width() > std::min(area.width(), area.height()) * 0.8);
    // The caption is whole: not cut at the rectangle's sides.
    const QRect caption = captionInk(image);
    QVERIFY(!caption.isEmpty());
    QVERIFY(caption.left() > area.left() + 1 && caption.right() < area.right() - 1);
}

void PrintingTest::onlyThePagesAsked_data()
{
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("printed");
    QTest::newRow("none said: all") << "" << 4 << true;
    QTest::newRow("the solutions") << "3-4" << 2 << true;
    QTest::newRow("one in the middle") << "2" << 1 << true;
    QTest::newRow("past the last page: nothing") << "7-9" << 0 << false;
}

// Seven puzzles six a page with their solutions make four pages; a printer's page ranges choose
// among them.
void PrintingTest::onlyThePagesAsked()
{
    QFETCH(QString, ranges);
    QFETCH(int, pages);
    QFETCH(bool, printed);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    bool done = false;
    {
        QPdfWriter pdf(&file);
        pdf.setPageRanges(QPageRanges::fromString(ranges));
        done = printing::printPuzzles(pdf, std::vector(7, kMagazine), {6, true});
    }
    QCOMPARE(done, printed);
    if (printed) {
        // One page object for each page written, as the PDF format names them.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        QCOMPARE(QString::fromLatin1(file.data()).count(page), pages);
    }
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
