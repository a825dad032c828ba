// platform/shell/SaveDialog.h - the dialog that asks where to save a file.
//
// The dialog opens in the process's working directory every time, asks
// before overwriting, and offers one filter of one extension. Whatever the
// user types, the result ends in that extension: a name that already ends in
// it in either letter case is kept, any other gets "." + the extension added.
// Tests install a hook that answers in place of the dialog.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace caelivo::shell {

struct SaveRequest {
    QString title;
    QString directory;         // where the dialog opens
    QString defaultExtension;  // without the dot: "pdf", "xls"
    QString filter;            // the filter's name: "PDF", "Excel"
};

// The chosen path with the extension made sure; empty when cancelled.
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& defaultExtension,
                        const QString& filterText);

// `path` ending in ".<extension>" (either case) as it is, else with it added.
// An empty path stays empty.
QString WithDefaultExtension(const QString& path, const QString& extension);

// Answers in place of the dialog: the path it returns (empty: cancelled) goes
// through the same extension rule. An empty hook gives the dialog back.
using SaveDialogHook = std::function<QString(const SaveRequest&)>;
void SetSaveDialogHook(SaveDialogHook hook);

}  // namespace caelivo::shell
