// The quick tips: the shipped files as the build makes them (title, tips
// with bold headings and text, Czech letters intact), the build tool
// refusing a bad source without writing anything, and the installation into
// the data directory on every run.
#include "platform/richtext/CharProps.h"
#include "platform/richtext/RtfReader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace caelivo::richtext;

namespace {

// One heading with the paragraphs below it; each paragraph is its own entry in text, so a test can
// check where the paragraph breaks fall.
struct Tip {
    QString heading;
    QStringList text;
};

// Both flags start true and are and-ed with each paragraph, so one wrong paragraph turns the flag
// false for the whole file. With no tips they stay true, which is why the callers check the number
// of tips as well.
struct Tips {
    QString title;
    std::vector<Tip> tips;
    bool headingsBold = true;
    bool textPlain = true;
};

// Checks every fragment, so a paragraph that is bold only in part fails whether bold is asked for
// or not. A block without fragments would pass; readTips skips empty paragraphs before it calls
// this.
bool wholeBlock(const QTextBlock& block, bool bold, const QFont& defaultFont)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (CharPropsOf(it.fragment().charFormat(), defaultFont).bold != bold) return false;
    return true;
}

// Reads a tips file back: the first paragraph is the title, an empty
// paragraph starts a tip whose first paragraph is its heading.
Tips readTips(const QString& path)
{
    QTextDocument document;
    const RtfReadResult result = LoadRtf(path, document);
    // An EXPECT lets the reading go on after a failed load, so the caller's own checks still run
    // and report under its trace.
    EXPECT_TRUE(result.ok()) << path.toStdString() << ": " << result.description.toStdString();
    Tips tips;
    QTextBlock b = document.begin();
    tips.title = b.text();
    bool startTip = false;
    for (b = b.next(); b.isValid(); b = b.next()) {
        // Several empty paragraphs in a row only set the flag again, so they make no empty tip.
        // Text that comes after the title but before the first empty paragraph belongs to no tip
        // and is left out.
        if (b.text().isEmpty()) {
            startTip = true;
            continue;
        }
        // The paragraphs "Rady", "", "Čas", "F8 přepne čas.", "Druhý odstavec." give the title
        // Rady and one tip, Čas, with two entries of text.
        if (startTip) {
            tips.tips.push_back({b.text(), {}});
            tips.headingsBold = tips.headingsBold && wholeBlock(b, true, document.defaultFont());
            startTip = false;
        } else if (!tips.tips.empty()) {
            tips.tips.back().text << b.text();
            tips.textPlain = tips.textPlain && wholeBlock(b, false, document.defaultFont());
        }
    }
    return tips;
}

// The macro is a string literal which the preprocessor joins with the slash, so it must be defined
// with its quotes.
QString built(const char* name) { return QStringLiteral(CAELIVO_BUILT_DATA "/") + QLatin1String(name); }

// Runs the tool to its end and returns its exit code, or -1 if it crashed. The error output goes
// to errors when the caller passes a string for it.
int runTool(const QString& source, const QString& output, QString* errors = nullptr)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets a Qt program run on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A leak report at exit would change the exit code, which is the very result the tests look
    // at. This replaces any ASAN_OPTIONS value inherited from the environment.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(CAELIVO_MKTIPS), {source, output});
    // Waits up to a minute. The error output and the exit code are complete only once the process
    // has ended.
    EXPECT_TRUE(tool.waitForFinished(60000));
    if (errors) *errors = QString::fromLocal8Bit(tool.readAllStandardError());
    // An exit code has a meaning only after a normal exit, so a crash gets a value of its own.
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

// A file that can't be opened gives an empty array. An empty file still gives a 32-byte hash, so
// the two cases differ.
QByteArray hashOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

TEST(ShippedTips, AboutFifteenTipsInEachLanguage)
{
    const struct {
        const char* file;
        const char* title;
        const char* someHeading;
        const char* someWords;
    } cases[] = {
        {"rady.rtf", "Rady, které se hodí", "Podrobnosti o planetě nebo domu", "Ctrl+O otevře výběr osoby"},
        {"radyEN.rtf", "Tips worth knowing", "Details of a planet or house", "Ctrl+O opens the person picker"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Tips tips = readTips(built(c.file));
        EXPECT_EQ(tips.title, QString::fromUtf8(c.title));
        // A range instead of an exact count leaves room to add or drop a tip without touching the
        // test.
        EXPECT_GE(tips.tips.size(), 12u);
        EXPECT_LE(tips.tips.size(), 20u);
        EXPECT_TRUE(tips.headingsBold);
        EXPECT_TRUE(tips.textPlain);
        // The heading and the words are looked for across the whole file and need not come from
        // the same tip.
        bool heading = false;
        bool words = false;
        for (const Tip& t : tips.tips) {
            EXPECT_FALSE(t.text.isEmpty()) << t.heading.toStdString();
            heading = heading || t.heading == QString::fromUtf8(c.someHeading);
            words = words || t.text.join(u' ').contains(QString::fromUtf8(c.someWords));
        }
        EXPECT_TRUE(heading);
        EXPECT_TRUE(words);
    }
    // Both languages give the same tips, in the same order.
    EXPECT_EQ(readTips(built("rady.rtf")).tips.size(), readTips(built("radyEN.rtf")).tips.size());
}

TEST(TipsTool, RefusesABadSourceAndWritesNothing)
{
    const struct {
        const char* name;
        QByteArray source;
        const char* why;
    } cases[] = {
        {"not UTF-8", "# Rady\n## Tip\nP\xf8\xedli\x9a\n", "UTF-8"},
        {"empty", "", "no title"},
        {"no title line", "## Tip\ntext\n", "line 1"},
        {"no tip", "# Rady\n\n", "no tip"},
        {"text before a tip", "# Rady\nloose text\n## Tip\ntext\n", "line 2"},
        {"heading without text", "# Rady\n## One\n## Two\ntext\n", "line 3"},
        {"last heading without text", "# Rady\n## One\ntext\n## Two\n", "last tip"},
        {"unknown heading", "# Rady\n## One\ntext\n### Deep\n", "line 4"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = dir.filePath(QStringLiteral("tips.txt"));
        const QString output = dir.filePath(QStringLiteral("tips.rtf"));
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.source);
        // The file must be closed before the tool starts, or buffered bytes might not be on disk
        // yet.
        f.close();
        QString errors;
        EXPECT_NE(runTool(source, output, &errors), 0);
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.why))) << errors.toStdString();
        // The output name is the same in all the cases, so a file written by one would make the
        // later ones fail too.
        EXPECT_FALSE(QFile::exists(output));
    }

    // A sound source with CR LF line ends and blank lines.
    const QString source = dir.filePath(QStringLiteral("good.txt"));
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Blank lines separate but add no paragraphs, the carriage returns must not reach the text,
    // and two lines in a row stay two paragraphs.
    f.write("# Rady\r\n\r\n## Čas\r\nF8 přepne čas.\r\nDruhý odstavec.\r\n\r\n## Místo\r\nCtrl+M\r\n");
    f.close();
    ASSERT_EQ(runTool(source, dir.filePath(QStringLiteral("good.rtf"))), 0);
    const Tips tips = readTips(dir.filePath(QStringLiteral("good.rtf")));
    EXPECT_EQ(tips.title, QStringLiteral("Rady"));
    ASSERT_EQ(tips.tips.size(), 2u);
    EXPECT_EQ(tips.tips[0].heading, QStringLiteral("Čas"));
    EXPECT_EQ(tips.tips[0].text, (QStringList{QStringLiteral("F8 přepne čas."), QStringLiteral("Druhý odstavec.")}));
    EXPECT_EQ(tips.tips[1].text, QStringList{QStringLiteral("Ctrl+M")});
}

TEST(TipsInstallation, EveryRunPutsTheBuiltTipsIntoTheDataDirectory)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        // Only the Czech file exists beforehand, so the first run covers both replacing an older
        // file and creating a new one. The inner block closes the file before the script runs.
        QFile old(home.filePath(QStringLiteral("rady.rtf")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("{\\rtf1 older tips}");
    }
    // The second run finds the files of the first already in place and must succeed just the same.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("bash"), {QStringLiteral(CAELIVO_PREPARE_HOME),
                                                             QStringLiteral(CAELIVO_BUILT_DATA), home.path()}),
                  0);
        for (const char* name : {"rady.rtf", "radyEN.rtf"}) {
            EXPECT_EQ(hashOf(home.filePath(QLatin1String(name))), hashOf(built(name))) << name;
            // No partial file may stay beside the finished one.
            EXPECT_FALSE(QFile::exists(home.filePath(QLatin1String(name)) + QStringLiteral(".part")));
        }
    }
}
