// drawing/windows/ObjectChoiceWindow.cpp - the object choice window (TFrmVyber).
#include "drawing/windows/ObjectChoiceWindow.h"

#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/Objects.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/ComputeDriver.h"
#include "forms/ChartHost.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/SaveTogether.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <bitset>

namespace caelivo {
namespace {

// Item index of Radio1 -> first and last object number and caption phrase.
struct ObjectType {
    // Both ends of the range are included, and caption is the phrase number for the radio button.
    int first, last, caption;
};
// The index is both the radio button's id and the type passed to ObjectsOfType. Moving a row means
// adjusting kPointsPage, which has to stay the index of the kFirstPoint range.
constexpr std::array<ObjectType, 5> kTypes = {{
    {kFirstBody, kLastBody, 156},
    {kFirstPoint, kLastPoint, 1422},
    {kAsteroidBase + 1, kAsteroidBase + kAsteroidCount, 409},
    {kPartBase + 1, kPartBase + kPartCount, 415},
    {kStarBase + 1, kStarBase + kStarCount, 416},
}};

constexpr int kFirstRemovable = 8;  // Sun to Saturn stay
constexpr int kPointsPage = 1;
constexpr int kSlots = 5;

// The entry is a position in ObjectList and not an object number: slot 2, position 7 gives
// "UkazObjekt2X7". When the list changes, the flags must therefore be written anew.
QString visibilityKey(int slot, int entry)
{
    return QStringLiteral("UkazObjekt%1X%2").arg(slot).arg(entry);
}

// An asteroid is offered only when table Asteroid has its row: such a row
// gives it a name or elements.
bool asteroidExists(int k)
{
    return !AsteroidNames[k].isEmpty() || AsteroidHasElements(k);
}

QTableWidget* makeGrid(QWidget* parent, const char* name)
{
    auto* grid = new QTableWidget(0, 2, parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The selection handlers read the object number from this hidden column, so the displayed name
    // is free to change with the language or to be missing.
    grid->setColumnHidden(1, true);  // the object number, not shown
    grid->setShowGrid(false);
    grid->setMinimumSize(200, 320);
    return grid;
}

void appendRow(QTableWidget* grid, const QString& name, int object)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    grid->setItem(row, 0, new QTableWidgetItem(name));
    grid->setItem(row, 1, new QTableWidgetItem(QString::number(object)));
}

}  // namespace

QList<int> ObjectsOfType(int type)
{
    QList<int> objects;
    // A type outside the table gives an empty list, not an error.
    if (type < 0 || type >= int(kTypes.size())) return objects;
    for (int n = kTypes[size_t(type)].first; n <= kTypes[size_t(type)].last; ++n)
        if (KindOf(n) != ObjectKind::Asteroid || asteroidExists(n - kAsteroidBase)) objects << n;
    return objects;
}

void SaveObjectChoice(const QStringList& chosenCodes)
{
    // The objects each slot hides now, by number, so that they stay hidden
    // wherever the new order puts them.
    std::array<std::bitset<kLastObjectNumber + 1>, kSlots> hidden;
    for (int slot = 0; slot < kSlots; ++slot)
        for (int j = 1; j <= kMaxChosenObjects; ++j) {
            // ObjectVisible is indexed by position, so the flag is translated to the object's
            // number before ObjectList is overwritten further down. Doing it afterwards would tie
            // the flags to the wrong objects.
            const int n = ObjectList[j].Cislo;
            if (IsValidObjectNumber(n) && ObjectVisible[slot][j] == 0) hidden[size_t(slot)].set(size_t(n));
        }

    // Collecting into a bit set removes duplicates and sorts by number in one go: codes "12", "3",
    // "12" end up as 3 at position 1 and 12 at position 2.
    std::bitset<kLastObjectNumber + 1> chosen;
    for (const QString& code : chosenCodes) {
        bool ok = false;
        const int n = code.toInt(&ok);
        // Text that is no number, or a number that is no object, is passed over silently.
        if (ok && IsValidObjectNumber(n)) chosen.set(size_t(n));
    }
    for (Objekt& entry : ObjectList) entry = Objekt{};
    int count = 0;
    // Positions start at 1, which is why count is incremented before use. If more objects are
    // chosen than fit, those with the highest numbers are left out.
    for (int n = 1; n <= kLastObjectNumber && count < kMaxChosenObjects; ++n)
        if (chosen.test(size_t(n))) ObjectList[++count].Cislo = n;
    FillObjectNames();

    // An object that was not in the list before is in no hidden set and so starts visible in all
    // five slots. Positions beyond count are set to 0.
    for (int slot = 0; slot < kSlots; ++slot)
        for (int j = 1; j <= kMaxChosenObjects; ++j)
            ObjectVisible[slot][j] = j <= count && !hidden[size_t(slot)].test(size_t(ObjectList[j].Cislo)) ? 1 : 0;

    SaveTogether([count] {
        // Every position is written, including the cleared ones, so a shorter list does not leave
        // old numbers behind in the settings. The visibility flags are written only up to count.
        for (int j = 1; j <= kMaxChosenObjects; ++j)
            WriteSetting(QStringLiteral("Objekt%1").arg(j), QString::number(ObjectList[j].Cislo));
        for (int slot = 0; slot < kSlots; ++slot)
            for (int j = 1; j <= count; ++j) WriteSettingFlag(visibilityKey(slot, j), ObjectVisible[slot][j] != 0);
    });
}

TFrmVyber::TFrmVyber(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmVyber"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;

    Radio1 = new QGroupBox(this);
    Radio1->setObjectName(QStringLiteral("Radio1"));
    Radio1Items = new QButtonGroup(this);
    auto* items = new QVBoxLayout(Radio1);
    for (int i = 0; i < int(kTypes.size()); ++i) {
        auto* item = new QRadioButton(Radio1);
        item->setObjectName(QStringLiteral("Radio1Item%1").arg(i));
        // The id equals the index into kTypes, which currentType() relies on.
        Radio1Items->addButton(item, i);
        items->addWidget(item);
    }
    items->addStretch(1);
    row->addWidget(Radio1);

    auto* offer = new QVBoxLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Grid1 = makeGrid(this, "Grid1");
    offer->addWidget(Label1);
    offer->addWidget(Grid1, 1);
    row->addLayout(offer, 1);

    auto* moves = new QVBoxLayout;
    ButtonTam = new QPushButton(QStringLiteral("\u25B6"), this);
    ButtonTam->setObjectName(QStringLiteral("ButtonTam"));
    ButtonZpet = new QPushButton(QStringLiteral("\u25C0"), this);
    ButtonZpet->setObjectName(QStringLiteral("ButtonZpet"));
    for (QPushButton* b : {ButtonTam, ButtonZpet}) {
        b->setFixedSize(36, 30);
        // Push buttons in a dialog are auto-default, so Enter could press one of them by accident;
        // here they react only when used directly.
        b->setAutoDefault(false);
    }
    moves->addStretch(1);
    moves->addWidget(ButtonTam);
    moves->addWidget(ButtonZpet);
    moves->addStretch(1);
    row->addLayout(moves);

    auto* chosenColumn = new QVBoxLayout;
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Grid2 = makeGrid(this, "Grid2");
    chosenColumn->addWidget(Label2);
    chosenColumn->addWidget(Grid2, 1);
    row->addLayout(chosenColumn, 1);
    column->addLayout(row, 1);

    auto* bottom = new QHBoxLayout;
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* b : {Button1, Button2}) b->setAutoDefault(false);
    bottom->addWidget(Label3, 1);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    column->addLayout(bottom);

    Grid1->installEventFilter(this);
    Grid2->installEventFilter(this);
    connect(Radio1Items, &QButtonGroup::idClicked, this,
            [this](int id) { RunHandler([this, id] { Radio1RadioButtonChange(id); }); });
    // The signal carries the new row first, followed by the column and the previous cell; the
    // lambda takes just the row, which is -1 when no cell is current.
    connect(Grid1, &QTableWidget::currentCellChanged, this,
            [this](int r) { RunHandler([this, r] { Grid1SelectCell(r); }); });
    connect(Grid2, &QTableWidget::currentCellChanged, this,
            [this](int r) { RunHandler([this, r] { Grid2SelectCell(r); }); });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, Guarded([this] { Grid1DblClick(); }));
    connect(Grid2, &QTableWidget::cellDoubleClicked, this, Guarded([this] { Grid2DblClick(); }));
    connect(ButtonTam, &QPushButton::clicked, this, Guarded([this] { ButtonTamClick(); }));
    connect(ButtonZpet, &QPushButton::clicked, this, Guarded([this] { ButtonZpetClick(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    resize(620, 460);
    // This is a plain pointer, so the destructor has to reset it.
    FrmVyber = this;
}

TFrmVyber::~TFrmVyber()
{
    // A window created later may already have taken the pointer over; then it must stay as it is.
    if (FrmVyber == this) FrmVyber = nullptr;
}

void LocaliseObjectChoiceForm()
{
    TFrmVyber* w = FrmVyber;
    if (!w) return;
    w->setWindowTitle(PhraseText(1129));
    w->Radio1->setTitle(PhraseText(1421));
    for (int i = 0; i < int(kTypes.size()); ++i) w->Radio1Items->button(i)->setText(PhraseText(kTypes[size_t(i)].caption));
    w->Label1->setText(PhraseText(1423) + u':');
    w->Label2->setText(PhraseText(1424) + u':');
    w->Button1->setText(PhraseText(299));
    w->Button2->setText(PhraseText(1029));
}

void TFrmVyber::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window
    // returns. Running FormShow then would throw away the choices made so far.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmVyber::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A hidden window takes the captions when it is shown.
    if (event->type() == QEvent::LanguageChange && FrmVyber == this && isVisible()) LocaliseObjectChoiceForm();
}

void TFrmVyber::done(int result)
{
    // accept() and reject() both end here, so the working list is cleared on either way out.
    // Anything that needs ChosenCodes has to run before them, as the save in Button1Click does.
    RunHandler([this] { FormClose(); });
    QDialog::done(result);
}

bool TFrmVyber::eventFilter(QObject* watched, QEvent* event)
{
    // Delete would read as "remove" in a list; here it does nothing.
    if ((watched == Grid1 || watched == Grid2) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        return true;
    return QDialog::eventFilter(watched, event);
}

int TFrmVyber::currentType() const
{
    const int id = Radio1Items->checkedId();
    // checkedId() is -1 while nothing is checked; the first type is used then.
    return id < 0 ? 0 : id;
}

void TFrmVyber::FormShow()
{
    LocaliseObjectChoiceForm();
    // ChosenCodes is a working copy of ObjectList that the buttons change. ObjectList itself stays
    // as it is until Button1Click saves, so leaving the dialog otherwise changes nothing.
    ChosenCodes.clear();
    for (const Objekt& entry : ObjectList) {
        const QString code = QString::number(entry.Cislo);
        // Unused positions are dropped by the validity test, and an object listed twice is taken
        // once.
        if (IsValidObjectNumber(entry.Cislo) && !ChosenCodes.contains(code)) ChosenCodes << code;
    }
    Radio1Items->button(0)->setChecked(true);
    fillGrids();
    // fillGrids leaves both selections alone, so they are cleared here to keep a code from an
    // earlier showing from being moved.
    OfferSelection.clear();
    ChosenSelection.clear();
}

void TFrmVyber::FormClose()
{
    ChosenCodes.clear();
}

void TFrmVyber::Radio1RadioButtonChange(int itemIndex)
{
    // After a click the button is already checked; the line matters when Button1Click calls this
    // to open another page.
    Radio1Items->button(itemIndex)->setChecked(true);
    fillGrids();
}

void TFrmVyber::fillGrids()
{
    // Removing and adding rows moves the current cell; without the blockers the selection handlers
    // would run and enable the move buttons during the fill.
    const QSignalBlocker block1(Grid1), block2(Grid2);
    Grid1->setRowCount(0);
    Grid2->setRowCount(0);
    // A chosen object is always listed, so that one missing from the
    // tables can still be taken out.
    const int type = currentType();
    QList<int> objects = ObjectsOfType(type);
    for (const QString& code : ChosenCodes) {
        const int n = code.toInt();
        if (n >= kTypes[size_t(type)].first && n <= kTypes[size_t(type)].last && !objects.contains(n)) objects << n;
    }
    // Chosen objects missing from the tables were appended at the end; sorting puts them back in
    // number order.
    std::sort(objects.begin(), objects.end());
    for (const int n : objects) {
        QString name = NameOf(n);
        if (name.isEmpty()) name = QString::number(n);
        // Membership in ChosenCodes decides the grid, so an object is listed on one side only.
        appendRow(ChosenCodes.contains(QString::number(n)) ? Grid2 : Grid1, name, n);
    }
    // No cell is current after a fill, so both move buttons stay disabled until the user selects a
    // row.
    Grid1->setCurrentCell(-1, -1);
    Grid2->setCurrentCell(-1, -1);
    ButtonTam->setEnabled(false);
    ButtonZpet->setEnabled(false);
    // Counts the chosen objects of all types, not just those of the page shown.
    Label3->setText(PhraseText(1430) + QStringLiteral(": %1").arg(ChosenCodes.size()));
}

void TFrmVyber::Grid1SelectCell(int row)
{
    const QTableWidgetItem* item = row >= 0 ? Grid1->item(row, 1) : nullptr;
    // Without a row the previous selection is kept, not cleared, so the click handlers check it
    // again before acting.
    if (!item) return;
    OfferSelection = item->text();
    if (!OfferSelection.isEmpty()) ButtonTam->setEnabled(true);
}

void TFrmVyber::Grid2SelectCell(int row)
{
    const QTableWidgetItem* item = row >= 0 ? Grid2->item(row, 1) : nullptr;
    if (!item) return;
    ChosenSelection = item->text();
    if (!ChosenSelection.isEmpty()) ButtonZpet->setEnabled(true);
}

void TFrmVyber::Grid1DblClick()
{
    if (!OfferSelection.isEmpty()) ButtonTamClick();
}

void TFrmVyber::Grid2DblClick()
{
    if (!ChosenSelection.isEmpty()) ButtonZpetClick();
}

void TFrmVyber::ButtonTamClick()
{
    // The limit matches what SaveObjectChoice can store, so that nothing chosen here is dropped
    // there.
    if (ChosenCodes.size() >= kMaxChosenObjects) {
        ShowInformation(PhraseText(1428));
        return;
    }
    // After a move OfferSelection still holds the moved code, and the second test keeps it from
    // being added twice.
    if (OfferSelection.isEmpty() || ChosenCodes.contains(OfferSelection)) return;
    ChosenCodes << OfferSelection;
    fillGrids();
}

void TFrmVyber::ButtonZpetClick()
{
    const int n = ChosenSelection.toInt();
    // Numbers 1 to 7 are refused with a message, while 8 is the first that can be taken out. Text
    // that is no number converts to 0 and fails both tests.
    if (n >= 1 && n < kFirstRemovable) {
        ShowInformation(PhraseText(1429));
        return;
    }
    // removeAll() returns 0 when the code has already been removed, and then the grids need no
    // refill.
    if (n >= kFirstRemovable && ChosenCodes.removeAll(ChosenSelection) > 0) fillGrids();
}

// Checks that the chosen objects have the points they are computed from, then saves, tells the
// charts and closes. A refusal leaves the dialog open on the points page, where the missing one
// can be added.
void TFrmVyber::Button1Click()
{
    const auto chosen = [this](int n) { return ChosenCodes.contains(QString::number(n)); };
    const auto refuse = [this](int phrase) {
        ShowInformation(PhraseText(phrase));
        Radio1RadioButtonChange(kPointsPage);
    };
    // Vertex and antivertex are placed from the MC; Arabic parts from the ASC.
    if ((chosen(kVertex) || chosen(kAntiVertex)) && !chosen(kMidheaven)) return refuse(1425);
    for (int n = kPartBase + 1; n <= kPartBase + kPartCount; ++n)
        if (chosen(n) && !chosen(kAscendant)) return refuse(1426);

    SaveObjectChoice(ChosenCodes);
    if (Charts) Charts->objectsChanged();
    accept();
}

void TFrmVyber::Button2Click()
{
    reject();
}

// Counting and filtering come before the charts, which are computed for the new object list. Mode
// 1 computes charts 2, 3, 1 and 0 in that order, mode 3 computes 2, 3 and 0, mode 4 computes 2, 4
// and 0, and mode 0 just chart 0.
void RecomputeAfterObjectChoice()
{
    CountObjectsByCategory();
    FilterComputableObjects();
    if (ChartMode == 1 || ChartMode == 3 || ChartMode == 4) ComputeChart(2);
    if (ChartMode == 1) ComputeChart(3);
    ComputeChart(ChartMode);
    // Chart 0 comes last in every mode; the test avoids computing it twice when it is the mode
    // itself.
    if (ChartMode != 0) ComputeChart(0);
}

}  // namespace caelivo
