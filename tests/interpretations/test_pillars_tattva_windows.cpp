// The four-pillars and tattva windows in the main window: their commands and
// refusals, a whole pillars window checked by hand before a solar term, the
// tattva grid and its two stored choices, settings written only by the
// user's changes (counted by a trigger on Sets), and both grids saved as PDF
// (read by pdftotext and pdftoppm) and XLS (read by python3-xlrd).
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/Commands.h"
#include "forms/FrameTabUloz.h"
#include "forms/LanguageBroadcast.h"
#include "interpretations/windows/FourPillarsWindow.h"
#include "interpretations/windows/TattvaWindow.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SaveDialog.h"
#include "platform/ui/Grid.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/export/ExportTools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace caelivo {
namespace {

// Drives the two windows through the main window's own buttons and checks what they show, store
// and save. A test calls start(), fills slot 2 of Persons with natal(), then clicks the button;
// the window reads that global slot through ChartMode, so the slot must be filled before the
// click. Refusals arrive in the fixture's messages list, and results are read from the grids and
// from the global window pointers. Triggers on Sets log every settings write, so tests compare
// counts taken before and after an action. Saved files are read back with outside tools and
// compared with the grid.
class OtherSystemsTest : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The people are seeded before the triggers exist, so whatever seeding stores never enters
        // the log.
        seedPeople();
        // Every write to the settings leaves its key in table Zapisy.
        sql("personal.dbm", u"create table Zapisy (Klic text)"_qs);
        // Two triggers are needed because a first write inserts a row and a later one may update
        // it. A write that stores the same value again is still logged, which is how a needless
        // second write shows up.
        sql("personal.dbm", u"create trigger ZapisyI after insert on Sets begin insert into Zapisy values (new.Klic); end"_qs);
        sql("personal.dbm", u"create trigger ZapisyU after update on Sets begin insert into Zapisy values (new.Klic); end"_qs);
    }
    void TearDown() override
    {
        // The hooks installed by the tests capture local variables by reference, and those are
        // gone once the test body returns. They are cleared before the base class tears down the
        // window, so nothing can call into dead locals.
        shell::SetSaveDialogHook({});
        shell::SetOpenRecorder(nullptr);
        MainWindowFixture::TearDown();
    }
    QPushButton* button(const char* name) const
    {
        // The cast is unchecked, so the name must belong to a real QPushButton in the main window.
        return static_cast<QPushButton*>(window->control(QString::fromLatin1(name)));
    }
    int writes(const char* key)
    {
        // Counts the logged writes of one key, including any made before the window under test
        // opened. Take a baseline first where the test itself seeds or writes that key.
        return sqlValue("personal.dbm", u"select count(*) from Zapisy where Klic = ?"_qs, {QString::fromLatin1(key)}).toInt();
    }
    int allWrites() { return sqlValue("personal.dbm", u"select count(*) from Zapisy"_qs).toInt(); }
    void language(int ui)
    {
        // The order matters: UiLanguage is set first because both calls after it work from the new
        // language. ApplyLanguage handles the main window and the broadcast reaches the other open
        // ones.
        UiLanguage = byte(ui);
        window->ApplyLanguage();
        BroadcastLanguageChange(window);
    }
    // The natal slot at a local moment and place, shown as mode 2.
    void natal(double local, double zone, double lat = 50, double lon = 14, bool unknownTime = false)
    {
        // Only the person's data is filled in. BodyPositions is not recalculated here, so it still
        // holds whatever start() left there.
        Clovek& c = Persons[2];
        c.Jmeno = u"Hand Check"_qs;
        c.Datum = DatePart(local);
        c.Cas = TimePart(local);
        c.Zona = zone;
        // Date and time stay local while the Julian day is converted with the zone. Local 13:00
        // with zone 1 therefore stands for 12:00 UT.
        c.JD = LocalToJulianDay(local, zone);
        c.MistoSirka = lat;
        c.MistoDelka = lon;
        c.MistoNazev = u"Testov"_qs;
        c.CasNeznamy = unknownTime;
        ChartMode = 2;
    }
    // Pixels of a PDF's first page within a few steps of a colour.
    static int pixelsOf(const QImage& image, QRgb color)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Each channel is compared on its own with a tolerance of 3, which absorbs small
                // rounding in the rendered page. A null image has no rows and gives 0, so a test
                // that expects 0 must first check that the image loaded.
                const QRgb p = image.pixel(x, y);
                if (std::abs(qRed(p) - qRed(color)) <= 3 && std::abs(qGreen(p) - qGreen(color)) <= 3 &&
                    std::abs(qBlue(p) - qBlue(color)) <= 3)
                    ++n;
            }
        return n;
    }
    static int windowsOf(const char* className)
    {
        int n = 0;
        // inherits() compares the meta-object name, so the class name must carry its namespace.
        // Closed windows that still wait for deletion are hidden and not counted.
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->inherits(className) && w->isVisible();
        return n;
    }
};

// ---- four pillars ---------------------------------------------------------------------

TEST_F(OtherSystemsTest, PillarsOfAMomentBeforeTheSolarTermCheckedByHand)
{
    start();
    // English is set because the expected cells below are written as literal English texts.
    language(2);
    // 3 February 2000 13:00 at UT+1 is 12:00 UT: before the Tiger's month
    // (4 February) and before the new year (5 February 2000).
    natal(EncodeDateTime({2000, 2, 3, 13, 0, 0, 0}), 1);
    // Taken before the window opens, so that the end of the test can show that the pillars
    // calculation left the natal chart's positions as they were.
    const double natalSun = BodyPositions[2][1].delka;
    const int before = allWrites();
    EXPECT_FALSE(IsUnbuilt(button("CornerButton35")));
    window->CornerButton35Click();
    ASSERT_TRUE(FrmTibet && FrmTibet->isVisible());
    // Use w only up to the second click on the button further down, which replaces this window.
    // From there on the test goes through FrmTibet again.
    TFrmTibet* w = FrmTibet;
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->windowTitle(), u"Four pillars");
    EXPECT_TRUE(w->FrameTabUloz1->LabelJmeno->text().startsWith(u"Hand Check, "_qs));
    EXPECT_FALSE(w->FrameTabUloz2->Panel1->isVisible());

    // Year: n = 2055 (before the new year): Rabbit, stem 6 (earth). Month:
    // Ox, stem from the January row, k = 1: 4 (fire). Day: b = 27: Rabbit,
    // stem 8 (metal). Hour 12 UT: Horse, stem e = 5, 5 + 7 - 1 = 11: 1 (wood).
    EXPECT_EQ(w->Pillars().PillarValues, (std::array<int, 8>{4, 6, 2, 4, 4, 8, 7, 1}));
    ui::Grid* a = w->Adv1;
    ASSERT_EQ(a->rowCount(), 12);
    const QStringList row0 = {u"Year"_qs, {}, u"Month"_qs, {}, u"Day"_qs, {}, u"Hour"_qs, {}};
    // The names follow PillarValues in pairs of branch and stem for year, month, day and hour. The
    // pair 4, 6 gives Rabbit and Earth, and 7, 1 gives Horse and Wood. The hour stem's 11 wraps
    // round ten stems to 1.
    const QStringList row2 = {u"Rabbit"_qs, u"Earth"_qs, u"Ox"_qs, u"Fire"_qs, u"Rabbit"_qs, u"Metal"_qs, u"Horse"_qs, u"Wood"_qs};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(a->cell(c, 0), row0[c]) << c;
        EXPECT_EQ(a->cell(c, 1), c % 2 ? u"Stem"_qs : u"Branch"_qs) << c;
        EXPECT_EQ(a->cell(c, 2), row2[c]) << c;
        const QRgb expected = c >= 6 ? TFrmTibet::kYangColor : TFrmTibet::kYinColor;  // 7 and 1 odd
        EXPECT_EQ(a->cellLayout(c, 2).fill.rgba(), expected) << c;
    }
    // The tally runs over all eight values: 4, 6, 2, 4, 4 and 8 are even and count as yin, 7 and 1
    // are odd and count as yang.
    EXPECT_EQ(a->cell(0, 3), u"Yin: 6");
    EXPECT_EQ(a->cell(4, 3), u"Yang: 2");
    EXPECT_EQ(a->cellLayout(0, 3).fill.rgba(), TFrmTibet::kYinColor);
    EXPECT_EQ(a->cellLayout(4, 3).fill.rgba(), TFrmTibet::kYangColor);
    // A range is column, row, width and height. Asking for any covered cell gives the whole merged
    // range, which is why column 7 of the next row answers with a range that starts at column 0.
    EXPECT_EQ(a->cellRange(0, 3), (ui::CellRange{0, 3, 4, 1}));
    EXPECT_EQ(a->cellRange(7, 4), (ui::CellRange{0, 4, 8, 1}));
    EXPECT_EQ(a->cell(0, 4), u"Relations of the branches");
    // Each pair of pillars is listed with the earlier one first, under the relation it falls into.
    // Rabbit appears twice in the fourth and fifth texts because both year and day are Rabbit, and
    // the Rabbit and Rabbit pair itself has no entry. The arrow turns with the order of the pair:
    // Rabbit - Ox points down, Ox - Rabbit points up. The blank after the last entry is part of
    // the text.
    const QStringList relations = {u""_qs,
                                   u"Ox - Horse\u2191 "_qs,
                                   u""_qs,
                                   u"Rabbit - Ox\u2193, Ox - Rabbit\u2191 "_qs,
                                   u"Rabbit - Horse\u2191, Rabbit - Horse\u2191 "_qs,
                                   u""_qs};
    for (int r = 5; r <= 11; ++r) {
        EXPECT_EQ(a->cell(0, r), PhraseText(730 + r - 5)) << r;
        EXPECT_EQ(a->cellRange(4, r), (ui::CellRange{3, r, 5, 1})) << r;
        EXPECT_TRUE(a->isFixedCell(1, r));
        EXPECT_FALSE(a->isFixedCell(3, r));
        // relations has six entries for rows 5 to 10. Row 11 has a label but an empty value, and
        // the condition keeps the index inside the list.
        EXPECT_EQ(a->cell(3, r), r < 11 ? relations[r - 5] : QString()) << r;
        EXPECT_TRUE(a->cellLayout(3, r).alignment & Qt::AlignTrailing);
    }

    // Day stem 8. Visible 6, 4, 1 -> 9, 7, 6; hidden Rabbit 2 -> 5, Ox 6, 10,
    // 8 -> 9, 3, 1, Rabbit 2 -> 5, Horse 4, 6 -> 7, 9. Scores after raising
    // the lowest (-4) to 0: 4, 6, 0, 2, 10, 9, 5, 9, 3, 2.
    EXPECT_EQ(w->Pillars().TenGodScores, (std::array<int, 11>{0, 4, 6, 0, 2, 10, 9, 5, 9, 3, 2}));
    // The number in brackets is the god's score from TenGodScores, whose index 0 is unused.
    // Visible Earth is stem 6, which gives god 9, and entry 9 is 3. The day stem is the reference
    // and has no row, so three visible stems remain. Hidden stems go layer by layer across the
    // branches, 4, 2 and 1 of them, which makes ten rows. Only the first row of a group carries
    // its label.
    const struct {
        const char* label;
        const char* stem;
        const char* god;
    } stems[] = {
        {"Visible stems:", "Earth", "Indirect resource (3)"}, {"", "Fire", "Seven killings (5)"},
        {"", "Wood", "Direct wealth (9)"},
        {"Hidden stems 1:", "Wood", "Indirect wealth (10)"},  {"", "Earth", "Indirect resource (3)"},
        {"", "Wood", "Indirect wealth (10)"},                 {"", "Fire", "Seven killings (5)"},
        {"Hidden stems 2:", "Water", "Eating god (0)"},       {"", "Earth", "Indirect resource (3)"},
        {"Hidden stems 3:", "Metal", "Companion (4)"},
    };
    ASSERT_EQ(w->Adv2->rowCount(), 10);
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(w->Adv2->cell(0, r), QString::fromLatin1(stems[r].label)) << r;
        EXPECT_EQ(w->Adv2->cell(1, r), QString::fromLatin1(stems[r].stem)) << r;
        EXPECT_EQ(w->Adv2->cell(2, r), QString::fromLatin1(stems[r].god)) << r;
    }
    EXPECT_EQ(w->Adv2->cellLayout(1, 2).fill.rgba(), TFrmTibet::kYangColor);  // wood 1
    EXPECT_EQ(w->Adv2->cellLayout(1, 9).fill.rgba(), TFrmTibet::kYinColor);   // metal 8

    // Showing wrote no setting and left the chart slots alone.
    EXPECT_EQ(allWrites(), before);
    EXPECT_EQ(BodyPositions[2][1].delka, natalSun);
    EXPECT_EQ(Persons[2].Jmeno, u"Hand Check");

    // A click closes the window and makes a new one.
    QTest::mouseClick(button("CornerButton35"), Qt::LeftButton);
    ASSERT_TRUE(FrmTibet && FrmTibet->isVisible());
    EXPECT_EQ(windowsOf("caelivo::TFrmTibet"), 1);
    FrmTibet->Button1->click();
    // No event loop runs in the test, so the deferred deletion is delivered by hand. Without this
    // the window object would still be waiting when the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FrmTibet);
}

TEST_F(OtherSystemsTest, GroupsWithoutStemsTakeNoRows)
{
    start();
    natal(EncodeDateTime({1990, 6, 1, 12, 0, 0, 0}), 0);
    window->CornerButton35Click();
    ASSERT_TRUE(FrmTibet);
    // Branches with one hidden stem each (Rat 10, Rabbit 2, Rooster 8): the
    // second and third hidden rows stay empty.
    FourPillars p = FrmTibet->Pillars();
    // Values alternate branch and stem, so the day stem is the sixth one, 10. That is the stem
    // passed to TenGodOf below.
    p.PillarValues = {1, 1, 4, 4, 10, 10, 1, 1};
    // A zero in StemMatrix means no stem, so everything is cleared first and only the wanted
    // places are filled. Rows and columns count from 1: row 1 holds the visible stems of year,
    // month and hour, and row 2 the first hidden stem of each branch.
    for (auto& row : p.StemMatrix) std::fill(std::begin(row), std::end(row), 0);
    const int visible[] = {1, 4, 1};
    const int hidden[] = {10, 2, 8, 10};
    for (int c = 1; c <= 3; ++c) p.StemMatrix[1][c] = visible[c - 1];
    for (int c = 1; c <= 4; ++c) p.StemMatrix[2][c] = hidden[c - 1];
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 4; ++c)
            if (p.StemMatrix[r][c]) p.TenGodMatrix[r][c] = TenGodOf(10, p.StemMatrix[r][c]);
    FrmTibet->FillGrids(p);
    // Three visible and four first hidden stems make seven rows, so the hidden group's label falls
    // on row 3. An empty group leaves neither a label nor a blank row.
    ASSERT_EQ(FrmTibet->Adv2->rowCount(), 7);
    EXPECT_EQ(FrmTibet->Adv2->cell(0, 0), PhraseText(752) + u':');
    EXPECT_EQ(FrmTibet->Adv2->cell(0, 3), PhraseText(753) + u':');
    for (int r = 0; r < 7; ++r)
        if (r != 0 && r != 3) {
            EXPECT_TRUE(FrmTibet->Adv2->cell(0, r).isEmpty()) << r;
        }
}

TEST_F(OtherSystemsTest, PillarsRefusals)
{
    start();
    natal(EncodeDateTime({1990, 6, 1, 12, 0, 0, 0}), 0, 50, 14, true);
    window->CornerButton35Click();
    EXPECT_FALSE(FrmTibet);
    // messages is not cleared in this test, so the count also proves that each refusal speaks
    // exactly once.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.back(), PhraseText(1196));
    // Birth a minute into year 1 at UT+1: the universal moment lies before
    // the calendar.
    natal(EncodeDateTime({1, 1, 1, 0, 30, 0, 0}), 1);
    // Local 00:30 less one hour is 23:30 of the day before 1 January of year 1.
    window->CornerButton35Click();
    EXPECT_FALSE(FrmTibet);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.back().startsWith(PhraseText(1188))) << messages.back().toStdString();
    EXPECT_EQ(windowsOf("caelivo::TFrmTibet"), 0);
    // The partner slot in mode 3, with its own time.
    natal(EncodeDateTime({1990, 6, 1, 12, 0, 0, 0}), 0, 50, 14, true);
    // Slot 2 keeps its unknown time while the copy in slot 3 gets a known one. The window opens
    // only if mode 3 looks at slot 3. ChartMode is set afterwards because natal() puts it back to
    // 2.
    Persons[3] = Persons[2];
    Persons[3].CasNeznamy = false;
    Persons[3].Jmeno = u"Partner"_qs;
    ChartMode = 3;
    window->CornerButton35Click();
    ASSERT_TRUE(FrmTibet && FrmTibet->isVisible());
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(OtherSystemsTest, MirroredBoxesWriteEachKeyOnce)
{
    start();
    natal(EncodeDateTime({1990, 6, 1, 12, 0, 0, 0}), 0);
    window->CornerButton35Click();
    ASSERT_TRUE(FrmTibet);
    TFrmTibet* w = FrmTibet;
    // The clicked box is on the first frame in two rows and on the second in the other, so
    // mirroring is checked in both directions.
    const struct {
        QCheckBox* first;
        QCheckBox* second;
        const char* key;
    } boxes[] = {
        {w->FrameTabUloz1->CheckBox1, w->FrameTabUloz2->CheckBox1, "PDFColor"},
        {w->FrameTabUloz2->CheckBox3, w->FrameTabUloz1->CheckBox3, "FitToPage"},
        {w->FrameTabUloz1->CheckBox2, w->FrameTabUloz2->CheckBox2, "OpenAfterSave"},
    };
    for (const auto& b : boxes) {
        EXPECT_TRUE(b.first->isChecked());
        b.first->click();
        EXPECT_FALSE(b.second->isChecked()) << b.key;
        // Ticking the mirrored box must not store the key again; a second write would make this 2.
        EXPECT_EQ(writes(b.key), 1) << b.key;
        // The default passed is true, so a key that was never stored would fail here and not pass
        // by accident.
        EXPECT_FALSE(ReadSettingFlag(QString::fromLatin1(b.key), true));
    }
}

TEST_F(OtherSystemsTest, PillarGridsSaveAsPdfAndXls)
{
    start();
    language(0);
    natal(EncodeDateTime({2000, 2, 3, 13, 0, 0, 0}), 1);
    window->CornerButton35Click();
    ASSERT_TRUE(FrmTibet);
    TFrmTibet* w = FrmTibet;
    QString answer;
    // The hook returns answer by reference, so assigning answer before a save picks the file that
    // the next dialog will give.
    shell::SetSaveDialogHook([&](const shell::SaveRequest&) { return answer; });
    QStringList opened;
    shell::SetOpenRecorder([&](const QUrl& u) {
        opened << u.toLocalFile();
        return true;
    });

    answer = dir.filePath(u"pilire.pdf"_qs);
    ASSERT_EQ(w->FrameTabUloz1->Button2Click(), answer);
    // OpenAfterSave is on, so the saved file is handed to the opener, and the recorder notes it in
    // place of a real program.
    EXPECT_EQ(opened, QStringList{answer});
    const QString text = caelivo::testing::pdfPageText(answer, 1);
    for (const QString& expected : {PhraseText(707), PhraseText(705), PhraseText(710), PhraseText(729), u"\u2191"_qs, u"\u2193"_qs})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << '\n' << text.toStdString();
    const QImage coloured = caelivo::testing::pdfFirstPageImage(answer, dir.filePath(u"pilire"_qs));
    ASSERT_FALSE(coloured.isNull());
    EXPECT_GT(pixelsOf(coloured, TFrmTibet::kYangColor), 200);

    // Without colour the cells are white.
    w->FrameTabUloz1->CheckBox1->click();
    answer = dir.filePath(u"pilire-bw.pdf"_qs);
    ASSERT_EQ(w->FrameTabUloz1->Button2Click(), answer);
    const QImage plain = caelivo::testing::pdfFirstPageImage(answer, dir.filePath(u"pilire-bw"_qs));
    // Needed because a missing image would also count 0 coloured pixels and let both checks below
    // pass.
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(pixelsOf(plain, TFrmTibet::kYangColor), 0);
    EXPECT_EQ(pixelsOf(plain, TFrmTibet::kYinColor), 0);

    // XLS of both grids: the Czech names and the arrows as the grid shows them.
    answer = dir.filePath(u"pilire.xls"_qs);
    ASSERT_EQ(w->FrameTabUloz1->Button3Click(), answer);
    const QJsonArray rows = caelivo::testing::readXls(answer, 20)[u"sheets"][0][u"rows"].toArray();
    ASSERT_EQ(rows.size(), 12);
    // The sheet is indexed row first and the grid column first, hence the swapped r and c.
    for (int r : {0, 2, 3, 6, 8, 9, 11})
        for (int c : {0, 3})
            EXPECT_EQ(rows[r][c].toString(), w->Adv1->cell(c, r)) << r << ' ' << c;
    EXPECT_TRUE(rows[2][1].toString().contains(u'ě'));  // Země
    EXPECT_TRUE(rows[8][3].toString().contains(u'\u2193'));
    // A folder that does not exist: the export layer's message, no file.
    opened.clear();
    messages.clear();
    answer = dir.filePath(u"chybi/kmeny.xls"_qs);
    EXPECT_TRUE(w->FrameTabUloz2->Button3Click().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.back().startsWith(PhraseText(2241))) << messages.back().toStdString();
    EXPECT_FALSE(QFileInfo::exists(answer));

    answer = dir.filePath(u"kmeny.xls"_qs);
    // The same button works again after the failure, so a failed save leaves the window usable.
    ASSERT_EQ(w->FrameTabUloz2->Button3Click(), answer);
    const QJsonArray stems = caelivo::testing::readXls(answer, 20)[u"sheets"][0][u"rows"].toArray();
    ASSERT_EQ(stems.size(), 10);
    EXPECT_EQ(stems[0][0].toString(), PhraseText(752) + u':');
    EXPECT_EQ(stems[0][2].toString(), w->Adv2->cell(2, 0));
}

// ---- tattva periods ---------------------------------------------------------------------

TEST_F(OtherSystemsTest, TattvaRefusals)
{
    start();
    // The latitude is tested before the birth time: 66 with an unknown time gives 1197, while
    // 65.99 gives 1198. The northern limit includes 66.0 and holds in any month tried. In the
    // south the day itself decides: at -70 the solstices in June and December are refused with
    // 208, as the Sun does not rise or does not set, and the March equinox opens the window.
    const struct {
        double lat;
        bool unknownTime;
        int month;
        int phrase;  // 0: the window opens
    } cases[] = {
        {66.0, false, 3, 1197}, {66.0, true, 3, 1197}, {70, false, 3, 1197}, {65.99, true, 3, 1198},
        {-70, false, 6, 208},   {-70, false, 12, 208}, {-70, false, 3, 0},   {65.99, false, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lat);
        natal(EncodeDateTime({1980, c.month, 21, 12, 0, 0, 0}), 0, c.lat, 10, c.unknownTime);
        messages.clear();
        window->CornerButton36Click();
        if (c.phrase == 0) {
            EXPECT_TRUE(messages.isEmpty());
            ASSERT_TRUE(FrmTattvy && FrmTattvy->isVisible());
            FrmTattvy->close();
            // Each opened window must be really gone before the next step, as the check after the
            // loop expects a null pointer and the last case has just opened one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages.back(), PhraseText(c.phrase));
            EXPECT_FALSE(FrmTattvy);
            EXPECT_EQ(windowsOf("caelivo::TFrmTattvy"), 0);
        }
    }
    natal(EncodeDateTime({3500, 1, 1, 12, 0, 0, 0}), 0);
    messages.clear();
    window->CornerButton36Click();
    EXPECT_FALSE(FrmTattvy);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.back().startsWith(PhraseText(1188)));
}

TEST_F(OtherSystemsTest, TattvaGridAndItsChoices)
{
    // Stored before start(), so the window finds it when it first opens. The stored number counts
    // from 1 and the combo box from 0, so 4 selects index 3. SystemTattev is left alone here, and
    // the window then shows the first system.
    setting(u"PrvniTattva"_qs, u"4"_qs);
    start();
    natal(EncodeDateTime({1980, 3, 21, 12, 0, 0, 0}), 1);
    const int before = allWrites();
    // From the transit section's button as well.
    EXPECT_FALSE(IsUnbuilt(button("CornerButton37")));
    window->CornerButton36Click();
    ASSERT_TRUE(FrmTattvy && FrmTattvy->isVisible());
    TFrmTattvy* w = FrmTattvy;
    EXPECT_EQ(allWrites(), before);
    EXPECT_EQ(w->windowTitle(), PhraseText(401));
    EXPECT_EQ(w->Label1->text(), PhraseText(209) + u':');
    EXPECT_EQ(w->RadioItems[1]->text(), PhraseText(212));
    EXPECT_TRUE(w->RadioItems[0]->isChecked());
    EXPECT_EQ(w->ComboTattva->currentIndex(), 3);
    ui::Grid* g = w->Grid1;
    ASSERT_EQ(g->columnCount(), 13);
    ASSERT_EQ(g->rowCount(), 6);
    // The zodiac signs follow each other in Unicode from U+2648, Aries, so column 1 gives U+2648
    // and column 12 U+2653, Pisces.
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(g->cell(c, 0), QString(QChar(0x2647 + c)));
    // The chosen tattva comes first and the others follow in a circle, so 4 and 5 are followed by
    // 1. Phrases 828 to 832 name tattvas 1 to 5.
    const int order[] = {4, 5, 1, 2, 3};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(g->cell(0, r), PhraseText(827 + order[r - 1])) << r;
    const TattvaPeriods& t = w->Periods();
    // Starts are stored from index 1, five to a column: column 1, row 1 is entry 1 and column 12,
    // row 5 is entry 60.
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(g->cell(c, r), FormatTattvaStart(t.TattvaStarts[std::size_t(5 * (c - 1) + r)]));
    EXPECT_EQ(g->cellLayout(t.BirthColumn, t.BirthRow).fill.rgba(), TFrmTattvy::kBirthColor);
    // The neighbouring column is taken with a wrap, so birth column 12 is compared with column 1
    // and the index never leaves the grid.
    EXPECT_NE(g->cellLayout(t.BirthColumn % 12 + 1, t.BirthRow).fill.rgba(), TFrmTattvy::kBirthColor);

    // The user's choices are stored once each and recompute the grid.
    const int seeded = writes("PrvniTattva");
    w->ComboTattva->setCurrentIndex(1);
    EXPECT_EQ(ReadSetting(u"PrvniTattva"_qs, {}), u"2");
    EXPECT_EQ(writes("PrvniTattva"), seeded + 1);
    EXPECT_EQ(g->cell(0, 1), PhraseText(829));
    const QString dayStart = g->cell(1, 1);
    w->RadioItems[1]->click();
    EXPECT_EQ(ReadSetting(u"SystemTattev"_qs, {}), u"1");
    EXPECT_EQ(writes("SystemTattev"), 1);
    EXPECT_EQ(g->cell(1, 1), dayStart);  // both systems start at sunrise
    // Entry 56 is column 12, row 1, from 5 * 11 + 1. It is read again from Periods() to show that
    // the grid follows the recalculated periods.
    EXPECT_EQ(g->cell(12, 1), FormatTattvaStart(w->Periods().TattvaStarts[56]));
    w->close();

    // Stored texts out of range read as the first tattva and the second
    // system; opening again stores nothing.
    WriteSetting(u"PrvniTattva"_qs, u"9"_qs);
    WriteSetting(u"SystemTattev"_qs, u"x"_qs);
    // Counted after the two writes above, which the triggers log too.
    const int stored = allWrites();
    window->CornerButton36Click();
    ASSERT_TRUE(FrmTattvy);
    EXPECT_EQ(FrmTattvy->ComboTattva->currentIndex(), 0);
    // An unreadable text and a missing one differ: x gives the second system, while the first
    // opening without a stored choice gave the first.
    EXPECT_TRUE(FrmTattvy->RadioItems[1]->isChecked());
    EXPECT_EQ(FrmTattvy->Grid1->cell(0, 1), PhraseText(828));
    EXPECT_EQ(allWrites(), stored);
}

TEST_F(OtherSystemsTest, TattvaGridSavesSignsAndNames)
{
    start();
    language(0);
    natal(EncodeDateTime({1980, 3, 21, 12, 0, 0, 0}), 1);
    window->CornerButton36Click();
    ASSERT_TRUE(FrmTattvy);
    TFrmTattvy* w = FrmTattvy;
    QString answer;
    shell::SetSaveDialogHook([&](const shell::SaveRequest&) { return answer; });
    shell::SetOpenRecorder([](const QUrl&) { return true; });

    answer = dir.filePath(u"tattvy.pdf"_qs);
    ASSERT_EQ(w->FrameTabUloz1->Button2Click(), answer);
    const QString text = caelivo::testing::pdfPageText(answer, 1);
    // The first and last sign, one tattva name and one time show that symbols, Czech letters and
    // figures all reach the page as text.
    for (const QString& expected : {u"\u2648"_qs, u"\u2653"_qs, PhraseText(831), w->Grid1->cell(1, 1)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << '\n' << text.toStdString();
    const QImage image = caelivo::testing::pdfFirstPageImage(answer, dir.filePath(u"tattvy"_qs));
    EXPECT_GT(pixelsOf(image, TFrmTattvy::kBirthColor), 100);

    answer = dir.filePath(u"tattvy.xls"_qs);
    ASSERT_EQ(w->FrameTabUloz1->Button3Click(), answer);
    const QJsonArray rows = caelivo::testing::readXls(answer, 10)[u"sheets"][0][u"rows"].toArray();
    ASSERT_EQ(rows.size(), 6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 13; ++c) EXPECT_EQ(rows[r][c].toString(), w->Grid1->cell(c, r)) << r << ' ' << c;
    EXPECT_EQ(rows[0][1].toString(), u"\u2648");
    // toJson() writes UTF-8 without escaping letters, so the accented names can be searched for
    // directly.
    EXPECT_TRUE(QJsonDocument(rows).toJson().contains("Akáša") || QJsonDocument(rows).toJson().contains("Prthví"));
}

TEST_F(OtherSystemsTest, LanguageSwitchRenamesOpenWindows)
{
    start();
    natal(EncodeDateTime({2000, 2, 3, 13, 0, 0, 0}), 1);
    window->CornerButton35Click();
    window->CornerButton36Click();
    ASSERT_TRUE(FrmTibet && FrmTattvy);
    const int before = allWrites();
    // Expected texts are looked up after each switch, so PhraseText already answers in the new
    // language. Going to Czech and then English shows that the windows follow more than one
    // change.
    for (int ui : {0, 2}) {
        language(ui);
        EXPECT_EQ(FrmTibet->windowTitle(), PhraseText(678));
        EXPECT_EQ(FrmTibet->Adv1->cell(0, 2), PhraseText(707));
        EXPECT_EQ(FrmTattvy->RadioSystem->title(), PhraseText(210));
        EXPECT_EQ(FrmTattvy->Grid1->cell(0, 1), PhraseText(828));
    }
    // Refreshing the combo box and radio buttons for a new language must not pass for a choice by
    // the user.
    EXPECT_EQ(allWrites(), before);
}

// Pictures of both windows for a look by eye, written only when
// CAELIVO_SCREENSHOTS names a folder (CAELIVO_SCREENSHOT_LANGUAGE 0 Czech,
// 1 Slovak, 2 English).
TEST_F(OtherSystemsTest, Screenshots)
{
    const QString folder = qEnvironmentVariable("CAELIVO_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAELIVO_SCREENSHOTS not set";
    start();
    // An unset variable reads as 0, which gives Czech, and the remainder brings larger numbers
    // back into 0 to 2.
    language(qEnvironmentVariableIntValue("CAELIVO_SCREENSHOT_LANGUAGE") % 3);
    natal(EncodeDateTime({2000, 2, 3, 13, 0, 0, 0}), 1);
    window->CornerButton35Click();
    window->CornerButton36Click();
    ASSERT_TRUE(FrmTibet && FrmTattvy);
    // Pending layouts and events are run first so that the pictures show the windows at their
    // final size and filled.
    runPostedLayouts();
    QCoreApplication::processEvents();
    EXPECT_TRUE(FrmTibet->grab().save(folder + u"/pillars.png"_qs));
    EXPECT_TRUE(FrmTattvy->grab().save(folder + u"/tattva.png"_qs));
    // The saved grids as well, to be looked at as pages.
    QString answer;
    shell::SetSaveDialogHook([&](const shell::SaveRequest&) { return answer; });
    shell::SetOpenRecorder([](const QUrl&) { return true; });
    answer = folder + u"/pillars.pdf"_qs;
    EXPECT_EQ(FrmTibet->FrameTabUloz1->Button2Click(), answer);
    answer = folder + u"/stems.pdf"_qs;
    EXPECT_EQ(FrmTibet->FrameTabUloz2->Button2Click(), answer);
    answer = folder + u"/tattva.pdf"_qs;
    EXPECT_EQ(FrmTattvy->FrameTabUloz1->Button2Click(), answer);
}

}  // namespace
}  // namespace caelivo
