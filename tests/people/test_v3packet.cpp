// tests/people/test_v3packet.cpp - the reader of version 3's XML data packets:
// fields and rows, the change log, encodings, line breaks, dates, and every
// kind of file it must refuse.
#include "core/DateCodec.h"
#include "people/V3Packet.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace caelivo {
namespace {

// Puts the rows into a small packet whose three fields fix the column numbers the tests below pass
// as plain integers: 0 for ID, 1 for Jmeno, 2 for Datum. A field added before these would shift
// them all. The default declaration names no encoding, so the reader has to work it out from the
// bytes.
QByteArray packet(const QByteArray& rows, const QByteArray& declaration = "<?xml version=\"1.0\" standalone=\"yes\"?>")
{
    return declaration + "\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                         "<FIELD attrname=\"ID\" fieldtype=\"i4\"/>"
                         "<FIELD attrname=\"Jmeno\" fieldtype=\"string\" WIDTH=\"50\"/>"
                         "<FIELD attrname=\"Datum\" fieldtype=\"dateTime\"/>"
                         "</FIELDS><PARAMS/></METADATA><ROWDATA>" +
           rows + "</ROWDATA></DATAPACKET>";
}

// Gives the cause of a refusal, or an empty string when the bytes are accepted. A caller that
// looks for a fragment in the result therefore fails on accepted bytes as well as on the wrong
// cause.
QString readError(const QByteArray& bytes)
{
    try {
        V3Packet::parse(bytes, QStringLiteral("persons.xml"));
    } catch (const V3FileError& e) {
        EXPECT_EQ(e.file(), QStringLiteral("persons.xml"));
        return e.cause();
    }
    return {};
}

TEST(V3Packet, FieldsWithoutLetterCaseAndAbsentValuesAsNull)
{
    const V3Packet p = V3Packet::parse(packet("<ROW ID=\"7\" Jmeno=\"Eva\"/><ROW jmeno=\"Jan\"/>"), QStringLiteral("x.xml"));
    ASSERT_EQ(p.rowCount(), 2);
    EXPECT_EQ(p.field(QStringLiteral("jMENO")), 1);
    // A field the packet does not declare is -1 here, while requireField below throws for the same
    // situation.
    EXPECT_EQ(p.field(QStringLiteral("Pozn")), -1);
    EXPECT_EQ(p.integer(0, 0), 7);
    EXPECT_EQ(p.raw(1, 1), QStringLiteral("Jan"));
    EXPECT_TRUE(p.isNull(1, 0));
    EXPECT_FALSE(p.integer(1, 0).has_value());
    // Datum is declared but neither row carries it, so it reads as no value, not as a zero date.
    EXPECT_FALSE(p.dateTime(0, 2).has_value());
    try {
        p.requireField(QStringLiteral("Misto"));
        FAIL() << "a missing field was accepted";
    } catch (const V3FileError& e) {
        EXPECT_TRUE(e.cause().contains(QStringLiteral("Misto")));
    }
}

TEST(V3Packet, ChangeLogDropsDeletedRowsAndMergesModifications)
{
    // 4 inserted; 1 an original whose 8 changes the name only; 2 deleted;
    // an 8 without its original stands as a row of its own.
    const V3Packet p = V3Packet::parse(packet("<ROW RowState=\"4\" ID=\"1\" Jmeno=\"Nový\"/>"
                                              "<ROW RowState=\"1\" ID=\"2\" Jmeno=\"Starý\" Datum=\"20000101T00:00:00000\"/>"
                                              "<ROW RowState=\"8\" Jmeno=\"Opravený\"/>"
                                              "<ROW RowState=\"2\" ID=\"3\" Jmeno=\"Smazaný\"/>"
                                              "<ROW RowState=\"8\" ID=\"4\" Jmeno=\"Samotný\"/>"),
                                       QStringLiteral("x.xml"));
    // Five rows go in and three come out: the inserted one, the original merged with the 8 after
    // it, and the last 8. The deleted row stands between the two 8s, so the last has no original
    // directly before it.
    ASSERT_EQ(p.rowCount(), 3);
    EXPECT_EQ(p.raw(0, 1), QStringLiteral("Nový"));
    // The 8 row has no ID and no Datum of its own. Both must come through from the original, and
    // only Jmeno is replaced.
    EXPECT_EQ(p.integer(1, 0), 2);
    EXPECT_EQ(p.raw(1, 1), QStringLiteral("Opravený"));
    EXPECT_TRUE(p.dateTime(1, 2).has_value());
    EXPECT_EQ(p.integer(2, 0), 4);
}

TEST(V3Packet, EncodingByDeclarationElseUtf8WhenValidElseWindows1250)
{
    const QString name = QStringLiteral("Žluťoučký kůň");
    // A hex escape takes in every hex digit that follows it, so each one here is followed by a
    // letter outside a to f, a space, another escape or the end. The first byte, 8E, cannot begin
    // a UTF-8 character, which makes the undeclared case fail as UTF-8 and fall to code page 1250.
    const QByteArray cp1250 = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2";  // the same name in code page 1250
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"undeclared, Windows-1250", packet("<ROW Jmeno=\"" + cp1250 + "\"/>")},
        {"undeclared, UTF-8", packet("<ROW Jmeno=\"" + name.toUtf8() + "\"/>")},
        {"declared UTF-8", packet("<ROW Jmeno=\"" + name.toUtf8() + "\"/>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>")},
        {"declared windows-1250",
         packet("<ROW Jmeno=\"" + cp1250 + "\"/>", "<?xml version=\"1.0\" encoding=\"windows-1250\"?>")},
        {"byte-order mark", "\xEF\xBB\xBF" + packet("<ROW Jmeno=\"" + name.toUtf8() + "\"/>")},
    };
    for (const Case& c : cases) {
        const V3Packet p = V3Packet::parse(c.bytes, QStringLiteral("x.xml"));
        ASSERT_EQ(p.rowCount(), 1) << c.what;
        EXPECT_EQ(p.raw(0, 1), name) << c.what;
    }
    // A declaration binds the reader: the same bytes that are accepted without one are refused
    // when they claim to be UTF-8, with no second try as code page 1250.
    EXPECT_TRUE(readError(packet("<ROW Jmeno=\"" + cp1250 + "\"/>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))
                    .contains(QStringLiteral("UTF-8")));
    // This search minds letter case, so it also holds that the cause gives the encoding's name in
    // lower case.
    EXPECT_TRUE(readError(packet("<ROW/>", "<?xml version=\"1.0\" encoding=\"EBCDIC\"?>")).contains(QStringLiteral("ebcdic")));
}

TEST(V3Packet, LineBreaksSurviveAsReferencesOrRaw)
{
    const V3Packet p = V3Packet::parse(packet("<ROW Jmeno=\"a&#13;&#10;b\"/><ROW Jmeno=\"c\r\nd\ne\"/>"
                                              "<ROW Jmeno='tab\there &amp; &quot;q&quot;'/>"),
                                       QStringLiteral("x.xml"));
    ASSERT_EQ(p.rowCount(), 3);
    // CR and LF written as references come out as one line feed, the same as the raw pair in the
    // next row. Standard XML would keep both characters here and turn raw breaks and tabs in an
    // attribute into spaces.
    EXPECT_EQ(p.raw(0, 1), QStringLiteral("a\nb"));
    EXPECT_EQ(p.raw(1, 1), QStringLiteral("c\nd\ne"));
    EXPECT_EQ(p.raw(2, 1), QStringLiteral("tab\there & \"q\""));
    // Character references by number in both bases, beyond 16 bits too.
    const V3Packet refs = V3Packet::parse(packet("<ROW Jmeno=\"&#381;&#x10D;&#x1F600;&lt;&gt;&apos;\"/>"), QStringLiteral("x.xml"));
    // Decimal 381 is hex 17D, the letter Ž. Hex 1F600 does not fit in 16 bits, so it takes two
    // units in a QString and the four bytes F0 9F 98 80 in UTF-8.
    EXPECT_EQ(refs.raw(0, 1), QString::fromUtf8("Žč\xF0\x9F\x98\x80<>'"));
}

TEST(V3Packet, DatesAndTimes)
{
    // Milliseconds may be left out but seconds may not, and a time alone falls on 30 December
    // 1899. Text that does not fit gives no value; the packet itself is still read.
    struct Case {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"19850704T13:45:30250", EncodeDateTime({1985, 7, 4, 13, 45, 30, 250})},
        {"19850704T13:45:30", EncodeDateTime({1985, 7, 4, 13, 45, 30, 0})},
        {"18000101", EncodeDateTime({1800, 1, 1})},
        {"06:30:00000", EncodeDateTime({1899, 12, 30, 6, 30})},
        {"19850231T00:00:00000", std::nullopt},  // no such day
        {"19850704T25:00:00000", std::nullopt},
        {"1985-07-04", std::nullopt},
        {"", std::nullopt},
        {"19850704T13:45", std::nullopt},
    };
    for (const Case& c : cases) {
        const V3Packet p = V3Packet::parse(packet("<ROW Datum=\"" + QByteArray(c.text) + "\"/>"), QStringLiteral("x.xml"));
        const std::optional<double> got = p.dateTime(0, 2);
        // This has to stop the test on a mismatch: after it, a value in got means there is one in
        // expected too, so both can be dereferenced below.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.text;
        }
    }
}

TEST(V3Packet, RefusesWhatCouldHarmOrMislead)
{
    // Expanded, lol3 would be ten times ten copies of "lol", only 300 characters. The refusal must
    // come from the document type itself, not from a limit on size.
    const QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
                              "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
                              "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>"
                              "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"Jmeno\"/></FIELDS></METADATA>"
                              "<ROWDATA><ROW Jmeno=\"&lol3;\"/></ROWDATA></DATAPACKET>";
    const QByteArray external = "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"Jmeno\"/></FIELDS></METADATA>"
                                "<ROWDATA><ROW Jmeno=\"&x;\"/></ROWDATA></DATAPACKET>";
    // The closing tags of ROWDATA and DATAPACKET take 23 bytes, so the truncated case, 20 bytes
    // shorter, ends in "</R". Its one row is complete and the file must still be refused.
    const QByteArray whole = packet("<ROW ID=\"1\" Jmeno=\"Eva\"/>");
    struct Case {
        const char* what;
        QByteArray bytes;
        // A fragment of the expected cause, compared without letter case, so that a file refused
        // for some other reason does not pass.
        const char* cause;
    } cases[] = {
        {"not XML", "ID;Jmeno\n1;Eva\n", "XML"},
        {"truncated", whole.left(whole.size() - 20), "XML"},
        {"billion laughs", laughs, "document type"},
        {"external entity", external, "document type"},
        {"undeclared entity", packet("<ROW Jmeno=\"&x;\"/>"), "entity"},
        {"wrong root", "<TABLE><METADATA/></TABLE>", "DATAPACKET"},
        {"nested rows", packet("<ROW ID=\"1\"><ROW ID=\"2\"/></ROW>"), "nested"},
        {"no fields", "<DATAPACKET><METADATA/><ROWDATA/></DATAPACKET>", "no fields"},
        {"empty file", "", "XML"},
        {"tags crossed", packet("<ROW ID=\"1\"></ROWDATA></ROW>"), "closed where"},
        {"second root", whole + "<DATAPACKET/>", "after the packet"},
        {"attributes run together", packet("<ROW ID=\"1\"Jmeno=\"Eva\"/>"), "separated"},
        {"reference to no character", packet("<ROW Jmeno=\"&#0;\"/>"), "no character"},
        {"markup inside a value", packet("<ROW Jmeno=\"a<b\"/>"), "inside a value"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(readError(c.bytes).contains(QString::fromLatin1(c.cause), Qt::CaseInsensitive))
            << c.what << ": " << readError(c.bytes).toStdString();
}

TEST(V3Packet, FilesOverTheCapAreRefusedUnread)
{
    QTemporaryDir dir;
    QFile big(dir.filePath(QStringLiteral("persons.xml")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Growing the file by resize gives it a length without writing any content. One byte over the
    // cap is the smallest size that must be refused.
    ASSERT_TRUE(big.resize(kV3PacketCap + 1));
    big.close();
    try {
        V3Packet::readFile(big.fileName());
        FAIL() << "an oversize file was read";
    } catch (const V3FileError& e) {
        // The cause has to name the cap; a complaint about XML would mean the content had been
        // parsed.
        EXPECT_TRUE(e.cause().contains(QStringLiteral("64 MB")));
    }
    try {
        V3Packet::readFile(dir.filePath(QStringLiteral("mista.xml")));
        FAIL() << "a missing file was read";
    } catch (const V3FileError& e) {
        // The error carries the bare file name, not the path that was passed in.
        EXPECT_EQ(e.file(), QStringLiteral("mista.xml"));
    }
}

// A source whose size is not known ahead (a pipe; a file growing while it is
// read) is read to its end, in as many reads as it takes.
TEST(V3Packet, AStreamIsReadToItsEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("persons.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    auto readThroughPipe = [&](const QByteArray& bytes) -> QString {
        // Opening a pipe blocks until its other end is opened too, so writer and reader need
        // separate threads.
        std::thread writer([&] {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
            for (qsizetype done = 0; fd >= 0 && done < bytes.size();) {
                // A write may take only part of what it is given, so the loop goes on from the
                // count already done.
                const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
                if (n <= 0) break;
                done += n;
            }
            // The reader sees the end of the stream only when the writing end is closed; left
            // open, it would wait for more.
            if (fd >= 0) ::close(fd);
        });
        QString outcome;
        try {
            outcome = QString::number(V3Packet::readFile(path).rowCount());
        } catch (const V3FileError& e) {
            // A refusal is caught here and turned into text so that control still reaches the
            // join. Destroying a thread that is not joined ends the program.
            outcome = e.cause();
        }
        writer.join();
        return outcome;
    };
    // Rows enough for several reads of the pipe.
    QByteArray rows;
    for (int i = 1; i <= 10000; ++i) rows += "<ROW ID=\"" + QByteArray::number(i) + "\" Jmeno=\"Eva\"/>";
    // Each row is 24 bytes plus the digits of its number, about 279,000 bytes in all against the
    // 196,608 asked for.
    ASSERT_GT(rows.size(), 3 * 64 * 1024);
    EXPECT_EQ(readThroughPipe(packet(rows)), QStringLiteral("10000"));
    // A stream whose end is not a packet is refused, not taken for one.
    const QString truncated = readThroughPipe(packet(rows).chopped(9));
    // Nine bytes less leave the last tag as "</DA". All 10,000 rows have arrived whole by then,
    // and the packet is refused all the same.
    EXPECT_TRUE(truncated.contains(QStringLiteral("XML"))) << truncated.toStdString();
}

TEST(V3Packet, FolderFilesFoundWithoutLetterCase)
{
    QTemporaryDir dir;
    // The files are created empty: finding the folder rests on their names, not on their content.
    for (const char* name : {"PERSONS.XML", "Mista.xml", "stat.xml"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(IsV3Folder(dir.path()));
    // The path returned has the spelling found on disk, which a file system that minds letter case
    // needs to open it.
    EXPECT_EQ(V3FilePath(dir.path(), QStringLiteral("persons.xml")), dir.filePath(QStringLiteral("PERSONS.XML")));
    QFile::remove(dir.filePath(QStringLiteral("stat.xml")));
    EXPECT_FALSE(IsV3Folder(dir.path()));
    EXPECT_FALSE(IsV3Folder(QString()));
}

// Every truncation of a real packet and seeded byte flips: each read either
// gives rows or refuses the file with a reason; the sanitizers watch the rest.
TEST(V3Packet, DamagedBytesAreReadOrRefusedNeverMisread)
{
    QFile f(QStringLiteral(CAELIVO_V3_FIXTURES "/persons.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    const int rows = V3Packet::parse(whole, QStringLiteral("persons.xml")).rowCount();
    // A refusal counts as -1, below any row count, so the comparisons below accept it. An
    // exception of another type is not caught and fails the test.
    auto read = [](const QByteArray& bytes) {
        try {
            return V3Packet::parse(bytes, QStringLiteral("persons.xml")).rowCount();
        } catch (const V3FileError& e) {
            EXPECT_FALSE(e.cause().isEmpty());
            return -1;
        }
    };
    // The cuts run from the empty file to one byte short of the whole. None may yield more rows
    // than the undamaged packet.
    for (qsizetype n = 0; n < whole.size(); ++n)
        EXPECT_LE(read(whole.left(n)), rows) << "cut at " << n;
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a failure
    // comes back on the next run.
    std::mt19937 random(20261214);
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes = whole;
        bytes[random() % bytes.size()] = char(random() % 256);
        // One changed byte can add a row: a RowState of 2 turned into 4 makes a deleted row count.
        // Hence the allowance of one.
        EXPECT_LE(read(bytes), rows + 1);
    }
}

}  // namespace
}  // namespace caelivo
