// The captions and tips of the rich-text bars come from the phrases and
// follow the interface language.
#include "forms/RichTextBarsText.h"

#include "core/Phrases.h"
#include "platform/richtext/Pictures.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/richtext/StyledRuns.h"
#include "platform/richtext/TextExport.h"
#include "platform/ui/ColorCombo.h"
#include "tests/core/CoreFixture.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontComboBox>
#include <QToolBar>
#include <QVBoxLayout>

using namespace caelivo;
using namespace caelivo::richtext;

// Checks that the captions of one editor change with the interface language and, on request,
// renders an editor and a report to files for viewing. Both tests select a language column first
// and then apply LocaliseRichTextBars to the editor, since the captions are read right after that
// call. They end by selecting column 0 again, so that later tests start from the same language.
class RichTextBars : public caelivo::testing::CoreFixture {};

TEST_F(RichTextBars, CaptionsFollowTheLanguage)
{
    RichTextEditor editor;
    // Both bars exist before the first localisation, so the loop below covers their controls as
    // well as the actions.
    editor.formatBar();
    editor.editBar();
    const struct {
        int language;
        const char* bold;
        const char* underline;
        const char* size;
        const char* redo;
    } cases[] = {
        {0, "Tučné", "Podtržené", "Velikost písma", "Znovu"},
        {1, "Tučné", "Podčiarknuté", "Veľkosť písma", "Znova"},
        {2, "Bold", "Underline", "Font size", "Redo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        SelectLanguageColumns(c.language);
        // The same editor is captioned again in each round, so the later rounds also show that old
        // texts are replaced: "Podtržené" becomes "Podčiarknuté", then "Underline".
        LocaliseRichTextBars(editor);
        EXPECT_EQ(editor.action(EditorAction::Bold)->text(), QString::fromUtf8(c.bold));
        EXPECT_EQ(editor.action(EditorAction::Bold)->toolTip(), QString::fromUtf8(c.bold));
        EXPECT_EQ(editor.action(EditorAction::Underline)->text(), QString::fromUtf8(c.underline));
        EXPECT_EQ(editor.fontSizeCombo()->toolTip(), QString::fromUtf8(c.size));
        EXPECT_EQ(editor.action(EditorAction::Redo)->text(), QString::fromUtf8(c.redo));
        // Every control but the open command (captioned by its window) has its text.
        for (QObject* control : editor.localisedControls()) {
            if (control == editor.action(EditorAction::OpenFile)) continue;
            // The list mixes actions and widgets, so the tip is read as a property by name. An
            // object without that property would give an empty string and fail the check.
            const QString tip = control->property("toolTip").toString();
            EXPECT_FALSE(tip.isEmpty()) << control->objectName().toStdString();
        }
    }
    SelectLanguageColumns(0);
}

// With CAELIVO_SHOTS_DIR set: pictures of an editor with its bars and a
// formatted note in Czech and English, and a report as PDF, for looking at.
TEST_F(RichTextBars, Screenshots)
{
    const QString shots = qEnvironmentVariable("CAELIVO_SHOTS_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "CAELIVO_SHOTS_DIR not set";
    // The window is on the stack and owns the layout, bars and editor, which go with it at the end
    // of the test.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* editor = new RichTextEditor(&window);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(14);
    editor->setDefaultFont(font);
    layout->addWidget(editor->formatBar(&window));
    layout->addWidget(editor->editBar(&window));
    layout->addWidget(editor);
    editor->loadRtf(
        "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Liberation Sans;}{\\f1\\fcharset238 Liberation Serif;}}"
        "{\\colortbl;\\red30\\green144\\blue255;\\red178\\green34\\blue34;}"
        "\\pard\\qc\\b\\fs32 Pozn\\'e1mka k osob\\'ec\\par\\pard\\b0\\fs28 P\\'f8\\'edli\\'9a \\i \\'9elu\\'9dou\\'e8k\\'fd\\i0  "
        "\\ul k\\'f9\\'f2\\ulnone  \\cf1 \\'fap\\'ecl\\cf0  \\f1 \\'ef\\'e1belsk\\'e9 \\f0 \\cf2\\fs21 \\'f3dy\\cf0\\fs28\\par"
        "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt}narozen v Praze\\par{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt}\\'9ee\\'f2at\\'fd\\par"
        "\\pard\\qr Slovensky: \\u271?\\u318?\\u314?\\u341?\\u244?\\par}");
    window.resize(760, 360);
    window.show();
    for (const auto& [language, name] : {std::pair{0, "cs"}, std::pair{2, "en"}}) {
        SelectLanguageColumns(language);
        LocaliseRichTextBars(*editor);
        // New captions can change the sizes of the bars, and layout requests are posted events. No
        // event loop runs here, so they are delivered by hand before the picture is taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ASSERT_TRUE(window.grab().save(shots + QStringLiteral("/richtext-editor-%1.png").arg(QLatin1String(name))));
    }
    SelectLanguageColumns(0);

    // A report with the editor's picture, as PDF.
    QTextDocument report;
    report.setDefaultFont(font);
    StyledRunWriter out(report);
    out.line(RunStyle::Title, QStringLiteral("Výklad horoskopu"));
    out.lineBreak();
    out.line(RunStyle::DataLine, QStringLiteral("Jméno: Jan Novák"));
    out.line(RunStyle::DataLine, QStringLiteral("Datum narození: 1. 1. 2000, 12:00, pásmo +1:00 h"));
    // Half of the window's 760 by 360, so the picture keeps its proportions.
    InsertPicture(out.cursor(), window.grab().toImage(), QSizeF(380, 180));
    out.lineBreak();
    out.rule();
    out.line(RunStyle::SectionHeading, QStringLiteral("Výklad:"));
    out.line(RunStyle::ItemHeading, QStringLiteral("Slunce ve Lvu"));
    // The line end and the "<a & b>" show whether the text is taken literally; read as markup, the
    // bracketed part would vanish.
    out.multiLineText(QStringLiteral("Štědrý, hrdý a tvořivý.\nRád vede druhé <a & b>."));
    out.lineBreak(2);
    out.line(RunStyle::Note, QStringLiteral("(poznámka)"));
    ASSERT_TRUE(SavePdf(report, shots + QStringLiteral("/richtext-report.pdf")).ok);
}
