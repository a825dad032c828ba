// The reports of real charts over the shipped texts, in each language: the
// natal chart of JD 2451545.0 at Praha (place 479) with the default house
// system, the transits of 2025-03-20 12:00 UT to it, and a partner born
// 1990-07-15 08:30 UT. Every rule text the charts call for is printed once
// under its title, every object has its three degree texts, and the PDF of
// the report holds the titles. Each expectation applies to the blocks of
// texts already in data/texty; the others are named as skipped.
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "interpretations/ChartItems.h"
#include "interpretations/InterpretationSet.h"
#include "interpretations/ReportBuilder.h"
#include "interpretations/ReportDocument.h"
#include "interpretations/ReportValues.h"
#include "interpretations/windows/RuleEditorWindow.h"
#include "interpretations/windows/SetDialog.h"
#include "platform/richtext/TextExport.h"
#include "tests/app/MainWindowFixture.h"
#include "tools/texty/TextyBlocks.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QProcess>
#include <QTextDocument>

#include <iostream>
#include <map>
#include <set>

namespace caelivo {
namespace {

using texty::RuleKey;

constexpr int kNatalId = 9100, kPartnerId = 9101;
constexpr int kAsc = 13, kMc = 15;

// The block of each rule key, and which blocks' files are all in data/texty.
const std::map<RuleKey, char>& blockOfKey()
{
    static const std::map<RuleKey, char> m = [] {
        std::map<RuleKey, char> blocks;
        for (char b = 'A'; b <= 'E'; ++b)
            for (const texty::RuleRow& r : texty::RuleBlockRows(b)) blocks.emplace(r.key, b);
        return blocks;
    }();
    return m;
}

bool blockPresent(char block)
{
    for (const QString& name : texty::BlockFileNames(block))
        if (!QFile::exists(testing::dataSourcesDir() + u"/texty/"_qs + name)) return false;
    return true;
}

// The list entry holding an object.
int entryOf(int object)
{
    for (int e = 1; e <= 30; ++e)
        if (ObjectList[e].Cislo == object) return e;
    return 0;
}

struct Recording : ReportSink {
    void add(RunKind kind, const QString& text) override
    {
        if (kind == RunKind::ItemHeading) headings.push_back(text);
        if (kind == RunKind::Text || kind == RunKind::Body) texts.push_back(text);
        runs.push_back({kind, text});
    }
    std::vector<QString> headings, texts;
    std::vector<std::pair<RunKind, QString>> runs;
};

class ShippedReport : public testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ResetReportValues();
        for (char b = 'A'; b <= 'G'; ++b)
            if (!blockPresent(b)) std::cout << "block " << b << ": skipped, its files are not all in data/texty\n";
        seedPeople();
        // Praha's clock: 2000-01-01 13:00 CET is JD 2451545.0, 1990-07-15
        // 10:30 CEST is 08:30 UT.
        sql("personal.dbm", u"insert into Osoby (ID, Jmeno, Sex, Datum, Misto, Zona, Necas) values (?, 'Natal', 1, ?, 479, 1, 0), "
                            "(?, 'Partner', 2, ?, 479, 0, 0)"_qs,
            {kNatalId, dateTime(2000, 1, 1, 13, 0), kPartnerId, dateTime(1990, 7, 15, 10, 30)});
        // The transit chart starts at the clock's moment.
        now = QDateTime(QDate(2025, 3, 20), QTime(12, 0), Qt::UTC);
        start();
        loadPerson(kNatalId);
        ASSERT_EQ(ChartMode, 2);
        ASSERT_NEAR(Persons[2].JD, 2451545.0, 1e-6);
    }

    void switchTo(int language)
    {
        UiLanguage = byte(language);
        window->ApplyLanguage();
        window->LocaliseMainForm();
        ASSERT_TRUE(SelectInterpretationSet(texty::kRuleTables[language]));
    }

    void showPartner()
    {
        window->Label4Click();
        ASSERT_TRUE(window->tables().TableOsoby().locate(u"ID"_qs, kPartnerId));
        window->Button1Click();
        ASSERT_EQ(ChartMode, 3);
        ASSERT_NEAR(Persons[3].JD, 2448087.5 + 8.5 / 24, 1e-6);
    }

    void showTransit()
    {
        window->Label5Click();
        ASSERT_EQ(ChartMode, 4);
        ASSERT_NEAR(Persons[4].JD, 2460755.0, 1e-6);
    }

    // The report as the report window builds it.
    void build(ReportSink& sink)
    {
        ReportServices services;
        services.rules = &window->tables().TableAstro;
        services.symbol = &window->tables().TableSymbol;
        services.numera = &window->tables().TableNumera;
        services.kelt = &window->tables().TableKelt;
        services.inform = [](const QString&) {};
        BuildReport(kAstrologicalReport, sink, services);
    }

    // Each expected title of a present block is an item heading exactly once,
    // and pdftotext finds it in the report's PDF.
    void expectTitles(const std::vector<RuleKey>& keys, int language)
    {
        Recording rec;
        build(rec);
        QTextDocument doc;
        DocumentReportSink docSink(doc);
        build(docSink);
        const QString pdf = dir.filePath(u"report.pdf"_qs);
        ASSERT_TRUE(richtext::SavePdf(doc, pdf).ok);
        QProcess p;
        p.start(u"pdftotext"_qs, {pdf, u"-"_qs});
        ASSERT_TRUE(p.waitForFinished(-1) && p.exitCode() == 0) << "pdftotext: " << p.readAllStandardError().toStdString();
        const QString pdfText = QString::fromUtf8(p.readAllStandardOutput()).simplified();

        std::set<char> checked;
        for (const RuleKey& key : keys) {
            const auto it = blockOfKey().find(key);
            ASSERT_NE(it, blockOfKey().end()) << texty::KeyText(key).toStdString();
            if (!blockPresent(it->second)) continue;
            checked.insert(it->second);
            const QString title = texty::RuleTitle(key, PhraseText);
            EXPECT_EQ(std::count(rec.headings.begin(), rec.headings.end(), title), 1)
                << "language " << language << ", " << texty::KeyText(key).toStdString() << ": "
                << title.toStdString();
            EXPECT_TRUE(pdfText.contains(title.simplified())) << "PDF, language " << language << ": " << title.toStdString();
        }
        std::cout << "language " << language << ": " << keys.size() << " rule texts expected, blocks checked:";
        for (char b : checked) std::cout << ' ' << b;
        std::cout << "\n";
        if (blockPresent('F') && blockPresent('G') && ChartMode == 2) {
            EXPECT_EQ(std::count(rec.texts.begin(), rec.texts.end(), PhraseText(1106)), 0) << "language " << language;
        }
    }
};

TEST_F(ShippedReport, NatalChart)
{
    for (int language : {0, 1, 2}) {
        switchTo(language);
        ASSERT_TRUE(SlotHasHouses(2));
        std::vector<RuleKey> keys;
        for (int b : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17}) {
            const DZ dz = ReportObjectHouseAndSign(2, b);
            keys.push_back({1, b, dz.Znameni, 0, 0, 0, 0, 0});
            keys.push_back({1, b, 0, dz.Dum, 0, 0, 0, 0});
        }
        for (int h = 1; h <= 12; ++h) keys.push_back({1, 30 + h, CuspSign(2, h), 0, 0, 0, 0, 0});
        int aspects = 0;
        for (int i = 1; i <= 10; ++i)
            for (int j : {2, 3, 4, 5, 6, 7, 8, 9, 10, kAsc, kMc}) {
                if (j <= i) continue;
                const int a = AspectGrid[2][entryOf(i)][entryOf(j)].Aspect;
                if (a >= 1 && a <= 5) {
                    keys.push_back({1, i, 0, 0, a, j, 0, 0});
                    ++aspects;
                }
            }
        EXPECT_GT(aspects, 10);
        expectTitles(keys, language);
    }
}

TEST_F(ShippedReport, TransitChart)
{
    showTransit();
    for (int language : {0, 1, 2}) {
        switchTo(language);
        std::vector<RuleKey> keys;
        for (int b = 5; b <= 10; ++b) {
            keys.push_back({3, b, 0, 0, 0, 0, 0, ReportObjectNatalHouse(4, b)});
            for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kAsc, kMc}) {
                const int a = CrossAspect(4, entryOf(b), entryOf(n)).Aspect;
                if (a >= 1 && a <= 5) keys.push_back({3, b, 0, 0, a, n, 0, 0});
            }
        }
        EXPECT_GT(keys.size(), 6u);
        expectTitles(keys, language);
    }
}

TEST_F(ShippedReport, PartnerChart)
{
    showPartner();
    for (int language : {0, 1, 2}) {
        switchTo(language);
        std::vector<RuleKey> keys;
        for (int b = 1; b <= 7; ++b) {
            keys.push_back({2, b, 0, 0, 0, 0, 0, ReportObjectNatalHouse(3, b)});
            for (int n = 1; n <= 7; ++n) {
                const int a = CrossAspect(3, entryOf(b), entryOf(n)).Aspect;
                if (a >= 1 && a <= 5) keys.push_back({2, b, 0, 0, a, n, 0, 0});
            }
        }
        EXPECT_GT(keys.size(), 7u);
        expectTitles(keys, language);
    }
}

// The skeleton tool's titles are those the rule editor suggests when its
// boxes are set to the key, in each language: a key of every row shape of
// every block, with cusps, points and both angles.
TEST_F(ShippedReport, SkeletonTitlesAreTheRuleEditorsTitles)
{
    const RuleKey keys[] = {
        {1, 1, 5, 0, 0, 0, 0, 0},   {1, 10, 0, 12, 0, 0, 0, 0}, {1, 31, 1, 0, 0, 0, 0, 0},  {1, 40, 10, 0, 0, 0, 0, 0},
        {1, 35, 7, 0, 0, 0, 0, 0},  {1, 11, 0, 4, 0, 0, 0, 0},  {1, 17, 8, 0, 0, 0, 0, 0},  {1, 2, 0, 0, 3, 9, 0, 0},
        {1, 4, 0, 0, 5, 13, 0, 0},  {1, 7, 0, 0, 2, 15, 0, 0},  {3, 5, 0, 0, 0, 0, 0, 7},   {3, 10, 0, 0, 4, 15, 0, 0},
        {3, 8, 0, 0, 1, 13, 0, 0},  {2, 1, 0, 0, 0, 0, 0, 11},  {2, 7, 0, 0, 5, 3, 0, 0},
    };
    new TFrmSada(window);
    auto* e = new TFrmAstroVyklad(window);
    // The boxes list the entries holding an object, then the twelve cusps.
    const auto position = [](int item) {
        int pos = 0;
        for (int i = 1; i <= 30; ++i)
            if (ObjectList[i].Cislo > 0) {
                ++pos;
                if (ObjectList[i].Cislo == item) return pos;
            }
        return item > 30 ? pos + item - 30 : -1;
    };
    for (int language : {0, 1, 2}) {
        switchTo(language);
        e->show();
        for (const RuleKey& key : keys) {
            QRadioButton* kind[] = {e->RadioTyp0, e->RadioTyp1, e->RadioTyp2};
            kind[key[0] - 1]->click();
            e->ComboPlaneta1->setCurrentIndex(position(key[1]));
            e->ComboZnameni1->setCurrentIndex(key[2]);
            e->ComboDum1->setCurrentIndex(key[3]);
            e->ComboAspekt->setCurrentIndex(key[4]);
            e->ComboPlaneta2->setCurrentIndex(key[5] ? position(key[5]) : 0);
            e->ComboZnameni2->setCurrentIndex(key[6]);
            e->ComboDum2->setCurrentIndex(key[7]);
            EXPECT_EQ(texty::RuleTitle(key, PhraseText), e->BuildDefaultTitle())
                << "language " << language << ", " << texty::KeyText(key).toStdString();
        }
        e->reject();
    }
}

}  // namespace
}  // namespace caelivo
