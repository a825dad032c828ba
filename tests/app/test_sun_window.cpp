// The Sun window in the main window: opened from the extra menu at the
// chart's place and moment, polar day and night, the time changing only the
// altitude and the marker, day steps, the place search; and its diagram as
// drawing calls.
#include "analyses/windows/SunDiagram.h"
#include "analyses/windows/SunWindow.h"
#include "core/Phrases.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/db/Dataset.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SaveDialog.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace caelivo {
namespace {

class SunWindowTest : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        seedPeople();
        start();
        window->TimerTadyTed->stop();
        UiLanguage = 2;
        window->ApplyLanguage();
        window->LocaliseMainForm();
        sun = new TFrmSlunce(window);
    }
    void TearDown() override
    {
        delete sun;
        MainWindowFixture::TearDown();
    }
    void open()
    {
        window->MenuItem15->trigger();
        ASSERT_TRUE(sun->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([this] { return sun->SunReady; }, kHangMs));
    }
    void showPlaceOn(int place, QDate date, QTime time = QTime(12, 0))
    {
        ASSERT_TRUE(sun->TableMista()->locate(u"ID"_qs, place));
        sun->TimeEdit1->setTime(time);
        sun->DateEdit1->setDate(date);
        sun->ComputeSunDay();
    }
    QString cell(int r) const { return sun->GridVychod->item(r, 1)->text(); }
    QString twilight(int r, int c) const { return sun->GridSvitani->item(r, c)->text(); }

    TFrmSlunce* sun = nullptr;
};

TEST_F(SunWindowTest, OpensAtTheChartsPlaceAndMoment)
{
    loadPerson(103);  // Millennium: 2000-01-01 12:00 at Testov (50 N, 14 E, zone +1)
    open();
    EXPECT_EQ(sun->windowTitle(), PhraseText(833));
    EXPECT_EQ(sun->DateEdit1->date(), QDate(2000, 1, 1));
    EXPECT_EQ(sun->TimeEdit1->time(), QTime(12, 0));
    EXPECT_EQ(sun->TableMista()->value(u"ID"_qs).toLongLong(), 990101);
    EXPECT_EQ(sun->Label3->text(), u"UT+1:00"_qs);
    // A winter day at 50 N: a rise about 8 h local, a transit near 12:10.
    EXPECT_TRUE(cell(0).startsWith(u"07:"_qs) || cell(0).startsWith(u"08:"_qs)) << cell(0).toStdString();
    EXPECT_TRUE(cell(1).startsWith(u"12:"_qs)) << cell(1).toStdString();
    EXPECT_NE(twilight(3, 1), u"---"_qs);
    EXPECT_FALSE(sun->Picture.isNull());
}

TEST_F(SunWindowTest, PolarDayAndNightKeepTheirTransit)
{
    open();
    const struct {
        QDate date;
        const char* length;
        int phrase;
    } cases[] = {{QDate(2025, 6, 21), "24:00", 85}, {QDate(2025, 12, 21), "00:00", 86}};
    for (const auto& c : cases) {
        showPlaceOn(990103, c.date);  // Polar Town, 70 N 20 E, zone 0
        EXPECT_EQ(cell(0), PhraseText(c.phrase));
        EXPECT_EQ(cell(2), PhraseText(c.phrase));
        EXPECT_EQ(cell(4), QString::fromLatin1(c.length));
        // 20 E at zone 0: the transit near 10:40 universal time, never stale.
        EXPECT_TRUE(cell(1).startsWith(u"10:"_qs)) << cell(1).toStdString();
    }
    // In June the astronomical twilight neither begins nor ends.
    showPlaceOn(990103, QDate(2025, 6, 21));
    EXPECT_EQ(twilight(3, 1), u"---"_qs);
    EXPECT_EQ(twilight(3, 2), u"---"_qs);
}

TEST_F(SunWindowTest, TimeMovesOnlyTheAltitudeAndDaysStep)
{
    open();
    showPlaceOn(990101, QDate(2025, 6, 1), QTime(12, 0));
    const QString zone = sun->Label3->text();
    const QString rise = cell(0);
    const QString noon = cell(5);
    sun->TimeEdit1->setTime(QTime(20, 0));
    EXPECT_NE(cell(5), noon);
    EXPECT_EQ(cell(0), rise);
    EXPECT_EQ(sun->Label3->text(), zone);

    QTest::mouseClick(sun->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(sun->DateEdit1->date(), QDate(2025, 6, 2));
    QTest::mouseClick(sun->SpeedButton2, Qt::LeftButton);
    QTest::mouseClick(sun->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(sun->DateEdit1->date(), QDate(2025, 5, 31));
    // The day steps stop at the last chart year.
    showPlaceOn(990101, QDate(3000, 12, 31));
    QTest::mouseClick(sun->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(sun->DateEdit1->date(), QDate(3000, 12, 31));
}

TEST_F(SunWindowTest, SearchLocatesByPrefixAndEscapeEmptiesIt)
{
    open();
    sun->SearchEdit1->setFocus();
    QTest::keyClicks(sun->SearchEdit1, u"polar t"_qs);
    EXPECT_EQ(sun->TableMista()->value(u"ID"_qs).toLongLong(), 990103);
    QTest::keyClick(sun->SearchEdit1, Qt::Key_Escape);
    EXPECT_TRUE(sun->SearchEdit1->text().isEmpty());
}

// The diagram: sky colour of the chosen time, the curve from the altitude
// axis at 00:00 to the right end at 24:00, the Sun at the chosen time.
TEST(SunDiagram, CallsOfTheDiagram)
{
    SunDayResult day;
    for (int k = 0; k < kSunSamples; ++k) day.samples[std::size_t(k)] = -40 + 80.0 * k / 95;
    const QSize size(725, 400);
    const double W = 725 - 35, H = 400 - 25, y0 = 20 + H / 2;
    const struct {
        double altitude;
        unsigned sky;
    } skies[] = {{10, 0xFF87CEFA}, {0, 0xFF87CEFA}, {-3, 0xFFD3D3D3}, {-6, 0xFFD3D3D3}, {-9, 0xFFA9A9A9},
                 {-15, 0xFF696969}, {-18, 0xFF696969}, {-30, 0xFF000000}};
    for (const auto& s : skies) {
        day.altitudeNow = s.altitude;
        canvas::RecordingCanvas c;
        ASSERT_TRUE(DrawSunDiagram(c, size, day, 0.25, u"Praha"_qs));
        const auto& calls = c.calls();
        // The first filled rectangle is the upper half in the sky colour.
        const auto sky = std::find_if(calls.begin(), calls.end(), [](const canvas::Call& k) { return k.op == canvas::Op::FillRoundedRect; });
        ASSERT_NE(sky, calls.end());
        EXPECT_EQ(sky->state.fill.rgba(), s.sky) << s.altitude;
        EXPECT_EQ(sky->rect, QRectF(30, 20, W, H / 2));
        // The yellow curve's ends.
        std::vector<canvas::Call> curve;
        for (const auto& k : calls)
            if (k.op == canvas::Op::Line && k.state.stroke.color.rgba() == 0xFFFFFF00) curve.push_back(k);
        ASSERT_EQ(curve.size(), 95u);
        EXPECT_DOUBLE_EQ(curve.front().p1.x(), 30);
        EXPECT_DOUBLE_EQ(curve.front().p1.y(), y0 - H * -40 / 180);
        EXPECT_DOUBLE_EQ(curve.back().p2.x(), 30 + W);
        EXPECT_DOUBLE_EQ(curve.back().p2.y(), y0 - H * 40 / 180);
        // The Sun at 06:00, at the altitude of the chosen time.
        const auto marker = std::find_if(calls.begin(), calls.end(), [](const canvas::Call& k) {
            return k.op == canvas::Op::FillEllipse && k.rect.width() == 25;
        });
        ASSERT_NE(marker, calls.end());
        EXPECT_DOUBLE_EQ(marker->rect.center().x(), 30 + W * 0.25);
        EXPECT_DOUBLE_EQ(marker->rect.center().y(), y0 - H * s.altitude / 180);
    }
    canvas::RecordingCanvas small;
    EXPECT_FALSE(DrawSunDiagram(small, QSize(99, 400), day, 0.5, {}));
    EXPECT_FALSE(DrawSunDiagram(small, QSize(400, 99), day, 0.5, {}));
    EXPECT_TRUE(small.calls().empty());
}

}  // namespace
}  // namespace caelivo

namespace caelivo {
namespace {

// The diagram saved as JPG (read back by djpeg) and opened when asked; a
// file that cannot be written is reported with its name and the reason.
TEST_F(SunWindowTest, DiagramSavedAsJpg)
{
    open();
    showPlaceOn(990101, QDate(2025, 6, 21));
    QString asked;
    shell::SetSaveDialogHook([&](const shell::SaveRequest& r) {
        asked = r.defaultExtension;
        return QDir::current().filePath(u"sun"_qs);
    });
    QStringList opened;
    shell::SetOpenRecorder([&](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    sun->CheckJPGOpen->setChecked(true);
    QTest::mouseClick(sun->Button3, Qt::LeftButton);
    const QString file = QDir::current().filePath(u"sun.jpg"_qs);
    EXPECT_EQ(asked, u"jpg"_qs);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(opened, QStringList{file});
    QProcess djpeg;
    djpeg.start(u"djpeg"_qs, {u"-pnm"_qs, file});
    ASSERT_TRUE(djpeg.waitForFinished(kHangMs));
    const QByteArray header = djpeg.readAllStandardOutput().left(20);
    EXPECT_TRUE(header.startsWith("P6")) << header.toStdString();
    EXPECT_TRUE(header.contains(QByteArray::number(sun->Picture.width()) + ' ' + QByteArray::number(sun->Picture.height())));

    // A folder that does not exist: the message names the file.
    shell::SetSaveDialogHook([](const shell::SaveRequest&) { return QDir::current().filePath(u"no/such/dir/sun.jpg"_qs); });
    messages.clear();
    QTest::mouseClick(sun->Button3, Qt::LeftButton);
    shell::SetSaveDialogHook({});
    shell::SetOpenRecorder({});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.last().startsWith(PhraseText(1600))) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains(u"sun.jpg"_qs));
    EXPECT_EQ(opened.size(), 1);
}

}  // namespace
}  // namespace caelivo
