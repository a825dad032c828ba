// forms/OnDemandWindow.h - windows created anew at each command.
//
// Such a window is owned by the main window (so it closes with it), deletes
// itself when closed and lives in a QPointer form variable, which therefore
// is null whenever the window is not shown. Each command makes a new window:
// one still open from the last command is closed first, so the form variable
// never loses a window that is still on the screen.
//
// When making or showing the window fails, the half-made window is freed and
// the reason goes to the message box (phrase 2134 and the error's text); a
// SilentAbort (already reported, or refused on purpose) frees the window and
// ends the command without a word. Either way the form variable is null.
//
//     OpenOnDemand(FrmColor, this, [](QWidget* owner) { return new TFrmColor(owner); });
//     if (ExecOnDemand(FrmVerze3, this, [](QWidget* owner) { return new TFrmVerze3(owner); })) ...
#pragma once

#include "core/Phrases.h"
#include "forms/MessageBox.h"
#include "platform/db/DbError.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <optional>
#include <type_traits>

namespace caelivo {

namespace ondemand_detail {

// The window's own close handling runs (a window may refuse), then the form
// variable is dropped; a refused close keeps the old window on screen.
template <class W>
void closePrevious(QPointer<W>& form)
{
    if (form && form->isVisible()) form->close();
    form.clear();
}

template <class W, class Make>
W* make(QPointer<W>& form, QWidget* owner, Make&& maker)
{
    W* window = maker(owner);
    form = window;
    if (!window->isWindow()) window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

inline void reportFailure(const QString& reason)
{
    QString text = PhraseText(2134);
    if (!reason.isEmpty()) text += QLatin1Char('\n') + reason;
    ShowInformation(text);
}

// Runs `step`; on an error frees what the form variable holds and, except
// for SilentAbort, reports the reason. False when the step failed.
template <class W, class Step>
bool guarded(QPointer<W>& form, Step&& step)
{
    QString reason;
    try {
        step();
        return true;
    } catch (const SilentAbort&) {
        delete form.data();
        form.clear();
        return false;
    } catch (const DbError& e) {
        reason = e.message();
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    }
    delete form.data();
    form.clear();
    reportFailure(reason);
    return false;
}

}  // namespace ondemand_detail

// Makes a new window with `maker(owner)` (which returns a new W with `owner`
// as its parent), keeps it in `form` and shows it modeless. Returns the
// window, or null when making or showing it failed.
template <class W, class Make>
W* OpenOnDemand(QPointer<W>& form, QWidget* owner, Make&& maker)
{
    ondemand_detail::closePrevious(form);
    const bool shown = ondemand_detail::guarded(form, [&] {
        W* window = ondemand_detail::make(form, owner, maker);
        window->show();
        window->raise();
        window->activateWindow();
    });
    return shown ? form.data() : nullptr;
}

// Makes a new window as above and shows it modally until it closes. Returns
// the modal result (a dialog's result code, else 0), or nothing when making
// or showing the window failed.
template <class W, class Make>
std::optional<int> ExecOnDemand(QPointer<W>& form, QWidget* owner, Make&& maker)
{
    ondemand_detail::closePrevious(form);
    int result = 0;
    const bool shown = ondemand_detail::guarded(form, [&] {
        W* window = ondemand_detail::make(form, owner, maker);
        if constexpr (std::is_base_of_v<QDialog, W>) {
            // exec honours WA_DeleteOnClose itself: it deletes the dialog
            // before it returns.
            result = window->exec();
        } else {
            window->setWindowModality(Qt::ApplicationModal);
            QEventLoop loop;
            QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
            window->show();
            loop.exec();
        }
    });
    if (!shown) return std::nullopt;
    return result;
}

}  // namespace caelivo
