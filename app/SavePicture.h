// app/SavePicture.h - saving the chart picture as a JPG file.
//
// The file is chosen and opened through the hooks below, which tests
// replace so that no dialog opens and nothing is launched.
#pragma once

#include <QString>

#include <functional>

namespace caelivo {

// The file to save the picture in, "" when the user cancels (default: the
// save dialog in the working directory).
inline std::function<QString()> ChooseJpgFile;
// Opens a saved file with the desktop (default: the desktop's handler).
inline std::function<void(const QString&)> OpenFileWithDesktop;

// The chosen name with ".jpg" appended when it has no extension.
QString JpgFileName(const QString& chosen);

}  // namespace caelivo
