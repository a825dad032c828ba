// app/ProgramMain.cpp - the program's entry.
#include "app/ProgramMain.h"

#include "analyses/windows/CalculatorWindow.h"
#include "analyses/windows/SunWindow.h"
#include "analyses/windows/AspectsOverPeriodWindow.h"
#include "analyses/windows/BioWindow.h"
#include "analyses/windows/ConstellationWindow.h"
#include "analyses/windows/DirectionsWindow.h"
#include "analyses/windows/EphemerisWindow.h"
#include "analyses/windows/LunarEditWindow.h"
#include "analyses/windows/LunarWindow.h"
#include "app/AnimationWindow.h"
#include "interpretations/windows/CeltTreeEditor.h"
#include "interpretations/windows/CeltTreeWindow.h"
#include "interpretations/windows/InfoWindow.h"
#include "interpretations/windows/NumerologyEditorWindow.h"
#include "interpretations/windows/InfoTextWindow.h"
#include "interpretations/windows/NewsWindow.h"
#include "app/MainWindow.h"
#include "app/News.h"
#include "app/SingleInstance.h"
#include "drawing/windows/ObjectChoiceWindow.h"
#include "interpretations/windows/ReportChoiceWindow.h"
#include "interpretations/windows/ReportWindow.h"
#include "drawing/windows/OrbWindow.h"
#include "people/windows/BirthdaysWindow.h"
#include "people/windows/NewStateWindow.h"
#include "people/windows/PersonsWindow.h"
#include "people/windows/TimeChangesWindow.h"
#include "interpretations/windows/RuleEditorWindow.h"
#include "interpretations/windows/SetChooserWindow.h"
#include "interpretations/windows/SetDialog.h"
#include "interpretations/windows/SymbolEditorWindow.h"
#include "core/CoreInit.h"
#include "forms/MessageBox.h"
#include "forms/StartupMessages.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace caelivo {
namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const int saved = errno;
    const char one = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &one, 1);
    errno = saved;
}

// SIGTERM and SIGINT are caught from the program's first moment: a signal
// that comes while the program starts waits in a socket pair until the main
// window is up, so it is never lost and never kills the program. Nothing
// else may run inside a signal handler.
void catchEndSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    // A full pipe drops a signal rather than blocking in the handler; one
    // waiting byte is enough to close the window.
    ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Once the main window is up, a caught signal closes it as the user would.
void closeOnSignals()
{
    if (signalPipe[0] < 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char c;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &c, 1);
        if (Form1) Form1->close();
    });
}

// The platform's own message box for the start-up messages. Without a
// screen anyone sees (offscreen, minimal) the box would wait for ever; the
// text is on the error stream already.
void showStartupMessage(const StartupMessage& m)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen" || platform == u"minimal") return;
    QMessageBox box(m.information ? QMessageBox::Information : QMessageBox::Critical, QStringLiteral("Caelivo"), m.text,
                    QMessageBox::Ok);
    box.exec();
}

// A later start on the same data directory asked for the window.
void bringMainWindowToFront()
{
    if (!Form1) return;  // still starting: it shows itself when ready
    Form1->setWindowState((Form1->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    Form1->show();
    Form1->raise();
    Form1->activateWindow();
}

}  // namespace

const std::vector<WindowEntry>& StartupWindows()
{
    static const std::vector<WindowEntry> windows = {
        {"TForm1", [] { return new TForm1; }},
        {"TFrmLC", [] { return new TFrmLC(Form1); }},
        {"TFrmNewStat", [] { return new TFrmNewStat(Form1); }},
        {"TFrmDotaz", [] { return FrmDotaz = new TFrmDotaz(Form1); }},
        {"TFrmOsoby", [] { return new TFrmOsoby(Form1); }},
        {"TFrmOrbisy", [] { return new TFrmOrbisy(Form1); }},
        {"TFrmVyber", [] { return new TFrmVyber(Form1); }},
        {"TFrmAnimace", [] { return new TFrmAnimace(Form1); }},
        {"TFrmDirekce", [] { return new TFrmDirekce(Form1); }},
        {"TFrmAspektyObdobi", [] { return new TFrmAspektyObdobi(Form1); }},
        {"TFrmKonstelace", [] { return new TFrmKonstelace(Form1); }},
        {"TFrmEfemeridy", [] { return new TFrmEfemeridy(Form1); }},
        {"TFrmAstroVyklad", [] { return new TFrmAstroVyklad(Form1); }},
        {"TFrmSada", [] { return new TFrmSada(Form1); }},
        {"TFrmSymbol", [] { return new TFrmSymbol(Form1); }},
        {"TFrmVyklady", [] { return FrmVyklady = new TFrmVyklady(Form1); }},
        {"TFrmTextyVykladu", [] { return new TFrmTextyVykladu(Form1); }},
        {"TFrmNumVyklad", [] { return new TFrmNumVyklad(Form1); }},
        {"TFrmSlunce", [] { return new TFrmSlunce(Form1); }},
        {"TFrmKalkulacka", [] { return new TFrmKalkulacka(Form1); }},
        {"TFrmNarozky", [] { return new TFrmNarozky(Form1); }},
        {"TFrmNovinky", [] { return NewNewsWindow(Form1); }},
        {"TFrmInfoText", [] { return new TFrmInfoText(Form1); }},
        {"TFrmVyberSady", [] { return new TFrmVyberSady(Form1); }},
        {"TFrmInfo", [] { return new TFrmInfo(Form1); }},
        {"TFrmLunar", [] { return new TFrmLunar(Form1); }},
        {"TFrmLunarEdit", [] { return new TFrmLunarEdit(FrmLunar); }},
        {"TFrmLunarNastav", [] { return new TFrmLunarNastav(FrmLunar); }},
        {"TFrmKelt", [] { return new TFrmKelt(Form1); }},
        {"TFrmKeltMay", [] { return new TFrmKeltMay(Form1); }},
        {"TFrmBio", [] { return new TFrmBio(Form1); }},
    };
    return windows;
}

int ProgramMain(int argc, char* argv[])
{
    catchEndSignals();
    InitCore();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Caelivo"));
    if (!StartupMessageSink) StartupMessageSink = showStartupMessage;

    // One program per data directory, claimed before any data file is touched.
    DataDirectoryLock directory;
    switch (directory.claim(QDir::currentPath(), bringMainWindowToFront)) {
    case DataDirectoryLock::Outcome::HandedOver: return 0;
    case DataDirectoryLock::Outcome::Refused: return 1;
    case DataDirectoryLock::Outcome::Owner: break;
    }

    std::vector<std::unique_ptr<QWidget>> windows;
    for (const WindowEntry& entry : StartupWindows()) {
        windows.emplace_back(entry.create());
        if (windows.size() == 1 && !Form1->FormCreate()) return 1;
    }
    // Maximised also where no window manager does it.
    Form1->setGeometry(Form1->screen()->availableGeometry());
    Form1->showMaximized();
    closeOnSignals();
    // Once the event loop runs, the first showing is done.
    QTimer::singleShot(0, qApp, [] {
        std::fputs("Caelivo ready\n", stdout);
        std::fflush(stdout);
    });
    const int code = app.exec();
    // Owned windows (the message box) go with the main window.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->parent()) it->release();
    FrmDotaz = nullptr;
    return code;
}

}  // namespace caelivo
