// The rules of the places table without windows: what a post refreshes in
// the chart slots and asks of the main window in each chart mode, what a
// move of the current place does with the states and the place picker, and
// posts from elsewhere passing unchecked.
#include "forms/WindowFlags.h"
#include "people/PlacesStore.h"
#include "tests/people/PeopleFixture.h"

namespace caelivo {
namespace {

class PlaceWindows : public testing::FakeWindows {
public:
    PlacePickerState placePicker() const override { return placesPicker; }
    void applyPlaceToSlot() override { calls << QStringLiteral("apply place"); }
    void showChartInPanel() override { calls << QStringLiteral("show %1").arg(ChartMode); }
    void computeChart(int slot) override { calls << QStringLiteral("compute %1").arg(slot); }
    void placeStateChanged() override { calls << QStringLiteral("persons' state labels"); }
    PlacePickerState placesPicker;
};

constexpr int kPrague = 479;

class PlaceRules : public testing::PeopleFixture {
protected:
    void SetUp() override
    {
        PeopleFixture::SetUp();
        PeopleWindows = &fake;
        for (int s = 0; s <= 4; ++s) {
            Persons[s] = Clovek{};
            Persons[s].Datum = testing::dateTime(2000, 7, 1);
            Persons[s].Cas = 0.5;
        }
    }
    db::Dataset& places() { return *PeopleTables.TableMista; }
    db::Dataset& states() { return *PeopleTables.TableStat; }

    void correctPrague(double lat)
    {
        ASSERT_TRUE(places().locate(QStringLiteral("ID"), kPrague));
        places().edit();
        places().setValue(QStringLiteral("Sirka"), lat);
        places().post();
    }

    PlaceWindows fake;
};

// Which slots take the corrected place and what the main window is asked,
// by chart mode and the slots that use the place.
TEST_F(PlaceRules, APostRefreshesTheSlotsOfThePlaceAndShowsWhatIsShown)
{
    const struct {
        int mode;
        std::vector<int> using_;
        QStringList calls;
    } cases[] = {
        {0, {0, 1}, {u"show 0"_qs}},
        {2, {0, 2}, {u"show 2"_qs}},
        {2, {3}, {}},
        {3, {2, 3}, {u"compute 2"_qs, u"show 3"_qs}},
        {4, {2}, {u"compute 2"_qs, u"show 4"_qs}},
        {4, {4}, {u"show 4"_qs}},
    };
    double lat = 50.0;
    for (const auto& c : cases) {
        for (int s = 0; s <= 4; ++s) Persons[s].MistoID = 0, Persons[s].MistoSirka = 1;
        for (int s : c.using_) Persons[s].MistoID = kPrague;
        ChartMode = byte(c.mode);
        fake.calls.clear();
        lat += 0.01;
        correctPrague(lat);
        SCOPED_TRACE(c.mode);
        for (int s = 0; s <= 4; ++s) {
            const bool refreshed = s != 1 && Persons[s].MistoID == kPrague;
            EXPECT_DOUBLE_EQ(Persons[s].MistoSirka, refreshed ? lat : 1) << "slot " << s;
            if (refreshed) {
                EXPECT_NE(Persons[s].JD, 0) << "slot " << s;
            }
        }
        EXPECT_EQ(fake.calls, c.calls);
        EXPECT_EQ(fake.personLoads, 0) << "the natal slot is never reloaded from the persons";
        EXPECT_DOUBLE_EQ(fileValue(u"SELECT Sirka FROM Mista WHERE ID = ?"_qs, {kPrague}).toDouble(), lat);
    }
}

TEST_F(PlaceRules, AMoveKeepsTheStatesOnThePlacesStateWhileActive)
{
    MainFormReady = 1;
    ASSERT_TRUE(places().locate(QStringLiteral("ID"), kPrague));
    const QVariant prague = places().value(u"Stat"_qs);
    places().next();
    PlaceScrollActive = false;
    ASSERT_TRUE(places().locate(QStringLiteral("ID"), kPrague));
    EXPECT_NE(states().value(u"ID"_qs), prague) << "not while the opener clears the flag";
    places().next();
    PlaceScrollActive = true;
    PersonsFormOpen = 1;
    fake.calls.clear();
    ASSERT_TRUE(places().locate(QStringLiteral("ID"), kPrague));
    EXPECT_EQ(states().value(u"ID"_qs), prague);
    EXPECT_EQ(fake.calls, QStringList{u"persons' state labels"_qs});
}

// The picker's search applies the place it stands on; its list applies
// the places itself, so a move while the list has the focus applies nothing
// here.
TEST_F(PlaceRules, AMoveAppliesThePlaceOnlyForThePickersSearch)
{
    MainFormReady = 1;
    const struct {
        PlacePickerState picker;
        bool applied;
    } cases[] = {
        {{true, true, true}, true},
        {{true, false, true}, false},
        {{true, true, false}, false},
        {{false, true, true}, false},
    };
    for (const auto& c : cases) {
        fake.placesPicker = c.picker;
        fake.calls.clear();
        places().next();
        EXPECT_EQ(fake.calls.contains(u"apply place"_qs), c.applied);
        EXPECT_EQ(fake.calls.count(u"apply place"_qs), c.applied ? 1 : 0);
    }
}

// Posts from elsewhere (the conversion, the slots) keep the state and names
// they were given; damaged coordinates are refused whoever posts.
TEST_F(PlaceRules, PostsFromElsewhereKeepTheirStateAndNames)
{
    ASSERT_FALSE(PlacesFormOpen);
    places().insert();
    places().setValue(u"NazevCZ"_qs, u"Vídeň"_qs);
    places().setValue(u"NazevEN"_qs, u"Vienna"_qs);
    places().setValue(u"Sirka"_qs, 48.2);
    places().setValue(u"Delka"_qs, 16.37);
    places().setValue(u"Stat"_qs, 12345);
    places().post();
    EXPECT_EQ(fileValue(u"SELECT Stat FROM Mista WHERE NazevEN = 'Vienna' AND NazevCZ = 'Vídeň' AND NazevSK IS NULL"_qs).toInt(), 12345);

    places().edit();
    places().setValue(u"Sirka"_qs, 91);
    EXPECT_THROW(places().post(), SilentAbort);
}

}  // namespace
}  // namespace caelivo
