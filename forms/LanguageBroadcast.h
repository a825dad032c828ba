// forms/LanguageBroadcast.h - a language switch reaches every window.
//
// The main window switches the phrase columns and renames its own controls,
// then broadcasts; every other window renames itself when its changeEvent
// receives QEvent::LanguageChange, with its own localising routine.
#pragma once

namespace caelivo {

// Sends QEvent::LanguageChange, at once, to every window without a parent;
// Qt hands the event down to each child, the windows owned by them included,
// so every window receives it once.
void BroadcastLanguageChange();

}  // namespace caelivo
