// forms/HandlerGuard.h - the boundary between Qt and the program's handlers.
//
// Every event handler and timer slot runs through RunHandler, so nothing
// unwinds through Qt: SilentAbort ends the handler without a word, a change
// the posting rules could not save has been reported already, any other
// error is shown in the message box. While a handler runs (including any
// modal loop it opens) HandlerRunning() is true.
#pragma once

#include <functional>

namespace caelivo {

void RunHandler(const std::function<void()>& handler);
bool HandlerRunning();

// Runs after every handler (the main window repaints its chart image).
inline std::function<void()> AfterHandler;

// A slot for Qt's connect that runs `f` through RunHandler, whatever the
// signal's arguments.
template <class F>
auto Guarded(F f)
{
    return [f](auto&&...) { RunHandler(f); };
}

}  // namespace caelivo
