// The engine's finders against plain reference finders, on random pencilled grids taken step by
// step to where the finder stalls (thousands of boards in all): a finder finds a step exactly when
// some instance of its pattern removes anything, what it removes the reference removes too, and
// never the solution's digit.
#include "engine/generator.h"
#include "reference/finders.h"

#include <QTest>

#include <functional>

using engine::Technique;

Q_DECLARE_METATYPE(std::function<reference::Removals(const engine::Pencil &)>)

namespace {

using Reference = std::function<reference::Removals(const engine::Pencil &)>;

constexpr int kGrids = 200;

// A grid pencilled as a player might: about a third of the cells filled from a solution, each
// open cell holding its solution digit and a few others that its filled peers allow.
struct Pencilled
{
    engine::Pencil pencil;
    engine::Grid solution {};
};

Pencilled randomPencil(engine::Random &random)
{
    Pencilled made;
    made.solution = engine::randomSolution(random);
    engine::Pencil &pencil = made.pencil;
    for (int cell = 0; cell < 81; ++cell) {
        const int digit = made.solution[std::size_t(cell)];
        if (random.below(3) == 0) {
            pencil.value[std::size_t(cell)] = std::uint8_t(digit);
            continue;
        }
        ++pencil.open;
        engine::Digits candidates = engine::digitBit(digit);
        for (int other = 1; other <= 9; ++other) {
            if (random.below(10) < 3)
                candidates = engine::Digits(candidates | engine::digitBit(other));
        }
        pencil.candidates[std::size_t(cell)] = candidates;
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (pencil.value[std::size_t(cell)] == 0)
            continue;
        for (std::uint8_t peer : engine::kPeerCells[std::size_t(cell)])
            pencil.candidates[peer] = engine::Digits(
                pencil.candidates[peer] & ~engine::digitBit(pencil.value[std::size_t(cell)]));
    }
    return made;
}

} // namespace

class ReferenceTest : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheReference_data();
    void sameAsTheReference();
};

void ReferenceTest::sameAsTheReference_data()
{
    QTest::addColumn<Technique>("technique");
    QTest::addColumn<Reference>("find");
    const auto sized = [](reference::Removals (*find)(const engine::Pencil &, int), int size) {
        return Reference([=](const engine::Pencil &pencil) { return find(pencil, size); });
    };
    const std::pair<Technique, Reference> rows[] = {
        {Technique::Pointing, reference::pointing},
        {Technique::Claiming, reference::claiming},
        {Technique::NakedPair, sized(reference::nakedSubset, 2)},
        {Technique::NakedTriple, sized(reference::nakedSubset, 3)},
        {Technique::NakedQuad, sized(reference::nakedSubset, 4)},
        {Technique::HiddenPair, sized(reference::hiddenSubset, 2)},
        {Technique::HiddenTriple, sized(reference::hiddenSubset, 3)},
        {Technique::HiddenQuad, sized(reference::hiddenSubset, 4)},
        {Technique::XWing, sized(reference::fish, 2)},
        {Technique::Swordfish, sized(reference::fish, 3)},
        {Technique::Jellyfish, sized(reference::fish, 4)},
        {Technique::XYWing, reference::xyWing},
        {Technique::XYZWing, reference::xyzWing},
    };
    for (const auto &[technique, find] : rows)
        QTest::newRow(engine::techniqueName(technique)) << technique << find;
}

void ReferenceTest::sameAsTheReference()
{
    QFETCH(Technique, technique);
    QFETCH(Reference, find);
    engine::Random random(engine::mixSeed(20261213, std::uint64_t(technique)));
    int found = 0;
    for (int grid = 0; grid < kGrids; ++grid) {
        Pencilled made = randomPencil(random);
        // Step after step until the finder finds nothing: then the reference must find nothing
        // either, so a finder that misses some instances (the last box, line or cell) shows.
        for (;;) {
            const reference::Removals expected = find(made.pencil);
            const bool any = std::any_of(expected.begin(), expected.end(),
                                         [](engine::Digits digits) { return digits != 0; });
            const std::optional<engine::Step> step = engine::find(technique, made.pencil);
            const QByteArray where = "grid " + QByteArray::number(grid);
            QVERIFY2(bool(step) == any, where);
            if (!step)
                break;
            ++found;
            QVERIFY2(!step->eliminations.empty(), where);
            for (const engine::Elimination &elimination : step->eliminations) {
                const auto cell = std::size_t(elimination.cell);
                QVERIFY2((elimination.digits & ~expected[cell]) == 0, where);
                QVERIFY2(!(elimination.digits & engine::digitBit(made.solution[cell])), where);
            }
            engine::apply(made.pencil, *step);
        }
    }
    // A test that never meets the pattern could not fail.
    qInfo("%d steps on %d grids", found, kGrids);
    QVERIFY2(found >= kGrids / 10, QByteArray::number(found));
}

QTEST_APPLESS_MAIN(ReferenceTest)
#include "reference_test.moc"
