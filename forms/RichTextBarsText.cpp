// forms/RichTextBarsText.cpp - captions of the rich-text editor's bars.
#include "forms/RichTextBarsText.h"

#include "core/Phrases.h"
#include "platform/richtext/RichTextEditor.h"

#include <QAction>
#include <QWidget>

namespace caelivo {

namespace {

// Gives the editor's bar controls their words by object name: each control the editor lists is
// looked up in a fixed table of names and phrase numbers, and its phrase is fetched anew at every
// call, so a repeated call replaces the earlier texts.
struct BarPhrase {
    const char* objectName;
    int phrase;
};

const BarPhrase kBarPhrases[] = {
    {"RichBold", 2205},      {"RichItalic", 2206},      {"RichUnderline", 2207},
    {"RichFontFamily", 2208}, {"RichFontSize", 2209},   {"RichFontColor", 2210},
    {"RichAlignLeft", 2211}, {"RichAlignCenter", 2212}, {"RichAlignRight", 2213},
    {"RichBullets", 2214},   {"RichCut", 2215},         {"RichCopy", 2216},
    {"RichPaste", 2217},     {"RichUndo", 2218},        {"RichRedo", 2219},
};

}  // namespace

void LocaliseRichTextBars(richtext::RichTextEditor& editor)
{
    for (QObject* control : editor.localisedControls()) {
        for (const BarPhrase& entry : kBarPhrases) {
            // A control whose name is not in the table falls through the whole loop and keeps the
            // texts it has.
            if (control->objectName() != QLatin1String(entry.objectName)) continue;
            const QString text = PhraseText(entry.phrase);
            if (auto* action = qobject_cast<QAction*>(control)) {
                action->setText(text);
                action->setToolTip(text);
            } else if (auto* widget = qobject_cast<QWidget*>(control)) {
                // A plain widget has no text common to all kinds, so the phrase goes to the tip
                // and to the name screen readers use.
                widget->setToolTip(text);
                widget->setAccessibleName(text);
            }
            break;
        }
    }
}

}  // namespace caelivo
