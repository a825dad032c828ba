// app/ProgramMain.h - the program's entry: the core's start, the windows
// that live for the whole run (the main window first), the event loop.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace caelivo {

// The windows created at start, in order: name of the class and how to make
// it. The main window is first; its creation checks and opens the data files
// before any other window exists. Windows of later parts of the program join
// the list at their place in the order.
struct WindowEntry {
    const char* className;
    std::function<QWidget*()> create;
};
const std::vector<WindowEntry>& StartupWindows();

// Runs the program in the working directory: returns the exit code (1 when
// the data files do not let it start). A second start on a directory where
// the program already runs brings that window to the front and returns 0, or
// says why it cannot and returns 1 (DataDirectoryLock). SIGTERM and SIGINT close the main
// window as the user would, also when they come while the program starts.
// The line "Caelivo ready" goes to standard output once the main window is
// up, for whoever started the program and waits to talk to it.
int ProgramMain(int argc, char* argv[]);

}  // namespace caelivo
