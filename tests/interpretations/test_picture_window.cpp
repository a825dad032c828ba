// The picture of the day window against a TLS server of the test on
// 127.0.0.1 with a set clock: opening from the extra menu (and the word when
// the service is offline), the date's address and the day steps, video
// entries, every answer rewriting every field, each failure clearing them
// with its cause, yesterday's entry when today's is refused, saving as JPG
// (read back by djpeg), the high-resolution picture, the geometry, and no
// message ever holding the service's key.
#include "core/Phrases.h"
#include "core/Settings.h"
#include "interpretations/PictureOfDay.h"
#include "interpretations/windows/PictureWindow.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SaveDialog.h"
#include "platform/ui/DateEdit.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/fixtures/LocalHttpServer.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QUrlQuery>

namespace caelivo {
namespace {

using caelivo::testing::HttpAnswer;
using caelivo::testing::LocalHttpServer;

// 40 letters and digits, like the service's keys, and found in no text.
const QString kKey = u"Zq7Kd93LmXw0PaTt5RbYc2VnHs8GfUe1Jo4IkMlN"_qs;

// Encodes a plain filled image as JPEG in memory. The size tells the pictures apart later: the
// default handler serves 64 x 48 for the normal picture and 128 x 96 for the high-resolution one.
QByteArray jpegOf(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes through a pointer to bytes, so bytes has to be declared first and outlive
    // it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

// Gives each test a main window in a fixed language, a set clock and a TLS server that answers for
// whatever day is asked. A test overrides single targets with answerEntry or server.answer and
// leaves the rest to the default handler, so "a good day" needs no preparation.
class PictureWindowTest : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        start();
        // A stopped timer cannot fire while a test waits in the event loop.
        window->TimerTadyTed->stop();
        // Expected texts come from PhraseText, which follows this setting, so it is fixed before
        // any window opens. The opening test later switches to 0 and needs to start from a
        // different language.
        UiLanguage = 2;
        window->ApplyLanguage();
        window->LocaliseMainForm();
        // Noon on 10 March 2021 on the machine's own clock.
        now = QDateTime(QDate(2021, 3, 10), QTime(12, 0));
        // The services must point at the local server before a test triggers the menu entry,
        // because opening the window sends the first request at once.
        useServer(true);
        // Any day without an answer of its own: a picture of that day.
        server.setHandler([this](const QString& target) -> std::optional<HttpAnswer> {
            // The query is cut off so that one comparison serves every key and date:
            // "/planetary/apod?api_key=...&date=2021-3-9" becomes "/planetary/apod".
            const QString path = target.section(u'?', 0, 0);
            // The date is taken from the request itself and worked into the title, text and
            // addresses, so what the window shows proves which day it asked for.
            if (path == u"/planetary/apod") return entry(QUrlQuery(QUrl(target).query()).queryItemValue(u"date"_qs));
            if (path.startsWith(u"/pics/"_qs)) return HttpAnswer{200, jpegOf({64, 48}, Qt::red)};
            if (path.startsWith(u"/hd/"_qs)) return HttpAnswer{200, jpegOf({128, 96}, Qt::blue)};
            // Other targets get no answer from the handler. The high-resolution test relies on
            // this: it expects status 404 for such an address.
            return std::nullopt;
        });
    }
    // Closes the window while the server, a member of this fixture, still exists, and only then
    // resets the shared hooks and services that would otherwise carry over into the next test.
    void TearDown() override
    {
        if (FrmNasa) FrmNasa->close();
        // Recorders and dialog hooks capture local variables of the test body by reference. Those
        // are gone by now, so the hooks must not stay installed.
        shell::SetOpenRecorder(nullptr);
        shell::SetSaveDialogHook(nullptr);
        net::SetServices(net::ServiceConfig{});
        MainWindowFixture::TearDown();
    }

    // Builds a whole new configuration each time, so limits a test has changed go back to those of
    // LocalServices. With trusted false the window is expected to report PictureCause::Tls.
    void useServer(bool trusted)
    {
        net::ServiceConfig config = caelivo::testing::LocalServices(server, true, trusted);
        config.pictureKey = kKey;
        net::SetServices(config);
    }
    // The port is known only from the running server, so addresses are built when needed and
    // cannot be constants.
    QString base() const { return u"https://127.0.0.1:"_qs + QString::number(server.port()); }
    // Tests compare this text whole with the recorded requests, so the order of the parameters and
    // the date form count: "2021-3-9" matches, "2021-03-09" would not.
    QString entryTarget(const QString& date) const { return u"/planetary/apod?api_key="_qs + kKey + u"&date="_qs + date; }
    HttpAnswer entry(const QString& date, const QString& mediaType = u"image"_qs) const
    {
        QJsonObject o{{u"title"_qs, u"Sky of "_qs + date},
                      {u"media_type"_qs, mediaType},
                      {u"explanation"_qs, u"What is seen on "_qs + date},
                      {u"url"_qs, base() + u"/pics/"_qs + date + u".jpg"_qs},
                      {u"hdurl"_qs, base() + u"/hd/"_qs + date + u".jpg"_qs},
                      {u"copyright"_qs, u"\n  A. Stronomer \n"_qs}};
        // The third value is false for a normal answer. It is true in the two answers that the
        // failure test expects to run into a time-out.
        return {200, QJsonDocument(o).toJson(), false, {}, {{"Content-Type", "application/json"}}};
    }
    // Sets the answer for one date ahead of the default handler. A later call for the same date
    // replaces the earlier one: the retry test gives 2021-3-10 first status 400, then 429, then
    // 403.
    void answerEntry(const QString& date, const QByteArray& json, int status = 200)
    {
        server.answer(entryTarget(date), {status, json, false, {}, {{"Content-Type", "application/json"}}});
    }
    // Keeps the order of arrival but leaves out the picture downloads. Opening the window fetches
    // an entry and a picture, yet this list then has one element.
    QStringList entryRequests() const
    {
        QStringList entries;
        for (const QString& t : server.requests())
            if (t.startsWith(u"/planetary/apod"_qs)) entries << t;
        return entries;
    }

    // Opens the window from the extra menu and waits for its first entry.
    TFrmNasa* open()
    {
        // The caller must test the result for null: the window pointer stays null when the service
        // is offline, and this returns before waiting.
        window->MenuItem13->trigger();
        if (!FrmNasa) return nullptr;
        // The condition reads the global pointer anew on each check, in case the window goes away
        // during the wait. EXPECT is used because ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(QTest::qWaitFor([] { return FrmNasa && FrmNasa->RequestsDone >= 1; }, kHangMs));
        return FrmNasa;
    }
    // Shows the entry of a date as the OK button does.
    void request(const QDate& date)
    {
        // Needs an open window. Setting the date sends nothing by itself; the click does. Callers
        // check the fields straight afterwards without waiting, so they depend on the click
        // returning only once the answer has been handled.
        FrmNasa->Calendar1->setDate(date);
        FrmNasa->Button2->click();
    }
    // Checks the state after a failure: no text, address or picture, and nothing left to save,
    // enlarge or open. The caller's word is added to each check because the failing line alone
    // would not tell which step went wrong.
    void expectCleared(const char* why)
    {
        TFrmNasa* w = FrmNasa;
        EXPECT_TRUE(w->Label2->text().isEmpty()) << why;
        EXPECT_TRUE(w->Memo1->toPlainText().isEmpty()) << why;
        // isHidden tests whether the label itself was hidden, not whether it can be seen on the
        // screen at the moment.
        EXPECT_TRUE(w->Label3->isHidden()) << why;
        EXPECT_TRUE(w->Edit1->text().isEmpty()) << why;
        EXPECT_TRUE(w->ImageViewer1->picture().isNull()) << why;
        EXPECT_FALSE(w->Button1->isEnabled()) << why;
        EXPECT_FALSE(w->Button4->isEnabled()) << why;
        EXPECT_FALSE(w->Button3->isEnabled()) << why;
    }
    void expectShown(const QString& date, const char* why)
    {
        TFrmNasa* w = FrmNasa;
        EXPECT_EQ(w->Label2->text(), u"Sky of "_qs + date) << why;
        EXPECT_EQ(w->Memo1->toPlainText(), u"What is seen on "_qs + date) << why;
        EXPECT_EQ(w->Edit1->text(), base() + u"/pics/"_qs + date + u".jpg"_qs) << why;
        EXPECT_EQ(w->ImageViewer1->picture().size(), QSize(64, 48)) << why;
        EXPECT_TRUE(w->Button1->isEnabled()) << why;
        EXPECT_TRUE(w->Button4->isEnabled()) << why;
    }
    // Looks through the messages and the tool tips of the window's descendants. The address field
    // is left out on purpose, since an address that carries the key is kept there in full.
    void expectNoKeyAnywhere()
    {
        for (const QString& m : messages) EXPECT_FALSE(m.contains(kKey)) << m.toStdString();
        if (!FrmNasa) return;
        for (const QWidget* w : FrmNasa->findChildren<QWidget*>()) EXPECT_FALSE(w->toolTip().contains(kKey));
    }

    // As a member the server is running before SetUp and ends after TearDown, so the window never
    // outlives it. The argument selects TLS.
    LocalHttpServer server{true};
};

TEST_F(PictureWindowTest, OpensFromTheExtraMenuWithTodaysPicture)
{
    EXPECT_TRUE(window->MenuItem13->isEnabled());
    TFrmNasa* w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->windowTitle(), PhraseText(1497));
    EXPECT_EQ(w->Button3->text(), PhraseText(1502));
    EXPECT_EQ(w->SpeedPred->toolTip(), PhraseText(1500));
    EXPECT_EQ(w->Calendar1->date(), QDate(2021, 3, 10));
    // Comparing the whole list also proves that opening asks once, and without padding the month
    // with a zero.
    EXPECT_EQ(entryRequests(), QStringList{entryTarget(u"2021-3-10"_qs)});
    expectShown(u"2021-3-10"_qs, "today");
    EXPECT_EQ(w->Label3->text(), u"© A. Stronomer"_qs);
    EXPECT_TRUE(w->Label3->isVisibleTo(w));
    EXPECT_EQ(w->Button3->toolTip(), w->Edit1->text());
    // The set clock says 10 March 2021, so the shown day is the last one and there is nothing to
    // step forward to.
    EXPECT_FALSE(w->SpeedDalsi->isEnabled());
    EXPECT_TRUE(w->SpeedPred->isEnabled());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // The service button hands the address to the browser.
    QList<QUrl> opened;
    shell::SetOpenRecorder([&](const QUrl& u) {
        opened << u;
        return true;
    });
    w->Button3->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), w->Edit1->text());

    // A language switch renames the open window.
    const QString english = w->windowTitle();
    UiLanguage = 0;
    window->ApplyLanguage();
    EXPECT_EQ(w->windowTitle(), PhraseText(1497));
    // The check above would also pass if the switch had changed neither the phrases nor the title;
    // the difference from the earlier title rules that out.
    EXPECT_NE(w->windowTitle(), english);
    EXPECT_EQ(w->Button4->text(), PhraseText(1507));
}

TEST_F(PictureWindowTest, AnOfflineServiceGivesAWordAndNoWindow)
{
    // Takes the place of the local server set in SetUp, and must come before the menu entry is
    // triggered.
    net::SetServices(caelivo::testing::OfflineServices());
    window->MenuItem13->trigger();
    EXPECT_FALSE(FrmNasa);
    EXPECT_EQ(messages, QStringList{PhraseText(1508) + u'\n' + PhraseText(1509)});
}

TEST_F(PictureWindowTest, DatesAddressesAndDaySteps)
{
    // Covers one-digit and two-digit months and days: the numbers are written without leading
    // zeros, so 5 July 2020 is "2020-7-5".
    const struct {
        QDate date;
        const char* text;
    } dates[] = {{{2021, 3, 9}, "2021-3-9"}, {{2020, 7, 5}, "2020-7-5"}, {{1995, 7, 1}, "1995-7-1"}, {{2024, 12, 31}, "2024-12-31"}};
    for (const auto& d : dates) EXPECT_EQ(PictureDateText(d.date), QString::fromLatin1(d.text));

    TFrmNasa* w = open();
    ASSERT_TRUE(w);
    request(QDate(2021, 3, 9));
    EXPECT_TRUE(entryRequests().last().endsWith(u"&date=2021-3-9"_qs));
    EXPECT_TRUE(w->SpeedDalsi->isEnabled());

    // Back from 2 July 1995 to the first day; no earlier day exists.
    request(QDate(1995, 7, 2));
    // A step button both moves the date and asks for the new day; no click on OK is needed.
    w->SpeedPred->click();
    EXPECT_EQ(w->Calendar1->date(), QDate(1995, 7, 1));
    EXPECT_FALSE(w->SpeedPred->isEnabled());
    EXPECT_TRUE(entryRequests().last().endsWith(u"&date=1995-7-1"_qs));
    // A date before the first day is pulled up to it: 1990-1-1 becomes 1995-7-1.
    w->Calendar1->setDate(QDate(1990, 1, 1));
    EXPECT_EQ(w->Calendar1->date(), QDate(1995, 7, 1));

    // Forward on today asks for nothing; a later date is today.
    request(QDate(2021, 3, 9));
    w->SpeedDalsi->click();
    EXPECT_EQ(w->Calendar1->date(), QDate(2021, 3, 10));
    EXPECT_FALSE(w->SpeedDalsi->isEnabled());
    const qsizetype asked = entryRequests().size();
    // The button is disabled on today and click() would do nothing, so the handler is called
    // directly to show that it refuses by itself.
    w->ButtDalsiClick();
    EXPECT_EQ(entryRequests().size(), asked);
    w->Calendar1->setDate(QDate(2022, 1, 1));
    EXPECT_EQ(w->Calendar1->date(), QDate(2021, 3, 10));
    // Changing the date alone asks for nothing.
    w->Calendar1->setDate(QDate(2020, 1, 1));
    EXPECT_EQ(entryRequests().size(), asked);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(PictureWindowTest, AVideoIsOfferedToTheBrowserAndEmptiesThePicture)
{
    TFrmNasa* w = open();
    ASSERT_TRUE(w);
    QList<QUrl> opened;
    shell::SetOpenRecorder([&](const QUrl& u) {
        opened << u;
        return true;
    });
    const QString video = u"https://www.youtube.com/embed/abc?rel=0"_qs;
    answerEntry(u"2021-3-8"_qs, QJsonDocument(QJsonObject{{u"media_type"_qs, u"video"_qs}, {u"url"_qs, video},
                                                          {u"title"_qs, u"Moving sky"_qs}, {u"explanation"_qs, u"A film."_qs}})
                                    .toJson());
    // The same entry is asked for twice, answered once with No and once with Yes. The fields must
    // come out alike; the count of opened addresses after the loop shows that No opened nothing.
    for (const int reply : {kAnswerNo, kAnswerYes}) {
        answer = reply;
        messages.clear();
        request(QDate(2021, 3, 8));
        EXPECT_EQ(messages, QStringList{PhraseText(1503) + u'\n' + PhraseText(1504)});
        EXPECT_EQ(w->Label2->text(), u"Moving sky"_qs);
        // The entry does have an explanation, "A film.", but for a video it is not shown.
        EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
        EXPECT_TRUE(w->ImageViewer1->picture().isNull());
        EXPECT_FALSE(w->Button1->isEnabled());
        EXPECT_FALSE(w->Button4->isEnabled());
        EXPECT_TRUE(w->Label3->isHidden());  // no copyright in the entry
        EXPECT_EQ(w->Edit1->text(), video);
    }
    ASSERT_EQ(opened.size(), 1);  // only the Yes
    EXPECT_EQ(opened[0].toString(), video);
    // No picture was asked for.
    for (const QString& t : server.requests()) EXPECT_FALSE(t.contains(u"youtube"_qs));
}

TEST_F(PictureWindowTest, EveryAnswerRewritesEveryFieldAndAFailureClearsThem)
{
    TFrmNasa* w = open();
    ASSERT_TRUE(w);
    // Two days with one address: the second day's words replace the first's.
    QJsonObject same{{u"media_type"_qs, u"image"_qs}, {u"url"_qs, base() + u"/pics/shared.jpg"_qs}, {u"title"_qs, u"First"_qs},
                     {u"explanation"_qs, u"First text"_qs}, {u"copyright"_qs, u"Someone"_qs}};
    // toJson makes the bytes now, so the changes to the object below do not reach the first day's
    // answer.
    answerEntry(u"2021-3-1"_qs, QJsonDocument(same).toJson());
    same.remove(u"copyright"_qs);
    same[u"title"_qs] = u"Second"_qs;
    same[u"explanation"_qs] = u"Second text"_qs;
    answerEntry(u"2021-3-2"_qs, QJsonDocument(same).toJson());
    request(QDate(2021, 3, 1));
    EXPECT_EQ(w->Label3->text(), u"© Someone"_qs);
    EXPECT_FALSE(w->Button4->isEnabled());  // no hdurl
    request(QDate(2021, 3, 2));
    EXPECT_EQ(w->Label2->text(), u"Second"_qs);
    EXPECT_EQ(w->Memo1->toPlainText(), u"Second text"_qs);
    EXPECT_TRUE(w->Label3->isHidden());
    // Hiding is not enough: the first day's name must also be gone from the label's text.
    EXPECT_TRUE(w->Label3->text().isEmpty());

    // A failure after a shown day leaves nothing of it; the next good day
    // shows in full again.
    answerEntry(u"2021-3-3"_qs, R"({"code":500,"msg":"Internal Service Error"})", 500);
    request(QDate(2021, 3, 3));
    expectCleared("after an error answer");
    // Spells out the full message, with the service's own words at the end, because the next test
    // builds its expectations through PictureFailureText and so checks the cause rather than the
    // layout.
    EXPECT_EQ(messages.last(), PhraseText(2340) + u'\n' + PhraseText(2341) + u" Internal Service Error"_qs);
    request(QDate(2021, 3, 4));
    expectShown(u"2021-3-4"_qs, "after the failure");
}

TEST_F(PictureWindowTest, EachFailureClearsTheWindowAndNamesItsCause)
{
    TFrmNasa* w = open();
    ASSERT_TRUE(w);
    const auto cause = [](PictureCause c, const QString& detail = {}, int status = 0) {
        return PictureFailureText(PictureFailure{c, detail, status});
    };
    // Makes an image entry around the given address. Without a second argument hdurl is present
    // but empty.
    const auto image = [this](const QString& url, const QString& hd = {}) {
        return QJsonDocument(QJsonObject{{u"media_type"_qs, u"image"_qs}, {u"url"_qs, url}, {u"hdurl"_qs, hd}, {u"title"_qs, u"T"_qs}})
            .toJson();
    };
    server.answer(u"/pics/text.jpg"_qs, {200, "<html>not a picture</html>"});
    server.answer(u"/pics/gone.jpg"_qs, {404, "gone"});
    server.answer(u"/pics/slow.jpg"_qs, {200, jpegOf({64, 48}, Qt::red), true});
    // The service's words are expected from a top-level "msg" as well as from "message" inside
    // "error". An HTML error page has neither, so the status, 502, stands in for them. Status 429
    // has a cause of its own and its words are not used.
    const struct {
        const char* name;
        int status;
        // In the last case blanks follow a complete entry. Blanks after the object are valid JSON,
        // so only the size can be the reason for refusing it.
        QByteArray body;
        QString expected;
    } cases[] = {
        {"bad JSON", 200, "{\"title\": \"cut", cause(PictureCause::BadAnswer)},
        {"not an object", 200, "[1, 2]", cause(PictureCause::BadAnswer)},
        {"no media_type", 200, R"({"url":"https://127.0.0.1/x.jpg","title":"T"})", cause(PictureCause::MissingField, u"media_type"_qs)},
        {"no url", 200, R"({"media_type":"image","title":"T"})", cause(PictureCause::MissingField, u"url"_qs)},
        {"url a number", 200, R"({"media_type":"image","url":7})", cause(PictureCause::MissingField, u"url"_qs)},
        {"file url", 200, image(u"file:///etc/hostname"_qs), cause(PictureCause::NotWebAddress)},
        {"javascript url", 200, image(u"javascript:alert(1)"_qs), cause(PictureCause::NotWebAddress)},
        {"error answer", 400, R"({"code":400,"msg":"Date must be between Jun 16, 1995 and Mar 10, 2021."})",
         cause(PictureCause::ServiceAnswer, u"Date must be between Jun 16, 1995 and Mar 10, 2021."_qs)},
        {"refused key", 403, R"({"error":{"code":"API_KEY_INVALID","message":"An invalid api_key was supplied."}})",
         cause(PictureCause::ServiceAnswer, u"An invalid api_key was supplied."_qs)},
        {"wordless error", 502, "<html>Bad gateway</html>", cause(PictureCause::ServiceAnswer, {}, 502)},
        {"key's limit", 429, R"({"error":{"code":"OVER_RATE_LIMIT","message":"You have exceeded your rate limit."}})",
         cause(PictureCause::KeyLimit)},
        {"no picture", 200, image(base() + u"/pics/text.jpg"_qs), cause(PictureCause::NotPicture)},
        {"picture missing", 200, image(base() + u"/pics/gone.jpg"_qs), cause(PictureCause::ServiceAnswer, {}, 404)},
        {"entry over 1 MB", 200, image(base() + u"/pics/a.jpg"_qs) + QByteArray(1024 * 1024, ' '), cause(PictureCause::BadAnswer)},
    };
    int day = 1;
    for (const auto& c : cases) {
        // Each case gets its own day, 1 to 14 January 2020, so no earlier answer is in the way.
        // The days lie before today, which keeps the retry with yesterday's entry out of this
        // test.
        const QDate date(2020, 1, day++);
        request(QDate(2021, 3, 9));  // a good day first
        answerEntry(PictureDateText(date), c.body, c.status);
        messages.clear();
        request(date);
        expectCleared(c.name);
        EXPECT_EQ(messages, QStringList{c.expected}) << c.name;
    }
    // Shows that the file address from the "file url" case never turned into a request to the
    // server.
    EXPECT_FALSE(server.requests().join(u' ').contains(u"hostname"_qs));

    // Time-outs of the entry and of the picture.
    net::ServiceConfig config = net::Services();
    // The two limits are shortened together, but the two days test them apart: on 1 February the
    // entry itself never completes, on 2 February the entry arrives and its picture does not.
    config.pictureEntryTimeoutMs = config.pictureTimeoutMs = 300;
    net::SetServices(config);
    server.answer(entryTarget(u"2020-2-1"_qs), {200, R"({"media_type":"image","url":")", true});
    answerEntry(u"2020-2-2"_qs, image(base() + u"/pics/slow.jpg"_qs));
    for (const QDate date : {QDate(2020, 2, 1), QDate(2020, 2, 2)}) {
        request(QDate(2021, 3, 9));
        messages.clear();
        request(date);
        expectCleared("time-out");
        EXPECT_EQ(messages, QStringList{cause(PictureCause::NoAnswer)});
    }

    // A picture over its cap.
    config.pictureTimeoutMs = 60000;
    // The picture's time limit was raised again just above so that the cap is what stops the
    // download. The tables of a JPEG alone take more than 200 bytes, so even the small test
    // picture exceeds it.
    config.pictureSizeCap = 200;
    net::SetServices(config);
    request(QDate(2021, 3, 9));
    expectCleared("picture over its cap");
    EXPECT_EQ(messages.last(), cause(PictureCause::BadAnswer));

    // A certificate nobody trusts.
    useServer(false);
    // useServer has just built a fresh configuration, so the cap of 200 and the short time limit
    // no longer apply and the certificate is the one thing that differs from a good day.
    messages.clear();
    request(QDate(2021, 3, 9));
    expectCleared("untrusted certificate");
    EXPECT_EQ(messages, QStringList{cause(PictureCause::Tls)});
    expectNoKeyAnywhere();
}

TEST_F(PictureWindowTest, TheKeyIsInNoMessage)
{
    TFrmNasa* w = open();
    ASSERT_TRUE(w);
    // A service that quotes the key back, in its error words and in a
    // picture address that fails.
    answerEntry(u"2021-3-1"_qs, QJsonDocument(QJsonObject{{u"msg"_qs, u"Bad key "_qs + kKey + u" for this date"_qs}}).toJson(), 400);
    answerEntry(u"2021-3-2"_qs,
                QJsonDocument(QJsonObject{{u"media_type"_qs, u"image"_qs}, {u"url"_qs, base() + u"/none.jpg?api_key="_qs + kKey}}).toJson());
    request(QDate(2021, 3, 1));
    request(QDate(2021, 3, 2));
    ASSERT_EQ(messages.size(), 2);
    // The key is replaced by "..." and the service's other words stay readable.
    EXPECT_TRUE(messages[0].contains(u"Bad key ... for this date"_qs)) << messages[0].toStdString();
    // An address that carries the key: kept for the browser, not shown.
    answer = kAnswerNo;
    answerEntry(u"2021-3-4"_qs, QJsonDocument(QJsonObject{{u"media_type"_qs, u"video"_qs},
                                                          {u"url"_qs, base() + u"/v?api_key="_qs + kKey}})
                                    .toJson());
    request(QDate(2021, 3, 4));
    // The whole address must survive here because the browser needs it. The tool tip is checked
    // for not being empty, and then for not containing the key.
    EXPECT_TRUE(w->Edit1->text().endsWith(kKey));
    EXPECT_FALSE(w->Button3->toolTip().isEmpty());
    expectNoKeyAnywhere();
    // Drops the question about the video so that two failure messages remain; the unreachable
    // service below must then bring the count to three.
    messages.removeLast();
    // Unreachable service: Qt's own error words.
    net::SetServices(caelivo::testing::OfflineServices());
    net::ServiceConfig offline = net::Services();
    // The key goes into the offline configuration as well. Without it, its absence from the error
    // words would prove nothing.
    offline.pictureKey = kKey;
    net::SetServices(offline);
    request(QDate(2021, 3, 3));
    ASSERT_EQ(messages.size(), 3);
    expectNoKeyAnywhere();
}

TEST_F(PictureWindowTest, ARefusedTodayShowsYesterdayOnce)
{
    const QByteArray notYet = R"({"code":400,"msg":"Date must be between Jun 16, 1995 and Mar 9, 2021."})";
    // Must be set before open(), whose first request is already the one for today.
    answerEntry(u"2021-3-10"_qs, notYet, 400);
    TFrmNasa* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(entryRequests(), (QStringList{entryTarget(u"2021-3-10"_qs), entryTarget(u"2021-3-9"_qs)}));
    EXPECT_EQ(w->Calendar1->date(), QDate(2021, 3, 9));
    EXPECT_EQ(w->BaseDate, u"2021-3-9"_qs);
    // The shown day is now before today, so stepping forward is possible although today was
    // refused a moment ago.
    EXPECT_TRUE(w->SpeedDalsi->isEnabled());
    expectShown(u"2021-3-9"_qs, "yesterday");
    EXPECT_TRUE(messages.isEmpty());

    // Yesterday refused too: one try, today's reason, nothing shown.
    answerEntry(u"2021-3-9"_qs, R"({"code":500,"msg":"Down"})", 500);
    server.clearRequests();
    request(QDate(2021, 3, 10));
    EXPECT_EQ(entryRequests(), (QStringList{entryTarget(u"2021-3-10"_qs), entryTarget(u"2021-3-9"_qs)}));
    expectCleared("both refused");
    // The reason given is today's, not "Down" from the second try, and the calendar goes back to
    // the day that was asked for.
    EXPECT_EQ(messages, QStringList{PictureFailureText({PictureCause::ServiceAnswer, u"Date must be between Jun 16, 1995 and Mar 9, 2021."_qs, 400})});
    EXPECT_EQ(w->Calendar1->date(), QDate(2021, 3, 10));

    // The key's limit and an earlier day are not retried.
    const struct {
        const char* name;
        QDate date;
        int status;
        QByteArray body;
    } once[] = {{"key's limit", {2021, 3, 10}, 429, R"({"error":{"code":"OVER_RATE_LIMIT","message":"slow down"}})"},
                {"refused key", {2021, 3, 10}, 403, R"({"error":{"code":"API_KEY_INVALID","message":"no"}})"},
                {"earlier day", {2021, 3, 5}, 400, notYet}};
    // The first two cases ask for today but get 429 and 403; the third gets the same 400 answer as
    // above, on another day. So the second request depends on both the day and the kind of
    // refusal.
    for (const auto& o : once) {
        answerEntry(PictureDateText(o.date), o.body, o.status);
        server.clearRequests();
        request(o.date);
        EXPECT_EQ(entryRequests().size(), 1) << o.name;
    }
}

TEST_F(PictureWindowTest, SavingSaysSoOnlyAfterAWrittenFile)
{
    TFrmNasa* w = open();
    ASSERT_TRUE(w);
    QString chosen;
    // The hook returns whatever chosen holds at the time of the click, so each step sets it first.
    // An empty name stands for a cancelled dialog.
    shell::SetSaveDialogHook([&](const shell::SaveRequest& r) {
        EXPECT_EQ(r.defaultExtension, u"jpg"_qs);
        return chosen;
    });
    // Cancelled: nothing written, nothing said.
    chosen.clear();
    w->Button1->click();
    EXPECT_TRUE(messages.isEmpty());

    // The name has no extension, yet the file is read back below as sky.jpg: the default extension
    // must have been added on the way.
    chosen = dir.filePath(u"sky"_qs);
    w->Button1->click();
    EXPECT_EQ(messages, QStringList{PhraseText(1506)});
    QProcess djpeg;
    // An independent decoder, which must be installed, proves that the file is a real JPEG. In its
    // PNM output the first line is the format mark and the second is width and height, hence "64
    // 48".
    djpeg.start(u"djpeg"_qs, {u"-pnm"_qs, dir.filePath(u"sky.jpg"_qs)});
    ASSERT_TRUE(djpeg.waitForFinished(kHangMs));
    EXPECT_EQ(djpeg.exitCode(), 0);
    const QList<QByteArray> header = djpeg.readAllStandardOutput().split('\n');
    ASSERT_GE(header.size(), 2);
    EXPECT_EQ(header[1], "64 48");

    // A folder that does not exist: the reason, and no word of success.
    messages.clear();
    chosen = dir.filePath(u"no/such/folder/sky.jpg"_qs);
    w->Button1->click();
    ASSERT_EQ(messages.size(), 1);
    // Only the beginning is compared, since the reason that follows it is not fixed by this test.
    EXPECT_TRUE(messages[0].startsWith(PhraseText(1600))) << messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(chosen));
}

TEST_F(PictureWindowTest, HighResolutionReplacesThePictureAndItsFailureKeepsIt)
{
    TFrmNasa* w = open();
    ASSERT_TRUE(w);
    w->Button4->click();
    EXPECT_EQ(w->ImageViewer1->picture().size(), QSize(128, 96));
    EXPECT_TRUE(server.requests().contains(u"/hd/2021-3-10.jpg"_qs));

    // The normal picture exists while the high-resolution address does not, so the click below
    // fails with 404 after a picture is already on show.
    answerEntry(u"2021-3-9"_qs, QJsonDocument(QJsonObject{{u"media_type"_qs, u"image"_qs}, {u"url"_qs, base() + u"/pics/a.jpg"_qs},
                                                          {u"hdurl"_qs, base() + u"/nothing-here.jpg"_qs}})
                                    .toJson());
    request(QDate(2021, 3, 9));
    messages.clear();
    w->Button4->click();
    EXPECT_EQ(w->ImageViewer1->picture().size(), QSize(64, 48));
    EXPECT_EQ(messages, QStringList{PictureFailureText({PictureCause::ServiceAnswer, {}, 404})});
    // The first picture is still there after the failure, so it must still be possible to save it.
    EXPECT_TRUE(w->Button1->isEnabled());

    // An hdurl that is no web address is no high-resolution picture.
    answerEntry(u"2021-3-8"_qs, QJsonDocument(QJsonObject{{u"media_type"_qs, u"image"_qs}, {u"url"_qs, base() + u"/pics/a.jpg"_qs},
                                                          {u"hdurl"_qs, u"file:///etc/hostname"_qs}})
                                    .toJson());
    request(QDate(2021, 3, 8));
    EXPECT_FALSE(w->Button4->isEnabled());
}

TEST_F(PictureWindowTest, GeometryComesFromAndGoesToTheSettings)
{
    // Written before the window opens, because the size is read on opening. Both values are stored
    // as text.
    WriteSetting(u"NASAWidth"_qs, u"700"_qs);
    WriteSetting(u"NASAHeight"_qs, u"520"_qs);
    TFrmNasa* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->size(), QSize(700, 520));
    // Differs from the stored 700 x 520, so the last two checks cannot pass on the old values.
    w->resize(650, 500);
    w->Button5->click();
    // The pointer becomes null some time after the click, hence the wait. From here on w must not
    // be used.
    ASSERT_TRUE(QTest::qWaitFor([] { return !FrmNasa; }, kHangMs));
    EXPECT_EQ(ReadSetting(u"NASAWidth"_qs, QString()), u"650"_qs);
    EXPECT_EQ(ReadSetting(u"NASAHeight"_qs, QString()), u"500"_qs);
}

TEST_F(PictureWindowTest, TheViewerShowsThePictureWholeAndCentred)
{
    PictureView view(nullptr);
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(Qt::red);
    view.setPicture(red);
    const QRgb dark = PictureView::kBackground;
    // One view resized through boxes wider, taller and of the picture's own
    // shape: the picture follows every size.
    const struct {
        // The picture is 4:3. In 400 x 100 it is scaled to about 133 x 100 and covers x from 133
        // to 267, so x = 20 is background. In 100 x 300 it is 100 x 75, from y = 112 to 188, so y
        // = 20 is background. A box of 400 x 300 has the same shape and leaves no margin.
        QSize box;
        QPoint inside, outside;  // outside: (-1, -1) when the picture fills the box
    } boxes[] = {
        {{400, 100}, {200, 50}, {20, 50}},
        {{100, 300}, {50, 150}, {50, 20}},
        {{400, 300}, {5, 5}, {-1, -1}},
        {{110, 300}, {55, 150}, {55, 40}},
    };
    for (const auto& b : boxes) {
        view.resize(b.box);
        const QImage shown = view.grab().toImage();
        ASSERT_EQ(shown.size(), b.box);
        const QColor in = shown.pixelColor(b.inside);
        // The picture's colour is tested within limits, as JPEG-free but scaled pixels need not be
        // exact; the background below must match exactly.
        EXPECT_GT(in.red(), 200) << b.box.width() << "x" << b.box.height();
        EXPECT_LT(in.blue(), 60);
        if (b.outside.x() >= 0) {
            EXPECT_EQ(shown.pixel(b.outside), dark) << b.box.width() << "x" << b.box.height();
        }
    }
    view.clear();
    // The view still measures 110 x 300, where the picture covered y from about 109 to 191. The
    // point (45, 150) was therefore red before clear().
    EXPECT_EQ(view.grab().toImage().pixel(45, 150), dark);
}

TEST(PictureEntry, LongTextsAreCutAndAddressesChecked)
{
    // Longer than the 100000 characters that are kept, so the title and the explanation must both
    // lose 50000.
    const QString longText(150000, u'x');
    const PictureEntryResult r = ReadPictureEntry(
        QJsonDocument(QJsonObject{{u"media_type"_qs, u" image "_qs}, {u"url"_qs, u" https://example.org/a.jpg "_qs},
                                  {u"hdurl"_qs, u"ftp://example.org/a.jpg"_qs}, {u"title"_qs, longText},
                                  {u"explanation"_qs, longText}, {u"copyright"_qs, u"\n  Jane Roe\n "_qs}})
            .toJson());
    // An hdurl with another scheme is dropped and the entry stays usable, whereas a bad url makes
    // the whole entry fail. Blanks around "image" and the address do not matter either.
    ASSERT_FALSE(r.failure);
    EXPECT_TRUE(r.entry.isImage());
    EXPECT_EQ(r.entry.url, u"https://example.org/a.jpg"_qs);
    EXPECT_TRUE(r.entry.hdurl.isEmpty());
    EXPECT_EQ(r.entry.title.size(), 100000);
    EXPECT_EQ(r.entry.explanation.size(), 100000);
    EXPECT_EQ(r.entry.copyright, u"Jane Roe"_qs);
}

TEST_F(PictureWindowTest, Screenshots)
{
    const QString folder = qEnvironmentVariable("CAELIVO_SCREENSHOTS");
    // Runs only on request: without a folder in the environment the test counts as skipped, not as
    // passed.
    if (folder.isEmpty()) GTEST_SKIP() << "CAELIVO_SCREENSHOTS not set";
    // A picture with some shape, so the fitting shows.
    server.setHandler([this](const QString& target) -> std::optional<HttpAnswer> {
        if (target.startsWith(u"/planetary/apod"_qs)) {
            HttpAnswer a = entry(u"2021-3-10"_qs);
            QJsonObject o = QJsonDocument::fromJson(a.body).object();
            o[u"title"_qs] = u"The Pillars of a Nebula"_qs;
            o[u"explanation"_qs] = u"Towers of cold gas and dust rise in a star-forming region; young stars light them "
                                   u"from within and their winds slowly blow them away."_qs;
            a.body = QJsonDocument(o).toJson();
            return a;
        }
        QImage sky(960, 540, QImage::Format_RGB32);
        // The colour parts stay within 0 to 255 over the whole image: red reaches 20 + 959 / 8 =
        // 139, green 10 + 539 / 6 = 99, and blue at most 90 + 119 = 209.
        for (int y = 0; y < sky.height(); ++y)
            for (int x = 0; x < sky.width(); ++x) sky.setPixel(x, y, qRgb(20 + x / 8, 10 + y / 6, 90 + (x + y) % 120));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        sky.save(&buffer, "JPG", 90);
        return HttpAnswer{200, bytes};
    });
    UiLanguage = byte(qEnvironmentVariableIntValue("CAELIVO_SCREENSHOT_LANGUAGE") % 3);
    // An unset variable reads as 0, which is itself a valid language, so the default of 2 needs
    // this separate check. The remainder above keeps larger numbers in range, for example 4 gives
    // 1.
    if (qEnvironmentVariableIsEmpty("CAELIVO_SCREENSHOT_LANGUAGE")) UiLanguage = 2;
    window->ApplyLanguage();
    window->LocaliseMainForm();
    TFrmNasa* w = open();
    ASSERT_TRUE(w);
    // The window has to be exposed first, so that the grab shows its final layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kHangMs));
    // Saving does not create the folder; if it is missing, save returns false and the check fails.
    EXPECT_TRUE(w->grab().save(folder + u"/picture_of_the_day.png"_qs));
}

}  // namespace
}  // namespace caelivo
