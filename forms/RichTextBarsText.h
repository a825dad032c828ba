// forms/RichTextBarsText.h - the captions and tips of a rich-text editor's
// bars and context menu, in the interface language.
#pragma once

namespace caelivo {
namespace richtext {
class RichTextEditor;
}  // namespace richtext

// Sets the text and tip of every action and bar control of the editor from
// its phrase; called by the window's localising routine, so a language
// switch reaches the bars with the rest of the window. The open-file action
// is captioned by the window that offers it.
void LocaliseRichTextBars(richtext::RichTextEditor& editor);

}  // namespace caelivo
