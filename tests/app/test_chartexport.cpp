// The title line of the chart on display and the picture saved as JPG,
// decoded by an independent reader (djpeg).
#include "app/ChartImage.h"
#include "forms/ChartTitle.h"
#include "app/SavePicture.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "platform/ui/Contrast.h"
#include "drawing/Houses.h"
#include "drawing/RedrawChart.h"
#include "app/FramePravy.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/ui/TimeEdit.h"
#include "tests/app/MainWindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QPushButton>
#include <QFile>
#include <QProcess>

#include <algorithm>

namespace caelivo {
namespace {

class ChartExportTest : public caelivo::testing::MainWindowFixture {
protected:
    void TearDown() override
    {
        ChooseJpgFile = nullptr;
        OpenFileWithDesktop = nullptr;
        MainWindowFixture::TearDown();
    }
    // Saves the picture under `chosen`, recording what would be opened.
    void save(const QString& chosen)
    {
        ChooseJpgFile = [chosen] { return chosen; };
        OpenFileWithDesktop = [this](const QString& f) {
            opened << f;
            return viewer;
        };
        QTest::mouseClick(window->ButtJPG, Qt::LeftButton);
    }
    static void setSlot(int s, const char* name, int y, int m, int d, int hh, int mm, double zone, const char* place)
    {
        Persons[s].Jmeno = QString::fromUtf8(name);
        const double dt = EncodeDateTime(CalendarMoment{y, m, d, hh, mm, 0, 0});
        Persons[s].Datum = DatePart(dt);
        Persons[s].Cas = TimePart(dt);
        Persons[s].Zona = zone;
        Persons[s].MistoNazev = QString::fromUtf8(place);
    }
    QStringList opened;
    bool viewer = true;  // whether a program takes the opened file
};

// The pixel at (x, y) of a JPG file as djpeg decodes it.
QRgb decodedPixel(const QString& file, int x, int y)
{
    QProcess djpeg;
    djpeg.start(u"djpeg"_qs, {u"-pnm"_qs, file});
    if (!djpeg.waitForFinished(caelivo::testing::kHangMs) || djpeg.exitCode() != 0) return 0;
    const QByteArray ppm = djpeg.readAllStandardOutput();
    // P6 header: magic, width, height, maximum, each followed by one blank.
    QList<QByteArray> fields;
    int at = 0;
    while (fields.size() < 4) {
        const int end = ppm.indexOf('\n', at) < 0 ? ppm.size() : int(ppm.indexOf('\n', at));
        for (const QByteArray& f : ppm.mid(at, end - at).simplified().split(' '))
            if (!f.isEmpty()) fields << f;
        at = end + 1;
    }
    if (fields[0] != "P6") return 0;
    const int width = fields[1].toInt();
    const auto* p = reinterpret_cast<const uchar*>(ppm.constData() + at + 3 * (y * width + x));
    return qRgb(p[0], p[1], p[2]);
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 && std::abs(qBlue(a) - qBlue(b)) <= 12;
}

TEST_F(ChartExportTest, TitleLineOfEachMode)
{
    setting(u"jazyk"_qs, u"2"_qs);  // English: British dates
    start();
    setSlot(1, "Composite", 2000, 1, 1, 0, 0, 0, "");
    setSlot(2, "Anna Novak", 1850, 3, 5, 10, 0, 1, "Testov");
    setSlot(3, "Bohumil", 1899, 1, 1, 0, 30, 0, "");
    setSlot(4, "Transit", 2024, 3, 31, 2, 30, -3.5, "");
    const struct {
        int mode;
        QString title;
    } cases[] = {
        {2, u"Anna Novak, 05/03/1850 10:00 (UT+1:00), Testov"_qs},
        {1, u"Composite"_qs},
        {3, u"Anna Novak – Bohumil"_qs},
        // No place: the line ends after the parenthesis. A local time inside
        // a spring clock change of the machine's zone stays as stored.
        {4, u"Transit, 31/03/2024 02:30 (UT-3:30)"_qs},
    };
    for (const auto& c : cases) {
        ChartMode = byte(c.mode);
        EXPECT_EQ(ChartTitle(), c.title) << "mode " << c.mode;
    }
    // A name with line breaks still gives one line.
    Persons[3].Jmeno = u"Bohumil\r\nPre\n"_qs;
    ChartMode = 3;
    EXPECT_EQ(ChartTitle(), u"Anna Novak – Bohumil Pre "_qs);
    WriteSettingFlag(u"Sider"_qs, true);
    ChartMode = 4;
    EXPECT_EQ(ChartTitle(), cases[3].title + u", "_qs + PhraseText(533));
}

TEST_F(ChartExportTest, PictureOnWhiteKeepsTheStoredBackground)
{
    setting(u"ColorP0_0"_qs, u"#FF203040"_qs);
    start();
    const QRgb dark = qRgb(0x20, 0x30, 0x40);
    ASSERT_EQ(Image1().bitmap().pixel(2, 2), dark);

    window->CheckJPGBW->setChecked(true);
    save(dir.filePath(u"chart"_qs));
    const QString file = dir.filePath(u"chart.jpg"_qs);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(near(decodedPixel(file, 2, 2), qRgb(255, 255, 255)));
    EXPECT_EQ(ReadSetting(u"ColorP0_0"_qs, u""_qs), u"#FF203040");
    EXPECT_EQ(Image1().bitmap().pixel(2, 2), dark);
    EXPECT_EQ(opened, QStringList{file});
    EXPECT_TRUE(messages.isEmpty());

    window->CheckJPGBW->setChecked(false);
    save(dir.filePath(u"dark.JPG"_qs));
    EXPECT_TRUE(near(decodedPixel(dir.filePath(u"dark.JPG"_qs), 2, 2), dark));
}

TEST_F(ChartExportTest, FailedWriteRestoresTheBackgroundAndOpensNothing)
{
    setting(u"ColorP0_0"_qs, u"#FF203040"_qs);
    start();
    window->CheckJPGBW->setChecked(true);
    save(dir.filePath(u"no such folder/chart.jpg"_qs));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(PhraseText(1600) + u' ')) << messages[0].toStdString();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(ReadSetting(u"ColorP0_0"_qs, u""_qs), u"#FF203040");
    EXPECT_EQ(Image1().bitmap().pixel(2, 2), qRgb(0x20, 0x30, 0x40));
}

TEST_F(ChartExportTest, CancelSavesNothingAndJpgOpenOffOpensNothing)
{
    start();
    save(QString());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList({u"*.jpg"_qs}).isEmpty());

    WriteSettingFlag(u"JPGOpen"_qs, false);
    save(dir.filePath(u"quiet.jpg"_qs));
    EXPECT_TRUE(QFile::exists(dir.filePath(u"quiet.jpg"_qs)));
    EXPECT_TRUE(opened.isEmpty());
}

// How many pixels of a region read on white with a contrast of 3:1 or more.
int readableOnWhite(const QImage& picture, const QRect& region)
{
    int readable = 0;
    const QRect r = region.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            readable += ui::ContrastRatio(QColor(picture.pixel(x, y)), Qt::white) >= 3;
    return readable;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A dark scheme: white header, wheel lines, glyph outlines and aspect lines
// on a dark background. On white paper every one of them must still read.
TEST_F(ChartExportTest, PictureOnWhiteDrawsLightColoursDarkAndStoresNothing)
{
    seedPeople();
    const struct {
        const char* key;
        const char* value;
    } dark[] = {
        {"ColorP0_0", "#FF101020"}, {"ColorC0_0", "White"}, {"ColorC0_8", "White"}, {"ColorC2_0", "#FFF0F0F0"},
        {"ColorC1_0", "White"},     {"ColorC1_1", "White"}, {"ColorC1_2", "White"}, {"ColorC1_3", "White"},
        {"ColorC1_4", "White"},     {"JPGBW", "1"},
    };
    for (const auto& d : dark) setting(QString::fromLatin1(d.key), QString::fromLatin1(d.value));
    start();
    loadPerson(103);
    window->CheckJPGBW->setChecked(true);
    const QImage screen = Image1().bitmap().copy();
    const QByteArray stored = fileBytes(dir.filePath(u"personal.dbm"_qs));

    save(dir.filePath(u"white.jpg"_qs));
    const QImage paper(dir.filePath(u"white.jpg"_qs));
    ASSERT_FALSE(paper.isNull());
    const qreal ratio = screen.devicePixelRatio();
    const auto onPaper = [ratio](const QRectF& r) { return QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect(); };

    EXPECT_TRUE(near(paper.pixel(2, 2), qRgb(255, 255, 255)));
    // The header's first line and the Sun's glyph.
    const QRectF name = ChartHeaderBoxes().front();
    EXPECT_GT(readableOnWhite(paper, onPaper(name)), 20);
    int sun = 0;
    for (int j = 1; j <= 30; ++j)
        if (ObjectList[j].Cislo == 1) sun = j;
    const PointF g = GlyphPositions[2][sun];
    EXPECT_GT(readableOnWhite(paper, onPaper(QRectF(g.x, g.y, GlyphSize, GlyphSize))), 10);

    // The screen keeps its picture and the file its bytes.
    EXPECT_TRUE(Image1().bitmap() == screen);
    EXPECT_EQ(fileBytes(dir.filePath(u"personal.dbm"_qs)), stored);
}

TEST_F(ChartExportTest, NoViewerSaysSoAndNamesTheFolder)
{
    start();
    viewer = false;
    QDir(dir.path()).mkdir(u"pictures"_qs);
    save(dir.filePath(u"pictures/chart.jpg"_qs));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], PhraseText(2390).arg(QDir::toNativeSeparators(dir.filePath(u"pictures"_qs))));
    EXPECT_TRUE(QFile::exists(dir.filePath(u"pictures/chart.jpg"_qs)));
}

// The save dialog starts outside the data directory.
TEST_F(ChartExportTest, PictureFolderIsNotTheDataDirectory)
{
    const QString folder = PictureFolder();
    EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    EXPECT_NE(QDir(folder).canonicalPath(), QDir::current().canonicalPath());
}

// A picture saved while the mouse is over a glyph holds every aspect line.
TEST_F(ChartExportTest, SavedPictureDoesNotDependOnTheMouse)
{
    seedPeople();
    start();
    loadPerson(103);
    RedrawChart();
    const QImage whole = Image1().bitmap().copy();
    int sun = 0;
    for (int j = 1; j <= 30; ++j)
        if (ObjectList[j].Cislo == 1) sun = j;
    const PointF g = GlyphPositions[2][sun];
    QTest::mouseMove(window->Image1, QPointF(g.x + GlyphSize / 2, g.y + GlyphSize / 2).toPoint());
    ASSERT_EQ(HoveredObject, sun);
    ASSERT_FALSE(Image1().bitmap() == whole);

    save(dir.filePath(u"hovered.jpg"_qs));
    EXPECT_EQ(HoveredObject, 0);
    EXPECT_TRUE(window->StatusObjekt1->text().isEmpty());
    EXPECT_TRUE(Image1().bitmap() == whole);
}

// The composite chart's header names the zodiac as it is set; its frame
// shows no time.
TEST_F(ChartExportTest, CompositeHeaderNamesTheZodiacAndItsFrameNoTime)
{
    seedPeople();
    start();
    loadPerson(103);
    window->Label4Click();
    loadPerson(101);
    for (const bool sidereal : {false, true}) {
        WriteSettingFlag(u"Sider"_qs, sidereal);
        window->CornerButton14Click();
        ASSERT_EQ(ChartMode, 1);
        canvas::RecordingCanvas recorder;
        Image1().setCanvas(&recorder);
        RedrawChart();
        Image1().setCanvas(nullptr);
        const QString expected = Persons[1].Jmeno + u" ("_qs + PhraseText(sidereal ? 533 : 2391) + u')';
        const bool found = std::any_of(recorder.calls().begin(), recorder.calls().end(),
                                       [&](const canvas::Call& c) { return c.op == canvas::Op::Text && c.text == expected; });
        EXPECT_TRUE(found) << expected.toStdString();
        EXPECT_TRUE(window->FramePravy1->TimeNativita->text().trimmed().isEmpty())
            << window->FramePravy1->TimeNativita->text().toStdString();
        window->Label3Click();
    }
}

}  // namespace
}  // namespace caelivo
