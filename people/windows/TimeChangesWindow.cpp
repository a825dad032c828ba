// people/windows/TimeChangesWindow.cpp - states and their yearly clock
// changes (TFrmLC).
#include "people/windows/TimeChangesWindow.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "forms/WindowFlags.h"
#include "people/PeopleTables.h"
#include "people/PostingRules.h"
#include "people/TimeChanges.h"
#include "people/windows/NewStateWindow.h"
#include "people/windows/ZoneSpins.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Shadow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace caelivo {
namespace {

// Runs the dialog in which a user picks a state, edits its notes and sets the clock changes of one
// year. The Stat table's current record is the chosen state, and the LC table holds one row per
// state and year. Typing, list clicks and year changes first save the notes, then move the cursor
// or year, and end in ShowStateTimeChanges, which refills the right side from both tables.
// Button7Click goes the other way, checking the widgets and writing LC. The filling_ flag is on
// while code rather than the user changes widgets, so that signal handlers stay quiet; handlers
// that move the record must save the notes first, because SaveNotes writes to whatever record is
// current.
constexpr int kFirstRuleYear = 1900;

db::Dataset& table(db::Dataset* t, const char* name)
{
    // A missing or closed table ends in an exception that names it, so callers can use the
    // returned reference without a check of their own.
    if (!t || !t->isOpen())
        throw DbError(QStringLiteral("The clock changes cannot be shown: table %1 of personal.dbm is not open.").arg(QLatin1String(name)));
    return *t;
}
db::Dataset& statesTable() { return table(PeopleTables.TableStat, "Stat"); }
db::Dataset& changes() { return table(PeopleTables.TableLC, "LC"); }

bool sameOffset(double a, double b)
{
    // Offsets come partly from the table and partly from spin boxes, so two equal ones may differ
    // in the last binary digits; 0.1 + 0.2 and 0.3 count as the same here, though == says
    // otherwise.
    return std::fabs(a - b) < 1e-9;
}

// The LC row of a state and year becomes current; false when there is none.
bool findChanges(std::int64_t state, int year)
{
    // The filter goes first, since a filtered-out row could not be found and a save would then
    // insert a second row for the same state and year. On success the cursor stays on the row,
    // which is what lets callers go straight to edit() or remove().
    db::Dataset& lc = changes();
    lc.setFiltered(false);
    return lc.locate(QStringList{QStringLiteral("Stat"), QStringLiteral("Rok")}, QVariantList{qint64(state), qint64(year)});
}

// A stored bound; an empty column or a value that is no date reads as
// 1 January of the year.
double boundOf(const db::Dataset& lc, const char* column, int year)
{
    const QVariant v = lc.value(QLatin1String(column));
    bool ok = false;
    const double d = v.toDouble(&ok);
    // The year test rejects numbers that convert well but lie before year 1. The fallback is the
    // same for starts and ends: an empty Stop1 of 2024 reads as 1 January 2024, not as the end of
    // the year.
    if (v.isValid() && !v.isNull() && ok && YearOf(d) >= 1) return d;
    return EncodeDateTime(CalendarMoment{year, 1, 1});
}

// The row type: 0 to 2; anything else is shown as no change.
int typOf(const db::Dataset& lc)
{
    const QVariant v = lc.value(QStringLiteral("Typ"));
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Null is tested before ok, because a null column also fails the conversion; it counts as type
    // 0, the whole-year offset, while 2.5 or 7 gives -1.
    if (v.isNull()) return 0;
    return ok && (d == 0 || d == 1 || d == 2) ? int(d) : -1;
}

// Fills the key and type that the row types have in common. The caller must already have called
// edit() or insert(), and must call post() after setting the offsets and dates.
void setChangeRow(db::Dataset& lc, std::int64_t state, int year, int typ)
{
    lc.setValue(QStringLiteral("Stat"), qint64(state));
    lc.setValue(QStringLiteral("Rok"), year);
    lc.setValue(QStringLiteral("Typ"), typ);
}

}  // namespace

// Builds the widgets, then the spin pairs over them, then the connections, in that order because
// each step uses pointers set by the one before. PeopleTables.TableStat must exist by now, as the
// list model is bound to it. Captions stay empty until LocaliseTimeChangesForm runs.
TFrmLC::TFrmLC(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmLC"));
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const auto label = [this](const char* name) { return named(new QLabel(this), name); };
    const auto button = [this](const char* name) {
        auto* b = named(new QPushButton(this), name);
        // Push buttons in a QDialog are auto-default, so Enter in another field would press one of
        // them; this turns that off.
        b->setAutoDefault(false);
        return b;
    };
    // The arrows go through 0, 15, 30 and 45 and then stop at 59, as 60 is out of range; other
    // minutes can still be typed.
    const auto minutes = [this](const char* name) {
        auto* s = named(new QSpinBox(this), name);
        s->setRange(0, 59);
        s->setSingleStep(15);
        return s;
    };

    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit1->installEventFilter(this);
    StringGrid1 = named(new QTableView(this), "StringGrid1");
    statesModel = new ui::DatasetModel(*PeopleTables.TableStat, this);
    StringGrid1->setModel(statesModel);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setAlternatingRowColors(true);
    StringGrid1->installEventFilter(this);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 8);
    auto* left = new QVBoxLayout;
    left->addWidget(Edit1);
    left->addWidget(StringGrid1, 1);

    Label3 = label("Label3");
    QFont big = Label3->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    Label3->setFont(big);
    TabControl1 = named(new QTabWidget(this), "TabControl1");
    TabState = new QWidget;
    TabChanges = new QWidget;
    TabControl1->addTab(TabState, QString());
    TabControl1->addTab(TabChanges, QString());

    // The state tab.
    LabelNotes = label("LabelNotes");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->installEventFilter(this);
    Button1 = button("Button1");
    Button2 = button("Button2");
    Button3 = button("Button3");
    Button4 = button("Button4");
    auto* stateColumn = new QVBoxLayout(TabState);
    stateColumn->addWidget(LabelNotes);
    stateColumn->addWidget(Memo1, 1);
    auto* stateButtons = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2, Button3}) stateButtons->addWidget(b);
    stateButtons->addStretch(1);
    stateButtons->addWidget(Button4);
    stateColumn->addLayout(stateButtons);

    // The time-changes tab.
    LabelYear = label("LabelYear");
    SpinBox1 = named(new QSpinBox(this), "SpinBox1");
    SpinBox1->setRange(kFirstRuleYear, kFirstRuleYear + 200);
    RadioGroup1 = named(new QGroupBox(this), "RadioGroup1");
    RadioItems = new QButtonGroup(this);
    auto* radios = new QGridLayout(RadioGroup1);
    // The button ids are the item numbers used throughout: 0 no change, 1 one offset for the year,
    // 2 one period, 3 two periods. Row i % 2 and column i / 2 put 0 and 1 on the left, 2 and 3 on
    // the right.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(RadioGroup1);
        r->setObjectName(QStringLiteral("RadioItem%1").arg(i));
        RadioItems->addButton(r, i);
        radios->addWidget(r, i % 2, i / 2);
    }
    Button5 = button("Button5");
    CheckBox1 = named(new QCheckBox(this), "CheckBox1");
    // h and m are references to the member pointers, so the call both creates the spin boxes and
    // stores them in the class. The labels of all panels share object names and are gathered in
    // captions, by which LocaliseTimeChangesForm finds their texts.
    const auto offsetRow = [&](QGroupBox* panel, QGridLayout* g, int row, ZoneHourSpin*& h, QSpinBox*& m, const char* hn, const char* mn) {
        h = named(new ZoneHourSpin(panel), hn);
        m = minutes(mn);
        QLabel* offset = label("LabelOffset");
        QLabel* hours = label("LabelHours");
        QLabel* mins = label("LabelMinutes");
        captions << offset << hours << mins;
        g->addWidget(offset, row, 0);
        g->addWidget(h, row, 1);
        g->addWidget(hours, row, 2);
        g->addWidget(m, row, 3);
        g->addWidget(mins, row, 4);
    };
    PanelWhole = named(new QGroupBox(this), "PanelWhole");
    auto* wholeGrid = new QGridLayout(PanelWhole);
    offsetRow(PanelWhole, wholeGrid, 0, SpinBox2, SpinBox3, "SpinBox2", "SpinBox3");
    const auto periodPanel = [&](QGroupBox*& panel, const char* name, ZoneHourSpin*& h, QSpinBox*& m, const char* hn, const char* mn,
                                 StoredDateTimeEdit*& start, StoredDateTimeEdit*& stop, const char* sn, const char* en) {
        panel = named(new QGroupBox(this), name);
        auto* g = new QGridLayout(panel);
        offsetRow(panel, g, 0, h, m, hn, mn);
        start = named(new StoredDateTimeEdit(panel), sn);
        stop = named(new StoredDateTimeEdit(panel), en);
        QLabel* from = label("LabelStart");
        QLabel* to = label("LabelEnd");
        captions << from << to;
        g->addWidget(from, 1, 0);
        g->addWidget(start, 1, 1, 1, 4);
        g->addWidget(to, 2, 0);
        g->addWidget(stop, 2, 1, 1, 4);
    };
    periodPanel(PanelPeriod1, "PanelPeriod1", SpinBox4, SpinBox5, "SpinBox4", "SpinBox5", DateTimeEdit1, DateTimeEdit2,
                "DateTimeEdit1", "DateTimeEdit2");
    periodPanel(PanelPeriod2, "PanelPeriod2", SpinBox6, SpinBox7, "SpinBox6", "SpinBox7", DateTimeEdit3, DateTimeEdit4,
                "DateTimeEdit3", "DateTimeEdit4");
    // The pairs take the spin box pointers by value, so they can be made only after offsetRow has
    // filled those members.
    WholeYear = new ZoneSpinPair(SpinBox2, SpinBox3, this);
    Period1 = new ZoneSpinPair(SpinBox4, SpinBox5, this);
    Period2 = new ZoneSpinPair(SpinBox6, SpinBox7, this);
    Button7 = button("Button7");
    Button6 = button("Button6");
    auto* changesColumn = new QVBoxLayout(TabChanges);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(LabelYear);
    yearRow->addWidget(SpinBox1);
    yearRow->addStretch(1);
    changesColumn->addLayout(yearRow);
    changesColumn->addWidget(RadioGroup1);
    auto* ruleRow = new QHBoxLayout;
    ruleRow->addWidget(Button5);
    ruleRow->addWidget(CheckBox1);
    ruleRow->addStretch(1);
    changesColumn->addLayout(ruleRow);
    changesColumn->addWidget(PanelWhole);
    changesColumn->addWidget(PanelPeriod1);
    changesColumn->addWidget(PanelPeriod2);
    changesColumn->addStretch(1);
    auto* changesButtons = new QHBoxLayout;
    changesButtons->addStretch(1);
    changesButtons->addWidget(Button7);
    changesButtons->addWidget(Button6);
    changesColumn->addLayout(changesButtons);

    auto* right = new QVBoxLayout;
    right->addWidget(Label3);
    right->addWidget(TabControl1, 1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left, 1);
    row->addLayout(right, 2);
    resize(922, 600);

    // textEdited comes only from the user's typing; setText() and clear() do not raise it, so
    // emptying the field in FormShow starts no search.
    connect(Edit1, &QLineEdit::textEdited, this, Guarded([this] { Edit1ChangeTracking(); }));
    // Enter, or leaving a search text that changed.
    connect(Edit1, &QLineEdit::editingFinished, this, Guarded([this] {
        // Typing only jumps to a matching state; the list is filtered here. editingFinished also
        // comes when the field merely loses the focus, so a text already applied is skipped and
        // the list does not leap back to its first row.
        if (isVisible() && TimeChangesFormOpen && Edit1->text() != appliedSearch_) Edit1Change();
    }));
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& at) {
        // selectStateRow changes the current row from code, and without this check that would come
        // back here as if the user had clicked.
        if (filling_ || !at.isValid()) return;
        RunHandler([this, r = at.row()] {
            // The notes are written before moveTo, since afterwards they would land in the newly
            // chosen state's record.
            SaveNotes();
            statesTable().moveTo(r);
            ShowStateTimeChanges();
        });
    });
    connect(SpinBox1, &QSpinBox::valueChanged, this, Guarded([this] {
        if (filling_) return;
        // Refilling the form replaces the memo text from the table, so unsaved notes have to be
        // stored first.
        SaveNotes();
        ShowStateTimeChanges();
    }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, [this] { close(); });
    connect(Button6, &QPushButton::clicked, this, [this] { close(); });
    connect(Button5, &QPushButton::clicked, this, Guarded([this] { Button5Click(); }));
    connect(Button7, &QPushButton::clicked, this, Guarded([this] { Button7Click(); }));
    // idClicked is raised by a user's click but not by setChecked(), so code that uses
    // setRadioItem must set the panels itself.
    connect(RadioItems, &QButtonGroup::idClicked, this, Guarded([this] { RadioGroup1RadioButtonChange(radioItem()); }));
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) memoChanged_ = true;
    });
    for (StoredDateTimeEdit* e : {DateTimeEdit1, DateTimeEdit2, DateTimeEdit3, DateTimeEdit4})
        connect(e, &StoredDateTimeEdit::edited, this, Guarded([this, e] { DateTimeEditChange(e); }));
    // A changed period-1 offset is no longer the group's rule.
    connect(Period1, &ZoneSpinPair::changed, this, [this] {
        // Button5Click sets filling_ while it enters the calculated offset, otherwise its own
        // change would clear the box here.
        if (!filling_) CheckBox1->setChecked(false);
    });
    const auto offWhenLeft = [this](ZoneSpinPair* pair) {
        // Both halves of a pair are watched, because a refused save marks hours and minutes
        // together and leaving either one clears both marks.
        for (QWidget* w : {static_cast<QWidget*>(pair->hours()), static_cast<QWidget*>(pair->minutes())}) w->installEventFilter(this);
    };
    offWhenLeft(WholeYear);
    offWhenLeft(Period1);
    offWhenLeft(Period2);
    Button7->installEventFilter(this);
    FrmLC = this;
}

TFrmLC::~TFrmLC()
{
    // The pointer is cleared only if it still refers to this window, so destroying an older
    // instance does not unregister a newer one.
    if (FrmLC == this) FrmLC = nullptr;
}

void LocaliseTimeChangesForm()
{
    TFrmLC* w = FrmLC;
    if (!w) return;
    w->setWindowTitle(PhraseText(375));
    w->Edit1->setPlaceholderText(PhraseText(1271));
    w->TabControl1->setTabText(0, PhraseText(111));
    w->TabControl1->setTabText(1, PhraseText(1272));
    w->LabelNotes->setText(PhraseText(632) + u':');
    w->Button1->setText(PhraseText(1273));
    w->Button2->setText(PhraseText(1274));
    w->Button3->setText(PhraseText(1275));
    w->Button4->setText(PhraseText(1029));
    w->Button6->setText(PhraseText(1029));
    w->LabelYear->setText(PhraseText(1276) + u':');
    w->RadioGroup1->setTitle(PhraseText(1277));
    // The four item texts have consecutive phrase numbers, 1278 for item 0 up to 1281 for item 3.
    for (int i = 0; i < 4; ++i) w->RadioItems->button(i)->setText(PhraseText(1278 + i));
    // The caption follows the mode, so a language change in the middle of European mode does not
    // put the ordinary text back.
    w->Button5->setText(PhraseText(w->EuropeanMode ? 1294 : 1282));
    w->CheckBox1->setText(PhraseText(1283));
    w->PanelWhole->setTitle(PhraseText(1284));
    w->PanelPeriod1->setTitle(PhraseText(1286));
    w->PanelPeriod2->setTitle(PhraseText(1289));
    for (QLabel* l : w->captions) {
        const QString n = l->objectName();
        if (n == u"LabelOffset") l->setText(PhraseText(1285) + u':');
        else if (n == u"LabelHours") l->setText(PhraseText(84));
        else if (n == u"LabelMinutes") l->setText(PhraseText(103));
        else if (n == u"LabelStart") l->setText(PhraseText(1287) + u':');
        else if (n == u"LabelEnd") l->setText(PhraseText(1288) + u':');
    }
    w->Button7->setText(PhraseText(299));
}

void TFrmLC::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; resetting the form then would lose the user's place.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmLC::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A hidden window needs nothing here, since FormShow sets the texts each time it opens.
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseTimeChangesForm();
}

void TFrmLC::keyPressEvent(QKeyEvent* event)
{
    // Esc empties the search and never closes; Enter presses no button.
    if (event->key() == Qt::Key_Escape) {
        // clear() raises no textEdited, so the filter has to be lifted by a direct call. The event
        // is not passed on, as QDialog would take Esc as a reject.
        RunHandler([this] {
            Edit1->clear();
            Edit1Change();
        });
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

bool TFrmLC::eventFilter(QObject* watched, QEvent* event)
{
    // The list taking the focus makes a row current by itself when it has
    // none; that moves no state.
    if (watched == StringGrid1 && event->type() == QEvent::FocusIn) {
        // The event is handed to the table at once, with filling_ on, so the row it selects by
        // itself is ignored. Returning true stops a second delivery, and the old flag value is put
        // back in case a fill was already under way.
        const bool wasFilling = filling_;
        filling_ = true;
        watched->event(event);
        filling_ = wasFilling;
        return true;
    }
    if (watched == Edit1 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        StringGrid1->setFocus();
        return true;
    }
    // These are side effects only: the event still goes on to the base class, so the widget
    // handles its loss of focus as usual.
    if (event->type() == QEvent::FocusOut) {
        if (watched == Memo1) RunHandler([this] { SaveNotes(); });
        if (watched == Button7) ui::ShadowOff(Button7);
        for (ZoneSpinPair* pair : {WholeYear, Period1, Period2})
            if (watched == pair->hours() || watched == pair->minutes()) {
                ui::ShadowOff(pair->hours());
                ui::ShadowOff(pair->minutes());
            }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmLC::done(int result)
{
    // QDialog leads close, accept and reject through done(), so this one place serves every way of
    // closing and runs while the window is still up.
    RunHandler([this] { FormClose(); });
    QDialog::done(result);
}

int TFrmLC::year() const
{
    return SpinBox1->value();
}

int TFrmLC::radioItem() const
{
    const int id = RadioItems->checkedId();
    // checkedId() is -1 when no button is checked, which counts as item 0, no change.
    return id < 0 ? 0 : id;
}

void TFrmLC::setRadioItem(int item)
{
    RadioItems->button(item)->setChecked(true);
}

// Marks the dataset's current record in the list without setting off the row handler. It leaves
// filling_ off at the end, so it must not be called inside a stretch that still needs the flag;
// FormShow turns its own flag off first.
void TFrmLC::selectStateRow()
{
    filling_ = true;
    statesModel->selectCurrent(StringGrid1);
    filling_ = false;
}

void TFrmLC::FormShow()
{
    LocaliseTimeChangesForm();
    TimeChangesFormOpen = true;
    db::Dataset& stat = statesTable();
    stat.setFiltered(false);
    if (stat.order() != QStringList{StatColumn}) stat.setOrder(StatColumn);
    statesModel->setFields({StatColumn});
    CheckBox1->setChecked(false);
    Edit1->clear();
    appliedSearch_.clear();
    filling_ = true;
    // The maximum is set before any setValue, because a spin box forces values into its range.
    // With ThisYear 2024 the last selectable year is 2029.
    SpinBox1->setMaximum(ThisYear + 5);
    const int last = ThisYear + 5;
    if (TimeChangesRequest.flag) {
        stat.locate(QStringLiteral("ID"), qint64(TimeChangesRequest.state));
        const int y = TimeChangesRequest.year;
        // A requested year within the range opens the changes tab directly. With ThisYear 2024, a
        // request for 2035 opens the state tab and shows 2024 instead.
        if (y >= kFirstRuleYear && y <= last) {
            SpinBox1->setValue(y);
            TabControl1->setCurrentIndex(1);
        } else {
            SpinBox1->setValue(ThisYear);
            TabControl1->setCurrentIndex(0);
        }
    } else {
        stat.first();
        TabControl1->setCurrentIndex(0);
        SpinBox1->setValue(ThisYear);
    }
    filling_ = false;
    statesModel->reload();
    selectStateRow();
    ShowStateTimeChanges();
    Edit1->setFocus();
    // With an empty state list ShowStateTimeChanges returns before it reaches the code that ends
    // the mode, so it is ended here as well.
    EuropeanMode = false;
}

void TFrmLC::FormClose()
{
    // Saved before the filter is lifted, while the current record is still the state whose notes
    // are shown.
    SaveNotes();
    statesTable().setFiltered(false);
    // A request counts for one opening; with the flag off, the next one starts at the first state
    // again.
    TimeChangesRequest.flag = false;
    TimeChangesFormOpen = false;
}

void TFrmLC::SaveNotes()
{
    if (!memoChanged_) return;
    memoChanged_ = false;
    db::Dataset& stat = statesTable();
    // Nothing is written without a current record, or when the current language has no notes
    // column in the table.
    if (stat.recNo() < 0 || PoznColumn.isEmpty() || !stat.hasField(PoznColumn)) return;
    // Text that was changed and then changed back causes no write.
    if (stat.text(PoznColumn) == Memo1->toPlainText()) return;
    stat.edit();
    stat.setValue(PoznColumn, Memo1->toPlainText());
    stat.post();
}

void TFrmLC::ShowStateTimeChanges()
{
    db::Dataset& stat = statesTable();
    filling_ = true;
    // Turns filling_ off on every way out, the early return and an exception included; if it
    // stayed on, the list, year and memo handlers would ignore the user from then on.
    const struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{filling_};
    // This also happens when a search matches no state; both tabs are then disabled.
    if (stat.isEmpty()) {
        TabState->setEnabled(false);
        TabChanges->setEnabled(false);
        Label3->clear();
        Memo1->clear();
        memoChanged_ = false;
        return;
    }
    const double zona = stat.value(QStringLiteral("Zona")).toDouble();
    if (isVisible()) Label3->setText(stat.text(StatColumn) + QStringLiteral(", ") + PhraseText(1290) + u' ' + FormatZoneOffset(zona));
    Memo1->setPlainText(stat.hasField(PoznColumn) ? stat.text(PoznColumn) : QString());
    // Drops any edit not yet stored, so callers that may hold one run SaveNotes beforehand.
    memoChanged_ = false;
    TabState->setEnabled(true);
    TabChanges->setEnabled(true);

    const int y = year();
    const double january = EncodeDateTime(CalendarMoment{y, 1, 1});
    const double december = EncodeDateTime(CalendarMoment{y, 12, 31});
    const std::int64_t id = stat.value(QStringLiteral("ID")).toLongLong();
    int item = 0;
    // Defaults for whatever the LC row does not supply. Switching a state without a row to one
    // period thus offers 1 January to 31 December.
    DateTimeEdit1->showStored(january);
    DateTimeEdit2->showStored(december);
    DateTimeEdit3->showStored(january);
    DateTimeEdit4->showStored(december);
    WholeYear->showStored(0);
    Period1->showStored(0);
    Period2->showStored(0);
    if (findChanges(id, y)) {
        const db::Dataset& lc = changes();
        const int typ = typOf(lc);
        // Typ 0, 1 and 2 become items 1, 2 and 3, since item 0 stands for having no row;
        // Button7Click stores item - 1 in return.
        item = typ + 1;  // an unknown type shows as no change
        switch (typ) {
        case 0:
            WholeYear->showStored(lc.value(QStringLiteral("Standard")).toDouble());
            CheckBox1->setChecked(false);
            CheckBox1->setEnabled(false);
            break;
        case 1:
            DateTimeEdit1->showStored(boundOf(lc, "Start1", y));
            DateTimeEdit2->showStored(boundOf(lc, "Stop1", y));
            Period1->showStored(lc.value(QStringLiteral("Posun1")).toDouble());
            break;
        case 2:
            DateTimeEdit1->showStored(boundOf(lc, "Start1", y));
            DateTimeEdit2->showStored(boundOf(lc, "Stop1", y));
            DateTimeEdit3->showStored(boundOf(lc, "Start2", y));
            DateTimeEdit4->showStored(boundOf(lc, "Stop2", y));
            Period1->showStored(lc.value(QStringLiteral("Posun1")).toDouble());
            Period2->showStored(lc.value(QStringLiteral("Posun2")).toDouble());
            CheckBox1->setChecked(false);
            CheckBox1->setEnabled(false);
            break;
        default: item = 0; break;
        }
    }
    // Red marks left by a refused save belong to the previous values and would mislead beside the
    // new ones.
    for (QWidget* w : {static_cast<QWidget*>(DateTimeEdit1), static_cast<QWidget*>(DateTimeEdit2),
                       static_cast<QWidget*>(DateTimeEdit3), static_cast<QWidget*>(DateTimeEdit4),
                       static_cast<QWidget*>(SpinBox2), static_cast<QWidget*>(SpinBox3), static_cast<QWidget*>(SpinBox4),
                       static_cast<QWidget*>(SpinBox5), static_cast<QWidget*>(SpinBox6), static_cast<QWidget*>(SpinBox7)})
        ui::ShadowOff(w);
    setRadioItem(item);
    // Called by hand, as setRadioItem raises no idClicked. It shows the panels that fit the item
    // and ends European mode.
    RadioGroup1RadioButtonChange(item);
    // The rule is offered only to states with Skupina 1, the same test that picks the group in
    // Button7Click. The check box stays disabled until Button5Click turns the mode on.
    if (stat.value(QStringLiteral("Skupina")).toInt() == 1) {
        Button5->setEnabled(true);
        CheckBox1->setEnabled(false);
    } else {
        Button5->setEnabled(false);
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
    }
}

// Only period 1 is covered, because that is the panel the European rule fills and locks.
void TFrmLC::setPeriodControlsEnabled(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(DateTimeEdit1), static_cast<QWidget*>(DateTimeEdit2),
                       static_cast<QWidget*>(SpinBox4), static_cast<QWidget*>(SpinBox5)})
        w->setEnabled(on);
}

void TFrmLC::RadioGroup1RadioButtonChange(int item)
{
    // Choosing an item by hand gives up the calculated rule, so the group option goes and the
    // period 1 fields open again.
    EuropeanMode = false;
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
    if (MainFormReady) Button5->setText(PhraseText(1282));
    setPeriodControlsEnabled(true);
    // Item 1 shows the whole-year panel, item 2 the first period, item 3 both periods, and item 0
    // none.
    PanelWhole->setVisible(item == 1);
    PanelPeriod1->setVisible(item >= 2);
    PanelPeriod2->setVisible(item == 3);
}

void TFrmLC::DateTimeEditChange(StoredDateTimeEdit* edit)
{
    const double v = edit->value();
    if (YearOf(v) != year()) edit->showComputed(MoveIntoYear(v, year()));
    // A refused save marks start and end together, so a change to either one clears the marks of
    // that pair only.
    const bool first = edit == DateTimeEdit1 || edit == DateTimeEdit2;
    for (QWidget* w : first ? QList<QWidget*>{DateTimeEdit1, DateTimeEdit2} : QList<QWidget*>{DateTimeEdit3, DateTimeEdit4})
        ui::ShadowOff(w);
}

void TFrmLC::Edit1ChangeTracking()
{
    // Jumps to a state that begins with the typed text and leaves the list as it is; an empty text
    // keeps the current state.
    if (!Edit1->text().isEmpty()) {
        SaveNotes();
        statesTable().locatePrefix(StatColumn, Edit1->text());
        selectStateRow();
        ShowStateTimeChanges();
    }
    Edit1->setFocus();
}

void TFrmLC::Edit1Change()
{
    SaveNotes();
    db::Dataset& stat = statesTable();
    const QString text = Edit1->text();
    appliedSearch_ = text;
    stat.setFiltered(false);
    if (!text.isEmpty()) {
        const QString column = StatColumn;
        // Any part of the name may match, whatever the case: "land" keeps both Finland and
        // Iceland. The column and text are captured by value because the dataset goes on using the
        // filter after this method has returned.
        stat.setFilter([column, text](const db::Record& r) { return r.text(column).contains(text, Qt::CaseInsensitive); });
        stat.setFiltered(true);
    }
    stat.first();
    statesModel->reload();
    selectStateRow();
    ShowStateTimeChanges();
    Edit1->setFocus();
}

void TFrmLC::Button1Click()
{
    if (statesTable().isEmpty()) return;
    SaveNotes();
    // The mode is set before exec(), which returns only once the dialog is closed; the list and
    // form are then read again to show what it changed. Button2Click does the same with mode 1,
    // but without the empty check, since a new state needs no current one.
    NewStateMode = 0;
    if (FrmNewStat) FrmNewStat->exec();
    statesModel->reload();
    selectStateRow();
    ShowStateTimeChanges();
}

void TFrmLC::Button2Click()
{
    SaveNotes();
    NewStateMode = 1;
    if (FrmNewStat) FrmNewStat->exec();
    statesModel->reload();
    selectStateRow();
    ShowStateTimeChanges();
}

void TFrmLC::Button3Click()
{
    db::Dataset& stat = statesTable();
    if (stat.isEmpty()) return;
    if (stat.value(QStringLiteral("Lock")).toInt() != 0) {
        ShowInformation(PhraseText(1291));
        return;
    }
    // Copied now, because the DELETE below needs the ID after the state's record is gone.
    const QVariant id = stat.value(QStringLiteral("ID"));
    // Looked up without moving the places' cursor: the place the persons
    // window has chosen stays chosen.
    db::Dataset* places = PeopleTables.TableMista;
    if (places && places->isOpen()) {
        const bool was = places->filtered();
        // With a filter on, a place that uses this state could be hidden and the state would seem
        // free to delete. The former filter setting is put back right after the lookup.
        places->setFiltered(false);
        const int used = places->findRow(QStringLiteral("Stat"), id);
        places->setFiltered(was);
        if (used >= 0) {
            ShowInformation(PhraseText(1292));
            return;
        }
    }
    if (AskQuestion(PhraseText(1293) + u' ' + stat.text(StatColumn) + u'?') != kAnswerYes) return;
    db::Dataset& lc = changes();
    // Deletions in LC can still be waiting; they are written out first because the refresh further
    // down reads the table from the file again.
    ApplyPendingUpdates(lc);
    stat.remove();
    try {
        // One statement removes the state's rows for all years, whatever row or filter LC has at
        // the moment.
        PeopleTables.FDConnectionPesrsonal->exec(QStringLiteral("DELETE FROM LC WHERE Stat = ?"), {id});
    } catch (const DbError& e) {
        ReportNotSaved(e);
    }
    // The rows left the file: the table shows the file again.
    lc.refresh();
    statesModel->reload();
    selectStateRow();
    ShowStateTimeChanges();
}

void TFrmLC::Button5Click()
{
    EuropeanMode = !EuropeanMode;
    if (!EuropeanMode) {
        Button5->setText(PhraseText(1282));
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
        setPeriodControlsEnabled(true);
        return;
    }
    Button5->setText(PhraseText(1294));
    // Dates and offset are locked, as in this mode they are calculated from the year and the
    // state's zone.
    setPeriodControlsEnabled(false);
    CheckBox1->setEnabled(true);
    // Keeps the Period1 handler from clearing CheckBox1 while the offset is filled in. The panels
    // are set directly, because RadioGroup1RadioButtonChange would end the mode just begun.
    filling_ = true;
    setRadioItem(2);
    PanelWhole->setVisible(false);
    PanelPeriod1->setVisible(true);
    PanelPeriod2->setVisible(false);
    const EuropeanPeriod p = EuropeanRule(year(), statesTable().value(QStringLiteral("Zona")).toDouble());
    DateTimeEdit1->showComputed(p.start);
    DateTimeEdit2->showComputed(p.stop);
    Period1->showComputed(p.offset);
    // Checked beforehand, so saving writes the rule for the whole group unless the user clears the
    // box.
    CheckBox1->setChecked(true);
    filling_ = false;
    Button7->setFocus();
    ui::LightShadow(Button7, ui::kShadowBlue);
}

void TFrmLC::Button7Click()
{
    db::Dataset& stat = statesTable();
    if (stat.isEmpty()) return;
    db::Dataset& lc = changes();
    const int y = year();
    const std::int64_t id = stat.value(QStringLiteral("ID")).toLongLong();
    const double zona = stat.value(QStringLiteral("Zona")).toDouble();
    // Also makes the existing row current, so the remove() and edit() calls below act on it;
    // nothing may move the LC cursor in between.
    const bool found = findChanges(id, y);
    const int item = radioItem();
    // Shows the phrase, marks the widgets red and focuses the first one, so the list must not be
    // empty. It returns nothing, which lets a check leave the method with return refuse(...)
    // before anything is written.
    const auto refuse = [](int phrase, std::initializer_list<QWidget*> marked) {
        ShowInformation(PhraseText(phrase));
        for (QWidget* w : marked) ui::LightShadow(w, ui::kShadowRed);
        (*marked.begin())->setFocus();
    };

    if (item == 0) {
        if (!found) {
            ShowInformation(PhraseText(1296));
            return;
        }
        if (AskQuestion(PhraseText(1295)) == kAnswerYes) {
            // Pending until the next post of LC or the close, as every
            // deletion of the table.
            lc.remove();
        }
        ShowStateTimeChanges();
        return;
    }
    if (item == 1) {
        const double v = WholeYear->value();
        // An offset equal to the state's own zone would be no change at all, so it is refused; the
        // periods are held to the same rule.
        if (sameOffset(v, zona)) return refuse(1297, {SpinBox2, SpinBox3});
        found ? lc.edit() : lc.insert();
        setChangeRow(lc, id, y, 0);
        // In a type 0 row Standard holds the year's special offset, while in period rows it holds
        // the state's normal zone.
        lc.setValue(QStringLiteral("Standard"), v);
        lc.post();
        ShowStateTimeChanges();
        return;
    }
    const double start1 = DateTimeEdit1->value(), stop1 = DateTimeEdit2->value();
    const double start2 = DateTimeEdit3->value(), stop2 = DateTimeEdit4->value();
    if (start1 >= stop1) return refuse(39, {DateTimeEdit1, DateTimeEdit2});
    if (sameOffset(Period1->value(), zona)) return refuse(1297, {SpinBox4, SpinBox5});
    if (item == 3) {
        if (start2 >= stop2) return refuse(39, {DateTimeEdit3, DateTimeEdit4});
        if (sameOffset(Period2->value(), zona)) return refuse(1297, {SpinBox6, SpinBox7});
        // Both comparisons are strict, so the second period may begin at the very moment the first
        // ends. If the first runs from 10 to 20, a start at 20 passes and one at 15 is refused.
        const auto inside = [&](double t) { return t > start1 && t < stop1; };
        if (inside(start2) || inside(stop2)) return refuse(1298, {DateTimeEdit3, DateTimeEdit4});
    }
    if (CheckBox1->isChecked()) {
        // Walking through the group moves the Stat cursor, so the chosen state is remembered and
        // looked up again afterwards.
        const QVariant remembered = stat.value(QStringLiteral("ID"));
        stat.setFiltered(false);
        stat.setFilter([](const db::Record& r) { return r.value(QStringLiteral("Skupina")).toInt() == 1; });
        stat.setFiltered(true);
        QList<std::pair<std::int64_t, double>> group;
        // IDs and zones are collected first and the rows written later, so the walk is over and
        // the chosen state current again before LC is touched.
        for (stat.first(); !stat.eof() && !stat.isEmpty(); stat.next())
            group << std::pair{stat.value(QStringLiteral("ID")).toLongLong(), stat.value(QStringLiteral("Zona")).toDouble()};
        stat.setFiltered(false);
        stat.locate(QStringLiteral("ID"), remembered);
        for (const auto& [state, zone] : group) {
            // The rule is worked out anew from each state's own zone; the dates and offset on the
            // form are not what gets stored.
            const EuropeanPeriod p = EuropeanRule(y, zone);
            // An existing row for the year is overwritten, so saving the group again adds no
            // duplicates.
            findChanges(state, y) ? lc.edit() : lc.insert();
            setChangeRow(lc, state, y, 1);
            lc.setValue(QStringLiteral("Standard"), zone);
            lc.setValue(QStringLiteral("Start1"), p.start);
            lc.setValue(QStringLiteral("Stop1"), p.stop);
            lc.setValue(QStringLiteral("Posun1"), p.offset);
            lc.post();
        }
        statesModel->reload();
        selectStateRow();
    } else {
        found ? lc.edit() : lc.insert();
        // Item 2 is stored as Typ 1 and item 3 as Typ 2.
        setChangeRow(lc, id, y, item - 1);
        lc.setValue(QStringLiteral("Standard"), zona);
        lc.setValue(QStringLiteral("Posun1"), Period1->value());
        lc.setValue(QStringLiteral("Start1"), start1);
        lc.setValue(QStringLiteral("Stop1"), stop1);
        // The second period's columns are written only for two periods; ShowStateTimeChanges
        // likewise reads them only for Typ 2.
        if (item == 3) {
            lc.setValue(QStringLiteral("Posun2"), Period2->value());
            lc.setValue(QStringLiteral("Start2"), start2);
            lc.setValue(QStringLiteral("Stop2"), stop2);
        }
        lc.post();
    }
    // Reads the stored row back, so the form shows what the table now holds, and European mode
    // ends.
    ShowStateTimeChanges();
}

}  // namespace caelivo
