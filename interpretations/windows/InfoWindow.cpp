// interpretations/windows/InfoWindow.cpp - the detail window of a chart item.
#include "interpretations/windows/InfoWindow.h"

#include "core/ChartModel.h"
#include "core/Formatting.h"
#include "core/NotSaved.h"
#include "core/Objects.h"
#include "core/Phrases.h"
#include "drawing/DrawingState.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "interpretations/ChartItems.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/RuleLookup.h"
#include "interpretations/windows/SetChooserWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace caelivo {
namespace {

// Collects what is known about one chart item: its position, aspects, rule texts, degree texts and
// the user's note. FormShow translates HoveredObject into entry_, object_ and slot_, on which the
// fill methods rely together with ChartMode. Codes from 100 up mean the outer ring; below that, 1
// to 30 are places in ObjectList and 31 to 42 the house cusps. fillPositions must come before
// FillDegreeSymbolism, because it finds the degree. The note is loaded on showing and written back
// on closing.
constexpr int kOuterRing = 100;
constexpr int kMoonMeanDistanceKm = 383000;

// Null when the datasets do not exist; callers must also test that the table is open.
db::Dataset* notes() { return InterpretationTables ? InterpretationTables->TablePoznObjekt : nullptr; }

QString fixed3(double v) { return FormatLocale().toString(v, 'f', 3); }

// A house outside 1 to 12, such as 0 for none, is shown as a question mark.
QString houseText(int house) { return house >= 1 && house <= 12 ? QString::number(house) : QStringLiteral("?"); }

// Numbers outside 1 to 20, among them 0 for no ruler, give an empty cell and never reach the name
// list.
QString bodyName(int body) { return body >= 1 && body <= 20 ? ObjectNames[body] : QString(); }

// The name of grid position i of a chart: a list entry or a house cusp.
QString itemName(int i) { return i <= 30 ? ObjectList[i].Nazev : HouseCaption(i - kCuspItemBase); }

// Item number of grid position i: the entry's object number, or 30 + h.
int itemNumber(int i) { return i <= 30 ? ObjectList[i].Cislo : i; }

// House and sign of grid position i of a slot as the single-chart lookups
// take them: a cusp has no house of its own.
DZ singleChartDz(int slot, int i)
{
    if (i > 30) return {kNoHouse, CuspSign(slot, i - kCuspItemBase)};
    return ReportObjectHouseAndSign(slot, ObjectList[i].Cislo);
}

void appendText(QPlainTextEdit* memo, const QString& text)
{
    QTextCursor c(memo->document());
    c.movePosition(QTextCursor::End);
    c.insertText(text);
}

}  // namespace

void LocaliseDetailForm()
{
    TFrmInfo* f = FrmInfo;
    // Works on the registered window and not on a parameter, so a call without one does nothing.
    if (!f) return;
    f->setWindowTitle(PhraseText(462));
    f->Label2->setText(PhraseText(1256) + QLatin1Char(':'));
    f->Label3->setText(PhraseText(318) + QLatin1Char(':'));
    f->TabControl1->setTabText(0, PhraseText(441));
    f->TabControl1->setTabText(1, PhraseText(558));
    f->TabControl1->setTabText(2, PhraseText(1510));
    f->Button1->setText(PhraseText(1395));
    f->Button2->setText(PhraseText(1029));
}

TFrmInfo::TFrmInfo(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmInfo"));
    resize(640, 552);
    auto* column = new QVBoxLayout(this);
    Label1 = named(new QLabel(this), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    QFont title = Label1->font();
    title.setPointSize(18);
    Label1->setFont(title);
    column->addWidget(Label1);

    auto* vertical = named(new QSplitter(Qt::Vertical, this), "Splitter2");
    auto* horizontal = named(new QSplitter(Qt::Horizontal, vertical), "Splitter1");
    QFont heading = font();
    heading.setPointSize(16);
    // The label and grid arguments are references to the member pointers, which the lambda fills.
    // The order of the two calls puts the positions at the left and the aspects at the right.
    const auto block = [&](QLabel*& label, const char* labelName, QTableWidget*& grid, const char* gridName, int columns) {
        auto* box = new QWidget(horizontal);
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(0, 0, 0, 0);
        label = named(new QLabel(box), labelName);
        label->setFont(heading);
        grid = named(new QTableWidget(0, columns, box), gridName);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setStretchLastSection(false);
        l->addWidget(label);
        l->addWidget(grid, 1);
    };
    block(Label2, "Label2", GridPoloha, "GridPoloha", 2);
    block(Label3, "Label3", GridAspekt, "GridAspekt", 3);
    GridPoloha->horizontalHeader()->hide();
    GridPoloha->setColumnWidth(0, 120);
    GridPoloha->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridAspekt->setColumnWidth(0, 100);
    GridAspekt->setColumnWidth(2, 68);
    GridAspekt->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    TabControl1 = named(new QTabWidget(vertical), "TabControl1");
    QFont body = font();
    body.setPointSize(14);
    // Tabs are numbered by the order of these calls, and LocaliseDetailForm and TabControl1Change
    // rely on it: 0 the rules, 1 the degree texts, 2 the note. The captions stay empty until the
    // first localisation.
    const auto memo = [&](const char* name, bool readOnly) {
        auto* m = named(new QPlainTextEdit(TabControl1), name);
        m->setReadOnly(readOnly);
        m->setFont(body);
        TabControl1->addTab(m, QString());
        return m;
    };
    memo1 = memo("memo1", true);
    memo2 = memo("memo2", true);
    memo3 = memo("memo3", false);
    column->addWidget(vertical, 1);

    auto* buttons = new QHBoxLayout;
    Button1 = named(new QPushButton(this), "Button1");
    Button2 = named(new QPushButton(this), "Button2");
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    column->addLayout(buttons);
    // Connected only now, because adding the first tab emits currentChanged, and the handler uses
    // Button1 and memo3, which do not exist at that point.
    connect(TabControl1, &QTabWidget::currentChanged, this, Guarded([this] { TabControl1Change(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    // Registered last, when every widget that LocaliseDetailForm touches exists.
    FrmInfo = this;
}

TFrmInfo::~TFrmInfo()
{
    if (FrmInfo == this) FrmInfo = nullptr;
}

void TFrmInfo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmInfo::closeEvent(QCloseEvent* event)
{
    // The note is stored before the base class handles the close, while the memo and the item's
    // number still belong together.
    RunHandler([this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TFrmInfo::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The captions are set through FrmInfo, so a window that is no longer the registered one must
    // not start it.
    if (event->type() == QEvent::LanguageChange && FrmInfo == this && isVisible()) LocaliseDetailForm();
}

void TFrmInfo::FormShow()
{
    LocaliseDetailForm();
    TabControl1->setCurrentIndex(0);
    // Set here too, because currentChanged is not emitted when tab 0 was the current one already.
    Button1->setVisible(true);
    // A copy, so that pointing at another item while the window is open does not change what it
    // describes.
    DetailCode = HoveredObject;
    // Takes the ring off the code: 105 becomes entry 5 of the outer ring, while 35 stays 35, the
    // cusp of house 5.
    entry_ = DetailCode > 99 ? DetailCode - kOuterRing : DetailCode;
    // Stays 0 for a cusp and for no item, so the object lookups further down can tell them from an
    // object.
    object_ = entry_ >= 1 && entry_ <= 30 ? ObjectList[entry_].Cislo : 0;
    QString title = entry_ > 30 ? HouseCaption(entry_ - kCuspItemBase) : entry_ >= 1 ? ObjectList[entry_].Nazev : QString();

    // Notes are kept by object number and not by place in the list, so a note follows its object
    // if the list is arranged differently. Cusps use 31 to 42, and 0 means there is nothing to
    // note.
    DetailObjectId = entry_ > 30 ? entry_ : object_;
    openNote();

    // With two charts on display the inner ring is the natal chart in slot 2 and the outer ring is
    // slot ChartMode. In mode 3, code 5 reads slot 2 and code 105 slot 3; in modes 1 and 2 the
    // slot is the mode.
    slot_ = ChartMode > 2 && DetailCode < kOuterRing ? 2 : ChartMode;
    // Slots 3 and 4 are reached only by outer items, so natal titles carry no addition.
    if (slot_ == 3) title += QStringLiteral(" (") + PhraseText(1260) + QLatin1Char(')');
    if (slot_ == 4) title += QStringLiteral(" (") + PhraseText(534).toLower() + QLatin1Char(')');
    Label1->setText(title);

    GridAspekt->setHorizontalHeaderLabels(
        {PhraseText(310) + QLatin1Char(':'), PhraseText(1261) + QLatin1Char(':'), PhraseText(311) + QLatin1Char(':')});
    fillPositions();
    FillObjectAspects();
    FillObjectInterpretations();
    FillDegreeSymbolism();
}

void TFrmInfo::openNote()
{
    memo3->clear();
    // Stays false unless the table can be used and an item is chosen; FormClose then writes
    // nothing.
    noteOpen_ = false;
    db::Dataset* t = notes();
    if (!t || !t->isOpen() || DetailObjectId == 0) return;
    noteOpen_ = true;
    if (t->locate(QStringLiteral("ID"), DetailObjectId)) {
        memo3->setPlainText(t->text(QStringLiteral("Text")));
        return;
    }
    // An item without a note gets its row at once, so that FormClose finds one to write to.
    t->insert();
    t->setValue(QStringLiteral("ID"), DetailObjectId);
    t->setValue(QStringLiteral("Pozice"), 0);
    try {
        t->post();
    } catch (const ChangeNotSaved&) {
        // Told already; the row stays pending and the window is built.
    }
}

void TFrmInfo::FormClose()
{
    db::Dataset* t = notes();
    if (!noteOpen_ || !t || !t->isOpen()) return;
    // Reset before writing, so a second close does not write again.
    noteOpen_ = false;
    // The table is shared and may have moved since, so the row is located again; if it is gone,
    // nothing is written. A row still pending from openNote is not in browse state and takes the
    // text directly.
    if (t->state() == db::DatasetState::Browse && !t->locate(QStringLiteral("ID"), DetailObjectId)) return;
    if (t->state() == db::DatasetState::Browse) t->edit();
    // Written on each close, whether or not the text was changed.
    t->setValue(QStringLiteral("Text"), memo3->toPlainText());
    t->post();
}

void TFrmInfo::addPosition(int phrase, const QString& value)
{
    const int row = GridPoloha->rowCount();
    GridPoloha->insertRow(row);
    auto* label = new QTableWidgetItem(PhraseText(phrase) + QLatin1Char(':'));
    auto* text = new QTableWidgetItem(value);
    // setItem hands both items to the grid, which deletes them with the row.
    for (QTableWidgetItem* item : {label, text}) item->setTextAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    GridPoloha->setItem(row, 0, label);
    GridPoloha->setItem(row, 1, text);
}

void TFrmInfo::fillPositions()
{
    GridPoloha->setRowCount(0);
    const int s = slot_;
    const bool outer = s > 2;
    // The house row: the natal house of an outer item, else the item's house
    // in its own chart; "?" where that chart has no houses.
    const auto houseRow = [&](int ownLabel, int ownHouse, int natalHouse) {
        if (outer)
            addPosition(313, SlotHasHouses(2) ? houseText(natalHouse) : QStringLiteral("?"));
        else
            addPosition(ownLabel, SlotHasHouses(s) ? houseText(ownHouse) : QStringLiteral("?"));
    };
    // Not a number means that no branch below had a longitude to give, as when no item was chosen.
    double longitude = std::nan("");
    if (entry_ > 30) {
        const int h = entry_ - kCuspItemBase;
        // The slot is capped at 4 to stay within the chart slots that are read here.
        const HouseCusp& c = Houses[std::min(s, 4)][h];
        longitude = c.delka;
        addPosition(194, FormatLongitude(c.delka));
        addPosition(357, bodyName(c.Vladce));
        // An outer cusp shows the natal house it falls in, an inner one the house its ruler stands
        // in.
        if (outer)
            addPosition(313, SlotHasHouses(2) ? houseText(c.DumNat) : QStringLiteral("?"));
        else
            addPosition(1263, houseText(c.DumVladce));
    } else if (KindOf(object_) == ObjectKind::Body) {
        const PL& p = BodyPositions[s][object_];
        longitude = p.delka;
        addPosition(194, FormatLongitude(p.delka));
        // Slot 1 has no direction and no speed to show, so both rows get dashes.
        addPosition(195, s == 1 ? QStringLiteral("---") : p.retr ? QStringLiteral("R ←") : QStringLiteral("D →"));
        addPosition(196, FormatDegrees(p.sirka));
        addPosition(197, FormatDegrees(p.deklinace));
        addPosition(198, s == 1 ? QStringLiteral("---") : fixed3(p.rychlost));
        houseRow(199, ReportObjectHouseAndSign(s, object_).Dum, ReportObjectNatalHouse(s, object_));
        addPosition(357, bodyName(p.Vladce));
        addPosition(1262, p.Sila);
        addPosition(2290, QString::number(p.Body));
        // Object 2 is measured in kilometres, with the ratio to the mean distance behind: 402150
        // km shows 1.050. The other bodies are given in AU.
        if (object_ == 2)
            addPosition(1249, QString::number(std::llround(p.Vzdalenost_Geo)) + QStringLiteral(" km (") +
                                  fixed3(p.Vzdalenost_Geo / kMoonMeanDistanceKm) + QLatin1Char(')'));
        else
            addPosition(1249, fixed3(p.Vzdalenost_Geo) + QStringLiteral(" AU"));
        // Objects 1 and 2 get dashes in place of a distance from the Sun.
        addPosition(1248, object_ <= 2 ? QStringLiteral("---") : fixed3(p.Vzdalenost_helio) + QStringLiteral(" AU"));
    } else if (KindOf(object_) == ObjectKind::Asteroid) {
        // Asteroids have an array of their own that counts from the base number, so the object
        // number is shifted first.
        const AsteroidPosition& a = AsteroidPositions[s][object_ - kAsteroidBase];
        longitude = a.delka;
        addPosition(194, FormatLongitude(a.delka));
        addPosition(195, ChartMode == 1 ? QString() : a.retr ? QStringLiteral("R ←") : QStringLiteral("D →"));
        addPosition(196, FormatDegrees(a.sirka));
        addPosition(197, FormatDegrees(a.deklinace));
        houseRow(199, ReportObjectHouseAndSign(s, object_).Dum, ReportObjectNatalHouse(s, object_));
        addPosition(357, bodyName(a.Vladce));
    } else if (object_ != 0) {
        // The remaining objects have just a longitude and a house; a longitude that is not finite
        // leaves its cell empty.
        longitude = ReportObjectLongitude(s, object_);
        addPosition(194, std::isfinite(longitude) ? FormatLongitude(longitude) : QString());
        houseRow(334, ReportObjectHouseAndSign(s, object_).Dum, ReportObjectNatalHouse(s, object_));
    }
    // Kept for FillDegreeSymbolism, which takes a negative degree as having no text to look up.
    DetailDegree = WholeDegree(longitude);
}

void TFrmInfo::addAspect(const QString& aspect, const QString& other, double orb)
{
    const int row = GridAspekt->rowCount();
    GridAspekt->insertRow(row);
    int column = 0;
    for (const QString& text : {aspect, other, FormatDegrees(orb)}) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        GridAspekt->setItem(row, column++, item);
    }
}

void TFrmInfo::FillObjectAspects()
{
    GridAspekt->setRowCount(0);
    // 42 is the 30 list places plus 12 cusps; anything else would read outside the aspect grids.
    if (entry_ < 1 || entry_ > 42) return;
    const auto add = [this](const AspectCell& cell, int other) {
        // Aspect 0 means no aspect between the two, and a number above 20 is not looked up in the
        // aspect list.
        if (cell.Aspect != 0 && cell.Aspect <= 20) addAspect(AspectList[cell.Aspect].Nazev, itemName(other), cell.Orb);
    };
    if (DetailCode < kOuterRing && ChartMode <= 2) {
        Label3->setText(PhraseText(318));
        // One chart is compared with itself, so the item's own place is passed over.
        for (int i = 1; i <= 42; ++i)
            if (i != entry_) add(AspectGrid[slot_][entry_][i], i);
    } else if (DetailCode < kOuterRing) {
        const int m = ChartMode;
        Label3->setText(PhraseText(m == 3 ? 1257 : 1258) + QLatin1Char(':'));
        // CrossAspect takes the outer item first and the natal one second. Equal numbers are not
        // skipped: entry 5 against 5 is the same object in two different charts, a genuine pair.
        for (int x = 1; x <= 42; ++x) add(CrossAspect(m, x, entry_), x);
    } else {
        const int m = ChartMode;
        Label3->setText(PhraseText(1259) + QLatin1Char(':'));
        // The roles are turned round: the chosen outer item stays first and the natal items run
        // through the second place.
        for (int y = 1; y <= 42; ++y) add(CrossAspect(m, entry_, y), y);
    }
}

void TFrmInfo::FillObjectInterpretations()
{
    memo1->clear();
    // Stays 0 when no rules are looked up, so no earlier item is left behind in it.
    DetailPlanet = 0;
    db::Dataset& astro = InterpretationTables->TableAstro;
    if (!astro.isOpen() || entry_ < 1 || entry_ > 42) return;
    // Fetched on each call, because Button1Click comes back here after another set was chosen.
    const RuleTexts& rules = RuleTexts::Of(astro);
    QString out;
    // Handed to each lookup below and called for the rules found; the texts gather in out in the
    // order of the lookups.
    const RulePrinter print = [&out](const RuleText& r) {
        out += r.Titul + QLatin1Char('\n') + r.Vyklad + QStringLiteral("\n\n");
    };
    const int s = slot_;
    if (DetailCode < kOuterRing && ChartMode <= 2) {
        // One chart: the item alone, a cusp in its sign, and each aspect pair
        // (asked smaller item number first).
        const int x = itemNumber(entry_);
        DetailPlanet = x;
        const DZ dzX = singleChartDz(s, entry_);
        // Numbers below 31 are objects; a cusp goes to the next line, which also needs a chart
        // with houses.
        if (x < 31) rules.ItemInSignAndHouse(x, dzX, print);
        if (SlotHasHouses(s) && entry_ > 30) rules.CuspInSign(entry_ - kCuspItemBase, dzX.Znameni, print);
        for (int i = 1; i <= 42; ++i) {
            const AspectCell& cell = AspectGrid[s][entry_][i];
            // The diagonal and empty cells have no pair to look up.
            if (i == entry_ || cell.Aspect == 0) continue;
            rules.AspectPair(x, dzX, cell.Aspect, itemNumber(i), singleChartDz(s, i), print);
        }
    } else if (DetailCode < kOuterRing) {
        // A natal entry against the partner or transit chart's entries.
        const int m = ChartMode;
        // A natal cusp gets no rule texts in this view: the memo stays empty and DetailPlanet 0.
        if (entry_ <= 30) {
            DetailPlanet = object_;
            const DZ dzN = ReportObjectHouseAndSign(2, object_);
            for (int i = 1; i <= 30; ++i) {
                const AspectCell& cell = CrossAspect(m, i, entry_);
                if (cell.Aspect == 0) continue;
                const int p = ObjectList[i].Cislo;
                // The outer object comes first and the natal one second, whichever was chosen. The
                // first argument is the mode less one: 2 for mode 3, 3 for mode 4.
                rules.CrossAspect(m - 1, p, ReportObjectHouseAndSign(m, p), cell.Aspect, object_, dzN, print);
            }
        }
    } else {
        // An item of the partner or transit chart: its natal house, then its
        // aspects to the natal entries.
        const int m = ChartMode;
        const bool cusp = entry_ > 30;
        const int p = itemNumber(entry_);
        DetailPlanet = p;
        const int natalHouse = cusp ? CuspNatalHouse(m, entry_ - kCuspItemBase) : ReportObjectNatalHouse(m, p);
        // Left out when the natal chart has no houses, since there is none the item could fall in.
        if (SlotHasHouses(2)) rules.ItemInNatalHouse(m - 1, p, natalHouse, print);
        const DZ dzP = cusp ? DZ{0, CuspSign(m, entry_ - kCuspItemBase)} : ReportObjectHouseAndSign(m, p);
        // Runs over the natal objects only; natal cusps appear in the aspect grid but have no
        // texts here.
        for (int i = 1; i <= 30; ++i) {
            const AspectCell& cell = CrossAspect(m, entry_, i);
            if (cell.Aspect == 0) continue;
            const int n = ObjectList[i].Cislo;
            rules.CrossAspect(m - 1, p, dzP, cell.Aspect, n, ReportObjectHouseAndSign(2, n), print);
        }
    }
    appendText(memo1, out);
}

void TFrmInfo::FillDegreeSymbolism()
{
    memo2->clear();
    db::Dataset& symbols = InterpretationTables->TableSymbol;
    // A negative degree comes from an item without a usable longitude, and the memo then stays
    // empty.
    if (!symbols.isOpen() || DetailDegree < 0) return;
    const DegreeTexts& texts = DegreeTexts::Of(symbols, NoteColumn);
    QString out;
    for (int k = 1; k <= 3; ++k) {
        const QString& text = texts.Text(k, DetailDegree);
        // A missing text also drops its heading; the headings are phrases 561 to 563 for k from 1
        // to 3.
        if (text.isEmpty()) continue;
        out += PhraseText(560 + k).toUpper() + QStringLiteral(":\n") + text + QStringLiteral("\n\n");
    }
    appendText(memo2, out);
}

void TFrmInfo::Button1Click()
{
    // Made at first use and owned by this window. The next line relies on its constructor to
    // register itself in FrmVyberSady.
    if (!FrmVyberSady) new TFrmVyberSady(this);
    // Only the rule texts depend on the chosen set, so the positions, aspects and note are left as
    // they are.
    if (FrmVyberSady->exec() == QDialog::Accepted) FillObjectInterpretations();
}

void TFrmInfo::Button2Click()
{
    close();
}

void TFrmInfo::TabControl1Change()
{
    if (TabControl1->currentIndex() == 2) memo3->setFocus();
    // The button chooses the interpretation set, which matters to the first tab alone.
    Button1->setVisible(TabControl1->currentIndex() == 0);
}

}  // namespace caelivo
