// tests/interpretations/RulesFixture.h - a fresh texty.dbm and kelt.dbm in a
// temporary directory, the rule, symbolism and numerology tables open over
// them as datasets, and helpers that add fixture rows and set chart values.
#pragma once

#include "core/ChartModel.h"
#include "interpretations/ChartItems.h"
#include "interpretations/RuleLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "tests/fixtures/DataFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace caelivo::testing {

// One rule row: the eight keys (QVariant() for NULL) and the title.
struct RuleRow {
    QVariantList keys;  // Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2
    QString title;
};

class RulesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetCoreState();
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(copyDataFiles(dir.path(), {QStringLiteral("texty"), QStringLiteral("kelt")}), "");
        texty.open(dir.filePath(QStringLiteral("texty.dbm")), db::OpenMode::ReadWrite);
        kelt.open(dir.filePath(QStringLiteral("kelt.dbm")), db::OpenMode::ReadWrite);
        // The cases' own rule rows only, whatever texts the shipped set holds.
        texty.exec(QStringLiteral("DELETE FROM RodarED"));
        // The cases add the trees they need to an empty table.
        kelt.exec(QStringLiteral("DELETE FROM Kelt"));
    }

    void addRules(const std::vector<RuleRow>& rows)
    {
        for (const RuleRow& r : rows) {
            QVariantList params = r.keys;
            params << r.title << (r.title + QStringLiteral(" text"));
            texty.exec(QStringLiteral("INSERT INTO RodarED VALUES (?,?,?,?,?,?,?,?,?,?)"), params);
        }
    }

    // TableAstro as the program opens it: in key order.
    void openRules()
    {
        astro.setOrder(QStringLiteral("Typ;Planeta1;Znameni1;Dum1;Aspekt;Planeta2;Znameni2;Dum2"));
        astro.openTable(texty, QStringLiteral("RodarED"));
    }

    // An object's record in a slot: sign, house and natal house.
    static void placeBody(int slot, int body, double longitude, int sign, int house, int natalHouse = 0)
    {
        PL& p = BodyPositions[slot][body];
        p.delka = longitude;
        p.znameni = byte(sign);
        p.Dum = byte(house);
        p.DumNat = byte(natalHouse);
    }

    QTemporaryDir dir;
    db::Connection texty, kelt;
    db::Dataset astro{QStringLiteral("TableAstro")};
};

// The titles a lookup printed, in order.
inline QStringList collect(const std::function<int(const std::function<void(const RuleText&)>&)>& lookup)
{
    QStringList titles;
    lookup([&](const RuleText& t) { titles << t.Titul; });
    return titles;
}

}  // namespace caelivo::testing
