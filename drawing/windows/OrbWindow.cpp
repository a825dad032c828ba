// drawing/windows/OrbWindow.cpp - the orb settings window (TFrmOrbisy).
#include "drawing/windows/OrbWindow.h"

#include "core/Aspects.h"
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/CoreTables.h"
#include "core/OrbDefaults.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/ChartHost.h"
#include "forms/HandlerGuard.h"
#include "forms/SaveTogether.h"
#include "forms/WidgetNames.h"
#include "platform/ui/FieldHint.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace caelivo {
namespace {

// Largest orb a typed number can put into OrbTable; GridOrbisCellEditValidateData clamps higher
// input to it.
constexpr int kMaxOrb = 12;
// Each aspect group owns kOrbClasses consecutive rows of OrbTable, so group g (from 0) starts
// after row g * kOrbClasses. This must agree with the number of entries put into ComboBox1,
// because group() uses the entry's index directly.
constexpr int kGroups = 6;
constexpr int kClassColumnWidth = 54;
constexpr int kHeaderRowHeight = 84;
constexpr int kRowHeight = 24;
constexpr int kCellPadding = 12;
constexpr int kDefaultPercent = 50;
constexpr int kDefaultDeclinationOrb = 1;
constexpr int kMaxDeclinationOrb = 5;

// The objects named in the header of orb class 1..14 (the classes 15 to 18
// are the house cusps, asteroids, Arabic parts and fixed stars).
struct ClassNames {
    // Both ends are inclusive indices into ObjectNames; a class with a single object has first
    // equal to last.
    int first, last;
};
constexpr ClassNames kClassObjects[14] = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},
                                          {6, 6},   {7, 7},   {8, 8},   {9, 9},   {10, 10},
                                          {11, 12}, {13, 16}, {17, 18}, {19, 20}};

// Classes 1 to 14 join the names of their object range with commas: class 12 reads entry 11, {13,
// 16}, and lists ObjectNames[13] to ObjectNames[16]. The higher classes have no range in
// kClassObjects and take one fixed text each; 18 falls to the default branch.
QString classHeader(int orbClass)
{
    if (orbClass <= 14) {
        QStringList names;
        for (int n = kClassObjects[orbClass - 1].first; n <= kClassObjects[orbClass - 1].last; ++n)
            names << ObjectNames[n];
        return names.join(QStringLiteral(", "));
    }
    switch (orbClass) {
    case 15: return ObjectNames[21];
    case 16: return PhraseText(409);
    case 17: return PhraseText(415);
    default: return PhraseText(416);
    }
}

// The editor of an orb cell takes a signed number; a decimal separator
// gets through too, so that "12,5" reaches the validation as typed (and is
// refused there) instead of becoming 125. What the editor holds when editing
// ends goes through the window's validation, never straight into the cell.
class OrbCellDelegate : public QStyledItemDelegate {
public:
    // The window is the QObject parent and so deletes the delegate, but only after its own
    // destructor body has run. That gap is why window_ can be cleared separately.
    explicit OrbCellDelegate(TFrmOrbisy* window) : QStyledItemDelegate(window), window_(window) {}
    // An editor still open while the window goes away commits nothing.
    void detach() { window_ = nullptr; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Every part of the pattern is optional, so a lone sign or an empty text is acceptable
        // input as well and reaches setModelData.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]*([.,][0-9]*)?")), edit));
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(index.data().toString());
    }
    // Leaves the model argument unused: GridOrbisCellEditValidateData writes the accepted value
    // into the edited cell and its mirror. Writing the text here too would show input that the
    // validation may clamp or refuse.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (!window_) return;
        const QString text = static_cast<QLineEdit*>(editor)->text();
        const int column = index.column(), row = index.row();
        TFrmOrbisy* window = window_;
        RunHandler([window, column, row, text] { window->GridOrbisCellEditValidateData(column, row, text); });
    }

private:
    TFrmOrbisy* window_;
};

// Takes column before row, the reverse of QTableWidget::item. A missing item is created on the
// spot and then belongs to the grid, so the result is never null for a position inside the grid.
QTableWidgetItem* cell(QTableWidget* grid, int column, int row)
{
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    return item;
}

}  // namespace

// A value out of range is replaced by the default, not clamped: a stored 101 gives 50, not 100.
int StoredOrbPercent(const QString& key)
{
    const int value = ReadSettingInt(key, kDefaultPercent);
    return value >= 0 && value <= 100 ? value : kDefaultPercent;
}

int StoredDeclinationOrb()
{
    // Rounding comes before the range check, so 5.4 becomes 5 and is accepted, while 5.6 becomes 6
    // and gives the default 1. The check is made on the double, so only a value that fits is
    // converted to int.
    const double value = std::nearbyint(ReadSettingReal(QStringLiteral("DeklOrbis"), kDefaultDeclinationOrb));
    return value >= 0 && value <= kMaxDeclinationOrb ? int(value) : kDefaultDeclinationOrb;
}

void SaveOrbSettings(int declinationOrb, int partnerPercent, int transitPercent)
{
    db::Dataset* orbis = CoreTables.TableOrbis;
    // Checked before anything is written. The exception also leaves Button1Click before it sets
    // OrbsSaved, so closing the window still reloads the table.
    if (!orbis || !orbis->isOpen())
        throw DbError(QStringLiteral("The orbs cannot be saved: table Orbis of personal.dbm is not open."));
    // The field indices are looked up once, ahead of the transaction, and reused for every row.
    // Slot 0 stays unused so that the index equals the class number, as in OrbTable.
    int fields[kOrbClasses + 1];
    for (int c = 1; c <= kOrbClasses; ++c) fields[c] = orbis->requireField(QStringLiteral("o%1").arg(c));

    SaveTogether(
        [&] {
            WriteSetting(QStringLiteral("DeklOrbis"), QString::number(declinationOrb));
            WriteSetting(QStringLiteral("orbis_partner"), QString::number(partnerPercent));
            WriteSetting(QStringLiteral("orbis_tranzit"), QString::number(transitPercent));
            // Rows in table order; a table that has lost rows gets them back
            // at its end, so no row is written twice and none is skipped.
            const int present = orbis->recordCount();
            // OrbTable counts rows from 1 and moveTo from 0. With 100 rows present, r = 1 to 100
            // edits records 0 to 99 and r = 101 to 108 inserts the rest.
            for (int r = 1; r <= kOrbRows; ++r) {
                if (r <= present) {
                    orbis->moveTo(r - 1);
                    orbis->edit();
                } else {
                    orbis->insert();
                }
                for (int c = 1; c <= kOrbClasses; ++c) orbis->setValue(fields[c], int(OrbTable[r][c]));
                orbis->post();
            }
        },
        {orbis});
}

// Builds the widgets without captions or stored values; FormShow supplies both at each showing.
TFrmOrbisy::TFrmOrbisy(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmOrbisy"));
    setModal(true);
    const auto label = [this](const char* name) { return named(new QLabel(this), name); };
    const auto button = [this](const char* name) {
        auto* b = named(new QPushButton(this), name);
        // QDialog makes its push buttons auto-default, which would let Enter in another field,
        // such as the spin box, press one of them.
        b->setAutoDefault(false);
        return b;
    };
    const auto trackBar = [this](const char* name) {
        auto* t = named(new QSlider(Qt::Horizontal, this), name);
        t->setRange(0, 100);
        t->setTickInterval(10);
        t->setTickPosition(QSlider::TicksBelow);
        t->setValue(kDefaultPercent);
        return t;
    };

    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Label1 = label("Label1");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The entries start empty but must exist, since LocaliseOrbsForm only replaces the text of
    // existing items.
    for (int g = 0; g < kGroups; ++g) ComboBox1->addItem(QString());
    top->addWidget(Label1);
    top->addWidget(ComboBox1);
    top->addStretch(1);
    column->addLayout(top);

    Label2 = label("Label2");
    column->addWidget(Label2);
    // One row and one column more than there are classes: row 0 and column 0 are ordinary cells
    // that serve as headers, so grid coordinates equal class numbers 1 to 18.
    GridOrbis = new QTableWidget(kOrbClasses + 1, kOrbClasses + 1, this);
    GridOrbis->setObjectName(QStringLiteral("GridOrbis"));
    GridOrbis->horizontalHeader()->hide();
    GridOrbis->verticalHeader()->hide();
    auto* delegate = new OrbCellDelegate(this);
    // Kept as a plain QObject because the delegate's class is local to this source file; the
    // destructor casts it back.
    delegate_ = delegate;
    GridOrbis->setItemDelegate(delegate);
    GridOrbis->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    GridOrbis->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long class names wrap in the header cells rather than being cut.
    GridOrbis->setWordWrap(true);
    GridOrbis->setTextElideMode(Qt::ElideNone);
    GridOrbis->horizontalHeader()->setMinimumSectionSize(20);
    for (int c = 1; c <= kOrbClasses; ++c) GridOrbis->setColumnWidth(c, kClassColumnWidth);
    GridOrbis->setColumnWidth(0, 190);
    GridOrbis->setRowHeight(0, kHeaderRowHeight);
    for (int r = 1; r <= kOrbClasses; ++r) GridOrbis->setRowHeight(r, kRowHeight);
    // Starting value 84 + 18 * 24 + 4 = 520 pixels, the 4 being a small allowance on top of the
    // rows. writeHeaders recomputes it once the header texts are known.
    GridOrbis->setMinimumHeight(kHeaderRowHeight + kOrbClasses * kRowHeight + 4);
    // Gives every position an item. FillOrbGrid and the validation use item() without a null check
    // and depend on this.
    for (int r = 0; r <= kOrbClasses; ++r)
        for (int c = 0; c <= kOrbClasses; ++c) {
            QTableWidgetItem* item = cell(GridOrbis, c, r);
            const bool header = r == 0 || c == 0;
            // Fixed stars with fixed stars have no orb to set.
            const bool locked = header || (r == kOrbClasses && c == kOrbClasses);
            item->setFlags(locked ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            item->setTextAlignment(r == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (header) item->setBackground(palette().button());
        }
    cell(GridOrbis, 0, 0)->setTextAlignment(Qt::AlignCenter);
    column->addWidget(GridOrbis, 1);

    auto* settings = new QGridLayout;
    Label8 = label("Label8");
    Label3 = label("Label3");
    TrackBar1 = trackBar("TrackBar1");
    Label4 = label("Label4");
    Label5 = label("Label5");
    TrackBar2 = trackBar("TrackBar2");
    Label6 = label("Label6");
    Label7 = label("Label7");
    SpinBox1 = new QSpinBox(this);
    SpinBox1->setObjectName(QStringLiteral("SpinBox1"));
    SpinBox1->setRange(0, kMaxDeclinationOrb);
    settings->addWidget(Label8, 0, 0, 1, 3);
    settings->addWidget(Label3, 1, 0);
    settings->addWidget(TrackBar1, 1, 1);
    settings->addWidget(Label4, 1, 2);
    settings->addWidget(Label5, 2, 0);
    settings->addWidget(TrackBar2, 2, 1);
    settings->addWidget(Label6, 2, 2);
    settings->addWidget(Label7, 3, 0);
    settings->addWidget(SpinBox1, 3, 1, Qt::AlignLeft);
    settings->setColumnStretch(1, 1);
    column->addLayout(settings);

    auto* buttons = new QHBoxLayout;
    Button1 = button("Button1");
    Button3 = button("Button3");
    Button2 = button("Button2");
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    column->addLayout(buttons);

    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so code
    // that changes the group itself must also call FillOrbGrid, as FormShow does.
    connect(ComboBox1, &QComboBox::activated, this, Guarded([this] { ComboBox1Change(); }));
    connect(TrackBar1, &QSlider::valueChanged, this, Guarded([this] { TrackBar1Change(); }));
    connect(TrackBar2, &QSlider::valueChanged, this, Guarded([this] { TrackBar2Change(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    resize(1200, 720);
    // Set last, so that LocaliseOrbsForm, which works through this pointer, finds every widget
    // already created.
    FrmOrbisy = this;
}

TFrmOrbisy::~TFrmOrbisy()
{
    // The child widgets are destroyed after this body, when the TFrmOrbisy part is already gone;
    // an editor committing then must not call back into the window.
    static_cast<OrbCellDelegate*>(delegate_)->detach();
    // The pointer is cleared only if it still refers to this window, so a window created later
    // keeps its registration.
    if (FrmOrbisy == this) FrmOrbisy = nullptr;
}

void LocaliseOrbsForm()
{
    TFrmOrbisy* w = FrmOrbisy;
    if (!w) return;
    w->setWindowTitle(PhraseText(1130));
    w->Label1->setText(PhraseText(1365) + u':');
    // AspectList is read from index 1: items 0 to 4 take the names of entries 1 to 5, and the
    // sixth item has a phrase of its own.
    for (int g = 0; g < 5; ++g) w->ComboBox1->setItemText(g, AspectList[g + 1].Nazev);
    w->ComboBox1->setItemText(5, PhraseText(1366));
    w->Label2->setText(PhraseText(1367) + u':');
    w->Label3->setText(PhraseText(422) + u':');
    w->Label5->setText(PhraseText(1102) + u':');
    w->Label7->setText(PhraseText(1368) + u':');
    w->Label8->setText(PhraseText(1369) + u':');
    w->Button1->setText(PhraseText(299));
    w->Button2->setText(PhraseText(1029));
    w->Button3->setText(PhraseText(1233));
}

void TFrmOrbisy::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Running FormShow then would reset the group, the sliders and OrbsSaved in the
    // middle of editing.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmOrbisy::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A hidden window takes the captions when it is shown.
    if (event->type() == QEvent::LanguageChange && FrmOrbisy == this && isVisible()) LocaliseOrbsForm();
}

// Close button, Escape and the title bar all end here through reject(), so FormClose needs no
// other caller.
void TFrmOrbisy::done(int result)
{
    RunHandler([this] { FormClose(); });
    QDialog::done(result);
}

// Falls back to the first group when the combo box has no current entry (index -1), which keeps
// the row offset computed from it inside OrbTable.
int TFrmOrbisy::group() const
{
    const int g = ComboBox1->currentIndex();
    return g >= 0 && g < kGroups ? g : 0;
}

void TFrmOrbisy::FormShow()
{
    // Cleared at each showing, since a save made in an earlier one would otherwise stop FormClose
    // from reloading the table.
    OrbsSaved = false;
    LocaliseOrbsForm();
    ComboBox1->setCurrentIndex(0);
    TrackBar1->setValue(StoredOrbPercent(QStringLiteral("orbis_partner")));
    TrackBar2->setValue(StoredOrbPercent(QStringLiteral("orbis_tranzit")));
    // Called directly because setValue emits valueChanged only on a change: the sliders are built
    // at 50, so a stored 50 would leave the percentage labels empty.
    TrackBar1Change();
    TrackBar2Change();
    SpinBox1->setValue(StoredDeclinationOrb());
    FillOrbGrid(0);
    writeHeaders();
}

void TFrmOrbisy::FormClose()
{
    if (!OrbsSaved) LoadOrbTable();
}

void TFrmOrbisy::writeHeaders()
{
    // The full names also as tool tips.
    const QFontMetrics metrics(GridOrbis->font());
    for (int k = 1; k <= kOrbClasses; ++k) {
        const QString text = classHeader(k);
        // The grid is symmetric, so class k has the same text at the top of column k and at the
        // left of row k.
        for (QTableWidgetItem* header : {cell(GridOrbis, k, 0), cell(GridOrbis, 0, k)}) {
            header->setText(text);
            header->setToolTip(text);
        }
        // A column at least as wide as the longest word of its header, which
        // wraps between words only.
        int widest = 0;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) widest = std::max(widest, metrics.horizontalAdvance(word));
        // A longest word of 70 pixels gives a column of 82; one of 30 gives 42 and stays at the
        // minimum of 54.
        GridOrbis->setColumnWidth(k, std::max(kClassColumnWidth, widest + kCellPadding));
    }
    // The header row as high as its longest wrapped name.
    int highest = kHeaderRowHeight;
    // Needs the column widths from the loop above, because they decide where the names wrap. The
    // box height of 10000 is just ample room for the measurement.
    for (int k = 1; k <= kOrbClasses; ++k) {
        const QRect box(0, 0, GridOrbis->columnWidth(k) - kCellPadding, 10000);
        highest = std::max(highest, metrics.boundingRect(box, Qt::TextWordWrap | Qt::AlignCenter, classHeader(k)).height() + kCellPadding);
    }
    GridOrbis->setRowHeight(0, highest);
    // The minimum follows the header row: a height of 100 gives 100 + 432 + 4 = 536 pixels.
    GridOrbis->setMinimumHeight(highest + kOrbClasses * kRowHeight + 4);
}

// Shows group g from OrbTable without changing it: for g = 2 the base is 36, so grid rows 1 to 18
// show table rows 37 to 54. Setting the texts does not pass through the validation, which only the
// cell editor triggers.
void TFrmOrbisy::FillOrbGrid(int g)
{
    if (g < 0 || g >= kGroups) return;
    const int base = g * kOrbClasses;
    for (int r = 1; r <= kOrbClasses; ++r)
        for (int c = 1; c <= kOrbClasses; ++c) GridOrbis->item(r, c)->setText(QString::number(OrbTable[base + r][c]));
}

void TFrmOrbisy::ComboBox1Change()
{
    FillOrbGrid(group());
}

// With group 1 shown, "15" in column 3, row 5 has base 18 and is clamped to 12. It is stored in
// OrbTable[23][3] and in the mirror OrbTable[21][5], both cells are rewritten, and a note explains
// the change.
int TFrmOrbisy::GridOrbisCellEditValidateData(int column, int row, const QString& text)
{
    if (column < 1 || column > kOrbClasses || row < 1 || row > kOrbClasses) return 0;
    const int base = group() * kOrbClasses;
    // Starts from the stored value, so text that is no whole number, such as "12,5" or a lone "-",
    // writes the old orb back and restores the cell.
    int value = OrbTable[base + row][column];
    const QString t = text.trimmed();
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (t.isEmpty()) {
        value = 0;
    } else if (wholeNumber.match(t).hasMatch()) {
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        // A number too long to read is as far out of range as its sign says.
        if (!ok) value = t.startsWith(u'-') ? 0 : kMaxOrb;
        else value = int(std::clamp<qlonglong>(n, 0, kMaxOrb));
        // Compares numbers, not texts: "007" is read as 7 and accepted without a note, although
        // the cell then shows 7.
        if (!ok || n != value) showCellHint(column, row, PhraseText(2385).arg(t).arg(value));
    } else {
        showCellHint(column, row, PhraseText(2384).arg(t).arg(value));
    }
    // The value is either 0 to 12 or what the cell already held, so the narrowing to byte loses
    // nothing.
    OrbTable[base + row][column] = byte(value);
    GridOrbis->item(row, column)->setText(QString::number(value));
    // A cell on the diagonal is its own mirror and is already written.
    if (column != row) {
        OrbTable[base + column][row] = byte(value);
        GridOrbis->item(column, row)->setText(QString::number(value));
    }
    return value;
}

void TFrmOrbisy::showCellHint(int column, int row, const QString& text)
{
    QTableWidgetItem* item = GridOrbis->item(row, column);
    if (!item) return;
    // visualItemRect is relative to the viewport, so the viewport, not the grid, has to be the
    // hint's widget.
    ui::ShowFieldHint(GridOrbis->viewport(), text, GridOrbis->visualItemRect(item));
}

void TFrmOrbisy::TrackBar1Change()
{
    Label4->setText(QStringLiteral("(%1 %)").arg(TrackBar1->value()));
}

void TFrmOrbisy::TrackBar2Change()
{
    Label6->setText(QStringLiteral("(%1 %)").arg(TrackBar2->value()));
}

// The order matters: if saving throws, OrbsSaved stays as it was and the charts are not
// recomputed. The window stays open after a save.
void TFrmOrbisy::Button1Click()
{
    SaveOrbSettings(SpinBox1->value(), TrackBar1->value(), TrackBar2->value());
    OrbsSaved = true;
    if (Charts) Charts->recomputeOpenCharts();
}

void TFrmOrbisy::Button2Click()
{
    // Leads through done() to FormClose, which decides whether OrbTable is reloaded.
    reject();
}

// Reloads the whole OrbTable, so edits in groups not shown are dropped too, then redraws the
// current group. The sliders and the spin box keep their values.
void TFrmOrbisy::Button3Click()
{
    LoadOrbTable();
    FillOrbGrid(group());
}

}  // namespace caelivo
