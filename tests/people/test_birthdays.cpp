// The birthday finder in the main window: who is found on a day (29
// February, a late evening, before 1900, before the birth year, unreadable
// dates), the progress and the controls while a search runs, a close that
// waits for it, the detail through the persons window, a deletion still
// pending in the main window, mail links, and files it cannot read.
#include "people/Birthdays.h"
#include "people/windows/BirthdaysWindow.h"
#include "people/PostingRules.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/LanguageBroadcast.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "tests/people/PersonsWindowFixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>

namespace caelivo {
namespace {

class BirthdaysTest : public caelivo::testing::PersonsWindowFixture {
protected:
    void TearDown() override
    {
        shell::SetOpenRecorder(nullptr);
        delete finder;
        finder = nullptr;
        PersonsWindowFixture::TearDown();
    }

    // Adds persons (name, birth moment or any stored value, e-mail) before the start.
    void person(int id, const char* name, const QVariant& datum, const QVariant& mail = {})
    {
        sql("personal.dbm", u"insert into Osoby (ID, Jmeno, Sex, Datum, Misto, Zona, Necas, Mail) values (?, ?, 1, ?, 990101, 1, 0, ?)"_qs,
            {id, QString::fromUtf8(name), datum, mail});
    }

    // The main window with the persons window, then the finder made as the
    // program makes it and opened from the extra menu.
    void startFinder(const std::function<void()>& change = {})
    {
        startWithWindows(u"2"_qs, change);
        finder = new TFrmNarozky(window);
        window->MenuItem12->trigger();
        ASSERT_TRUE(finder->isVisible());
    }

    // The rows found for a day, as "name|age".
    QStringList search(QDate day)
    {
        finder->DateEdit1->setDate(day);
        run([&] { finder->Button1Click(); });
        QStringList rows;
        for (int r = 1; r < finder->Grid1->rowCount(); ++r)
            rows << finder->Grid1->cell(0, r) + u'|' + finder->Grid1->cell(1, r);
        return rows;
    }

    TFrmNarozky* finder = nullptr;
};

// Month and day decide, not the year nor the time of day: a 29 February
// birth only on a 29 February, 23:30 on its own day, births before 1900 on
// their calendar day, a negative age before the birth year; the rows in name
// order; dates that cannot be read skip their row and nothing else.
TEST_F(BirthdaysTest, FindsThePersonsBornOnTheDay)
{
    startFinder([this] {
        person(201, "Leap Day", dateTime(1996, 2, 29, 10, 0));
        person(202, "Late Evening", dateTime(1990, 7, 15, 23, 30));
        person(203, "Early Bird 1880", dateTime(1880, 7, 15, 0, 15));
        person(204, "Text Date", u"yesterday"_qs);
        person(205, "Far Future", 1.0e9);
        person(206, "Blob Date", QByteArray("\x01\x02", 2));
        person(207, "Ábel Čech", dateTime(1970, 1, 1, 5, 0));
    });
    const struct {
        QDate day;
        QStringList rows;
    } cases[] = {
        {QDate(2024, 2, 29), {u"Leap Day|28"_qs}},
        {QDate(2023, 2, 28), {}},
        {QDate(2023, 3, 1), {}},
        {QDate(2024, 7, 15), {u"Early Bird 1880|144"_qs, u"Late Evening|34"_qs}},
        {QDate(2024, 7, 16), {}},
        // Stored as minus the time of day: 00:30 must not fall to the 24th.
        {QDate(2024, 12, 25), {u"Christmas 1899|125"_qs}},
        {QDate(2024, 12, 24), {}},
        // Anna Novak, 10 May 1850.
        {QDate(1800, 5, 10), {u"Anna Novak|-50"_qs}},
        // In the order of the persons list, where Á goes with A.
        // "Arctic Circle" of the fixture was born on 1 January 1970 too;
        // "Bad Date" (1 January 3500) lies beyond the program's years.
        {QDate(2024, 1, 1),
         {u"Ábel Čech|54"_qs, u"Arctic Circle|54"_qs, u"Bohumil Pre|125"_qs, u"Millennium|24"_qs, u"Year One|2023"_qs}},
    };
    for (const auto& c : cases) {
        messages.clear();
        const QStringList rows = search(c.day);
        const std::string day = c.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(rows.join(u", "_qs).toStdString(), c.rows.join(u", "_qs).toStdString()) << day;
        EXPECT_EQ(finder->Button2->isEnabled(), !rows.isEmpty()) << day;
        if (rows.isEmpty()) {
            EXPECT_EQ(messages, QStringList{PhraseText(1492)}) << day;
            EXPECT_FALSE(finder->Button3->isEnabled()) << day;
        } else {
            EXPECT_TRUE(messages.isEmpty()) << day;
            EXPECT_EQ(finder->Grid1->currentRow(), 1) << day;
        }
    }
}

// The routine alone: what it reads as a birth date and what it skips.
TEST(BirthDateOf, ReadsNumbersThroughTheCodecOnly)
{
    const struct {
        QVariant datum;
        QDate expected;  // invalid: skipped
    } cases[] = {
        {QVariant(-5.0 - 0.5 / 24), QDate(1899, 12, 25)},  // 1899-12-25 00:30
        {QVariant(0.999), QDate(1899, 12, 30)},
        {QVariant(qint64(1)), QDate(1899, 12, 31)},
        {QVariant(), QDate()},
        {QVariant(u"25703.5"_qs), QDate()},
        {QVariant(std::nan("")), QDate()},
        {QVariant(1.0e12), QDate()},
        {QVariant(EncodeDateTime(CalendarMoment{3000, 12, 31, 23, 59, 0, 0})), QDate(3000, 12, 31)},
        {QVariant(EncodeDateTime(CalendarMoment{3001, 1, 1, 0, 0, 0, 0})), QDate()},
    };
    for (const auto& c : cases) {
        const std::optional<QDate> got = BirthDateOf(c.datum);
        EXPECT_EQ(got.value_or(QDate()), c.expected) << c.datum.toString().toStdString();
    }
}

// With 25 persons the bar moves at the 10th and the 20th row and ends at
// the maximum; meanwhile the date, find, detail, mail and the list are off,
// and a second find does nothing.
TEST_F(BirthdaysTest, ProgressEveryTenRowsWithTheControlsOff)
{
    int fillers = 0;
    startFinder([&] {
        fillers = 25 - sqlValue("personal.dbm", u"select count(*) from Osoby"_qs).toInt();
        for (int i = 0; i < fillers; ++i) person(300 + i, "Filler", dateTime(1970, 3, 3));
    });
    ASSERT_GT(fillers, 0);
    QList<int> seen;
    bool anyOn = false;
    QObject::connect(finder->ProgressBar1, &QProgressBar::valueChanged, finder, [&](int value) {
        seen << value;
        if (value == finder->ProgressBar1->maximum()) return;
        for (QWidget* w : {static_cast<QWidget*>(finder->DateEdit1), static_cast<QWidget*>(finder->Button1),
                           static_cast<QWidget*>(finder->Button2), static_cast<QWidget*>(finder->Button3),
                           static_cast<QWidget*>(finder->Grid1)})
            anyOn = anyOn || w->isEnabled();
        // A click on find while it runs starts nothing.
        QTest::mouseClick(finder->Button1, Qt::LeftButton);
    });
    const QStringList rows = search(QDate(2024, 3, 3));
    EXPECT_EQ(seen, (QList<int>{10, 20, 25}));
    EXPECT_EQ(finder->ProgressBar1->maximum(), 25);
    EXPECT_FALSE(anyOn);
    // "100% Jana" (3 March 1990) and the fillers, each once.
    EXPECT_EQ(rows.size(), fillers + 1);
    EXPECT_EQ(rows.filter(u"Filler|54"_qs).size(), fillers);
    EXPECT_EQ(rows.filter(u"100% Jana|34"_qs).size(), 1);
    EXPECT_TRUE(finder->Button1->isEnabled());
    EXPECT_TRUE(finder->DateEdit1->isEnabled());
    EXPECT_TRUE(finder->Grid1->isEnabled());
}

// The extra menu's item opens the window modeless, top-most, at its stored
// place with today's date and an empty list; a second command while it is
// open changes nothing; a close stores its place.
TEST_F(BirthdaysTest, OpensFromTheMenuAndKeepsItsPlace)
{
    startFinder([this] {
        setting(u"NarozkyTop"_qs, u"120"_qs);
        setting(u"NarozkyLeft"_qs, u"140"_qs);
    });
    EXPECT_TRUE(window->MenuItem12->isEnabled());
    EXPECT_FALSE(finder->isModal());
    EXPECT_TRUE(finder->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(finder->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(finder->windowTitle(), PhraseText(1490));
    EXPECT_EQ(finder->Grid1->cell(0, 0), PhraseText(151) + u':');
    EXPECT_EQ(finder->Grid1->cell(1, 0), PhraseText(1491) + u':');
    EXPECT_EQ(finder->Grid1->rowCount(), 1);
    EXPECT_EQ(finder->Grid1->columnWidth(2), 0);
    EXPECT_EQ(finder->Grid1->columnWidth(3), 0);
    EXPECT_EQ(finder->DateEdit1->date(), now.date());
    EXPECT_FALSE(finder->Button2->isEnabled());
    EXPECT_FALSE(finder->Button3->isEnabled());
    EXPECT_EQ(finder->pos(), QPoint(140, 120));

    // Open again while visible: the list found stays.
    search(QDate(2024, 5, 10));
    ASSERT_EQ(finder->Grid1->rowCount(), 2);
    window->MenuItem12->trigger();
    EXPECT_EQ(finder->Grid1->rowCount(), 2);

    finder->move(200, 210);
    QTest::mouseClick(finder->Button4, Qt::LeftButton);
    EXPECT_FALSE(finder->isVisible());
    EXPECT_EQ(ReadSetting(u"NarozkyTop"_qs, QString()), u"210"_qs);
    EXPECT_EQ(ReadSetting(u"NarozkyLeft"_qs, QString()), u"200"_qs);
    // Shown again: an empty list.
    window->MenuItem12->trigger();
    EXPECT_EQ(finder->Grid1->rowCount(), 1);
}

// A language switch renames the open window and keeps what it found.
TEST_F(BirthdaysTest, LanguageSwitchRenamesTheOpenWindow)
{
    startFinder();
    const QStringList found = search(QDate(2024, 5, 10));
    QStringList titles;
    for (int language : {0, 1, 2}) {
        UiLanguage = byte(language);
        window->ApplyLanguage();
        BroadcastLanguageChange(window);
        titles << finder->windowTitle();
        EXPECT_EQ(finder->windowTitle(), PhraseText(1490)) << language;
        EXPECT_EQ(finder->Grid1->cell(0, 0), PhraseText(151) + u':') << language;
        EXPECT_EQ(finder->Grid1->cell(1, 0), PhraseText(1491) + u':') << language;
        EXPECT_EQ(finder->Label1->text(), PhraseText(1494)) << language;
        EXPECT_EQ(finder->Button1->text(), PhraseText(1493)) << language;
        EXPECT_EQ(finder->Button2->text(), PhraseText(1495)) << language;
        EXPECT_EQ(finder->Button3->text(), PhraseText(634)) << language;
        EXPECT_EQ(finder->Button4->text(), PhraseText(1029)) << language;
        EXPECT_EQ(finder->DateEdit1->date(), QDate(2024, 5, 10)) << language;
        EXPECT_EQ(finder->Grid1->rowCount(), 1 + found.size()) << language;
    }
    EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()).size(), 3);
}

// A close while the search runs (the close button, Esc, the frame) waits
// until it has ended, and the window then goes as asked.
TEST_F(BirthdaysTest, CloseWaitsForTheSearch)
{
    startFinder();
    const struct {
        const char* name;
        std::function<void()> close;
    } cases[] = {
        {"close button", [this] { QTest::mouseClick(finder->Button4, Qt::LeftButton); }},
        {"escape", [this] { QTest::keyClick(finder, Qt::Key_Escape); }},
        {"frame", [this] { finder->close(); }},
    };
    for (const auto& c : cases) {
        if (!finder->isVisible()) window->MenuItem12->trigger();
        bool visibleAfterClose = false;
        bool searchingAfterClose = false;
        const auto connection = QObject::connect(finder->ProgressBar1, &QProgressBar::valueChanged, finder, [&](int value) {
            if (value != 10) return;
            c.close();
            visibleAfterClose = finder->isVisible();
            searchingAfterClose = finder->searching();
        });
        const QStringList rows = search(QDate(2024, 1, 1));
        QObject::disconnect(connection);
        EXPECT_TRUE(visibleAfterClose) << c.name;
        EXPECT_TRUE(searchingAfterClose) << c.name;
        EXPECT_FALSE(finder->isVisible()) << c.name;
        EXPECT_FALSE(finder->searching()) << c.name;
        EXPECT_EQ(rows.size(), 4) << c.name;  // the search ran to its end
        EXPECT_TRUE(messages.isEmpty()) << c.name;
    }
}

// Detail opens the persons window modally at the listed person, to close
// after a save; a birth date changed there takes the person off the list
// searched again.
TEST_F(BirthdaysTest, DetailOpensThePersonAndSearchesAgain)
{
    startFinder();
    ASSERT_EQ(search(QDate(2024, 1, 1)).value(2), u"Millennium|24"_qs);
    finder->Grid1->setCurrentCell(0, 3);
    bool modal = false;
    std::int64_t shown = 0;
    QTimer::singleShot(0, osoby, [&] {
        modal = osoby->isVisible() && osoby->isModal();
        shown = persons().value(u"ID"_qs).toLongLong();
        run([&] { osoby->BtnOpravClick(); });
        osoby->DateEdit1->setDate(QDate(2000, 1, 2));
        run([&] { osoby->BtnUlozitClick(); });  // closes after the save
    });
    QTest::mouseClick(finder->Button2, Qt::LeftButton);
    EXPECT_TRUE(modal);
    EXPECT_EQ(shown, 103);
    EXPECT_FALSE(osoby->isVisible());
    QStringList rows;
    for (int r = 1; r < finder->Grid1->rowCount(); ++r) rows << finder->Grid1->cell(0, r);
    EXPECT_EQ(rows, (QStringList{u"Arctic Circle"_qs, u"Bohumil Pre"_qs, u"Year One"_qs}));
    EXPECT_EQ(finder->Grid1->currentRow(), 1);
}

// A person the main window deleted but has not yet written away is not
// found, and the detail of a row opens that row's person.
TEST_F(BirthdaysTest, PendingDeleteIsWrittenFirst)
{
    startFinder();
    db::Dataset& osobyTable = persons();
    ASSERT_TRUE(osobyTable.locate(u"ID"_qs, 103));
    osobyTable.remove();
    ASSERT_TRUE(osobyTable.hasPendingUpdates());
    ASSERT_EQ(sqlValue("personal.dbm", u"select count(*) from Osoby where ID = 103"_qs).toInt(), 1);

    const QStringList rows = search(QDate(2024, 1, 1));
    EXPECT_FALSE(rows.join(u',').contains(u"Millennium"_qs)) << rows.join(u',').toStdString();
    EXPECT_FALSE(osobyTable.hasPendingUpdates());
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Osoby where ID = 103"_qs).toInt(), 0);

    // Each row's detail opens its own person.
    for (int r = 1; r < finder->Grid1->rowCount(); ++r) {
        finder->Grid1->setCurrentCell(0, r);
        std::int64_t shown = 0;
        QTimer::singleShot(0, osoby, [&] {
            shown = persons().value(u"ID"_qs).toLongLong();
            osoby->close();
        });
        run([&] { finder->Button2Click(); });
        EXPECT_EQ(shown, finder->Grid1->cell(3, r).toLongLong()) << r;
        EXPECT_EQ(sqlValue("personal.dbm", u"select Jmeno from Osoby where ID = ?"_qs, {qint64(shown)}).toString(),
                  finder->Grid1->cell(0, r))
            << r;
    }
}

// A person deleted in the persons window after the search: its detail
// opens nobody else, the list is made again without it.
TEST_F(BirthdaysTest, DetailOfAPersonDeletedSinceTheSearchSearchesAgain)
{
    startFinder();
    ASSERT_EQ(search(QDate(2024, 1, 1)).value(2), u"Millennium|24"_qs);
    ASSERT_TRUE(persons().locate(u"ID"_qs, 103));
    run([&] {
        persons().remove();
        ApplyPendingUpdates(persons());
    });
    ASSERT_EQ(sqlValue("personal.dbm", u"select count(*) from Osoby where ID = 103"_qs).toInt(), 0);
    finder->Grid1->setCurrentCell(0, 3);
    bool opened = false;
    QTimer::singleShot(0, osoby, [&] {
        opened = osoby->isVisible();
        if (opened) osoby->close();
    });
    QTest::mouseClick(finder->Button2, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    QStringList rows;
    for (int r = 1; r < finder->Grid1->rowCount(); ++r) rows << finder->Grid1->cell(0, r);
    EXPECT_EQ(rows, (QStringList{u"Arctic Circle"_qs, u"Bohumil Pre"_qs, u"Year One"_qs}));
}

// Mail is on only for a row with an address; the link is "mailto:" and the
// trimmed address encoded whole, so that nothing becomes a header.
TEST_F(BirthdaysTest, MailGoesToTheSelectedRowsAddress)
{
    startFinder([this] {
        sql("personal.dbm", u"update Osoby set Mail = ' bohumil@example.cz ' where ID = 102"_qs);
        sql("personal.dbm", u"update Osoby set Mail = 'm@example.cz?subject=x&cc=eve@evil.cz' where ID = 103"_qs);
        sql("personal.dbm", u"update Osoby set Mail = '   ' where ID = 105"_qs);
    });
    QList<QUrl> opened;
    shell::SetOpenRecorder([&](const QUrl& u) {
        opened << u;
        return true;
    });
    ASSERT_EQ(search(QDate(2024, 1, 1)).size(), 4);  // Arctic Circle, Bohumil Pre, Millennium, Year One
    EXPECT_FALSE(finder->Button3->isEnabled());        // row 1 has no address
    const struct {
        int row;
        const char* link;  // nullptr: mail is off
    } cases[] = {
        {2, "mailto:bohumil@example.cz"},
        {3, "mailto:m@example.cz%3Fsubject%3Dx%26cc%3Deve@evil.cz"},
        {4, nullptr},  // blanks only
        {1, nullptr},
    };
    for (const auto& c : cases) {
        opened.clear();
        finder->Grid1->setCurrentCell(0, c.row);
        EXPECT_EQ(finder->Button3->isEnabled(), c.link != nullptr) << c.row;
        if (!c.link) continue;
        QTest::mouseClick(finder->Button3, Qt::LeftButton);
        ASSERT_EQ(opened.size(), 1) << c.row;
        EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), QString::fromLatin1(c.link)) << c.row;
        EXPECT_TRUE(opened[0].query().isEmpty()) << c.row;
    }
    // A desktop without a mail program: said so.
    shell::SetOpenRecorder([](const QUrl&) { return false; });
    messages.clear();
    finder->Grid1->setCurrentCell(0, 2);
    QTest::mouseClick(finder->Button3, Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{PhraseText(2203)});
}

// A personal.dbm that is missing, not a database, cut short, without the
// persons table or locked by another program: phrase 2352 with the file and
// the reason, an empty list, and the window ready for the next search.
TEST_F(BirthdaysTest, UnreadableFileIsToldWithFileAndReason)
{
    startFinder();
    const QString home = QDir::currentPath();
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString file = other.filePath(u"personal.dbm"_qs);
    const auto writeFile = [&](const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const auto copyOfPersonal = [&]() {
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(dir.filePath(u"personal.dbm"_qs), file));
        // The copy in rollback-journal mode, as a file of another program's making.
        db::Connection c;
        c.open(file, db::OpenMode::ReadWrite);
        c.exec(u"pragma journal_mode = delete"_qs);
    };
    db::Connection locker;
    const struct {
        const char* name;
        std::function<void()> make;
        int reasonPhrase;  // 0: only SQLite's words checked
        const char* words;
    } cases[] = {
        {"missing", [&] { QFile::remove(file); }, 2420, nullptr},
        {"not a database", [&] { writeFile(QByteArray(4096, 'x')); }, 2361, nullptr},
        {"cut short",
         [&] {
             copyOfPersonal();
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.resize(f.size() / 3);
         },
         0, nullptr},
        {"no persons table",
         [&] {
             QFile::remove(file);
             writeFile(QByteArray());
             db::Connection c;
             c.open(file, db::OpenMode::ReadWrite);
             c.exec(u"create table Sets (Klic text, Value text)"_qs);
         },
         2366, "no such table"},
        {"locked",
         [&] {
             copyOfPersonal();
             locker.open(file, db::OpenMode::ReadWrite);
             locker.exec(u"pragma locking_mode = exclusive"_qs);
             locker.exec(u"update Sets set Value = Value"_qs);
         },
         2362, nullptr},
    };
    for (const auto& c : cases) {
        c.make();
        QDir::setCurrent(other.path());
        messages.clear();
        const QStringList rows = search(QDate(2024, 1, 1));
        QDir::setCurrent(home);
        locker.close();
        EXPECT_TRUE(rows.isEmpty()) << c.name;
        ASSERT_EQ(messages.size(), 1) << c.name;
        const QString& m = messages[0];
        EXPECT_TRUE(m.startsWith(PhraseText(2352).section(u'%', 0, 0))) << c.name << ": " << m.toStdString();
        EXPECT_TRUE(m.contains(QDir::toNativeSeparators(file))) << c.name << ": " << m.toStdString();
        if (c.reasonPhrase) {
            EXPECT_TRUE(m.contains(PhraseText(c.reasonPhrase))) << c.name << ": " << m.toStdString();
        }
        if (c.words) {
            EXPECT_TRUE(m.contains(QLatin1String(c.words))) << c.name << ": " << m.toStdString();
        }
        EXPECT_FALSE(finder->Button2->isEnabled()) << c.name;
        EXPECT_FALSE(finder->Button3->isEnabled()) << c.name;
        EXPECT_TRUE(finder->Button1->isEnabled()) << c.name;
        EXPECT_FALSE(finder->searching()) << c.name;
    }
    // Back at the program's file the search works again.
    messages.clear();
    EXPECT_EQ(search(QDate(2024, 1, 1)).size(), 4);
    EXPECT_TRUE(messages.isEmpty());
}

// Pictures of the window for a look by eye, written only when
// CAELIVO_SCREENSHOTS names a folder (CAELIVO_SCREENSHOT_LANGUAGE: 0 Czech,
// 1 Slovak, 2 English, the default).
TEST_F(BirthdaysTest, Screenshots)
{
    const QString folder = qEnvironmentVariable("CAELIVO_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAELIVO_SCREENSHOTS not set";
    const QString language = qEnvironmentVariableIsEmpty("CAELIVO_SCREENSHOT_LANGUAGE")
                                 ? u"2"_qs
                                 : QString::number(qEnvironmentVariableIntValue("CAELIVO_SCREENSHOT_LANGUAGE") % 3);
    startWithWindows(language, [this] {
        sql("personal.dbm", u"update Osoby set Mail = 'bohumil@example.cz' where ID = 102"_qs);
    });
    finder = new TFrmNarozky(window);
    window->MenuItem12->trigger();
    search(QDate(2024, 1, 1));
    finder->Grid1->setCurrentCell(0, 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(finder->grab().save(folder + u"/birthdays_found_"_qs + language + u".png"_qs));
}

}  // namespace
}  // namespace caelivo
