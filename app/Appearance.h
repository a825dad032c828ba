// app/Appearance.h - the visual style of the application (setting vzhled).
//
// "0" to "3": our own Qt style sheet style/s<digit>.s from the working
// directory over the Fusion style; "4": Fusion without a sheet. A missing
// sheet leaves the current style as it is; once the main window's first
// showing has finished the user is told so (message 1186). The sheets never set
// the colours of the chart picture, the red shadows or the message text.
#pragma once

#include <QString>

namespace caelivo {

void ApplyAppearance();

// The sheet of style 0 to 3 as a path relative to the working directory.
QString StyleSheetPath(int style);

}  // namespace caelivo
