// tests/analyses/SearchFixture.h - the core and people tables over fresh data
// files, the first twenty objects chosen in every slot, the five major
// aspects shown, and a natal chart computed at a moment the case chooses.
//
// States: 84 Czechia (Europe/Prague), 214 New Zealand main islands
// (Pacific/Auckland), both with the shipped clock changes.
#pragma once

#include "core/Asteroids.h"
#include "core/CoreInit.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "drawing/ComputeDriver.h"
#include "people/SlotRecords.h"
#include "tests/people/PeopleFixture.h"

#include <QLocale>

namespace caelivo::testing {

inline constexpr int kPrague = 84;
inline constexpr int kAuckland = 214;

class SearchFixture : public PeopleFixture {
protected:
    void SetUp() override
    {
        PeopleFixture::SetUp();
        SetFormatLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        LoadOrbTable();
        LoadSignNames();
        LoadSignRulers();
        for (int n = 1; n <= 20; ++n) AspectList[n].Nazev = PhraseText(n <= 5 ? 986 + n : 1081 + n);
        db::Dataset asteroids(u"Asteroid"_qs);
        asteroids.openTable(program, u"Asteroid"_qs);
        LoadAsteroids(asteroids);
        chooseObjects({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
        for (int s = 0; s <= 5; ++s)
            for (int k = 1; k <= 20; ++k) AspectVisible[s][k] = k <= 5;
        place(0, kPrague);
        place(4, kPrague);
    }

    void TearDown() override
    {
        SetFormatLocale(QLocale::c());
        PeopleFixture::TearDown();
    }

    // The object list, active and visible in slots 0 to 4.
    static void chooseObjects(const std::vector<int>& objects)
    {
        for (int j = 1; j <= 30; ++j) {
            ObjectList[j].Cislo = j <= int(objects.size()) ? objects[j - 1] : 0;
            for (int s = 0; s <= 4; ++s) ObjectActive[s][j] = ObjectVisible[s][j] = j <= int(objects.size());
        }
        FillObjectNames();
    }

    static void place(int slot, int state)
    {
        Persons[slot].stat = state;
        Persons[slot].MistoSirka = state == kAuckland ? -36.86667 : 50.08804;
        Persons[slot].MistoDelka = state == kAuckland ? 174.76667 : 14.42076;
        Persons[slot].Dum = 1;
    }

    // Slot 2 computed at a local moment of `state`, with houses.
    static void natalAt(int y, int mo, int d, int h, int mi, int state = kPrague)
    {
        Clovek& natal = Persons[2];
        natal.ID = 7001;
        natal.Jmeno = u"Jana Nováková"_qs;
        natal.Sex = 0;
        natal.CasNeznamy = 0;
        place(2, state);
        natal.Datum = EncodeDateTime({y, mo, d});
        natal.Cas = (h * 60 + mi) / 1440.0;
        SetSlotMoment(natal);
        HousesKnown[2] = 1;
        CountObjectsByCategory();
        FilterComputableObjects();
        ComputeChart(2);
    }
};

}  // namespace caelivo::testing
