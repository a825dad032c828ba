// app/MainWindowShow.cpp - the first showing of the main window: settings,
// name tables and the here-and-now chart.
#include "app/MainWindow.h"

#include "app/Appearance.h"
#include "forms/Clock.h"
#include "drawing/ComputeDriver.h"
#include "app/FramePravy.h"
#include "app/News.h"
#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/Objects.h"
#include "core/Settings.h"
#include "core/Stars.h"
#include "forms/WindowFlags.h"
#include "platform/net/HostProbe.h"
#include "platform/net/ServiceConfig.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <set>

namespace caelivo {
namespace {

constexpr int kDefaultPanelWidth = 220;

// A stored panel width, or the default when it is no whole number of pixels.
int panelWidth(const char* key)
{
    const int w = ReadSettingInt(QString::fromLatin1(key), kDefaultPanelWidth);
    return w >= 0 && w <= 10000 ? w : kDefaultPanelWidth;
}

// ObjectList from settings Objekt1..Objekt30 (defaults: objects 1 to 20,
// then empty entries). A value that is no object number gives the entry's
// default; repeats are dropped; the objects stand first, in ascending
// order, as the computations expect.
void loadObjectList()
{
    std::set<int> chosen;
    for (int i = 1; i <= 30; ++i) {
        const int fallback = i <= kLastPoint ? i : 0;
        const int n = ReadSettingInt(QStringLiteral("Objekt%1").arg(i), fallback);
        const int object = IsValidObjectNumber(n) || n == 0 ? n : fallback;
        if (object != 0) chosen.insert(object);
    }
    int i = 1;
    for (const int n : chosen) ObjectList[i++].Cislo = n;
    for (; i <= 30; ++i) ObjectList[i] = Objekt{};
}

}  // namespace

void TForm1::FormShow()
{
    LanguageComboLive = false;
    QList<int> sizes = Splitter3->sizes();
    const int left = panelWidth("PanelLevy");
    Splitter3->setSizes({left, std::max(0, sizes[0] + sizes[1] - left)});
    sizes = Splitter2->sizes();
    const int right = panelWidth("PanelPravy");
    Splitter2->setSizes({std::max(0, sizes[0] + sizes[1] - right), right});

    CheckJPGBW->setChecked(ReadSettingFlag(QStringLiteral("JPGBW"), false));
    CheckJPGOpen->setVisible(true);
    CheckJPGOpen->setChecked(ReadSettingFlag(QStringLiteral("JPGOpen"), true));
    PanelUlozeno->hide();
    PanelKresli->hide();

    LoadOrbTable();
    const int language = ReadSettingInt(QStringLiteral("jazyk"), 0);
    UiLanguage = byte(language >= 0 && language <= 255 ? language : 0);
    AppliedLanguage = UiLanguage;
    ApplyLanguage();

    ThisYear = word(ClockNow().date().year());
    PersonsFormOpen = 0;
    MainFormReady = 1;
    PlaceScrollActive = true;

    LoadAspectVisibility();
    LoadObjectVisibility();
    LoadSignRulers();
    InitStarPositions();

    TemporaryPersonId = 0;
    SaveToastEnabled = true;

    LoadAsteroids(tables_->TableAsteroid);
    // The asteroids' many epochs are read at the first asteroid computed and
    // kept by the core; a file without them keeps each asteroid on its
    // single set of elements.
    LoadAsteroidEpochsOnFirstUse(tables_->FDConnectionProgram);
    loadObjectList();
    CountObjectsByCategory();
    FillObjectNames();
    FillObjectCheckList();

    ChartMode = 0;
    SetHereAndNow(true);
    TimerTadyTed->start();

    PersonsFormInitialised = false;
    for (int s = 0; s <= 4; ++s) Persons[s].ID = -1;
    DecimalDegrees = ReadSettingFlag(QStringLiteral("StupneDecimal"), false);
    FramePravy1->CheckKresliAspekty->setChecked(ReadSettingFlag(QStringLiteral("KreslitAspekty%1").arg(ChartMode), true));
    FramePravy1->CheckBox1->setChecked(ReadSettingFlag(QStringLiteral("AspektDum%1").arg(ChartMode), true));
    // A transit has neither an unknown birth time nor a sex.
    FramePravy3->CheckCasNeznamyNativita->hide();
    FramePravy3->GridPanelLayout2->hide();
    ButtRady->setVisible(QFileInfo::exists(QDir::current().filePath(QStringLiteral("rady.rtf"))));

    ApplyAppearance();
    // The program settings pop-up opened and hidden once, so that its
    // controls hold the stored values.
    CornerButton1Click();
    HideAllPopups();
    // The news button only once there is a news window to show it; the
    // news check only when the maker's web site answers at all.
    ButtNovinky->setVisible(bool(ShowNewsWindow));
    // Map tiles and address search where the user's settings point them;
    // tiles cached on disk in the user's cache folder.
    net::ServiceConfig services = net::WithSettingOverrides(net::Services(), [](const QString& key) { return ReadSetting(key, QString()); });
    if (services.tileCacheDirectory.isEmpty())
        services.tileCacheDirectory = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/tiles");
    net::SetServices(services);
    if (net::HostReachable(net::Services().newsHost)) CheckNews();

    LocaliseMainForm();
    LanguageComboLive = true;
    FirstShowingDone = true;
}

}  // namespace caelivo
