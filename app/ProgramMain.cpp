// app/ProgramMain.cpp - the program's entry.
#include "app/ProgramMain.h"

#include "app/AnimationWindow.h"
#include "app/InfoWindow.h"
#include "app/MainWindow.h"
#include "drawing/windows/ObjectChoiceWindow.h"
#include "drawing/windows/OrbWindow.h"
#include "core/CoreInit.h"
#include "forms/MessageBox.h"
#include "forms/StartupMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace caelivo {
namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char one = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &one, 1);
}

// SIGTERM and SIGINT reach the event loop through a socket pair, where they
// close the main window; nothing else may run inside a signal handler.
void closeOnSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char c;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &c, 1);
        if (Form1) Form1->close();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The platform's own message box for the start-up messages.
void showStartupMessage(const StartupMessage& m)
{
    QMessageBox box(m.information ? QMessageBox::Information : QMessageBox::Critical, QStringLiteral("Caelivo"), m.text,
                    QMessageBox::Ok);
    box.exec();
}

}  // namespace

const std::vector<WindowEntry>& StartupWindows()
{
    static const std::vector<WindowEntry> windows = {
        {"TForm1", [] { return new TForm1; }},
        {"TFrmDotaz", [] { return FrmDotaz = new TFrmDotaz(Form1); }},
        {"TFrmOrbisy", [] { return new TFrmOrbisy(Form1); }},
        {"TFrmVyber", [] { return new TFrmVyber(Form1); }},
        {"TFrmAnimace", [] { return new TFrmAnimace(Form1); }},
        {"TFrmInfo", [] { return new TFrmInfo(Form1); }},
    };
    return windows;
}

int ProgramMain(int argc, char* argv[])
{
    InitCore();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Caelivo"));
    if (!StartupMessageSink) StartupMessageSink = showStartupMessage;

    std::vector<std::unique_ptr<QWidget>> windows;
    for (const WindowEntry& entry : StartupWindows()) {
        windows.emplace_back(entry.create());
        if (windows.size() == 1 && !Form1->FormCreate()) return 1;
    }
    closeOnSignals();
    // Maximised also where no window manager does it.
    Form1->setGeometry(Form1->screen()->availableGeometry());
    Form1->showMaximized();
    const int code = app.exec();
    // Owned windows (the message box) go with the main window.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->parent()) it->release();
    FrmDotaz = nullptr;
    return code;
}

}  // namespace caelivo
