// The person frame's drawing switches and house system on the real window:
// couplings, keys stored per chart mode, only the current frame acting, and
// the polar rule.
#include "app/FramePravy.h"
#include "app/Hover.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "tests/app/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>

namespace caelivo {
namespace {

class PersonFrameTest : public caelivo::testing::MainWindowFixture {
protected:
    static bool flag(const char* key) { return ReadSettingFlag(QString::fromLatin1(key), true); }
    static QString stored(const char* key) { return ReadSetting(QString::fromLatin1(key), u"unset"_qs); }
    void showTransit()
    {
        window->InitTransitSlot();
        ChartMode = 4;
        window->ShowChartInPanel();
    }
    // A pick from the combo's list, as the user makes it.
    static void pick(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

TEST_F(PersonFrameTest, AspectSwitchesAreCoupledAndStoredForTheirMode)
{
    seedPeople();
    start();
    loadPerson(103);
    TFramePravy* f = window->FramePravy1;
    ASSERT_TRUE(f->CheckKresliAspekty->isChecked());
    ASSERT_TRUE(f->CheckBox1->isChecked());

    f->CheckKresliAspekty->click();
    EXPECT_FALSE(f->CheckBox1->isChecked());
    EXPECT_FALSE(flag("KreslitAspekty2"));
    EXPECT_FALSE(flag("AspektDum2"));

    f->CheckBox1->click();
    EXPECT_TRUE(f->CheckKresliAspekty->isChecked());
    EXPECT_TRUE(flag("KreslitAspekty2"));
    EXPECT_TRUE(flag("AspektDum2"));

    showTransit();
    window->FramePravy3->CheckKresliAspekty->click();
    EXPECT_FALSE(flag("KreslitAspekty4"));
    EXPECT_TRUE(flag("KreslitAspekty2"));
    // A frame that is not the current one changes nothing.
    window->FramePravy2->CheckKresliAspekty->click();
    window->FramePravy2->CheckDomyNativita->click();
    EXPECT_EQ(stored("KreslitAspekty3"), u"unset");
    EXPECT_EQ(stored("UkazDomy3"), u"unset");
}

TEST_F(PersonFrameTest, HousesSwitchedOffLeaveNoCuspToHover)
{
    seedPeople();
    start();
    loadPerson(103);
    const QPointF cusp = CuspPoints[2][1].toQPointF();
    ASSERT_EQ(HoverCodeAt(cusp), 31);
    window->FramePravy1->CheckDomyNativita->click();
    EXPECT_FALSE(flag("UkazDomy2"));
    EXPECT_FALSE(HousesShown[2]);
    EXPECT_NE(HoverCodeAt(cusp), 31);

    // A natal chart without birth time: the switch stores nothing.
    Persons[2].CasNeznamy = 1;
    window->FramePravy1->CheckDomyNativita->click();
    EXPECT_FALSE(flag("UkazDomy2"));
}

TEST_F(PersonFrameTest, PolarRuleOfTheHouseSystem)
{
    seedPeople();
    start();
    loadPerson(103);
    const struct {
        double latitude;
        const char* preferDumKruh;
        int dum;
        bool told;
    } cases[] = {
        {66.0, "unset", 5, true}, {65.99, "unset", 1, false}, {-70, "unset", 1, false},
        {70, "7", 7, true},       {70, "3", 5, true},         {70, "abc", 5, true},
    };
    for (const auto& c : cases) {
        if (QString::fromLatin1(c.preferDumKruh) != u"unset") WriteSetting(u"PreferDumKruh"_qs, QString::fromLatin1(c.preferDumKruh));
        messages.clear();
        Persons[2].MistoSirka = c.latitude;
        pick(window->FramePravy1->ComboDomyNativita, 0);
        QTest::qWait(20);
        EXPECT_EQ(Persons[2].Dum, c.dum) << c.latitude << " " << c.preferDumKruh;
        EXPECT_EQ(window->FramePravy1->ComboDomyNativita->currentIndex(), c.dum - 1);
        EXPECT_EQ(messages, c.told ? QStringList{PhraseText(1254)} : QStringList{}) << c.latitude;
    }
    ASSERT_FALSE(PhraseText(1254).isEmpty());
}

}  // namespace
}  // namespace caelivo
