// The hover of the chart picture on real redraws: hit codes by point,
// status texts by object number, and redraws only on entering and leaving.
#include "app/ChartImage.h"
#include "drawing/ComputeDriver.h"
#include "app/Hover.h"
#include "interpretations/windows/InfoWindow.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/RedrawChart.h"
#include "platform/canvas/RecordingCanvas.h"
#include "tests/app/MainWindowFixture.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <utility>

namespace caelivo {
namespace {

// Runs the real main window, loads a person, moves and clicks the mouse over the chart picture,
// and compares the hover's answers with the global tables the redraw filled. One number carries a
// hit through everything: 0 is nothing, 1 to 30 an entry of ObjectList, 31 to 42 the cusps of
// houses 1 to 12, and 100 more marks the same item in the outer chart of slot 4. Tests that need a
// picture call startWithNatal() first, because the glyph and cusp helpers read positions left by
// the last drawing. HoveredObject, the status labels and the detail window are then checked
// against that code.
class HoverTest : public caelivo::testing::MainWindowFixture {
protected:
    // Millennium: 2000-01-01 12:00 at 50° N, houses drawn.
    void startWithNatal()
    {
        seedPeople();
        start();
        loadPerson(103);
        // The tests below index slot 2 directly, so the natal chart must be the one on display.
        ASSERT_EQ(ChartMode, 2);
        ASSERT_TRUE(HousesShown[2] && HousesKnown[2]);
    }
    // Turns an object number into its place in ObjectList, which is also its hover code. An absent
    // object gives 0, the same value as the code for nothing hit.
    static int entryOf(int object)
    {
        for (int j = 1; j <= 30; ++j)
            if (ObjectList[j].Cislo == object) return j;
        return 0;
    }
    static QPointF glyphCentre(int slot, int entry)
    {
        const PointF g = GlyphPositions[slot][entry];
        // GlyphPositions holds the top-left corner, so half the glyph size on each axis leads to
        // the middle.
        return {g.x + GlyphSize / 2, g.y + GlyphSize / 2};
    }
    static QPointF cusp(int slot, int house) { return CuspPoints[slot][house].toQPointF(); }
    // Needed after ObjectList is rearranged, so that the slot's results follow the new order.
    void recompute(int slot)
    {
        FilterComputableObjects();
        ComputeChart(slot);
    }
    // The event takes whole pixels, so the point is rounded. Checks of exact edges therefore call
    // HoverCodeAt directly with fractions.
    void moveTo(QPointF p) { QTest::mouseMove(window->Image1, p.toPoint()); }
    // A point of the picture where nothing lies.
    static QPointF emptyPoint() { return {2, 2}; }
};

TEST_F(HoverTest, CodesOfPointsOnARealRedraw)
{
    startWithNatal();
    const int sun = entryOf(1);
    ASSERT_GT(sun, 0);
    // The reach of a cusp on each axis. The case at (half, -half) is a corner of the square around
    // the disc, about 1.41 times half from the centre, so the hit area is square, not round.
    const double half = HouseDiscSize / 2.0;
    const PointF g = GlyphPositions[2][sun];
    const struct {
        const char* what;
        QPointF point;
        // A negative code means any answer but that one: -34 passes as long as the point does not
        // give 34. Another item may lie just beside the disc, so 0 cannot be demanded there.
        int code;
    } cases[] = {
        {"cusp centre", cusp(2, 1), 31},
        {"cusp disc edge", cusp(2, 4) + QPointF(half, -half), 34},
        {"just past the disc edge", cusp(2, 4) + QPointF(half + 0.5, 0), -34},
        {"glyph centre", glyphCentre(2, sun), sun},
        {"glyph top-left corner", g.toQPointF(), sun},
        {"glyph bottom-right corner", g.toQPointF() + QPointF(GlyphSize, GlyphSize), sun},
        {"picture corner", emptyPoint(), 0},
        {"left of the picture", QPointF(-1, cusp(2, 1).y()), 0},
        {"below the picture", QPointF(10, Image1().height() + 3), 0},
    };
    for (const auto& c : cases) {
        const int got = HoverCodeAt(c.point);
        if (c.code < 0) EXPECT_NE(got, -c.code) << c.what;
        else EXPECT_EQ(got, c.code) << c.what;
    }

    // A cusp over a glyph reports the cusp.
    GlyphPositions[2][sun] = PointF{float(cusp(2, 7).x() - GlyphSize / 2), float(cusp(2, 7).y() - GlyphSize / 2)};
    // The Sun's glyph was just centred on cusp 7, so both match this point; 30 + 7 wins over the
    // entry number.
    EXPECT_EQ(HoverCodeAt(cusp(2, 7)), 37);
    // A glyph position left from an entry no longer shown is never hit.
    const QPointF moon = glyphCentre(2, entryOf(2));
    // Shows that the point does hit before the flag is cleared; otherwise the 0 below would prove
    // nothing.
    ASSERT_EQ(HoverCodeAt(moon), entryOf(2));
    ObjectActive[2][entryOf(2)] = 0;
    EXPECT_EQ(HoverCodeAt(moon), 0);
}

TEST_F(HoverTest, NoHitBeforeTheFirstRedraw)
{
    // start() has not run, so no picture exists. Positions still at zero would put items at this
    // very corner, and they must not count as hits.
    EXPECT_EQ(HoverCodeAt(QPointF(0, 0)), 0);
    EXPECT_EQ(HoverCodeAt(QPointF(10, 10)), 0);
}

TEST_F(HoverTest, UnknownBirthTimeReportsNoCusp)
{
    startWithNatal();
    Persons[2].CasNeznamy = 1;
    window->ShowChartInPanel();
    ASSERT_FALSE(HousesKnown[2]);
    for (int k = 1; k <= 12; ++k) {
        const int code = HoverCodeAt(cusp(2, k));
        // A glyph may happen to lie at the point, so its code is accepted; only the cusp codes are
        // ruled out.
        EXPECT_FALSE(code >= 31 && code <= 42) << "house " << k;
    }
}

TEST_F(HoverTest, OuterGlyphInTransitButNotInTheNatalChart)
{
    startWithNatal();
    window->InitTransitSlot();
    ChartMode = 4;
    window->ShowChartInPanel();
    const int sun = entryOf(1);
    const QPointF outerSun = glyphCentre(4, sun);
    ASSERT_EQ(HoverCodeAt(outerSun), 100 + sun);
    const HoverStatusTexts t = HoverStatus(100 + sun);
    EXPECT_EQ(t.delka, PhraseText(194) + u": "_qs + FormatLongitude(BodyPositions[4][1].delka));
    // Without this difference the text above could have come from slot 2 unnoticed.
    EXPECT_NE(BodyPositions[4][1].delka, BodyPositions[2][1].delka);
    // An outer cusp.
    if (HousesShown[4] && HousesKnown[4]) {
        // 100 for the outer chart, 30 for cusps and 10 for the house.
        EXPECT_EQ(HoverCodeAt(cusp(4, 10)), 140);
    }

    ChartMode = 2;
    window->ShowChartInPanel();
    // An item of the natal chart may now lie at the same point, so the code need not be 0, only
    // below the outer range.
    EXPECT_LT(HoverCodeAt(outerSun), 100);
    EXPECT_TRUE(HoverStatus(100 + sun).delka.isEmpty());
}

TEST_F(HoverTest, StatusTextsGoByObjectNumber)
{
    startWithNatal();
    // The Sun at entry 5 and Jupiter at entry 1.
    const int sun = entryOf(1), five = 5;
    // Makes entry and object number differ, so a lookup that confuses the two shows the wrong
    // body.
    std::swap(ObjectList[sun], ObjectList[five]);
    CountObjectsByCategory();
    recompute(2);
    ASSERT_EQ(ObjectList[five].Cislo, 1);

    moveTo(glyphCentre(2, five));
    ASSERT_EQ(HoveredObject, five);
    // Indexed by object number 1, while ObjectList and the hover code use entry 5.
    const PL& b = BodyPositions[2][1];
    ASSERT_GE(b.Vladce, 1);
    EXPECT_EQ(window->StatusObjekt1->text(), ObjectList[five].Nazev);
    EXPECT_EQ(window->StatusDelka->text(), PhraseText(194) + u": "_qs + FormatLongitude(b.delka));
    EXPECT_EQ(window->StatusDeklinace->text(), PhraseText(197) + u": "_qs + FormatDegrees(b.deklinace));
    EXPECT_EQ(window->StatusSirka->text(), PhraseText(196) + u": "_qs + FormatDegrees(b.sirka));
    // The label names do not follow the fields: StatusSmer shows b.rychlost, and StatusRychlost
    // shows the name found through b.Vladce.
    EXPECT_EQ(window->StatusSmer->text(), PhraseText(198) + u": "_qs + FormatLocale().toString(b.rychlost, 'f', 3));
    EXPECT_EQ(window->StatusRychlost->text(), PhraseText(357) + u": "_qs + ObjectNames[b.Vladce]);
    EXPECT_EQ(window->StatusSila->text(), b.Sila);

    moveTo(cusp(2, 10));
    EXPECT_EQ(HoveredObject, 40);
    EXPECT_EQ(window->StatusObjekt1->text(), u"X. dům"_qs);
    EXPECT_EQ(window->StatusDelka->text(), PhraseText(194) + u": "_qs + FormatLongitude(Houses[2][10].delka));
    // A house has fewer values than a body, so its ruler goes to StatusDeklinace and the labels
    // checked next stay empty.
    EXPECT_EQ(window->StatusDeklinace->text(), PhraseText(357) + u": "_qs + ObjectNames[Houses[2][10].Vladce]);
    EXPECT_TRUE(window->StatusSirka->text().isEmpty());
    EXPECT_TRUE(window->StatusSila->text().isEmpty());

    moveTo(emptyPoint());
    EXPECT_EQ(HoveredObject, 0);
    for (QLabel* l : {window->StatusObjekt1, window->StatusDelka, window->StatusDeklinace, window->StatusSirka,
                      window->StatusSmer, window->StatusRychlost, window->StatusSila})
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();

    // A ruler outside the bodies names no one.
    BodyPositions[2][1].Vladce = 11;
    EXPECT_EQ(HoverStatus(five).rychlost, PhraseText(357) + u": "_qs);
}

TEST_F(HoverTest, RedrawsOncePerEnterAndLeave)
{
    startWithNatal();
    const QPointF sun = glyphCentre(2, entryOf(1));
    canvas::RecordingCanvas recorder;
    Image1().setCanvas(&recorder);
    const auto redraws = [&] {
        // Each redraw opens one scene, so counting BeginScene counts redraws whatever else is
        // drawn.
        return std::count_if(recorder.calls().begin(), recorder.calls().end(),
                             [](const canvas::Call& c) { return c.op == canvas::Op::BeginScene; });
    };
    moveTo(emptyPoint());
    moveTo(sun);
    EXPECT_EQ(HoveredObject, entryOf(1));
    // Still within the same glyph, so the code is unchanged and the count stays at 1.
    moveTo(sun + QPointF(1, 1));
    EXPECT_EQ(redraws(), 1);
    moveTo(emptyPoint());
    moveTo(emptyPoint() + QPointF(1, 0));
    EXPECT_EQ(redraws(), 2);

    // An outer code left from a transit chart counts as nothing in the natal chart.
    window->LastHoveredObject = 105;
    moveTo(emptyPoint());
    EXPECT_EQ(redraws(), 2);

    // With this setting off, entering and leaving a glyph no longer redraws.
    WriteSettingFlag(u"MysAspekt"_qs, false);
    moveTo(sun);
    moveTo(emptyPoint());
    EXPECT_EQ(redraws(), 2);
    // The recorder is a local object, so the picture must let go of it before the test ends.
    Image1().setCanvas(nullptr);
}

TEST_F(HoverTest, RightClickShowsTheDetailOfTheHoveredItemAnew)
{
    startWithNatal();
    TFrmInfo info(window);
    const QPointF sun = glyphCentre(2, entryOf(1));
    // Sends a press and a release at the point; the mouse is moved there beforehand so that the
    // hover is already set.
    const auto release = [&](Qt::MouseButton b, QPointF p) { QTest::mouseClick(window->Image1, b, {}, p.toPoint()); };

    moveTo(sun);
    release(Qt::LeftButton, sun);
    EXPECT_FALSE(info.isVisible());
    release(Qt::RightButton, sun);
    ASSERT_TRUE(info.isVisible());
    EXPECT_EQ(info.DetailCode, entryOf(1));
    EXPECT_EQ(info.Label1->text(), ObjectList[entryOf(1)].Nazev);
    EXPECT_EQ(info.windowTitle(), PhraseText(462));
    EXPECT_TRUE(info.windowFlags() & Qt::WindowStaysOnTopHint);

    // Already open: shown again for the cusp now under the mouse.
    moveTo(cusp(2, 10));
    release(Qt::RightButton, cusp(2, 10));
    EXPECT_TRUE(info.isVisible());
    // The open window takes the new code, 30 + 10, instead of keeping the Sun's.
    EXPECT_EQ(info.DetailCode, 40);
    EXPECT_EQ(info.Label1->text(), u"X. dům"_qs);

    // Nothing under the mouse: nothing opens.
    info.close();
    moveTo(emptyPoint());
    release(Qt::RightButton, emptyPoint());
    EXPECT_FALSE(info.isVisible());
}

// Every change of the shown chart forgets the hover: the status bar is
// empty, the picture holds all aspect lines, and entering the same glyph
// again redraws.
TEST_F(HoverTest, EveryChartChangeClearsTheHover)
{
    startWithNatal();
    // The changes run in this order on one window, each starting from the chart the previous one
    // left. Deleting comes last because it removes the person loaded by the first.
    const struct {
        const char* what;
        std::function<void(TForm1*)> change;
    } changes[] = {
        {"another person loaded", [this](TForm1*) { loadPerson(101); }},
        {"transit section", [](TForm1* w) { w->Label5Click(); }},
        {"natal section", [](TForm1* w) { w->Label3Click(); }},
        {"new computation", [](TForm1*) { ComputeChart(ChartMode); }},
        {"person deleted", [](TForm1* w) { w->PersonBarDeleteClick(w->FrameUlozOsoby1); }},
    };
    for (const auto& c : changes) {
        const int sun = entryOf(1);
        // Leaving first makes the next move a true entry, whatever the previous round left under
        // the mouse.
        moveTo(emptyPoint());
        // BaseSlot() follows the chart on display, which the transit section changes between
        // rounds.
        moveTo(glyphCentre(BaseSlot(), sun));
        ASSERT_EQ(HoveredObject, sun) << c.what;
        ASSERT_FALSE(window->StatusObjekt1->text().isEmpty()) << c.what;

        c.change(window);
        EXPECT_EQ(HoveredObject, 0) << c.what;
        for (QLabel* l : {window->StatusObjekt1, window->StatusDelka, window->StatusDeklinace, window->StatusSirka,
                          window->StatusSmer, window->StatusRychlost, window->StatusSila})
            EXPECT_TRUE(l->text().isEmpty()) << c.what << ": " << l->objectName().toStdString();
        // The picture on display is the one drawn with nothing hovered.
        const QImage shown = Image1().bitmap().copy();
        // Draws over the same bitmap, hence the copy taken before it. Any highlight left from the
        // old hover would make the two differ.
        RedrawChart();
        EXPECT_TRUE(Image1().bitmap() == shown) << c.what;

        canvas::RecordingCanvas recorder;
        Image1().setCanvas(&recorder);
        moveTo(emptyPoint());
        // If the old code had survived the change, this move would look like staying on the glyph
        // and nothing would be drawn.
        moveTo(glyphCentre(BaseSlot(), entryOf(1)));
        EXPECT_EQ(HoveredObject, entryOf(1)) << c.what;
        EXPECT_FALSE(recorder.calls().empty()) << c.what << ": entering the glyph again redraws";
        // Detached in every round, since the recorder lives only as long as the loop body.
        Image1().setCanvas(nullptr);
    }
    EXPECT_NE(Persons[2].ID, 101);
}

}  // namespace
}  // namespace caelivo
