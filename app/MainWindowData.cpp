// app/MainWindowData.cpp - the main window's creation (data files, backups,
// shared tables) and its closing (panel widths, temporary person, pending
// changes).
#include "app/MainWindow.h"

#include "forms/Clock.h"
#include "app/DataFileGuard.h"
#include "core/ChartModel.h"
#include "core/DroppedChanges.h"
#include "core/FailureCause.h"
#include "core/Phrases.h"
#include "interpretations/windows/InfoWindow.h"
#include "core/Settings.h"
#include "drawing/ChartPicture.h"
#include "drawing/Wheel.h"
#include "forms/MessageBox.h"
#include "forms/StartupMessages.h"
#include "forms/WindowFlags.h"
#include "people/PeopleHost.h"

#include <QDir>
#include <QScopeGuard>

#include <cmath>

namespace caelivo {

bool TForm1::FormCreate()
{
    const QString dir = QDir::currentPath();
    const DataFilesOutcome files = PrepareDataFiles(dir, ClockNow());
    if (!files.goOn) return false;
    QString missingSet;
    try {
        missingSet = OpenSharedTables(*tables_);
    } catch (const DbError& e) {
        CloseSharedTables(*tables_);
        ReportStartup(2107, StartupCause(e.kind(), e.message()));
        return false;
    }
    tablesOpen_ = true;
    installPeopleHost();
    if (!missingSet.isEmpty()) {
        // A set that names a table of another kind: said once, as the
        // default set's name is stored in its place.
        const bool otherTable = tables_->FDConnectionTexty.hasTable(missingSet);
        ReportStartup(otherTable ? 2368 : 2103, {}, true, {missingSet});
    }
    if (Core.RtfDirectoryFailed) ReportStartup(1268, QDir(dir).filePath(QStringLiteral("RTF")), true);
    if (ReadSetting(QStringLiteral("BackDay"), QStringLiteral("0")) == u"1") WriteDailyBackups(dir, ClockNow().date());
    SwitchAccordion(1);
    if (!files.restored.isEmpty()) ReportStartup(1206, files.restored.join(u'\n'), true);

    // The chart background was once a setting of its own.
    db::Dataset& sets = tables_->TableNastav();
    if (sets.locate(QStringLiteral("Klic"), QStringLiteral("BarvaHoroskopu"), {true})) {
        WriteSetting(QStringLiteral("ColorP0_0"), ReadSetting(QStringLiteral("BarvaHoroskopu"), QStringLiteral("White")));
        if (sets.locate(QStringLiteral("Klic"), QStringLiteral("BarvaHoroskopu"), {true})) sets.remove();
        if (sets.locate(QStringLiteral("Klic"), QStringLiteral("BarvaPlanet"), {true})) sets.remove();
    }
    if (!caelivo::Image1().bitmapPixelSize().isEmpty()) ClearChartImage();
    return true;
}

bool TForm1::FormClose()
{
    if (!tablesOpen_) return true;
    // An open detail window posts its note before the last changes are written.
    if (FrmInfo && FrmInfo->isVisible()) FrmInfo->close();
    setSavingQuietly(true);
    const auto loud = qScopeGuard([this] { setSavingQuietly(false); });
    const struct {
        QWidget* panel;
        const char* key;
    } widths[] = {{PanelLevy, "PanelLevy"}, {PanelPravy, "PanelPravy"}};
    for (const auto& w : widths) {
        if (w.panel->width() <= 9) continue;
        try {
            WriteSetting(QString::fromLatin1(w.key), QString::number(std::nearbyint(w.panel->width())));
        } catch (const DbError&) {
            // Kept pending in Sets; written, or named, below.
        }
    }

    db::Dataset& persons = tables_->TableOsoby();
    if (TemporaryPersonId > 0) {
        persons.setFiltered(false);
        try {
            if (persons.locate(QStringLiteral("ID"), qint64(TemporaryPersonId))) persons.remove();
        } catch (const SilentAbort&) {
            // The only person left is kept.
        } catch (const DbError&) {
        }
    }

    // Every pending change reaches its file; what cannot is named, and the
    // user decides whether to close anyway.
    QStringList failures;
    for (db::Dataset* table : TablesAppliedAtClose(*tables_)) {
        if (!table->isOpen() || !table->hasPendingUpdates()) continue;
        try {
            for (const db::DroppedChange& d : table->applyUpdates()) ShowInformation(DroppedChangeText(d));
        } catch (const DbError& e) {
            failures << CauseText(e.kind(), e.message(), PhraseText);
        }
    }
    if (!failures.isEmpty() && AskQuestion(PhraseText(2105) + u'\n' + failures.join(u'\n')) != kAnswerYes) return false;
    // What this session wrote reaches BackUp now, so a file damaged before
    // the next start comes back with it.
    RefreshBackups(QDir::currentPath());
    return true;
}

}  // namespace caelivo
