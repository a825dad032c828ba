// Placement of the glyphs inside the ring and outside the wheel, and their
// leader lines.
#include "DrawingFixture.h"

#include "core/Objects.h"
#include "drawing/GlyphPlacement.h"
#include "drawing/Wheel.h"

#include <cmath>
#include <array>
#include <random>

using namespace caelivo;
using caelivo::canvas::Call;
using caelivo::canvas::Op;

namespace {

class Placement : public caelivo::testing::DrawingFixture {
protected:
    // Geometry and ring width of a mode at the current picture size; the
    // recorder is emptied afterwards.
    void prepare(int mode)
    {
        ChartMode = byte(mode);
        ComputeDrawingGeometry();
        recorder.beginScene();
        DrawWheel();
        recorder.reset();
    }

    static QPointF centreOf(int slot, int entry)
    {
        const PointF p = GlyphPositions[slot][entry];
        return QPointF(p.x + GlyphSize / 2, p.y + GlyphSize / 2);
    }
    static double distanceFromCentre(int slot, int entry)
    {
        const QPointF c = centreOf(slot, entry);
        return std::hypot(c.x() - WheelCentre.x, c.y() - WheelCentre.y);
    }
    static bool overlap(int slot, int i, int j)
    {
        const PointF a = GlyphPositions[slot][i], b = GlyphPositions[slot][j];
        return std::fabs(a.x - b.x) < GlyphSize + 2 && std::fabs(a.y - b.y) < GlyphSize + 2;
    }
    // Leader lines in drawing order.
    std::vector<Call> leaders() const
    {
        return callsWhere([](const Call& c) { return c.op == Op::Line && c.state.stroke.thickness == 0.5; });
    }
    // The screen angle (radians) of a longitude.
    static double angleOf(double longitude) { return (WheelRotation - longitude + 180) * kPi / 180; }
};

TEST_F(Placement, AGlyphThatMeetsNothingStartsAFixedDistanceFromItsCircle)
{
    setObjects({1}, {0, 2});
    setLongitude(1, 0, 100);
    setLongitude(1, 2, 100);
    prepare(0);
    PlaceGlyphsInside(0);
    EXPECT_NEAR(distanceFromCentre(0, 1), 204, 1e-4);

    setObjects({1, 2}, {2, 3});
    ObjectActive[3][1] = ObjectActive[2][2] = 0;  // Sun inside, Moon outside
    setLongitude(2, 3, 40);
    prepare(3);
    PlaceGlyphsInside(2);
    PlaceGlyphsOutside(3);
    EXPECT_NEAR(distanceFromCentre(2, 1), 173, 1e-4);
    EXPECT_NEAR(distanceFromCentre(3, 2), 272.875, 1e-4);
    // Each leader runs from the glyph centre to the true place on its circle.
    const auto lines = leaders();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(std::hypot(lines[0].p2.x() - 300, lines[0].p2.y() - 400), 246 - 49, 1e-3);
    EXPECT_NEAR(std::hypot(lines[1].p2.x() - 300, lines[1].p2.y() - 400), 246, 1e-3);
    EXPECT_EQ(lines[1].state.stroke.cap, canvas::Cap::Round);
    EXPECT_EQ(lines[1].state.stroke.color, QColor(Qt::black));
}

TEST_F(Placement, InsideALaterEntryMovesInwardUntilClear)
{
    setObjects({1, 2}, {0});  // both straight left of the centre
    prepare(0);
    PlaceGlyphsInside(0);
    // Clear once x differs by S + 2 = 25.75: 26 steps in, y unchanged.
    EXPECT_NEAR(distanceFromCentre(0, 1), 204, 1e-4);
    EXPECT_NEAR(distanceFromCentre(0, 2), 178, 1e-4);
    EXPECT_EQ(GlyphPositions[0][1].y, GlyphPositions[0][2].y);
    EXPECT_FALSE(overlap(0, 1, 2));
}

TEST_F(Placement, InsideAGlyphPushedThroughTheCentreGoesOnOppositeSide)
{
    setObjects({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0});
    prepare(0);
    PlaceGlyphsInside(0);
    // 204 - 9 * 26 = -30: the tenth glyph is right of the centre.
    EXPECT_NEAR(centreOf(0, 10).x(), 330, 1e-4);
    EXPECT_NEAR(centreOf(0, 10).y(), 400, 1e-4);
}

TEST_F(Placement, OutsideTheFirstKeepsItsAngleAndTheOtherSlidesClockwise)
{
    setObjects({1, 2}, {2, 4});
    setLongitude(1, 4, 0);
    setLongitude(2, 4, 0);
    prepare(4);
    PlaceGlyphsOutside(4);
    const QPointF first = centreOf(4, 1), second = centreOf(4, 2);
    EXPECT_NEAR(first.x(), 300 - 272.875, 1e-4);
    EXPECT_NEAR(first.y(), 400, 1e-4);
    EXPECT_FALSE(overlap(4, 1, 2));
    // Clockwise on the screen from the left is upwards, by whole half degrees,
    // and half a degree less would still overlap.
    const double slid = std::atan2(second.y() - 400, second.x() - 300) + 2 * kPi - kPi;
    EXPECT_GT(slid, 0);
    const double steps = slid / (kPi / 360);
    EXPECT_NEAR(steps, std::nearbyint(steps), 1e-3);
    const double back = kPi + slid - kPi / 360;
    const double bx = 300 + 272.875 * std::cos(back), by = 400 + 272.875 * std::sin(back);
    EXPECT_TRUE(std::fabs(bx - first.x()) < GlyphSize + 2 && std::fabs(by - first.y()) < GlyphSize + 2);

    const auto lines = leaders();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].p2.x(), lines[1].p2.x(), 1e-4);
    EXPECT_NEAR(lines[0].p2.y(), lines[1].p2.y(), 1e-4);
    EXPECT_NEAR(lines[0].p2.x(), 300 - 246, 1e-4);
}

TEST_F(Placement, OutsideTheOrderIsThatOfTheAngleAfterNegativesGainATurn)
{
    setObjects({1, 2}, {2, 3});
    setLongitude(1, 3, 10);
    setLongitude(2, 3, 350);
    const struct {
        double rotation;
        int firstEntry;
    } cases[] = {{200, 2}, {0, 1}};  // 200: 10 deg is at 370, 350 deg at 30
    for (const auto& c : cases) {
        prepare(3);
        WheelRotation = c.rotation;
        PlaceGlyphsOutside(3);
        const auto lines = leaders();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NEAR(lines[0].p1.x(), centreOf(3, c.firstEntry).x(), 1e-4) << c.rotation;
    }
}

TEST_F(Placement, SmallestPendingAngleTakesTheLowestEntryOnTies)
{
    PendingAngles b;
    b.fill(kNothingPending);
    EXPECT_EQ(SmallestPendingAngle(b), 0);
    b[5] = 1.5;
    b[3] = 1.5;
    b[7] = 6.5;
    EXPECT_EQ(SmallestPendingAngle(b), 3);
    b[3] = kNothingPending;
    EXPECT_EQ(SmallestPendingAngle(b), 5);
}

TEST_F(Placement, EntriesNotShownOrNotValidKeepTheCorner0)
{
    // Entry 2 is not active; entries 3 to 5 hold numbers that name nothing.
    setObjects({1, 2, 21, 150, 400, 3}, {0, 2, 3});
    ObjectActive[0][2] = ObjectActive[3][2] = 0;
    prepare(3);
    PlaceGlyphsInside(2);
    PlaceGlyphsOutside(3);
    for (int j : {3, 4, 5}) {
        EXPECT_EQ(GlyphPositions[2][j], PointF{}) << j;
        EXPECT_EQ(GlyphPositions[3][j], PointF{}) << j;
    }
    EXPECT_EQ(GlyphPositions[3][2], PointF{});
    EXPECT_NE(GlyphPositions[3][6], PointF{});
    EXPECT_EQ(leaders().size(), 3u + 2u);
    GlyphPositions[3][2] = GlyphPositions[3][1];  // an unplaced entry at x 0 is ignored
    GlyphPositions[3][2].x = 0;
    EXPECT_TRUE(GlyphFreeOfAll(1, 3));
}

// Seeded random charts, partly bunched: the independent checks of the
// placement.
TEST_F(Placement, RandomChartsGlyphsClearOfEachOtherOnTheirLinesWithLeadersToTheirPlace)
{
    std::mt19937 random(20240601);
    for (int chart = 0; chart < 40; ++chart) {
        ResetCoreState();
        const int count = 10 + int(random() % 21);
        std::uniform_real_distribution<double> anywhere(0, 360), near(-4, 4);
        const double cluster = anywhere(random);
        std::vector<int> objects;
        for (int j = 1; j <= count; ++j) objects.push_back(j <= 20 ? j : 80 + j);
        int j = 1;
        for (const int object : objects) {
            ObjectList[j].Cislo = object;
            ObjectActive[2][j] = ObjectActive[3][j] = 1;
            setLongitude(object, 2, j % 3 ? std::fmod(cluster + near(random) + 360, 360) : anywhere(random));
            setLongitude(object, 3, j % 2 ? std::fmod(cluster + near(random) + 360, 360) : anywhere(random));
            ++j;
        }
        recorder.reset();
        prepare(3);
        WheelRotation = anywhere(random);
        PlaceGlyphsInside(2);
        PlaceGlyphsOutside(3);

        const auto lines = leaders();
        ASSERT_EQ(lines.size(), size_t(2 * count));
        for (int e = 1; e <= count; ++e) {
            for (int i = 1; i < e; ++i) EXPECT_FALSE(overlap(2, i, e)) << chart << ": " << i << ", " << e;
            for (int i = 1; i <= count; ++i) {
                if (i != e) {
                    EXPECT_FALSE(overlap(3, i, e)) << chart << ": outer " << i << ", " << e;
                }
            }

            // The inner centre lies on the line of its longitude through the centre.
            const double a = angleOf(LongitudeOf(objects[e - 1], 2));
            const QPointF c = centreOf(2, e);
            const double cross = (c.x() - 300) * std::sin(a) - (c.y() - 400) * std::cos(a);
            EXPECT_LT(std::fabs(cross) / std::max(1.0, std::hypot(c.x() - 300, c.y() - 400)), 1e-3) << chart;

            // Its leader ends on the inner circle of the ring at the true angle;
            // the outer one on the outer circle.
            const struct {
                int slot;
                double radius;
            } rings[] = {{2, double(WheelRadius - RingWidth)}, {3, double(WheelRadius)}};
            for (const auto& ring : rings) {
                const QPointF from = centreOf(ring.slot, e);
                const Call* leader = nullptr;
                for (const Call& l : lines) {
                    if (std::fabs(l.p1.x() - from.x()) < 1e-3 && std::fabs(l.p1.y() - from.y()) < 1e-3) leader = &l;
                }
                ASSERT_NE(leader, nullptr);
                const double t = angleOf(LongitudeOf(objects[e - 1], ring.slot));
                EXPECT_NEAR(leader->p2.x(), 300 + ring.radius * std::cos(t), 0.01);
                EXPECT_NEAR(leader->p2.y(), 400 + ring.radius * std::sin(t), 0.01);
            }
        }
    }
}

// The placement as its steps are described, one unit or half a degree at a
// time and every box tested at every step: the routines under test skip
// steps that cannot be free and must find exactly the same places.
namespace stepwise {

float corner(double centre, double radius, double trig)
{
    const float relative = float(radius * trig);
    const float point = float(double(centre) + double(relative));
    return float(point - GlyphSize / 2);
}

bool overlap(PointF a, PointF b)
{
    return std::fabs(double(a.x) - double(b.x)) < GlyphSize + 2 && std::fabs(double(a.y) - double(b.y)) < GlyphSize + 2;
}

double angleOf(int object, int slot)
{
    return (WheelRotation - LongitudeOf(object, slot) + 180) * kPi / 180;
}

void inside(int slot, std::array<PointF, 31>& at)
{
    at.fill(PointF{});
    for (int j = 1; j <= 30; ++j) {
        if (!IsDrawnObject(ObjectList[j].Cislo, slot)) continue;
        const double a = angleOf(ObjectList[j].Cislo, slot);
        for (int f = int(std::nearbyint(GlyphSize / 2 + 12));; ++f) {
            const double rho = WheelRadius - RingWidth - f;
            at[j] = PointF{corner(WheelCentre.x, rho, std::cos(a)), corner(WheelCentre.y, rho, std::sin(a))};
            bool free = true;
            for (int i = 1; i < j; ++i) free = free && !overlap(at[i], at[j]);
            if (free) break;
        }
    }
}

void outside(int slot, std::array<PointF, 31>& at)
{
    at.fill(PointF{});
    std::array<double, 31> A, B;
    A.fill(777);
    for (int j = 1; j <= 30; ++j) {
        if (!IsDrawnObject(ObjectList[j].Cislo, slot)) continue;
        A[j] = angleOf(ObjectList[j].Cislo, slot);
        while (A[j] < 0) A[j] += 2 * kPi;
    }
    B = A;
    const double rho = WheelRadius + 15 + GlyphSize / 2;
    for (;;) {
        int c = 0;
        double m = 1000;
        for (int j = 1; j <= 30; ++j) {
            if (B[j] < m) {
                m = B[j];
                c = j;
            }
        }
        if (m == 777) break;
        bool free = false;
        for (int steps = 0; !free && steps < 720; ++steps) {
            at[c] = PointF{corner(WheelCentre.x, rho, std::cos(B[c])), corner(WheelCentre.y, rho, std::sin(B[c]))};
            B[c] += 0.008726646259971648;
            free = true;
            for (int i = 1; i <= 30; ++i) free = free && (i == c || at[i].x == 0 || !overlap(at[i], at[c]));
        }
        if (!free) at[c] = PointF{corner(WheelCentre.x, rho, std::cos(A[c])), corner(WheelCentre.y, rho, std::sin(A[c]))};
        B[c] = 777;
    }
}

}  // namespace stepwise

TEST_F(Placement, SkippedStepsFindTheSamePlacesAsEveryStep)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> anywhere(0, 360), near(-2, 2);
    for (int chart = 0; chart < 60; ++chart) {
        ResetCoreState();
        const int zoom = 5 + int(random() % 11);
        WriteSetting(u"ZoomObjektu"_qs, QString::number(zoom));
        const double cluster = anywhere(random);
        for (int j = 1; j <= 30; ++j) {
            const int object = j <= 20 ? j : 80 + j;
            ObjectList[j].Cislo = object;
            ObjectActive[2][j] = ObjectActive[4][j] = random() % 8 != 0;
            for (const int s : {2, 4}) setLongitude(object, s, random() % 3 ? std::fmod(cluster + near(random) + 360, 360) : anywhere(random));
        }
        prepare(4);
        WheelRotation = anywhere(random);
        PlaceGlyphsInside(2);
        PlaceGlyphsOutside(4);
        std::array<PointF, 31> inner, outer;
        stepwise::inside(2, inner);
        stepwise::outside(4, outer);
        for (int j = 1; j <= 30; ++j) {
            EXPECT_EQ(GlyphPositions[2][j], inner[j]) << "chart " << chart << " inner entry " << j;
            EXPECT_EQ(GlyphPositions[4][j], outer[j]) << "chart " << chart << " outer entry " << j;
        }
    }
}

TEST_F(Placement, ACrowdedOuterRingAtTheLargestZoomFinishes)
{
    // Twenty objects 15 degrees apart, placed first, then ten bunched
    // together after them: at zoom 1.5 glyphs on this circle need 8 to 11
    // degrees between them, so no 15-degree gap holds another glyph and the
    // 75 degrees left cannot hold all ten.
    WriteSetting(u"ZoomObjektu"_qs, u"15"_qs);
    Image1().setPanelSize(1014, 1014);
    std::vector<int> objects;
    for (int j = 1; j <= 30; ++j) objects.push_back(j <= 20 ? j : 80 + j);
    for (int j = 1; j <= 30; ++j) {
        ObjectList[j].Cislo = objects[j - 1];
        ObjectActive[4][j] = 1;
        const double screenAngle = j <= 20 ? 15.0 * (j - 1) + 1 : 290 + 0.1 * j;
        setLongitude(objects[j - 1], 4, std::fmod(180 - screenAngle + 720, 360));
    }
    prepare(4);
    PlaceGlyphsOutside(4);
    EXPECT_EQ(leaders().size(), 30u);
    int stranded = 0;
    for (int e = 1; e <= 30; ++e) {
        EXPECT_NE(GlyphPositions[4][e].x, 0);
        bool clear = true;
        for (int i = 1; i <= 30; ++i) clear = clear && (i == e || !overlap(4, i, e));
        if (clear) continue;
        // A glyph that found no gap stands at its true angle.
        const double t = angleOf(LongitudeOf(objects[e - 1], 4));
        const double rho = WheelRadius + 15 + GlyphSize / 2;
        const QPointF c = centreOf(4, e);
        if (std::fabs(c.x() - (500 + rho * std::cos(t))) < 1e-3 && std::fabs(c.y() - (500 + rho * std::sin(t))) < 1e-3)
            ++stranded;
    }
    EXPECT_GT(stranded, 0);
}

}  // namespace
