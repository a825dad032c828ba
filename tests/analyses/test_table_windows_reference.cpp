// The position tables of real charts against the library ephemeris
// (libswe): the natal chart of 2000-01-01 12:00 (UT+1) at 50° N 14° E and
// the transit chart of the test's clock (2024-05-01 10:00 in Prague), each
// also with Uranus taken off the list. Every body's longitude and
// declination cell, read back from its degrees and minutes, lies within 4′
// of the library's apparent geocentric position at the chart's moment.
#include "analyses/windows/PositionsWindow.h"
#include "core/ChartModel.h"
#include "core/Settings.h"
#include "platform/ui/Grid.h"
#include "tests/app/MainWindowFixture.h"

#include <QPushButton>
#include <QRegularExpression>

#include <swephexp.h>

#include <cmath>

namespace caelivo {
namespace {

constexpr int kUranusObject = 7;
constexpr int kBodies[11] = {0, SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};

// "-23° 02´" as degrees; NaN when the text is not of that form.
double parseDegMin(const QString& text)
{
    static const QRegularExpression form(u"^(-?)(\\d+)\u00B0 (\\d\\d)\u00B4$"_qs);
    const auto m = form.match(text);
    if (!m.hasMatch()) return std::nan("");
    const double value = m.captured(2).toInt() + m.captured(3).toInt() / 60.0;
    return m.captured(1).isEmpty() ? value : -value;
}

class TableReference : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
        seedPeople();
        start();
        window->TimerTadyTed->stop();
        WriteSetting(u"EkliptikDelka"_qs, u"1"_qs);
        SetFormatLocale(QLocale::c());
    }
    void TearDown() override
    {
        delete FrmPolohy.data();
        swe_close();
        MainWindowFixture::TearDown();
    }
};

TEST_F(TableReference, LongitudeAndDeclinationCellsAgreeWithTheLibrary)
{
    const struct {
        const char* what;
        bool transit;
        bool withoutUranus;
    } cases[] = {
        {"natal", false, false},
        {"natal without Uranus", false, true},
        {"transit", true, false},
        {"transit without Uranus", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(window->tables().TableOsoby().locate(u"ID"_qs, 103));
        window->Button1Click();
        if (c.transit) window->Label5Click();
        ASSERT_EQ(ChartMode, c.transit ? 4 : 2);
        const int slot = ChartMode;
        if (c.withoutUranus)
            for (int e = ObjectList.low; e <= ObjectList.high; ++e)
                if (ObjectList[e].Cislo == kUranusObject) ObjectActive[slot][e] = 0;
        static_cast<QPushButton*>(window->control(u"CornerButton19"_qs))->click();
        ASSERT_TRUE(FrmPolohy);
        const ui::Grid* g = FrmPolohy->GridPLanety;
        const double jd = Persons[slot].JD;
        int checked = 0;
        for (int r = 1; r < g->rowCount(); ++r) {
            // The row's body by its name.
            int body = 0;
            for (int n = 1; n <= 10; ++n)
                if (g->cell(0, r) == ObjectNames[n]) body = n;
            if (body == 0) continue;
            SCOPED_TRACE(g->cell(0, r).toStdString());
            EXPECT_FALSE(c.withoutUranus && body == kUranusObject);
            double x[6] = {};
            char err[AS_MAXCH] = "";
            ASSERT_GE(swe_calc_ut(jd, kBodies[body], SEFLG_SWIEPH, x, err), 0) << err;
            const double longitude = x[0];
            ASSERT_GE(swe_calc_ut(jd, kBodies[body], SEFLG_SWIEPH | SEFLG_EQUATORIAL, x, err), 0) << err;
            const double declination = x[1];
            const double shownLongitude = parseDegMin(g->cell(1, r));
            const double shownDeclination = parseDegMin(g->cell(4, r));
            EXPECT_LE(std::fabs(std::remainder(shownLongitude - longitude, 360.0)) * 60, 4) << g->cell(1, r).toStdString();
            EXPECT_LE(std::fabs(shownDeclination - declination) * 60, 4) << g->cell(4, r).toStdString();
            ++checked;
        }
        EXPECT_EQ(checked, c.withoutUranus ? 9 : 10);
        FrmPolohy->close();
        window->Label3Click();
    }
}

}  // namespace
}  // namespace caelivo
