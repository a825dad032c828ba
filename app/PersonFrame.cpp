// app/PersonFrame.cpp - the person frame's drawing switches and house
// system (TFramePravy handlers, run by the main window with the frame).
//
// Each acts on the current slot, and only when the user changed the control
// of the current frame: the handlers are bound to the signals of user input
// (clicked, activated), which what ShowChartInPanel or the language switch
// writes into the controls never emits.
#include "drawing/ComputeDriver.h"
#include "app/FramePravy.h"
#include "app/MainWindow.h"
#include "forms/MessageBox.h"
#include "forms/Clock.h"
#include "core/DateCodec.h"
#include "core/Houses.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/RedrawChart.h"
#include "platform/ui/CheckGroup.h"
#include "people/SlotRecords.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace caelivo {
namespace {

constexpr int kObjectColumnWidth = 100;
constexpr int kAspectPanelWidth = 300;
constexpr int kFixedObjects = 7;  // the first entries of the list are always drawn

QString modeKey(const char* key)
{
    return QString::fromLatin1(key) + QString::number(ChartMode);
}

// The polar system: setting PreferDumKruh, one of the systems 5 to 16 that
// work beyond the polar circle (default 5).
int polarSystem()
{
    const int v = ReadSettingInt(QStringLiteral("PreferDumKruh"), 5);
    return v >= 5 && v <= 16 ? v : 5;
}

}  // namespace

void TForm1::DateNativitaChange(TFramePravy* frame)
{
    ui::DateEdit* date = frame->DateNativita;
    ui::TimeEdit* time = frame->TimeNativita;
    // A typed value counts also when leaving the field finished it: the
    // focus has moved on by then.
    const bool typed = date->hasFocus() || time->hasFocus() || date->committing() || time->committing();
    if (frame == currentFrame() && ChartMode == 0 && typed) TimerTadyTed->stop();
    // Dates written by code are held to the supported years (the field
    // itself refuses typed dates outside them).
    const QDate d = date->date();
    if (d.isValid() && d.year() > MaxYear) {
        date->setDate(QDate(MaxYear, 12, 31));
        return;  // setDate has run this handler again with the clamped date
    }
    if (d.isValid() && d.year() < MinYear) {
        date->setDate(QDate(MinYear, 1, 1));
        return;
    }
    if (!typed || frame != currentFrame() || !d.isValid()) return;
    HideAllPopups();
    Clovek& slot = Persons[ChartMode];
    const QTime t = time->time();
    slot.Datum = EncodeDateTime(CalendarMoment{d.year(), d.month(), d.day(), 0, 0, 0, 0});
    slot.Cas = t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0;
    SetSlotMoment(slot);
    ShowChartInPanel();
}

void TForm1::CheckCasNeznamyNativitaChange(TFramePravy* frame)
{
    if (frame != currentFrame()) return;
    HideAllPopups();
    Clovek& slot = Persons[ChartMode];
    const bool unknown = frame->CheckCasNeznamyNativita->isChecked();
    slot.CasNeznamy = unknown;
    {
        const QSignalBlocker quiet(frame->TimeNativita);
        if (unknown) {
            frame->TimeNativita->setTime(QTime(12, 0));
        } else {
            // A stored person gets the stored time back (before 1899-12-30
            // the date-time number is negative: the codec reads it).
            db::Dataset& persons = tables_->TableOsoby();
            if (slot.ID >= 0 && persons.locate(QStringLiteral("ID"), qint64(slot.ID))) {
                bool ok = false;
                const double stored = persons.value(QStringLiteral("Datum")).toDouble(&ok);
                const QTime t = ok ? TimeOfDateTime(stored) : QTime();
                if (t.isValid()) frame->TimeNativita->setTime(t);
            }
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(frame->TimeNativita), static_cast<QWidget*>(frame->ComboDomyNativita),
                       static_cast<QWidget*>(frame->CheckDomyNativita)})
        w->setEnabled(!unknown);
    slot.Cas = frame->TimeNativita->time().msecsSinceStartOfDay() / 86400000.0;
    SetSlotMoment(slot);
    ShowChartInPanel();
}

void TForm1::ComboSexChange(TFramePravy* frame)
{
    if (frame != currentFrame()) return;
    const int sex = frame->ComboSex->currentIndex();
    if (sex >= 0 && sex <= 2) Persons[ChartMode].Sex = byte(sex);
}

void TForm1::LabelJmenoNativitaEditStop(TFramePravy* frame)
{
    QLineEdit* name = frame->LabelJmenoNativita;
    if (name->isReadOnly() || frame != currentFrame()) return;
    const bool renamed = Persons[ChartMode].Jmeno != name->text();
    Persons[ChartMode].Jmeno = name->text();
    name->setReadOnly(true);
    name->setGraphicsEffect(nullptr);
    // The picture's header names the chart at once.
    if (renamed) RedrawChart();
}

void TForm1::CornerButton11Click(TFramePravy* frame)
{
    if (frame != currentFrame()) return;
    HideAllPopups();
    int n = 0;
    for (const Objekt& entry : ObjectList) n += entry.Cislo > 0;
    const int columns = std::max(1, (n + 9) / 10);
    CheckObjekty->setColumns(columns);
    // Wider columns where the names need them, so none is cut.
    PanelObjekty->setFixedWidth(std::max(kObjectColumnWidth * columns, PanelObjekty->sizeHint().width()));
    PositionObjectPanel();
    PanelObjekty->show();
    PanelObjekty->raise();
    // Only items that exist: a stored list may be shorter than the list of
    // objects that cannot be switched off.
    const QSignalBlocker quiet(CheckObjekty);
    const int items = std::min(n, CheckObjekty->count());
    for (int i = 0; i < items; ++i) {
        CheckObjekty->setChecked(i, ObjectVisible[ChartMode][i + 1] == 1);
        CheckObjekty->setItemEnabled(i, i >= kFixedObjects && ObjectComputable[ChartMode][i + 1] != 0);
    }
}

void TForm1::CornerButton12Click(TFramePravy* frame)
{
    if (frame != currentFrame()) return;
    HideAllPopups();
    // As wide as the names of the aspects need, so none is cut.
    PanelAspekty->setFixedWidth(std::max(kAspectPanelWidth, PanelAspekty->sizeHint().width()));
    PositionAspectPanel();
    PanelAspekty->show();
    PanelAspekty->raise();
    const QSignalBlocker quiet(CheckAspekty);
    const int items = std::min(20, CheckAspekty->count());
    for (int i = 0; i < items; ++i) CheckAspekty->setChecked(i, AspectVisible[ChartMode][i + 1] == 1);
    CheckAspekty->setFocus();
}

void TForm1::CheckDomyNativitaChange(TFramePravy* frame)
{
    if (frame != currentFrame()) return;
    HideAllPopups();
    // A natal chart without birth time has no houses to draw.
    if (ChartMode == 2 && Persons[2].CasNeznamy) return;
    const bool on = frame->CheckDomyNativita->isChecked();
    WriteSettingFlag(modeKey("UkazDomy"), on);
    HousesShown[ChartMode] = on;
    ComputeChart(ChartMode);
}

void TForm1::CheckKresliAspektyChange(TFramePravy* frame)
{
    if (frame != currentFrame()) return;
    const bool on = frame->CheckKresliAspekty->isChecked();
    WriteSettingFlag(modeKey("KreslitAspekty"), on);
    if (!on && frame->CheckBox1->isChecked()) {
        frame->CheckBox1->setChecked(false);
        WriteSettingFlag(modeKey("AspektDum"), false);
    }
    RedrawChart();
}

void TForm1::CheckBox1Change(TFramePravy* frame)
{
    if (frame != currentFrame()) return;
    const bool on = frame->CheckBox1->isChecked();
    WriteSettingFlag(modeKey("AspektDum"), on);
    if (on && !frame->CheckKresliAspekty->isChecked()) {
        frame->CheckKresliAspekty->setChecked(true);
        WriteSettingFlag(modeKey("KreslitAspekty"), true);
    }
    RedrawChart();
}

void TForm1::ComboDomyNativitaChange(TFramePravy* frame)
{
    if (frame != currentFrame()) return;
    Clovek& slot = Persons[ChartMode];
    QComboBox* combo = frame->ComboDomyNativita;
    // The first four systems fail beyond the polar circle (northern only:
    // the latitude is signed).
    if (slot.MistoSirka >= kQuadrantLatitudeLimit && combo->currentIndex() <= 3) {
        ShowInformation(PhraseText(1254));
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(polarSystem() - 1);
    }
    slot.Dum = byte(combo->currentIndex() + 1);
    ComputeChart(ChartMode);
}

}  // namespace caelivo
