// The captions and tips of the rich-text bars come from the phrases and
// follow the interface language.
#include "forms/RichTextBarsText.h"

#include "core/Phrases.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/ui/ColorCombo.h"
#include "tests/core/CoreFixture.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>

using namespace caelivo;
using namespace caelivo::richtext;

class RichTextBars : public caelivo::testing::CoreFixture {};

TEST_F(RichTextBars, CaptionsFollowTheLanguage)
{
    RichTextEditor editor;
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
        LocaliseRichTextBars(editor);
        EXPECT_EQ(editor.action(EditorAction::Bold)->text(), QString::fromUtf8(c.bold));
        EXPECT_EQ(editor.action(EditorAction::Bold)->toolTip(), QString::fromUtf8(c.bold));
        EXPECT_EQ(editor.action(EditorAction::Underline)->text(), QString::fromUtf8(c.underline));
        EXPECT_EQ(editor.fontSizeCombo()->toolTip(), QString::fromUtf8(c.size));
        EXPECT_EQ(editor.action(EditorAction::Redo)->text(), QString::fromUtf8(c.redo));
        // Every control but the open command (captioned by its window) has its text.
        for (QObject* control : editor.localisedControls()) {
            if (control == editor.action(EditorAction::OpenFile)) continue;
            const QString tip = control->property("toolTip").toString();
            EXPECT_FALSE(tip.isEmpty()) << control->objectName().toStdString();
        }
    }
    SelectLanguageColumns(0);
}
