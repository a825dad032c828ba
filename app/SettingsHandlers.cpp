// app/SettingsHandlers.cpp - the handlers of the settings pop-ups, the
// picture-export check boxes and the aspect and object check lists.
//
// Opening a pop-up loads its controls from the settings; the check boxes and
// combos then run their handlers as a user change does, but a load stores
// nothing: a key never stored keeps being read with its default, so opening
// a pop-up and closing it untouched changes neither a stored value nor the
// picture. A combo stores only while it has the focus, and a box cleared
// because another one was loaded keeps its stored value. Redraws asked for inside
// one handler, also by the handlers it sets off, are done once at its end.
#include "app/MainWindow.h"

#include "app/Appearance.h"
#include "app/FramePravy.h"
#include "interpretations/InterpretationSet.h"
#include "core/ChartModel.h"
#include "core/Objects.h"
#include "core/Settings.h"
#include "drawing/ComputeDriver.h"
#include "drawing/DrawingState.h"
#include "drawing/RedrawChart.h"
#include "drawing/windows/ColourWindow.h"
#include "drawing/windows/ObjectChoiceWindow.h"
#include "drawing/windows/OrbWindow.h"
#include "interpretations/windows/RuleEditorWindow.h"
#include "interpretations/windows/SetDialog.h"
#include "interpretations/windows/SymbolEditorWindow.h"
#include "forms/OnDemandWindow.h"
#include "platform/ui/CheckGroup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace caelivo {
namespace {

constexpr int kDefaultZoom = 10;

// While an opener loads the controls of a pop-up from the settings.
int loads = 0;

class Loading {
public:
    Loading() { ++loads; }
    ~Loading() { --loads; }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
};

// One redraw for a handler and the handlers it sets off.
int batchDepth = 0;
bool redrawWanted = false;

class RedrawBatch {
public:
    RedrawBatch() { ++batchDepth; }
    ~RedrawBatch()
    {
        if (--batchDepth == 0 && std::uncaught_exceptions() > 0) redrawWanted = false;
    }
    RedrawBatch(const RedrawBatch&) = delete;
    RedrawBatch& operator=(const RedrawBatch&) = delete;
    // At the end of the outermost handler: the redraw asked for.
    void finish()
    {
        if (batchDepth == 1 && redrawWanted) {
            redrawWanted = false;
            RedrawChart();
        }
    }
};

// A load stores what the picture was drawn from: nothing to draw again.
void askRedraw()
{
    if (loads > 0) return;
    if (batchDepth > 0)
        redrawWanted = true;
    else
        RedrawChart();
}

// A computation draws the picture itself; a redraw asked for before it is
// done by then.
void compute(int slot)
{
    redrawWanted = false;
    ComputeChart(slot);
}

void storeFlag(const char* key, const QCheckBox* box)
{
    if (loads > 0) return;
    WriteSettingFlag(QString::fromLatin1(key), box->isChecked());
}

bool flag(const QString& key, bool fallback)
{
    return ReadSettingFlag(key, fallback);
}

bool flag(const char* key, bool fallback)
{
    return ReadSettingFlag(QString::fromLatin1(key), fallback);
}

// A whole-number setting within low..high, else its default: a stored value
// out of range never selects nothing in a list.
int settingIn(const char* key, int fallback, int low, int high)
{
    const int v = ReadSettingInt(QString::fromLatin1(key), fallback);
    return v >= low && v <= high ? v : fallback;
}

// Selects an item of a combo from code (its handler runs when the item
// changes); an index outside the list selects the first item.
void select(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

void fill(QComboBox* combo, const QStringList& items)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(items);
}

// A dependent box: enabled by its condition; a user change that disables it
// also clears it, and its own handler stores that.
void couple(QCheckBox* box, bool enabled, bool loading)
{
    box->setEnabled(enabled);
    if (!enabled && !loading) box->setChecked(false);
}

QString visibilityKey(const char* family, int slot, int index)
{
    return QStringLiteral("%1%2X%3").arg(QString::fromLatin1(family)).arg(slot).arg(index);
}

// The charts the shown mode draws, computed again: the natal chart first
// where a second chart is drawn around it.
void recomputeShown()
{
    const int mode = ChartMode;
    if (mode == 1) {
        compute(2);
        compute(3);
    } else if (mode >= 3) {
        compute(2);
    }
    compute(mode);
}

}  // namespace

// ---- opening and closing ----------------------------------------------------

void TForm1::CornerButton1Click()
{
    HideAllPopups();
    PanelProgram->show();
    PositionProgramPanel();
    const Loading loading;
    select(ComboStat, std::min<int>(UiLanguage, 2));  // above 2 is English
    select(ComboVzhled, settingIn("vzhled", 0, 0, 4));
    CheckBackDay->setChecked(flag("BackDay", false));
}

void TForm1::CornerButton20Click()
{
    HideAllPopups();
    PositionAstrologyPanel();
    PanelAstrologie->show();
    const Loading loading;
    CheckBox1->setChecked(flag("EkliptikDelka", false));
    CheckBox2->setChecked(flag("StupneDecimal", false));
    CheckDenNoc->setChecked(flag("DenNoc", false));

    QStringList systems;
    for (int k = 1; k <= 16; ++k) systems << HouseSystemNames[k];
    fill(ComboNastavDomy, systems);
    fill(ComboNastavDomyKruh, systems.mid(4));
    select(ComboNastavDomy, settingIn("PreferDum", 1, 1, 16) - 1);
    select(ComboNastavDomyKruh, settingIn("PreferDumKruh", 5, 5, 16) - 5);

    QStringList signs, bodies;
    for (int k = 1; k <= 12; ++k) signs << SignNames[k];
    for (int k = 1; k <= 10; ++k) bodies << ObjectNames[k];
    fill(ComboZnameniVladce, signs);
    fill(ComboVladce, bodies);
    select(ComboZnameniVladce, 0);
    select(ComboVladce, SignRulers[1] - 1);

    // Checking a radio item from code runs no handler (bound to clicks).
    RadioOrientace1Items->button(settingIn("Orientace", 0, 0, 1))->setChecked(true);
    CheckSider->setChecked(flag("Sider", false));
    SpinBoxJaro->setValue(settingIn("JarniBod", 221, SpinBoxJaro->minimum(), SpinBoxJaro->maximum()));
    SpinBoxJaro->setEnabled(CheckSider->isChecked());
}

void TForm1::CornerButton22Click()
{
    HideAllPopups();
    PositionDrawingPanel();
    PanelKresli->show();
    const Loading loading;
    // The glyph size the last picture was drawn with; before any picture,
    // the stored one.
    const int zoom = ObjectZoom > 0 ? int(std::nearbyint(ObjectZoom * 10))
                                    : settingIn("ZoomObjektu", kDefaultZoom, TrackBar1->minimum(), TrackBar1->maximum());
    TrackBar1->setValue(zoom);
    // The natal frame's aspect switches of the shown mode, loaded as a
    // display (their handlers answer user clicks only).
    FramePravy1->CheckKresliAspekty->setChecked(flag(QStringLiteral("KreslitAspekty%1").arg(ChartMode), true));
    FramePravy1->CheckBox1->setChecked(flag(QStringLiteral("AspektDum%1").arg(ChartMode), true));
    CheckBox4->setChecked(flag("AspektyAccu", true));
    CheckBox5->setChecked(flag("MysAspekt", true));
    CheckBox6->setEnabled(CheckBox4->isChecked());
    CheckBox6->setChecked(flag("MysAspektOnly", true));
    CheckAspektSymbol->setChecked(flag("AspektSymbol", true));
    CheckAspektSymbolMys->setChecked(flag("AspektSymbolMys", true));
    CheckDekany->setChecked(flag("KreslitDekany", false));
    CheckBox7->setChecked(flag("InfoText", true));
    CheckBox8->setChecked(flag("VnitrniKruh", true));
}

void TForm1::ButtonZavriNastaveniClick()
{
    if (UiLanguage != AppliedLanguage) {
        ApplyLanguage();
        AppliedLanguage = UiLanguage;
    }
    PanelProgram->hide();
}

// ---- the drawing's settings windows -------------------------------------------

void TForm1::ButtColorClick()
{
    HideAllPopups();
    OpenOnDemand(FrmColor, this, [](QWidget* owner) { return new TFrmColor(owner); });
}

void TForm1::CornerButton5Click()
{
    HideAllPopups();
    if (!FrmOrbisy) new TFrmOrbisy(this);
    FrmOrbisy->exec();
}

void TForm1::CornerButton29Click()
{
    HideAllPopups();
    if (!FrmSada) new TFrmSada(this);
    if (!FrmAstroVyklad) new TFrmAstroVyklad(this);
    FrmAstroVyklad->exec();
}

void TForm1::CornerSymbolClick()
{
    HideAllPopups();
    if (!FrmSymbol) new TFrmSymbol(this);
    FrmSymbol->exec();
}

void TForm1::CornerButton7Click()
{
    HideAllPopups();
    if (!FrmVyber) new TFrmVyber(this);
    FrmVyber->exec();
    RecomputeAfterObjectChoice();
}

// ---- program ----------------------------------------------------------------

void TForm1::ComboStatChange()
{
    // The combo shows the language in use when it is loaded.
    if (!LanguageComboLive || loads > 0) return;
    const int language = ComboStat->currentIndex();
    if (language < 0) return;
    WriteSetting(QStringLiteral("jazyk"), QString::number(language));
    UiLanguage = byte(language);
    ApplyLanguage();
    LocaliseMainForm();
    static const char* const kLanguageSets[3] = {"RodarED", "DozavIZ", "VedudUZ"};
    // Only a set whose table exists is taken; otherwise the active one stays.
    SelectInterpretationSet(QString::fromLatin1(kLanguageSets[language]));
}

void TForm1::ComboVzhledChange()
{
    const int style = ComboVzhled->currentIndex();
    // A load shows the style in use, which the first showing has applied.
    if (style < 0 || loads > 0) return;
    WriteSetting(QStringLiteral("vzhled"), QString::number(style));
    ApplyAppearance();
}

void TForm1::CheckBackDayChange()
{
    storeFlag("BackDay", CheckBackDay);
}

void TForm1::CheckJPGBWChange()
{
    storeFlag("JPGBW", CheckJPGBW);
}

void TForm1::CheckJPGOpenChange()
{
    storeFlag("JPGOpen", CheckJPGOpen);
}

// ---- astrology ----------------------------------------------------------------

void TForm1::CheckBox1Change()
{
    storeFlag("EkliptikDelka", CheckBox1);
}

void TForm1::CheckBox2Change()
{
    storeFlag("StupneDecimal", CheckBox2);
    DecimalDegrees = CheckBox2->isChecked();
}

void TForm1::CheckDenNocChange()
{
    RedrawBatch batch;
    storeFlag("DenNoc", CheckDenNoc);
    // The parts of the shown charts follow the new rule at once.
    const bool parts = ChartObjectCounts[ChartMode][kGroupParts] > 0 ||
                       (ChartMode != 0 && ChartMode != 2 && ChartObjectCounts[2][kGroupParts] > 0);
    if (parts && loads == 0) recomputeShown();
    batch.finish();
}

void TForm1::ComboNastavDomyChange()
{
    const int item = ComboNastavDomy->currentIndex();
    if (item < 0 || loads > 0 || !ComboNastavDomy->hasFocus()) return;
    WriteSetting(QStringLiteral("PreferDum"), QString::number(item + 1));
}

void TForm1::ComboNastavDomyKruhChange()
{
    const int item = ComboNastavDomyKruh->currentIndex();
    if (item < 0 || loads > 0 || !ComboNastavDomyKruh->hasFocus()) return;
    WriteSetting(QStringLiteral("PreferDumKruh"), QString::number(item + 5));
}

void TForm1::ComboZnameniVladceChange()
{
    const int sign = ComboZnameniVladce->currentIndex() + 1;
    if (sign < 1 || sign > 12 || !ComboZnameniVladce->hasFocus()) return;
    select(ComboVladce, SignRulers[sign] - 1);
}

void TForm1::ComboVladceChange()
{
    const int sign = ComboZnameniVladce->currentIndex() + 1;
    const int ruler = ComboVladce->currentIndex() + 1;
    if (sign >= 1 && sign <= 12 && ruler >= 1 && loads == 0 && ComboVladce->hasFocus())
        WriteSetting(QStringLiteral("Vladce%1").arg(sign), QString::number(ruler));
    LoadSignRulers();
}

void TForm1::RadioOrientace1RadioButtonChange(int item)
{
    if (item < 0 || item > 1) return;
    WriteSetting(QStringLiteral("Orientace"), QString::number(item));
    askRedraw();
}

void TForm1::CheckSiderChange()
{
    if (!MainFormReady) return;
    RedrawBatch batch;
    SpinBoxJaro->setEnabled(CheckSider->isChecked());
    storeFlag("Sider", CheckSider);
    if (SpinBoxJaro->hasFocus() && loads == 0)
        WriteSetting(QStringLiteral("JarniBod"), QString::number(SpinBoxJaro->value()));
    // The composite chart is made of midpoints of tropical positions and
    // stays as it is.
    if (ChartMode != 1 && loads == 0) {
        if (ChartMode >= 3) compute(2);
        compute(ChartMode);
    }
    batch.finish();
}

// ---- drawing ------------------------------------------------------------------

void TForm1::CheckBox4Change()
{
    RedrawBatch batch;
    storeFlag("AspektyAccu", CheckBox4);
    couple(CheckBox6, CheckBox4->isChecked() && CheckBox5->isChecked(), loads > 0);
    askRedraw();
    batch.finish();
}

void TForm1::CheckBox5Change()
{
    RedrawBatch batch;
    storeFlag("MysAspekt", CheckBox5);
    const bool loading = loads > 0;
    couple(CheckBox6, CheckBox4->isChecked() && CheckBox5->isChecked(), loading);
    couple(CheckAspektSymbolMys, CheckAspektSymbol->isChecked() && CheckBox5->isChecked(), loading);
    batch.finish();
}

void TForm1::CheckBox6Change()
{
    storeFlag("MysAspektOnly", CheckBox6);
    askRedraw();
}

void TForm1::CheckAspektSymbolChange()
{
    RedrawBatch batch;
    storeFlag("AspektSymbol", CheckAspektSymbol);
    couple(CheckAspektSymbolMys, CheckBox5->isChecked() && CheckAspektSymbol->isChecked(), loads > 0);
    askRedraw();
    batch.finish();
}

void TForm1::CheckAspektSymbolMysChange()
{
    storeFlag("AspektSymbolMys", CheckAspektSymbolMys);
    askRedraw();
}

void TForm1::CheckBox7Change()
{
    storeFlag("InfoText", CheckBox7);
    askRedraw();
}

void TForm1::CheckBox8Change()
{
    storeFlag("VnitrniKruh", CheckBox8);
    askRedraw();
}

void TForm1::CheckDekanyChange()
{
    storeFlag("KreslitDekany", CheckDekany);
    askRedraw();
}

void TForm1::TrackBar1Change()
{
    if (loads > 0) return;
    WriteSetting(QStringLiteral("ZoomObjektu"), QString::number(TrackBar1->value()));
    askRedraw();
}

// ---- aspect and object check lists --------------------------------------------

void TForm1::CheckAspektyCheckBoxChange(int item)
{
    if (item < 0 || item >= 20 || item >= CheckAspekty->count()) return;
    const int s = ChartMode;
    const bool on = CheckAspekty->isChecked(item);
    WriteSetting(visibilityKey("UkazAspekt", s, item + 1), on ? QStringLiteral("1") : QStringLiteral("0"));
    AspectVisible[s][item + 1] = on;
    ComputeChart(s);
}

void TForm1::CheckObjektyCheckBoxChange(int item)
{
    const int e = item + 1;
    if (item < 0 || item >= CheckObjekty->count() || e > 30) return;
    const int s = ChartMode;
    const int object = ObjectList[e].Cislo;
    const bool on = CheckObjekty->isChecked(item);
    const auto isPart = [](int n) { return KindOf(n) == ObjectKind::ArabicPart; };
    // Sets the items of the entries holding the objects `which` accepts,
    // and their visibility and keys.
    const auto setEntries = [&](auto which, bool state) {
        for (int j = 1; j <= 30; ++j) {
            if (!which(ObjectList[j].Cislo)) continue;
            if (j - 1 < CheckObjekty->count()) CheckObjekty->setChecked(j - 1, state);
            ObjectVisible[s][j] = state;
            WriteSetting(visibilityKey("UkazObjekt", s, j), state ? QStringLiteral("1") : QStringLiteral("0"));
        }
    };
    // The parts are counted from the ascendant, the vertex and anti-vertex
    // from the midheaven: they are shown only with it.
    if (object == kAscendant && !on) setEntries(isPart, false);
    if (isPart(object) && on) setEntries([](int n) { return n == kAscendant; }, true);
    if (object == kMidheaven && !on) setEntries([](int n) { return n == kVertex || n == kAntiVertex; }, false);
    if ((object == kVertex || object == kAntiVertex) && on) setEntries([](int n) { return n == kMidheaven; }, true);
    ObjectVisible[s][e] = on;
    WriteSetting(visibilityKey("UkazObjekt", s, e), on ? QStringLiteral("1") : QStringLiteral("0"));
    FilterComputableObjects();
    ComputeChart(s);
}

}  // namespace caelivo
