// platform/shell/SaveDialog.cpp - QFileDialog behind the extension rule and a hook.
#include "platform/shell/SaveDialog.h"

#include <QDir>
#include <QFileDialog>

namespace caelivo::shell {
namespace {

// Gets a file name from the installed hook or else from a modal file dialog, and passes either
// answer through the same extension rule. The hook is one object for the whole process and stays
// until it is replaced. An empty string means cancelled and is never given an extension.
SaveDialogHook& hook()
{
    static SaveDialogHook h;
    return h;
}

}  // namespace

QString WithDefaultExtension(const QString& path, const QString& extension)
{
    if (path.isEmpty() || extension.isEmpty())
        return path;
    // The dot is part of the comparison: for "pdf", "a.PDF" is kept, "a.txt" becomes "a.txt.pdf"
    // and "apdf" becomes "apdf.pdf".
    const QString suffix = u'.' + extension;
    if (path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& defaultExtension,
                        const QString& filterText)
{
    SaveRequest request;
    request.title = title;
    // The working directory at the moment of asking: it is the data directory.
    request.directory = QDir::currentPath();
    request.defaultExtension = defaultExtension;
    request.filter = filterText;

    QString chosen;
    if (hook()) {
        chosen = hook()(request);
    } else {
        QFileDialog dialog(parent, title, request.directory);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontUseNativeDialog, false);
        dialog.setDefaultSuffix(defaultExtension);
        // Both cases of the extension match: "*.pdf *.PDF".
        dialog.setNameFilter(filterText + QStringLiteral(" (*.%1 *.%2)")
                                              .arg(defaultExtension.toLower(), defaultExtension.toUpper()));
        // An accepted dialog without a selection counts as cancelled, so constFirst below never
        // meets an empty list.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        chosen = dialog.selectedFiles().constFirst();
    }
    return WithDefaultExtension(chosen, defaultExtension);
}

void SetSaveDialogHook(SaveDialogHook h)
{
    hook() = std::move(h);
}

}  // namespace caelivo::shell
