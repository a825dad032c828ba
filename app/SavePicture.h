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
// Opens a saved file with the desktop (default: the desktop's handler);
// false when no program took it.
inline std::function<bool(const QString&)> OpenFileWithDesktop;

// The folder the save dialog starts in: the user's pictures folder, else
// the home folder; never the data directory.
QString PictureFolder();

// The chosen name with ".jpg" appended when it has no extension.
QString JpgFileName(const QString& chosen);

}  // namespace caelivo
