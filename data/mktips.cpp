// data/mktips.cpp - turns a quick-tips source into the RTF file the
// information window shows (rady.rtf, radyEN.rtf).
//
//   mktips <source.txt> <output.rtf>
//
// The source is UTF-8 text. Its first line "# <title>" names the tips; each
// tip is a line "## <heading>" followed by one or more lines of text, each a
// paragraph; blank lines are ignored. The document is written by the
// program's own RTF writer: the title 14 points bold, headings 11 bold,
// text 11, in Liberation Sans. A source that is not valid UTF-8, has no
// title, no tip or a heading without text fails with a message naming the
// line, and no output file is written.
#include "platform/richtext/RtfWriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {

constexpr double kTitlePoints = 14;
constexpr double kTextPoints = 11;

int fail(const QString& source, const QString& text)
{
    std::fprintf(stderr, "mktips: %s: %s\n", qPrintable(source), qPrintable(text));
    return 1;
}

QTextCharFormat format(double points, bool bold)
{
    QTextCharFormat f;
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mktips <source.txt> <output.rtf>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return fail(source, in.errorString());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(in.readAll());
    if (utf8.hasError()) return fail(source, QStringLiteral("not valid UTF-8"));

    QTextDocument document;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(kTextPoints);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    bool titled = false;
    int tips = 0;
    bool headingOpen = false;  // a heading still waiting for its text
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const QString where = QStringLiteral("line %1").arg(i + 1);
        if (line.isEmpty()) continue;
        if (!titled) {
            if (!line.startsWith(QLatin1String("# ")) || line.mid(2).trimmed().isEmpty())
                return fail(source, where + QStringLiteral(": the first line must be \"# <title>\""));
            cursor.insertText(line.mid(2).trimmed(), format(kTitlePoints, true));
            titled = true;
            continue;
        }
        if (line.startsWith(QLatin1String("## "))) {
            if (headingOpen) return fail(source, where + QStringLiteral(": the tip above has no text"));
            // An empty paragraph sets each tip apart.
            cursor.insertBlock(QTextBlockFormat(), format(kTextPoints, false));
            cursor.insertBlock(QTextBlockFormat(), format(kTextPoints, true));
            cursor.insertText(line.mid(3).trimmed(), format(kTextPoints, true));
            headingOpen = true;
            ++tips;
            continue;
        }
        if (line.startsWith(QLatin1Char('#'))) return fail(source, where + QStringLiteral(": unknown heading"));
        if (tips == 0) return fail(source, where + QStringLiteral(": text before the first tip"));
        cursor.insertBlock(QTextBlockFormat(), format(kTextPoints, false));
        cursor.insertText(line, format(kTextPoints, false));
        headingOpen = false;
    }
    if (!titled) return fail(source, QStringLiteral("no title"));
    if (tips == 0) return fail(source, QStringLiteral("no tip"));
    if (headingOpen) return fail(source, QStringLiteral("the last tip has no text"));
    const caelivo::richtext::SaveResult saved = caelivo::richtext::SaveRtf(document, output);
    if (!saved.ok) return fail(output, saved.reason);
    return 0;
}
