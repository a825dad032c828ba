// tools/manual/manual_screens.cpp - the screenshots of the user manual.
//
// Starts the real main window offscreen over a copy of the built data files,
// at a fixed size and a fixed clock, once in Czech and once in English, and
// saves what the manual shows as PNG files: docs/manual/images/<cs|en>/*.png.
// The files are committed; rerun after a change of the windows they show:
//
//   cmake --build build-debug --target manual_screens
//   build-debug/tools/manual/manual_screens build-debug/data docs/manual/images
//
// The window draws with the fonts of this machine (Liberation Sans, DejaVu
// Sans, installed by scripts/install-deps.sh).
#include "app/AnimationWindow.h"
#include "app/ChartImage.h"
#include "app/Hover.h"
#include "app/MainWindow.h"
#include "core/CoreInit.h"
#include "forms/Clock.h"
#include "forms/MessageBox.h"
#include "platform/db/Connection.h"
#include "platform/net/ServiceConfig.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>

#include <cstdio>
#include <memory>
#include <optional>

using namespace caelivo;

namespace {

const QSize kWindowSize(1280, 800);
// Every shot shows this moment: the here-and-now chart does not change
// from one run to the next.
const QDateTime kNow(QDate(2026, 6, 21), QTime(12, 0));
constexpr qint64 kSamplePerson = 1;  // the person shipped in personal.dbm
constexpr int kSunCode = 1;          // the Sun's hover code in the inner chart

struct Language {
    int number;  // setting jazyk
    const char* folder;
    QLocale locale;
    const char* personSearch;
    const char* placeSearch;
};

bool fail(const QString& text)
{
    std::fprintf(stderr, "manual_screens: %s\n", qPrintable(text));
    return false;
}

// Lets the window finish its layouts and animations (the accordion, the
// fading clear button of a search field) as a user sees it a moment later:
// rounds of events until one round finds no animation running.
void settle(TForm1& w)
{
    for (bool running = true; running;) {
        running = false;
        for (auto* a : w.findChildren<QVariantAnimation*>())
            if (a->state() != QAbstractAnimation::Stopped) {
                a->setCurrentTime(a->duration());
                running = true;
            }
        // Qt fades a search field's clear button with an animation of its
        // own, out of reach: wait until it is done.
        for (auto* button : w.findChildren<QToolButton*>()) {
            const QVariant opacity = button->property("opacity");
            if (opacity.isValid() && opacity.toReal() > 0 && opacity.toReal() < 1) running = true;
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A point of the picture where the mouse finds the item `code`, searched on
// a grid of the picture.
std::optional<QPointF> pointOf(TForm1& w, int code)
{
    const QSize size = w.Image1->size();
    for (int y = 0; y < size.height(); y += 2)
        for (int x = 0; x < size.width(); x += 2)
            if (HoverCodeAt(QPointF(x, y)) == code) return QPointF(x, y);
    return std::nullopt;
}

bool save(const QPixmap& picture, const QString& path)
{
    if (!picture.save(path, "PNG")) return fail(QStringLiteral("cannot write %1").arg(path));
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The part of the window around `popup`, with a margin of the window around
// it so the reader sees where it opens.
QPixmap around(TForm1& w, QWidget* popup, int margin)
{
    const QRect r(popup->mapTo(&w, QPoint(0, 0)), popup->size());
    return w.grab(r.adjusted(-margin, -margin, margin, margin).intersected(w.rect()));
}

// The window from its top left corner to beyond `popup`: the left panel
// with the pop-up it opened.
QPixmap fromCorner(TForm1& w, QWidget* popup, int margin)
{
    const QPoint end = popup->mapTo(&w, QPoint(popup->width(), popup->height()));
    return w.grab(QRect(QPoint(0, 0), end + QPoint(margin, margin)).intersected(w.rect()));
}

bool shoot(const QString& dataFiles, const Language& language, const QString& outDir)
{
    QTemporaryDir home;
    if (!home.isValid()) return fail(QStringLiteral("no temporary folder"));
    for (const QString& f : QDir(dataFiles).entryList({QStringLiteral("*.dbm")}, QDir::Files))
        if (!QFile::copy(QDir(dataFiles).filePath(f), home.filePath(f))) return fail(QStringLiteral("cannot copy %1").arg(f));
    {
        db::Connection c;
        c.open(home.filePath(QStringLiteral("personal.dbm")), db::OpenMode::ReadWrite);
        c.exec(QStringLiteral("insert or replace into Sets (Klic, Value) values ('jazyk', ?)"), {QString::number(language.number)});
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(home.path());
    QLocale::setDefault(language.locale);

    const QString dir = QDir(outDir).filePath(QString::fromLatin1(language.folder));
    QDir().mkpath(dir);
    auto path = [&](const char* name) { return QDir(dir).filePath(QString::fromLatin1(name)); };

    bool ok = true;
    {
        auto w = std::make_unique<TForm1>();
        if (!w->FormCreate()) return fail(QStringLiteral("the data files do not open"));
        FrmDotaz = new TFrmDotaz(w.get());
        new TFrmAnimace(w.get());
        w->resize(kWindowSize);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) return fail(QStringLiteral("the window is not shown"));
        settle(*w);
        ok = ok && save(w->grab(), path("start.png"));

        // The person picker with a typed part of a name, then that person's chart.
        w->CornerButton8Click();
        settle(*w);
        w->SearchOsoba->setText(QString::fromUtf8(language.personSearch));
        w->SearchOsobaChange();
        settle(*w);
        ok = ok && save(around(*w, w->PanelOsoby, 24), path("person-picker.png"));
        if (!w->tables().TableOsoby().locate(QStringLiteral("ID"), kSamplePerson))
            return fail(QStringLiteral("the sample person is missing"));
        w->Button1Click();
        w->PanelOsoby->hide();  // as Enter in the list does
        settle(*w);

        // The place picker of the person frame.
        w->FramePlaceButtonClick(w->currentFrame());
        settle(*w);
        w->SearchMistaPopup->setText(QString::fromUtf8(language.placeSearch));
        w->SearchMistaPopupChange();
        settle(*w);
        ok = ok && save(around(*w, w->PanelMista, 24), path("place-picker.png"));
        w->ButtonMistaCloseClick();

        // The mouse over the Sun: its data in the status bar, its aspects alone.
        const std::optional<QPointF> sun = pointOf(*w, kSunCode);
        if (!sun) return fail(QStringLiteral("the Sun is not in the picture"));
        w->Image1MouseMove(*sun);
        settle(*w);
        ok = ok && save(w->grab(), path("hover.png"));
        w->Image1MouseMove(QPointF(0, 0));

        // The animation window beside the chart.
        w->CornerButton24Click();
        settle(*w);
        ok = ok && save(FrmAnimace->grab(), path("animation.png"));
        FrmAnimace->close();

        // The transit section over the sample person's chart.
        w->Label5Click();
        settle(*w);
        ok = ok && save(w->grab(), path("transits.png"));

        // The settings section, from the natal chart, with the program
        // settings open.
        w->Label3Click();
        settle(*w);
        w->Label6Click();
        settle(*w);
        w->CornerButton1Click();
        settle(*w);
        ok = ok && save(fromCorner(*w, w->PanelProgram, 16), path("settings.png"));
        w->HideAllPopups();
        w->CornerButton20Click();
        settle(*w);
        ok = ok && save(around(*w, w->PanelAstrologie, 16), path("astrology-settings.png"));
        w->HideAllPopups();
        w->CornerButton22Click();
        settle(*w);
        ok = ok && save(around(*w, w->PanelKresli, 16), path("drawing-settings.png"));
        w->HideAllPopups();
        FrmDotaz = nullptr;
        FrmAnimace = nullptr;
    }
    QDir::setCurrent(previous);
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: manual_screens <built data folder> <images folder>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    InitCore();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Caelivo"));
    // A text cursor that does not blink: a rerun gives the same pictures.
    QApplication::setCursorFlashTime(0);
    const QString dataFiles = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString outDir = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();

    ClockNow = [] { return kNow; };
    // Nothing leaves the machine: the news host is a closed local port.
    net::ServiceConfig offline;
    offline.newsScheme = QStringLiteral("http");
    offline.newsHost = offline.pictureHost = QStringLiteral("127.0.0.1");
    offline.newsPort = offline.probePort = 9;
    net::SetServices(offline);

    const Language languages[] = {
        {0, "cs", QLocale(QLocale::Czech, QLocale::CzechRepublic), "Nov", "Brno"},
        {2, "en", QLocale(QLocale::English, QLocale::UnitedKingdom), "Nov", "Brno"},
    };
    for (const Language& l : languages)
        if (!shoot(dataFiles, l, outDir)) return 1;
    return 0;
}
