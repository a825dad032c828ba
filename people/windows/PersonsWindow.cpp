// people/windows/PersonsWindow.cpp - the persons database (TFrmOsoby).
#include "people/windows/PersonsWindow.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/TimeScales.h"
#include "drawing/RedrawChart.h"
#include "forms/ChartHost.h"
#include "forms/Clock.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/RichTextBarsText.h"
#include "forms/WidgetNames.h"
#include "forms/WindowFlags.h"
#include "people/PeopleTables.h"
#include "people/PersonsStore.h"
#include "people/PostingRules.h"
#include "people/SlotRecords.h"
#include "people/TimeChanges.h"
#include "people/ZoneOffset.h"
#include "people/windows/TimeChangesWindow.h"
#include "platform/db/DbError.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/TimeEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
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
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace caelivo {
namespace {

// Tab positions, which must match the order of the addTab calls in the constructor. They decide
// which set of controls the shared place and zone methods work on.
constexpr int kTabBasic = 0;
constexpr int kTabEvents = 1;
constexpr int kTabNote = 2;

// Returns the table, or throws DbError naming it when it is missing or closed. The four accessors
// below ask again on each call, so a table closed in the meantime is noticed at its next use.
db::Dataset& required(db::Dataset* t, const char* name)
{
    if (!t || !t->isOpen())
        throw DbError(QStringLiteral("The persons window cannot work: table %1 of personal.dbm is not open.").arg(QLatin1String(name)));
    return *t;
}
db::Dataset& persons() { return required(PeopleTables.TableOsoby, "Osoby"); }
db::Dataset& events() { return required(PeopleTables.TableEvent, "Event"); }
db::Dataset& places() { return required(PeopleTables.TableMista, "Mista"); }
db::Dataset& states() { return required(PeopleTables.TableStat, "Stat"); }

QDate dateOfNumber(double dayNumber)
{
    try {
        // The time part is cut off first. A day number outside the calendar's range gives an
        // invalid QDate instead of an exception, which callers test or show as an empty date.
        const CalendarMoment m = DecodeDateTime(DatePart(dayNumber));
        return QDate(m.year, m.month, m.day);
    } catch (const DateRangeError&) {
        return {};
    }
}

double numberOfDate(const QDate& date)
{
    // An invalid date becomes 0.0, so the callers always have a number to compute with.
    return date.isValid() ? double(DayNumberOf(date.year(), date.month(), date.day())) : 0.0;
}

QTime timeOfFraction(double fraction)
{
    // Turns a fraction of a day into milliseconds: 0.5 gives 43200000, which is 12:00. The sign is
    // ignored. A fraction just under 1 can round up to 86400000, which is no valid time of day, so
    // the result is held at 86399999, the last millisecond.
    const int ms = int(std::llround(std::fabs(fraction) * 86400000.0));
    return QTime::fromMSecsSinceStartOfDay(std::clamp(ms, 0, 86399999));
}

double fractionOfTime(const QTime& time)
{
    // The reverse of timeOfFraction: 18:00 is 64800000 ms and gives 0.75. An invalid time counts
    // as midnight.
    return time.isValid() ? time.msecsSinceStartOfDay() / 86400000.0 : 0.0;
}

// The moment a stored date-time means, in days: it orders the times of one
// day also before 1899-12-30, where the stored fraction counts backwards.
double momentOf(const QVariant& stored)
{
    bool ok = false;
    const double v = stored.toDouble(&ok);
    // A value that is no finite number gets a key far below real dates, so such events sort first.
    if (!ok || !std::isfinite(v)) return -1e12;
    // For the stored values -1.25 and -1.75, 06:00 and 18:00 of one day, the sums are -1 + 0.25 =
    // -0.75 and -1 + 0.75 = -0.25. The earlier time sorts first, which the raw numbers would
    // reverse.
    return DatePart(v) + TimePart(v);
}

// Text of the first column of the event list. A null, a value that is no number and a date outside
// the calendar all give an empty cell.
QString eventDateText(const QVariant& stored)
{
    bool ok = false;
    const double v = stored.toDouble(&ok);
    if (stored.isNull() || !ok) return {};
    const QDate d = dateOfNumber(v);
    if (!d.isValid()) return {};
    return FormatShortDate(d) + u' ' + timeOfFraction(TimePart(v)).toString(QStringLiteral("HH:mm"));
}

// 1-based positions over the whole text: the first at sign at 2 or later,
// the first full stop at 4 or later.
bool mailAddressPasses(const QString& text)
{
    // The address is optional, so an empty field passes. TMSFMXEdit6Exit relies on this: it
    // empties a refused field, which can then be left.
    if (text.isEmpty()) return true;
    return text.indexOf(u'@') + 1 >= 2 && text.indexOf(u'.') + 1 >= 4;
}

QString noteFile(std::int64_t person)
{
    // The path is built from the current directory; person 12 has RTF/note12.rtf.
    return QDir::current().filePath(QStringLiteral("RTF/note%1.rtf").arg(person));
}

}  // namespace

// ---- construction ------------------------------------------------------------------

TFrmOsoby::TFrmOsoby(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmOsoby"));
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The table pointers are dereferenced here, so the tables have to exist before the window is
    // created. Whether they are open is checked later, at use.
    personsModel = new ui::DatasetModel(*PeopleTables.TableOsoby, this);
    placesModel = new ui::DatasetModel(*PeopleTables.TableMista, this);
    // The two place lists have separate models over one table and therefore share its cursor.
    // Choosing a place on one tab moves the record the other would read, which is why changing
    // tabs looks the place up again.
    eventPlacesModel = new ui::DatasetModel(*PeopleTables.TableMista, this);
    eventsModel = new ui::DatasetModel(*PeopleTables.TableEvent, this);
    eventsModel->setColumnText(0, eventDateText);

    TabControl1 = named(new QTabWidget(this), "TabControl1");
    auto* basic = new QWidget;
    auto* eventsTab = new QWidget;
    auto* note = new QWidget;
    TabControl1->addTab(basic, QString());
    TabControl1->addTab(eventsTab, QString());
    TabControl1->addTab(note, QString());
    buildBasicTab(basic);
    buildEventsTab(eventsTab);
    buildNoteTab(note);
    auto* column = new QVBoxLayout(this);
    column->addWidget(TabControl1);
    resize(957, 563);
    // Date and time fields as wide as their longest text.
    const int digits = DateEdit1->fontMetrics().horizontalAdvance(u"00/00/00000"_qs) + 16;
    for (QWidget* w : {static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(DateEditEvent)}) w->setMinimumWidth(digits);
    for (QWidget* w : {static_cast<QWidget*>(TimeEdit1), static_cast<QWidget*>(TimeEditEvent)})
        w->setMinimumWidth(TimeEdit1->fontMetrics().horizontalAdvance(u"00:000"_qs) + 16);
    // Comes after the three tabs are built, because it connects to their widgets and to the
    // selection models their lists received with setModel.
    connectHandlers();
    FrmOsoby = this;
}

TFrmOsoby::~TFrmOsoby()
{
    if (FrmOsoby == this) FrmOsoby = nullptr;
}

static QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* b = named(new QPushButton(parent), name);
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter would press one.
    b->setAutoDefault(false);
    return b;
}

// Makes a list for choosing one whole row and not for editing in place. The model is set first,
// since setModel creates the selection model that connectHandlers listens to.
static QTableView* makeList(QWidget* parent, const char* name, ui::DatasetModel* model)
{
    auto* v = named(new QTableView(parent), name);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 8);
    v->horizontalHeader()->setStretchLastSection(true);
    return v;
}

void TFrmOsoby::buildBasicTab(QWidget* tab)
{
    Panel1 = named(new QWidget(tab), "Panel1");
    SearchOsoba = named(new QLineEdit(Panel1), "SearchOsoba");
    GridOsoby = makeList(Panel1, "GridOsoby", personsModel);
    GridOsoby->horizontalHeader()->hide();
    auto* left = new QVBoxLayout(Panel1);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(SearchOsoba);
    left->addWidget(GridOsoby, 1);
    Panel1->setFixedWidth(220);

    LabelHeader = named(new QLabel(tab), "LabelHeader");
    LabelJmeno = named(new QLabel(tab), "LabelJmeno");
    EditJmeno = named(new QLineEdit(tab), "EditJmeno");
    TMSFMXRadioGroup1 = named(new QGroupBox(tab), "TMSFMXRadioGroup1");
    SexItems = new QButtonGroup(this);
    auto* sexRow = new QHBoxLayout(TMSFMXRadioGroup1);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(TMSFMXRadioGroup1);
        r->setObjectName(QStringLiteral("Sex%1").arg(i));
        // The button ids 0 to 2 are the values of the Sex column: ShowPerson checks the button by
        // that number and personValues returns the checked id.
        SexItems->addButton(r, i);
        sexRow->addWidget(r);
    }
    CheckBox1 = named(new QCheckBox(tab), "CheckBox1");
    LabelDatum = named(new QLabel(tab), "LabelDatum");
    DateEdit1 = named(new ui::DateEdit(tab), "DateEdit1");
    TimeEdit1 = named(new ui::TimeEdit(tab), "TimeEdit1");
    TMSFMXButton1 = makeButton(tab, "TMSFMXButton1");
    LabelMisto = named(new QLabel(tab), "LabelMisto");
    SearchMisto = named(new QLineEdit(tab), "SearchMisto");
    GridMista = makeList(tab, "GridMista", placesModel);
    GridMista->horizontalHeader()->hide();
    LabelStat = named(new QLabel(tab), "LabelStat");
    LabelZona = named(new QLabel(tab), "LabelZona");
    TMSFMXButton2 = makeButton(tab, "TMSFMXButton2");

    LabelKontakt = named(new QLabel(tab), "LabelKontakt");
    const auto edit = [tab](const char* name) { return named(new QLineEdit(tab), name); };
    EditUlice = edit("EditUlice");
    EditMesto = edit("EditMesto");
    EditPSC = edit("EditPSC");
    EditKraj = edit("EditKraj");
    EditStat = edit("EditStat");
    TMSFMXEdit6 = edit("TMSFMXEdit6");
    EditWeb = edit("EditWeb");
    EditTel = edit("EditTel");
    LabelAdresa = named(new QLabel(tab), "LabelAdresa");
    MemoAdresa = named(new QPlainTextEdit(tab), "MemoAdresa");
    ButtMail = makeButton(tab, "ButtMail");
    ButtWeb = makeButton(tab, "ButtWeb");
    BtnOprav = makeButton(tab, "BtnOprav");
    BtnZrus = makeButton(tab, "BtnZrus");
    BtnNova = makeButton(tab, "BtnNova");
    BtnSmaz = makeButton(tab, "BtnSmaz");
    BtnUlozit = makeButton(tab, "BtnUlozit");
    Button4 = makeButton(tab, "Button4");

    auto* birth = new QGridLayout;
    birth->addWidget(LabelHeader, 0, 0, 1, 4);
    birth->addWidget(LabelJmeno, 1, 0);
    birth->addWidget(EditJmeno, 1, 1, 1, 3);
    birth->addWidget(TMSFMXRadioGroup1, 2, 0, 1, 4);
    birth->addWidget(LabelDatum, 3, 0);
    birth->addWidget(DateEdit1, 3, 1);
    birth->addWidget(TimeEdit1, 3, 2);
    birth->addWidget(TMSFMXButton1, 3, 3);
    birth->addWidget(CheckBox1, 4, 1, 1, 3);
    birth->addWidget(LabelMisto, 5, 0);
    birth->addWidget(SearchMisto, 5, 1, 1, 3);
    birth->addWidget(GridMista, 6, 1, 1, 3);
    birth->addWidget(LabelStat, 7, 1, 1, 3);
    birth->addWidget(LabelZona, 8, 1, 1, 2);
    birth->addWidget(TMSFMXButton2, 8, 3);
    birth->setRowStretch(6, 1);

    auto* contact = new QGridLayout;
    contact->addWidget(LabelKontakt, 0, 0, 1, 2);
    int row = 1;
    // The order here is also the order of contactLabels, and LocalisePersonsForm pairs it by
    // position with its list of phrase numbers. A field added or moved here needs the same change
    // there.
    for (QLineEdit* e : {EditUlice, EditMesto, EditPSC, EditKraj, EditStat, TMSFMXEdit6, EditWeb, EditTel}) {
        auto* l = new QLabel(tab);
        l->setObjectName(u"Label"_qs + e->objectName());
        contactLabels << l;
        contact->addWidget(l, row, 0);
        contact->addWidget(e, row, 1);
        ++row;
    }
    // The loop leaves row at 9, so the heading goes to row 9, the memo to row 10 and the link
    // buttons to row 11.
    contact->addWidget(LabelAdresa, row++, 0, 1, 2);
    contact->addWidget(MemoAdresa, row++, 0, 1, 2);
    auto* links = new QHBoxLayout;
    links->addWidget(ButtMail);
    links->addWidget(ButtWeb);
    links->addStretch(1);
    contact->addLayout(links, row, 0, 1, 2);

    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {BtnOprav, BtnZrus, BtnNova, BtnSmaz, BtnUlozit}) bottom->addWidget(b);
    bottom->addStretch(1);
    bottom->addWidget(Button4);

    auto* right = new QHBoxLayout;
    right->addLayout(birth, 1);
    right->addLayout(contact, 1);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addLayout(right, 1);
    rightColumn->addLayout(bottom);
    auto* row0 = new QHBoxLayout(tab);
    row0->addWidget(Panel1);
    row0->addLayout(rightColumn, 1);
}

void TFrmOsoby::buildEventsTab(QWidget* tab)
{
    LabelEventHeader = named(new QLabel(tab), "LabelEventHeader");
    GridEvent = makeList(tab, "GridEvent", eventsModel);
    ButtEOpravit = makeButton(tab, "ButtEOpravit");
    ButtEUlozit = makeButton(tab, "ButtEUlozit");
    ButtEZrusit = makeButton(tab, "ButtEZrusit");
    ButtENova = makeButton(tab, "ButtENova");
    ButtESmaz = makeButton(tab, "ButtESmaz");
    Button4Event = makeButton(tab, "Button4Event");
    // The event's fields share one parent, so a single setEnabled on the panel switches them
    // together when the person has no events.
    Panel12 = named(new QWidget(tab), "Panel12");
    LabelEvent = named(new QLabel(Panel12), "LabelEvent");
    EditEvent = named(new QLineEdit(Panel12), "EditEvent");
    ui::LightShadow(EditEvent, ui::kShadowBlack);
    LabelEventDatum = named(new QLabel(Panel12), "LabelEventDatum");
    DateEditEvent = named(new ui::DateEdit(Panel12), "DateEditEvent");
    TimeEditEvent = named(new ui::TimeEdit(Panel12), "TimeEditEvent");
    TMSFMXButton4 = makeButton(Panel12, "TMSFMXButton4");
    LabelEventMisto = named(new QLabel(Panel12), "LabelEventMisto");
    SearchMistaEvent = named(new QLineEdit(Panel12), "SearchMistaEvent");
    MistaEvent = makeList(Panel12, "MistaEvent", eventPlacesModel);
    MistaEvent->horizontalHeader()->hide();
    LabelEventStat = named(new QLabel(Panel12), "LabelEventStat");
    LabelEventZona = named(new QLabel(Panel12), "LabelEventZona");
    TMSFMXButton5 = makeButton(Panel12, "TMSFMXButton5");
    LabelPozn = named(new QLabel(Panel12), "LabelPozn");
    MemoPozn = named(new QPlainTextEdit(Panel12), "MemoPozn");

    auto* panel = new QGridLayout(Panel12);
    panel->addWidget(LabelEvent, 0, 0);
    panel->addWidget(EditEvent, 0, 1, 1, 3);
    panel->addWidget(LabelEventDatum, 1, 0);
    panel->addWidget(DateEditEvent, 1, 1);
    panel->addWidget(TimeEditEvent, 1, 2);
    panel->addWidget(TMSFMXButton4, 1, 3);
    panel->addWidget(LabelEventMisto, 2, 0);
    panel->addWidget(SearchMistaEvent, 2, 1, 1, 3);
    panel->addWidget(MistaEvent, 3, 1, 1, 3);
    panel->addWidget(LabelEventStat, 4, 1, 1, 3);
    panel->addWidget(LabelEventZona, 5, 1, 1, 2);
    panel->addWidget(TMSFMXButton5, 5, 3);
    panel->addWidget(LabelPozn, 6, 0);
    panel->addWidget(MemoPozn, 6, 1, 1, 3);
    panel->setRowStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ButtEOpravit, ButtEUlozit, ButtEZrusit, ButtENova, ButtESmaz}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(Button4Event);
    auto* left = new QVBoxLayout;
    left->addWidget(LabelEventHeader);
    left->addWidget(GridEvent, 1);
    auto* row = new QHBoxLayout;
    row->addLayout(left, 1);
    row->addWidget(Panel12, 1);
    auto* column = new QVBoxLayout(tab);
    column->addLayout(row, 1);
    column->addLayout(buttons);
}

void TFrmOsoby::buildNoteTab(QWidget* tab)
{
    LabelNoteHeader = named(new QLabel(tab), "LabelNoteHeader");
    RichEditor = named(new richtext::RichTextEditor(tab), "RichEditor");
    Button4Note = makeButton(tab, "Button4Note");
    auto* bars = new QHBoxLayout;
    // The editor makes its own tool bars; the tab only gives them a parent and a place.
    bars->addWidget(RichEditor->editBar(tab));
    bars->addWidget(RichEditor->formatBar(tab));
    bars->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button4Note);
    auto* column = new QVBoxLayout(tab);
    column->addWidget(LabelNoteHeader);
    column->addLayout(bars);
    column->addWidget(RichEditor, 1);
    column->addLayout(bottom);
}

void TFrmOsoby::connectHandlers()
{
    // Connects a button to a member function inside Guarded. The member pointer is captured by
    // value because this helper's arguments are gone when the click comes.
    const auto click = [this](QPushButton* b, void (TFrmOsoby::*h)()) {
        connect(b, &QPushButton::clicked, this, Guarded([this, h] { (this->*h)(); }));
    };
    click(BtnNova, &TFrmOsoby::BtnNovaClick);
    click(BtnOprav, &TFrmOsoby::BtnOpravClick);
    click(BtnZrus, &TFrmOsoby::BtnZrusClick);
    click(BtnSmaz, &TFrmOsoby::BtnSmazClick);
    click(BtnUlozit, &TFrmOsoby::BtnUlozitClick);
    click(ButtENova, &TFrmOsoby::ButtENovaClick);
    click(ButtEOpravit, &TFrmOsoby::ButtEOpravitClick);
    click(ButtEUlozit, &TFrmOsoby::ButtEUlozitClick);
    click(ButtEZrusit, &TFrmOsoby::ButtEZrusitClick);
    click(ButtESmaz, &TFrmOsoby::ButtESmazClick);
    click(ButtMail, &TFrmOsoby::ButtMailClick);
    click(ButtWeb, &TFrmOsoby::ButtWebClick);
    click(TMSFMXButton1, &TFrmOsoby::TMSFMXButton1Click);
    click(TMSFMXButton4, &TFrmOsoby::TMSFMXButton4Click);
    click(TMSFMXButton2, &TFrmOsoby::TMSFMXButton2Click);
    // Both time-change buttons share one handler, which finds out from the current tab whether the
    // person or the event is meant.
    click(TMSFMXButton5, &TFrmOsoby::TMSFMXButton2Click);
    // close() leads to done() and so to FormClose, which may keep the window open when the note
    // cannot be saved.
    for (QPushButton* b : {Button4, Button4Event, Button4Note}) connect(b, &QPushButton::clicked, this, [this] { close(); });

    // clicked and idClicked report the user's action and not a change made by code, so filling the
    // form in ShowPerson does not start an edit.
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Change(); }));
    connect(SexItems, &QButtonGroup::idClicked, this, Guarded([this] { TMSFMXRadioGroup1RadioButtonChange(); }));
    connect(DateEdit1, &ui::DateEdit::dateEdited, this, Guarded([this] { DateEdit1Change(); }));
    connect(TimeEdit1, &ui::TimeEdit::timeEdited, this, Guarded([this] { TimeEdit1Change(); }));
    connect(DateEditEvent, &ui::DateEdit::dateEdited, this, Guarded([this] { DateEditEventChange(); }));
    connect(TimeEditEvent, &ui::TimeEdit::timeEdited, this, Guarded([this] { TimeEditEventChange(); }));
    connect(SearchMisto, &QLineEdit::textEdited, this, Guarded([this] { SearchMistoChangeTracking(); }));
    connect(SearchMistaEvent, &QLineEdit::textEdited, this, Guarded([this] { SearchMistaEventChangeTracking(); }));
    // The person is looked up on Enter or on leaving a changed search text.
    // Not while the window goes (hiding moves the focus out of the box).
    connect(SearchOsoba, &QLineEdit::editingFinished, this, Guarded([this] {
        if (isVisible() && PersonsFormOpen) SearchOsobaChange();
    }));
    connect(TabControl1, &QTabWidget::currentChanged, this, [this](int tab) {
        // While filling_ is set the code itself is moving the tabs, and it keeps shownTab_ right
        // on its own.
        if (!filling_) RunHandler([this, tab] { TabControl1Change(tab); });
    });
    // The user's choice in a list moves its dataset.
    const auto follow = [this](QTableView* grid, auto handler) {
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, handler](const QModelIndex& at) {
            // Rows made current by code are ignored through filling_; without that, filling a list
            // would move the dataset and could start an edit. An invalid index means that the
            // selection was cleared.
            if (filling_ || !at.isValid()) return;
            RunHandler([this, handler, r = at.row()] { handler(r); });
        });
    };
    follow(GridOsoby, [this](int r) { GridOsobySelectCell(r); });
    follow(GridEvent, [this](int r) { GridEventSelectCell(r); });
    follow(GridMista, [this](int r) {
        // The list row is translated to a record number, because the view's order need not be the
        // table's. The cursor moves first, since GridMistaClick reads the state from the current
        // place.
        places().moveTo(placesModel->recNoOfRow(r));
        GridMistaClick();
    });
    follow(MistaEvent, [this](int r) {
        places().moveTo(eventPlacesModel->recNoOfRow(r));
        MistaEventClick();
    });

    // Texts bound to the person's and the event's columns.
    const struct {
        // Pairs each text field with its column. The handlers copy the pointer and the column
        // name, as this table is gone when they run.
        QLineEdit* edit;
        const char* column;
    } personTexts[] = {{EditJmeno, "Jmeno"}, {EditUlice, "Ulice"}, {EditMesto, "Mesto"}, {EditPSC, "PSC"},
                       {EditKraj, "Kraj"},   {EditStat, "Stat"},   {TMSFMXEdit6, "Mail"}, {EditWeb, "Web"},
                       {EditTel, "Tel"}};
    for (const auto& t : personTexts)
        connect(t.edit, &QLineEdit::textEdited, this, Guarded([this, e = t.edit, c = QString::fromLatin1(t.column)] {
            // The first keystroke puts the record into edit mode; the value then goes into the
            // record being edited and is written to the table by post or dropped by cancel.
            startPersonEdit();
            persons().setValue(c, e->text());
        }));
    connect(MemoAdresa, &QPlainTextEdit::textChanged, this, [this] {
        // Unlike textEdited, textChanged is also sent when the program sets the text. The tests
        // for filling_ and the focus leave the user's own typing.
        if (filling_ || !MemoAdresa->hasFocus()) return;
        RunHandler([this] {
            startPersonEdit();
            persons().setValue(QStringLiteral("Adresa"), MemoAdresa->toPlainText());
        });
    });
    connect(EditEvent, &QLineEdit::textEdited, this, Guarded([this] {
        startEventEdit();
        events().setValue(QStringLiteral("Nazev"), EditEvent->text());
    }));
    connect(MemoPozn, &QPlainTextEdit::textChanged, this, [this] {
        if (filling_ || !MemoPozn->hasFocus()) return;
        RunHandler([this] {
            startEventEdit();
            events().setValue(QStringLiteral("Pozn"), MemoPozn->toPlainText());
        });
    });
    // Watched for three purposes: the lists for gaining the focus, the search field for the Down
    // key, and the mail and event name fields for losing the focus.
    for (QObject* o : {static_cast<QObject*>(SearchOsoba), static_cast<QObject*>(TMSFMXEdit6), static_cast<QObject*>(EditEvent),
                       static_cast<QObject*>(GridOsoby), static_cast<QObject*>(GridMista), static_cast<QObject*>(GridEvent),
                       static_cast<QObject*>(MistaEvent)})
        o->installEventFilter(this);
}

void TFrmOsoby::LocalisePersonsForm()
{
    const auto colon = [](int n) { return PhraseText(n) + u':'; };
    setWindowTitle(PhraseText(149));
    TabControl1->setTabText(kTabBasic, PhraseText(630));
    TabControl1->setTabText(kTabEvents, PhraseText(661));
    TabControl1->setTabText(kTabNote, PhraseText(632));
    SearchOsoba->setPlaceholderText(PhraseText(1154));
    EditJmeno->setPlaceholderText(PhraseText(1371));
    SearchMisto->setPlaceholderText(PhraseText(1155));
    SearchMistaEvent->setPlaceholderText(PhraseText(1155));
    EditEvent->setPlaceholderText(PhraseText(662));
    LabelHeader->setText(PhraseText(1370));
    LabelJmeno->setText(colon(1371));
    TMSFMXRadioGroup1->setTitle(PhraseText(455));
    SexItems->button(0)->setText(PhraseText(457));
    SexItems->button(1)->setText(PhraseText(456));
    SexItems->button(2)->setText(PhraseText(629));
    CheckBox1->setText(PhraseText(1140));
    LabelDatum->setText(colon(460));
    TMSFMXButton1->setText(PhraseText(464));
    TMSFMXButton4->setText(PhraseText(464));
    LabelMisto->setText(colon(458));
    TMSFMXButton2->setText(PhraseText(1373));
    TMSFMXButton5->setText(PhraseText(1373));
    LabelKontakt->setText(PhraseText(1374));
    // One phrase number for each contact field, in the order in which buildBasicTab added the
    // labels.
    const int contact[] = {1338, 1375, 1376, 1377, 111, 633, 635, 637};
    for (int i = 0; i < contactLabels.size(); ++i) contactLabels[i]->setText(colon(contact[i]));
    LabelAdresa->setText(PhraseText(629) + QStringLiteral(" ..."));
    ButtMail->setText(PhraseText(634));
    ButtWeb->setText(PhraseText(1378));
    BtnOprav->setText(PhraseText(1379));
    ButtEOpravit->setText(PhraseText(1379));
    BtnUlozit->setText(PhraseText(299));
    ButtEUlozit->setText(PhraseText(299));
    BtnZrus->setText(PhraseText(1233));
    ButtEZrusit->setText(PhraseText(1233));
    BtnNova->setText(PhraseText(1066));
    BtnSmaz->setText(PhraseText(658));
    for (QPushButton* b : {Button4, Button4Event, Button4Note}) b->setText(PhraseText(1029));
    // The labels follow the order of the fields set in TabControl1Change: the date, then the name.
    eventsModel->setHeaderLabels({PhraseText(152), PhraseText(662)});
    LabelEvent->setText(colon(662));
    LabelEventDatum->setText(colon(1380));
    LabelEventMisto->setText(colon(1381));
    LabelPozn->setText(colon(284));
    ButtENova->setText(PhraseText(1382));
    ButtESmaz->setText(PhraseText(1152));
    LocaliseRichTextBars(*RichEditor);
}

void TFrmOsoby::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmOsoby::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // While hidden the window needs no new texts; FormShow sets them when it opens.
    if (event->type() == QEvent::LanguageChange && isVisible()) LocalisePersonsForm();
}

void TFrmOsoby::keyPressEvent(QKeyEvent* event)
{
    // Enter presses no button (the save and the delete wait for a click) and
    // Esc closes nothing.
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

bool TFrmOsoby::eventFilter(QObject* watched, QEvent* event)
{
    // A list taking the focus makes a row current by itself when it has
    // none; that is no choice of the user's and moves no dataset.
    if (event->type() == QEvent::FocusIn &&
        (watched == GridOsoby || watched == GridMista || watched == GridEvent || watched == MistaEvent)) {
        // The focus event is passed to the list by hand while filling_ is set, so that the row Qt
        // makes current is ignored by the selection handlers. Returning true keeps the event from
        // being delivered a second time. The old value is restored because this can happen inside
        // another filling.
        const bool wasFilling = filling_;
        filling_ = true;
        watched->event(event);
        filling_ = wasFilling;
        return true;
    }
    // The Down key leads from the search field into the list below it.
    if (watched == SearchOsoba && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        GridOsoby->setFocus();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == TMSFMXEdit6) {
            // Starts as true so that a handler that fails before giving an answer does not hold
            // the user in the field.
            bool passed = true;
            RunHandler([this, &passed] { passed = TMSFMXEdit6Exit(); });
            // The address is refused: the edit keeps the focus.
            if (!passed) TMSFMXEdit6->setFocus();
        }
        if (watched == EditEvent) ui::LightShadow(EditEvent, ui::kShadowBlack);
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmOsoby::done(int result)
{
    // Stays true unless FormClose explicitly returns false, so an error while closing does not
    // leave the window impossible to close.
    bool close = true;
    RunHandler([this, &close] { close = FormClose(); });
    if (close) QDialog::done(result);
}

std::int64_t TFrmOsoby::personId() const
{
    const db::Dataset& p = *PeopleTables.TableOsoby;
    // Gives -1 when the table is closed or has no current record. SavePersonNote takes a negative
    // id as no person.
    return p.isOpen() && p.recNo() >= 0 ? p.value(QStringLiteral("ID")).toLongLong() : -1;
}

QTableView* TFrmOsoby::placeGrid() const
{
    return TabControl1->currentIndex() == kTabEvents ? MistaEvent : GridMista;
}

// ---- showing ---------------------------------------------------------------------------

void InitialisePersonsForm()
{
    // Runs the opening and closing steps once without showing the window. FormShow sets the flag
    // itself, so nothing happens here if the window has been shown before.
    if (PersonsFormInitialised || !FrmOsoby) return;
    RunHandler([] {
        FrmOsoby->FormShow();
        FrmOsoby->FormClose();
    });
}

void TFrmOsoby::FormShow()
{
    // Set at the start, so the first opening counts even if a later step fails.
    PersonsFormInitialised = true;
    LocalisePersonsForm();
    for (ui::DateEdit* d : {DateEdit1, DateEditEvent}) {
        d->setDateFormat(FormatLocale(), ShortDateFormat());
        d->setYearRange(1, 9999);
    }
    db::Dataset& mista = places();
    db::Dataset& osoby = persons();
    // The filters come off before the person is looked up; a record hidden by a filter left on
    // could not be found.
    mista.setFiltered(false);
    osoby.setFiltered(false);
    // Text left in the editor from the last opening must not be taken for a change and saved.
    RichEditor->setModified(false);
    filling_ = true;
    // Clears filling_ when the method is left by an exception. Otherwise the selection and tab
    // handlers would stay silent from then on.
    const struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{filling_};

    TabControl1->setTabEnabled(kTabNote, true);
    ButtENova->setEnabled(true);
    TabControl1->setCurrentIndex(kTabBasic);
    // Set by hand because the tab handler is muted by filling_ here. A stale value of kTabNote
    // would make the next tab change try to save a note.
    shownTab_ = kTabBasic;
    ButtMail->show();
    ButtWeb->show();
    Panel1->setEnabled(true);
    GridOsoby->setColumnWidth(0, 200);
    SearchOsoba->clear();
    SearchOsoba->setFocus();
    // Has to precede ShowPerson: ShowPlaceState and UpdateEditedZone return at once while this is
    // 0, and the state and zone would stay blank.
    PersonsFormOpen = 1;

    // Ordered anew only when the language changed the column.
    if (mista.order() != QStringList{NazevColumn}) mista.setOrder(NazevColumn);
    placesModel->setFields({NazevColumn});
    eventPlacesModel->setFields({NazevColumn});
    GridMista->setColumnWidth(0, 190);
    MistaEvent->setColumnWidth(0, 190);
    for (QPushButton* b : {BtnOprav, BtnNova, BtnSmaz}) b->setEnabled(true);
    TabControl1->setTabEnabled(kTabEvents, true);
    TabControl1->setTabEnabled(kTabNote, true);
    BtnZrus->setEnabled(false);
    BtnUlozit->setEnabled(false);

    if (!NewPersonRequested) {
        // PersonToShow at -1 means that no person was asked for. An unknown id also falls back to
        // the first record, so that the form has something to show.
        if (PersonToShow == -1 || !osoby.locate(QStringLiteral("ID"), qint64(PersonToShow))) osoby.first();
    }
    personsModel->setFields({QStringLiteral("Jmeno")});
    personsModel->selectCurrent(GridOsoby);
    // The person shown is the person the controls hold: a save writes this
    // person's date, time, sex and place, never another's.
    ShowPerson();
    // Released before the requests below, because they depend on the handlers: setCurrentIndex has
    // to run TabControl1Change, which loads the note or the events.
    filling_ = false;

    if (NewPersonRequested) BtnNovaClick();
    if (NoteTabRequested) {
        TabControl1->setCurrentIndex(kTabNote);
        RichEditor->setFocus();
    }
    if (EventsTabRequested) {
        // Set before the tab changes, since TabControl1Change reads it to choose the event row.
        // FormClose puts it back to -1.
        EventToShow = std::int32_t(Persons[4].ID);
        TabControl1->setCurrentIndex(kTabEvents);
    }
    EventsTabRequested = false;
}

void TFrmOsoby::showHeaders()
{
    const QString name = persons().text(QStringLiteral("Jmeno"));
    LabelEventHeader->setText(name);
    LabelNoteHeader->setText(name);
}

void TFrmOsoby::ShowPerson()
{
    db::Dataset& osoby = persons();
    // The old value is kept and restored, not simply cleared, because this method is also called
    // while a caller is filling. The same pattern is used throughout the class.
    const bool wasFilling = filling_;
    filling_ = true;
    ui::ShadowOff(TMSFMXEdit6);
    ui::ShadowOff(GridMista);
    // With no current record the fields keep what they show, and the caller's filling state is
    // restored before leaving.
    if (osoby.recNo() < 0) {
        filling_ = wasFilling;
        return;
    }
    const QSignalBlocker b1(EditJmeno), b2(DateEdit1), b3(TimeEdit1), b4(CheckBox1), b5(MemoAdresa);
    EditJmeno->setText(osoby.text(QStringLiteral("Jmeno")));
    EditUlice->setText(osoby.text(QStringLiteral("Ulice")));
    EditMesto->setText(osoby.text(QStringLiteral("Mesto")));
    EditPSC->setText(osoby.text(QStringLiteral("PSC")));
    EditKraj->setText(osoby.text(QStringLiteral("Kraj")));
    EditStat->setText(osoby.text(QStringLiteral("Stat")));
    TMSFMXEdit6->setText(osoby.text(QStringLiteral("Mail")));
    EditWeb->setText(osoby.text(QStringLiteral("Web")));
    EditTel->setText(osoby.text(QStringLiteral("Tel")));
    MemoAdresa->setPlainText(osoby.text(QStringLiteral("Adresa")));
    // A non-zero Necas means that the time of birth is not known: the box is ticked and the time
    // field is locked.
    const bool noTime = osoby.value(QStringLiteral("Necas")).toInt() != 0;
    CheckBox1->setChecked(noTime);
    TimeEdit1->setEnabled(!noTime);
    const QVariant stored = osoby.value(QStringLiteral("Datum"));
    const double datum = stored.toDouble();
    // A null date has to be told apart from the number 0, which is a real day; null leaves the
    // date field empty.
    DateEdit1->setDate(stored.isNull() ? QDate() : dateOfNumber(datum));
    TimeEdit1->setTime(timeOfFraction(TimePart(datum)));
    int sex = osoby.value(QStringLiteral("Sex")).toInt();
    // A value outside 0 to 2 has no button, and looking it up would give a null pointer. It is
    // shown as the third choice.
    if (sex < 0 || sex > 2) sex = 2;
    SexItems->button(sex)->setChecked(true);
    showHeaders();
    // Comes last because it also computes the zone, for which it reads the date and time fields
    // filled above.
    locatePersonPlace(osoby.value(QStringLiteral("Misto")), false);
    filling_ = wasFilling;
}

void TFrmOsoby::locatePersonPlace(const QVariant& place, bool eventPlace)
{
    db::Dataset& mista = places();
    mista.setFiltered(false);
    // An invalid or null reference is not looked up at all and counts as not found.
    const bool found = place.isValid() && !place.isNull() && mista.locate(QStringLiteral("ID"), place);
    bool& chosen = eventPlace ? eventPlaceChosen_ : placeChosen_;
    // Records whether the person or the event has a valid place. The save handlers refuse to go on
    // while this is false, so a record cannot silently take over whatever place the cursor happens
    // to be on.
    chosen = found;
    ui::DatasetModel* model = eventPlace ? eventPlacesModel : placesModel;
    QTableView* grid = eventPlace ? MistaEvent : GridMista;
    // Reloaded before selecting, so that the model's rows match the table now that the filter is
    // off.
    model->reload();
    const bool wasFilling = filling_;
    filling_ = true;
    if (found) {
        model->selectCurrent(grid);
        ShowPlaceState();
    } else {
        // The place is gone from the places: none is chosen until the user
        // chooses one.
        grid->selectionModel()->clear();
        QLabel* state = eventPlace ? LabelEventStat : LabelStat;
        state->setText(PhraseText(2204));
        (eventPlace ? LabelEventZona : LabelZona)->clear();
    }
    filling_ = wasFilling;
}

void TFrmOsoby::ShowPlaceState()
{
    // The labels are filled only while the window is in use, between FormShow and FormClose.
    if (!PersonsFormOpen) return;
    db::Dataset& mista = places();
    if (mista.recNo() < 0) return;
    const bool onEvents = TabControl1->currentIndex() == kTabEvents;
    states().setFiltered(false);
    // Moves the cursor of the state table to the state of the current place. UpdateEditedZone
    // takes the state from that cursor, so this has to come before it.
    states().locate(QStringLiteral("ID"), mista.value(QStringLiteral("Stat")));
    (onEvents ? LabelEventStat : LabelStat)->setText(states().text(StatColumn));
    UpdateEditedZone();
}

void TFrmOsoby::UpdateEditedZone()
{
    if (!PersonsFormOpen) return;
    const bool onEvents = TabControl1->currentIndex() == kTabEvents;
    const ui::DateEdit* date = onEvents ? DateEditEvent : DateEdit1;
    // Works from what the fields show and not from the stored record, so the zone follows the
    // user's changes before they are saved.
    const ui::TimeEdit* time = onEvents ? TimeEditEvent : TimeEdit1;
    db::Dataset& stat = states();
    if (stat.recNo() < 0) return;
    // The day number and the fraction are joined by CombineDateTime and not by plain addition,
    // because in dates before 1899-12-30 the stored fraction counts backwards.
    const double local = CombineDateTime(numberOfDate(date->date()), fractionOfTime(time->time()));
    // EditedZone is shared with code outside this method, so it has to be computed again after
    // each change of date, time or place.
    EditedZone = ZoneOffsetAt(std::int32_t(stat.value(QStringLiteral("ID")).toLongLong()), local);
    (onEvents ? LabelEventZona : LabelZona)->setText(PhraseText(1207) + u' ' + FormatZoneOffset(EditedZone));
}

// ---- closing -------------------------------------------------------------------------------

bool TFrmOsoby::FormClose()
{
    // The note comes first because it can still stop the closing: if it cannot be saved, the user
    // must agree to lose it, and nothing has been changed until then.
    if (!SavePersonNote() && AskQuestion(PhraseText(2201)) != kAnswerYes) return false;
    PersonsFormOpen = 0;
    // Edits that were not saved are dropped. An open edit would otherwise be carried into the next
    // opening.
    for (db::Dataset* t : {PeopleTables.TableOsoby, PeopleTables.TableEvent})
        if (t && t->editing()) t->cancel();
    // The requests are valid for one opening only, and the event filter is removed so that the
    // table is whole again for its other users.
    EventToShow = -1;
    NewPersonRequested = false;
    NoteTabRequested = false;
    if (PeopleTables.TableEvent && PeopleTables.TableEvent->isOpen()) PeopleTables.TableEvent->setFiltered(false);
    return true;
}

// ---- the person ----------------------------------------------------------------------------

void TFrmOsoby::startPersonEdit()
{
    db::Dataset& osoby = persons();
    // May be called on every keystroke: a record already being edited is left as it is, so earlier
    // changes are kept.
    if (!osoby.editing()) osoby.edit();
}

void TFrmOsoby::startEventEdit()
{
    db::Dataset& e = events();
    if (!e.editing()) e.edit();
}

void TFrmOsoby::BtnNovaClick()
{
    {
        // The signals are blocked so that setting today's date and noon does not pass for the
        // user's input and start an edit of the person still current.
        const QSignalBlocker b1(DateEdit1), b2(TimeEdit1);
        const QDateTime now = ClockNow();
        DateEdit1->setDate(now.date());
        TimeEdit1->setTime(QTime(12, 0));
    }
    // From here the fields belong to a new record. The person shown before is not changed by
    // clearing them, since clear() does not send textEdited.
    persons().insert();
    const QSignalBlocker b(EditJmeno);
    for (QLineEdit* e : {EditJmeno, EditUlice, EditMesto, EditPSC, EditKraj, EditStat, TMSFMXEdit6, EditWeb, EditTel}) e->clear();
    MemoAdresa->clear();
    {
        const QSignalBlocker b2(CheckBox1);
        CheckBox1->setChecked(false);
        // A new person starts with a known time, so the field must be unlocked in case the last
        // person had none.
        TimeEdit1->setEnabled(true);
    }
    EditJmeno->setFocus();
    // The sex and the chosen place are not reset here, so the zone is that of the current state at
    // the new date.
    UpdateEditedZone();
}

void TFrmOsoby::BtnOpravClick()
{
    startPersonEdit();
    EditJmeno->setFocus();
}

void TFrmOsoby::BtnZrusClick()
{
    db::Dataset& osoby = persons();
    // Cancel first, then refill: ShowPerson reads the record, which has to hold the stored values
    // again.
    if (osoby.editing()) osoby.cancel();
    ShowPerson();
}

void TFrmOsoby::BtnSmazClick()
{
    db::Dataset& osoby = persons();
    if (osoby.recNo() < 0) return;
    const std::int64_t id = personId();
    // The persons held in chart slots 2 and 3 cannot be deleted while they are there.
    if (id == Persons[2].ID || id == Persons[3].ID) {
        ShowInformation(PhraseText(1384) + u' ' + PhraseText(1385));
        return;
    }
    if (AskQuestion(PhraseText(1251)) != kAnswerYes) return;
    // The last person is refused by the delete rule (its own message).
    osoby.remove();
    // Writes the deletion at once, without waiting for a later save. The list is then loaded again
    // and follows the record on which the cursor came to rest.
    ApplyPendingUpdates(osoby);
    personsModel->reload();
    personsModel->selectCurrent(GridOsoby);
    ShowPerson();
}

void TFrmOsoby::BtnUlozitClick()
{
    db::Dataset& osoby = persons();
    if (osoby.filtered()) {
        // Taking the filter off may move the cursor, so the record is found again by its ID before
        // anything is saved.
        const QVariant id = osoby.value(QStringLiteral("ID"));
        osoby.setFiltered(false);
        osoby.locate(QStringLiteral("ID"), id);
    }
    // Checked before the post, so that nothing is written without a place the user can see in the
    // list.
    if (!placeChosen_) {
        ShowInformation(PhraseText(2204));
        ui::LightShadow(GridMista, ui::kShadowRed);
        GridMista->setFocus();
        return;
    }
    // Saving also works when nothing was typed: post needs a record in edit mode.
    startPersonEdit();
    // The rules fill the zone, sex, date and place, refuse an empty name,
    // write the row and load it again into the current slot when it shows
    // this person.
    osoby.post();
    // Read after the post, because a new person receives its key there.
    const std::int64_t id = personId();
    const int mode = ChartMode;
    // Tells whether the post has already refreshed the slot in use, so that the steps below do not
    // load it twice.
    const bool currentReloaded = Persons[mode].ID == id;
    bool natalReloaded = mode < 3 && currentReloaded;
    // The person is in slot 2 while a higher mode is shown. With mode 5, ChartMode becomes 2 for
    // the load, returns to 5, and slot 5 is shown and the chart redrawn, so the chart built on
    // slot 2 uses the new data.
    if (id == Persons[2].ID && mode > 2) {
        ChartMode = 2;
        if (PeopleWindows) PeopleWindows->loadPersonIntoSlot();
        ChartMode = byte(mode);
        if (Charts) Charts->showSlot(mode);
        RedrawChart();
        natalReloaded = true;
    }
    // A slot holding this person that no step above loaded gets its data,
    // without being computed or shown.
    if (id == Persons[2].ID && !natalReloaded) ReloadChartSlot(2);
    // Slot 3 is skipped only when it is the current one and the post has loaded it. When mode 1
    // shows someone else and the person sits in slot 2, the line above applies instead.
    if (id == Persons[3].ID && !(mode == 3 && currentReloaded)) ReloadChartSlot(3);
    if (NewPersonRequested && PeopleWindows) PeopleWindows->loadPersonIntoSlot();
    // Loading a slot may have moved the cursor, so the saved person is made current again before
    // the list and the fields follow it.
    osoby.locate(QStringLiteral("ID"), qint64(id));
    personsModel->reload();
    const bool wasFilling = filling_;
    filling_ = true;
    personsModel->selectCurrent(GridOsoby);
    filling_ = wasFilling;
    ShowPerson();
    // Set by the birthday window, which opens this one for a single person.
    if (CloseAfterSave) close();
}

void TFrmOsoby::ReloadChartSlot(int slot)
{
    db::Dataset& osoby = persons();
    Clovek& c = Persons[slot];
    // A row that cannot be loaded ends the refresh here, before the place, the moment and the
    // house system are worked out.
    if (!LoadPersonRow(osoby, c)) return;
    db::Dataset& mista = places();
    mista.setFiltered(false);
    // The place is loaded only when its ID is found; the filter was taken off so that it cannot
    // hide the place.
    if (mista.locate(QStringLiteral("ID"), qint64(c.MistoID))) LoadPlaceRow(mista, c);
    // Follows both loads, since it works on the data they put into the slot. The house system is
    // then chosen by the latitude of the place.
    SetSlotMoment(c);
    if (PeopleWindows) c.Dum = byte(PeopleWindows->houseSystemForLatitude(c.MistoSirka));
}

void TFrmOsoby::SearchOsobaChange()
{
    db::Dataset& osoby = persons();
    // A record being edited must stay current, so a search is ignored until the edit is saved or
    // cancelled.
    if (osoby.editing()) return;
    const QString text = SearchOsoba->text();
    // Looks for the first name that begins with the text. Without a match the cursor stays where
    // it is; an empty text goes to the first person. In both cases the list and the fields are
    // matched to the cursor again.
    if (text.isEmpty() || !osoby.locatePrefix(QStringLiteral("Jmeno"), text)) {
        if (text.isEmpty()) osoby.first();
    }
    const bool wasFilling = filling_;
    filling_ = true;
    personsModel->selectCurrent(GridOsoby);
    filling_ = wasFilling;
    ShowPerson();
}

void TFrmOsoby::GridOsobySelectCell(int row)
{
    db::Dataset& osoby = persons();
    // Moving the cursor in the middle of an edit would leave the fields and the edited record
    // belonging to different persons.
    if (osoby.editing()) return;
    osoby.moveTo(row);
    ShowPerson();
}

void TFrmOsoby::CheckBox1Change()
{
    const bool noTime = CheckBox1->isChecked();
    TimeEdit1->setEnabled(!noTime);
    if (noTime) {
        const QSignalBlocker b(TimeEdit1);
        // An unknown time is replaced by noon, the middle of the day. The signal is blocked
        // because this is not the user's entry.
        TimeEdit1->setTime(QTime(12, 0));
    }
    startPersonEdit();
    persons().setValue(QStringLiteral("Necas"), noTime ? 1 : 0);
}

bool TFrmOsoby::clampYear(ui::DateEdit* edit)
{
    const QDate d = edit->date();
    // Returns false when nothing had to be changed, which includes an empty date.
    if (!d.isValid() || (d.year() >= MinYear && d.year() <= MaxYear)) return false;
    const int y = d.year() < MinYear ? MinYear : MaxYear;
    const QSignalBlocker b(edit);
    // The day is limited to the length of the month in the new year: 29 February moved to a year
    // without a leap day becomes the 28th. Without the limit the result would be an invalid date.
    edit->setDate(QDate(y, d.month(), std::min(d.day(), QDate(y, d.month(), 1).daysInMonth())));
    ShowInformation(PhraseText(1188) + u' ' + QString::number(MinYear) + QStringLiteral(" - ") + QString::number(MaxYear) + u'.');
    return true;
}

void TFrmOsoby::DateEdit1Change()
{
    clampYear(DateEdit1);
    // Only edit mode is started here; the date itself is not written to the record. It is read
    // from the field through personValues. The year is clamped before, so that the zone is
    // computed for the date that stays.
    startPersonEdit();
    UpdateEditedZone();
}

void TFrmOsoby::TimeEdit1Change()
{
    startPersonEdit();
    UpdateEditedZone();
}

void TFrmOsoby::DateEditEventChange()
{
    clampYear(DateEditEvent);
    startEventEdit();
    UpdateEditedZone();
    // Gives the focus back to the date field, so that the user can go on typing there after the
    // buttons and tabs have changed. The time handler below does the same.
    DateEditEvent->setFocus();
}

void TFrmOsoby::TimeEditEventChange()
{
    startEventEdit();
    UpdateEditedZone();
    TimeEditEvent->setFocus();
}

void TFrmOsoby::GridMistaClick()
{
    // Expects the place cursor to be on the chosen row already; the list handler moves it just
    // before calling. From now on the person may be saved with this place.
    placeChosen_ = true;
    ui::ShadowOff(GridMista);
    startPersonEdit();
    ShowPlaceState();
}

void TFrmOsoby::MistaEventClick()
{
    // The event has a flag of its own, so a place chosen for the person does not count as one
    // chosen for the event.
    eventPlaceChosen_ = true;
    ui::ShadowOff(MistaEvent);
    startEventEdit();
    ShowPlaceState();
}

void TFrmOsoby::SearchMistoChangeTracking()
{
    db::Dataset& mista = places();
    const QString text = SearchMisto->text();
    if (!text.isEmpty()) {
        // Runs while the user types. A match counts as choosing the place and starts an edit;
        // without one the cursor and the earlier choice remain.
        if (mista.locatePrefix(NazevColumn, text)) {
            placeChosen_ = true;
            startPersonEdit();
        }
        const bool wasFilling = filling_;
        // The row is selected by code here, and without the flag the list handler would treat it
        // as a second choice.
        filling_ = true;
        placesModel->selectCurrent(GridMista);
        filling_ = wasFilling;
        ShowPlaceState();
    } else {
        // An emptied search goes back to the place stored with the person.
        locatePersonPlace(persons().value(QStringLiteral("Misto")), false);
    }
}

void TFrmOsoby::SearchMistaEventChangeTracking()
{
    db::Dataset& mista = places();
    const QString text = SearchMistaEvent->text();
    if (!text.isEmpty()) {
        if (mista.locatePrefix(NazevColumn, text)) {
            eventPlaceChosen_ = true;
            startEventEdit();
        }
        const bool wasFilling = filling_;
        filling_ = true;
        eventPlacesModel->selectCurrent(MistaEvent);
        filling_ = wasFilling;
        ShowPlaceState();
    } else {
        // As in the person's search, but going back to the place stored with the current event.
        locatePersonPlace(events().value(QStringLiteral("Misto")), true);
    }
}

void TFrmOsoby::TMSFMXRadioGroup1RadioButtonChange()
{
    // The choice is not written to the record here. It is read from the buttons through
    // personValues.
    startPersonEdit();
}

// The Gregorian date of a birth date read as Julian; a result before year 1
// is refused and the date kept.
static bool julianToGregorian(ui::DateEdit* edit)
{
    const QDate d = edit->date();
    if (!d.isValid()) return false;
    // In the year 1900 the calendars differ by 12 days at the start of the year: 1 January read as
    // Julian becomes 13 January.
    const double gregorian = JulianToGregorianDate(numberOfDate(d));
    const QDate result = dateOfNumber(gregorian);
    if (!result.isValid() || result.year() < MinYear || result.year() > MaxYear) {
        ShowInformation(PhraseText(1188) + u' ' + QString::number(MinYear) + QStringLiteral(" - ") + QString::number(MaxYear) + u'.');
        return false;
    }
    // The signal is blocked, so the caller starts the edit itself, and only after a conversion
    // that succeeded.
    const QSignalBlocker b(edit);
    edit->setDate(result);
    return true;
}

void TFrmOsoby::TMSFMXButton1Click()
{
    if (!julianToGregorian(DateEdit1)) return;
    startPersonEdit();
    UpdateEditedZone();
}

void TFrmOsoby::TMSFMXButton4Click()
{
    if (!julianToGregorian(DateEditEvent)) return;
    startEventEdit();
}

void TFrmOsoby::TMSFMXButton2Click()
{
    const bool onEvents = TabControl1->currentIndex() == kTabEvents;
    db::Dataset& source = onEvents ? events() : persons();
    db::Dataset& mista = places();
    db::Dataset& stat = states();
    if (stat.recNo() < 0) return;
    // The place and state chosen here stay chosen whatever the time-changes
    // window shows or checks.
    const QVariant place = mista.recNo() >= 0 ? mista.value(QStringLiteral("ID")) : QVariant();
    const QVariant state = stat.value(QStringLiteral("ID"));
    TimeChangesRequest.flag = true;
    TimeChangesRequest.state = std::int32_t(state.toLongLong());
    // The year comes from the stored date of the person or the event, not from the date field.
    TimeChangesRequest.year = YearOf(source.value(QStringLiteral("Datum")).toDouble());
    // exec() returns when the window is closed, so the lines after it see its final changes.
    if (FrmLC) FrmLC->exec();
    // The filter comes off first; otherwise the remembered place might not be found. The same
    // holds for the states below.
    mista.setFiltered(false);
    if (place.isValid()) mista.locate(QStringLiteral("ID"), place);
    stat.setFiltered(false);
    stat.locate(QStringLiteral("ID"), state);
    // The time changes may have been edited, which can alter the zone for the same date and state.
    UpdateEditedZone();
}

bool TFrmOsoby::TMSFMXEdit6Exit()
{
    if (mailAddressPasses(TMSFMXEdit6->text())) {
        ui::ShadowOff(TMSFMXEdit6);
        return true;
    }
    ui::LightShadow(TMSFMXEdit6, ui::kShadowRed);
    // The refused text is removed and the placeholder says what is wrong. The field is empty now
    // and passes the check the next time it is left.
    TMSFMXEdit6->clear();
    TMSFMXEdit6->setPlaceholderText(PhraseText(1388));
    // clear() does not send textEdited, so the edited record still holds the refused text and has
    // to be emptied separately.
    if (persons().editing()) persons().setValue(QStringLiteral("Mail"), QString());
    return false;
}

void TFrmOsoby::ButtMailClick()
{
    const QString address = TMSFMXEdit6->text().trimmed();
    if (address.isEmpty()) return;
    const QUrl link = shell::MailLink(address);
    if (!link.isValid() || !shell::OpenLink(link)) ShowInformation(PhraseText(2203));
}

void TFrmOsoby::ButtWebClick()
{
    QString text = EditWeb->text().trimmed();
    if (text.isEmpty()) return;
    // A bare address ("www.example.cz") is a web page.
    if (!text.contains(QStringLiteral("://"))) text.prepend(QStringLiteral("https://"));
    const QUrl link(text, QUrl::StrictMode);
    if (!link.isValid() || link.host().isEmpty() || !shell::OpenLink(link)) ShowInformation(PhraseText(2203));
}

// ---- the events ------------------------------------------------------------------------------

void TFrmOsoby::filterEventsOfPerson()
{
    db::Dataset& e = events();
    const std::int64_t person = personId();
    e.setFiltered(false);
    // The ID is captured by value: the filter keeps to this person even when the cursor of the
    // persons table moves, and has to be set again for another person.
    e.setFilter([person](const db::Record& r) { return r.value(QStringLiteral("Osoba")).toLongLong() == person; });
    e.setFiltered(true);
}

void TFrmOsoby::selectEventRow()
{
    const bool wasFilling = filling_;
    filling_ = true;
    // Reload first, so that the row for the current record is looked up among the events as they
    // are now. filling_ keeps the selection from moving the dataset in turn.
    eventsModel->reload();
    eventsModel->selectCurrent(GridEvent);
    filling_ = wasFilling;
}

void TFrmOsoby::ShowEvent()
{
    db::Dataset& e = events();
    const bool wasFilling = filling_;
    filling_ = true;
    const QSignalBlocker b1(EditEvent), b2(MemoPozn);
    // Without an event only the texts are emptied. The date and the place are left, and the
    // callers set today's date where it is wanted.
    if (e.recNo() < 0) {
        EditEvent->clear();
        MemoPozn->clear();
    } else {
        EditEvent->setText(e.text(QStringLiteral("Nazev")));
        MemoPozn->setPlainText(e.text(QStringLiteral("Pozn")));
        const double datum = e.value(QStringLiteral("Datum")).toDouble();
        showEventMoment(DatePart(datum), TimePart(datum));
        // Comes after the moment is shown: showEventMoment computes a zone from the state current
        // at that time, and this call computes it again for the event's own state.
        locatePersonPlace(e.value(QStringLiteral("Misto")), true);
    }
    filling_ = wasFilling;
}

void TFrmOsoby::GridEventSelectCell(int row)
{
    db::Dataset& e = events();
    if (e.editing()) return;
    // The list is sorted by moment, so its row number differs from the record number and has to be
    // translated.
    e.moveTo(eventsModel->recNoOfRow(row));
    ShowEvent();
}

void TFrmOsoby::ButtENovaClick()
{
    // The panel is disabled for a person without events, and its fields could not take the focus
    // below.
    Panel12->setEnabled(true);
    events().insert();
    const QDateTime now = ClockNow();
    {
        const QSignalBlocker b1(DateEditEvent), b2(TimeEditEvent), b3(EditEvent), b4(MemoPozn);
        DateEditEvent->setDate(now.date());
        // Built from the hour and minute alone, so no hidden seconds are saved with the event.
        TimeEditEvent->setTime(QTime(now.time().hour(), now.time().minute()));
        EditEvent->clear();
        MemoPozn->clear();
    }
    EditEvent->setFocus();
    UpdateEditedZone();
}

void TFrmOsoby::ButtEOpravitClick()
{
    startEventEdit();
    EditEvent->setFocus();
}

void TFrmOsoby::ButtEUlozitClick()
{
    db::Dataset& e = events();
    // The same rule as for a person: nothing is posted without a chosen place, and the list is
    // marked and given the focus.
    if (!eventPlaceChosen_) {
        ShowInformation(PhraseText(2204));
        ui::LightShadow(MistaEvent, ui::kShadowRed);
        MistaEvent->setFocus();
        return;
    }
    startEventEdit();
    // The rule refuses an empty name and fills date, zone, place, person
    // and a new event's key.
    e.post();
    // Read after the post, when a new event has its key. The filter is then set afresh, and the
    // event is found again by this key.
    const QVariant id = e.value(QStringLiteral("ID"));
    filterEventsOfPerson();
    e.locate(QStringLiteral("ID"), id);
    // A changed date can move the event within the sorted list, so the rows are loaded again
    // before it is selected.
    selectEventRow();
    ShowEvent();
}

void TFrmOsoby::ButtEZrusitClick()
{
    db::Dataset& e = events();
    if (e.editing()) e.cancel();
    // Whatever the person has left, the row shown is the row held.
    selectEventRow();
    // Cancelling a person's first event leaves no row, and then there is nothing to show.
    if (e.recNo() >= 0) ShowEvent();
}

void TFrmOsoby::ButtESmazClick()
{
    db::Dataset& e = events();
    if (e.recNo() < 0) return;
    const QVariant id = e.value(QStringLiteral("ID"));
    // Without the filter recordCount counts the events of all persons, so it is the last event of
    // the whole table that may not be deleted. The ID was taken before, since the switch can move
    // the cursor.
    e.setFiltered(false);
    if (e.recordCount() == 1) {
        ShowInformation(PhraseText(1386));
    } else if (AskQuestion(PhraseText(1387)) == kAnswerYes) {
        // The event chosen, wherever the filter switch left the cursor.
        if (e.locate(QStringLiteral("ID"), id)) e.remove();
    }
    // Builds the tab again whether or not anything was deleted, because the filter has to be put
    // back in either case.
    TabControl1Change(kTabEvents);
}

// ---- the tabs and the note ---------------------------------------------------------------------

void TFrmOsoby::TabControl1Change(int tab)
{
    // shownTab_ still names the tab being left. Leaving the note saves it, and a failed save leads
    // back to the note, with filling_ set so that the return does not run this handler again.
    if (shownTab_ == kTabNote && !SavePersonNote()) {
        // The note stays on screen with what the user wrote.
        const bool wasFilling = filling_;
        filling_ = true;
        TabControl1->setCurrentIndex(kTabNote);
        filling_ = wasFilling;
        return;
    }
    shownTab_ = tab;
    if (tab == kTabNote) {
        LoadNote();
        return;
    }
    if (tab == kTabEvents) {
        db::Dataset& e = events();
        // Done on each visit, because another person may have been chosen on the first tab.
        filterEventsOfPerson();
        // Columns and order are set on the person's events, never over the
        // whole table.
        if (eventsModel->fields().isEmpty()) {
            // Done once, at the first visit; afterwards the fields are no longer empty.
            eventsModel->setFields({QStringLiteral("Datum"), QStringLiteral("Nazev")});
            eventsModel->setSortKey(
                [](const db::Dataset& t, int recNo) { return momentOf(t.valueAt(recNo, t.fieldIndex(QStringLiteral("Datum")))); });
        }
        eventsModel->reload();
        GridEvent->setColumnWidth(0, GridEvent->fontMetrics().horizontalAdvance(u"00/00/0000 00:00"_qs) + 24);
        bool located = false;
        // An event asked for from outside is tried first. Otherwise the first row of the sorted
        // list is taken, which is the earliest event and not necessarily the first record.
        if (EventToShow != -1) located = e.locate(QStringLiteral("ID"), qint64(EventToShow));
        if (!located && !e.isEmpty()) e.moveTo(eventsModel->recNoOfRow(0));
        selectEventRow();
        MistaEvent->setFocus();
        showHeaders();
        ButtEUlozit->setEnabled(false);
        ButtEZrusit->setEnabled(false);
        ui::LightShadow(ButtEUlozit, ui::kShadowBlack);
        ui::LightShadow(ButtEZrusit, ui::kShadowBlack);
        // With no events there is nothing to edit or delete, so the panel and both buttons are off
        // and the button for a new event is highlighted.
        const bool any = !e.isEmpty();
        for (QWidget* w : {static_cast<QWidget*>(Panel12), static_cast<QWidget*>(ButtEOpravit), static_cast<QWidget*>(ButtESmaz)})
            w->setEnabled(any);
        if (any) {
            ui::LightShadow(ButtENova, ui::kShadowBlack);
            ShowEvent();
        } else {
            ShowEvent();
            const QDateTime now = ClockNow();
            // Blocked so that filling in the current date and time does not start an edit while no
            // event exists.
            const QSignalBlocker b1(DateEditEvent), b2(TimeEditEvent);
            DateEditEvent->setDate(now.date());
            TimeEditEvent->setTime(QTime(now.time().hour(), now.time().minute()));
            ui::LightShadow(ButtENova, ui::kShadowBlue);
            ButtENova->setFocus();
        }
        return;
    }
    // The basic data: the person's place and zone again.
    ShowPerson();
}

void TFrmOsoby::LoadNote()
{
    // The owner of the note is remembered, so that a later save goes to the same file even if
    // another person has become current.
    notePerson_ = personId();
    DamagedNoteCopy.clear();
    const QString path = noteFile(notePerson_);
    // A person without a file has no note yet: the editor is emptied, so the last person's text
    // cannot be saved here.
    if (!QFileInfo::exists(path)) {
        RichEditor->clear();
        RichEditor->setModified(false);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        RichEditor->clear();
        RichEditor->setModified(false);
        // The file exists but cannot be read. Setting a copy name makes the next save copy the
        // file first, so its content is not overwritten unseen. The time in the name keeps copies
        // from different moments apart.
        DamagedNoteCopy = QDir::current().filePath(
            QStringLiteral("RTF/note%1-%2.rtf").arg(notePerson_).arg(ClockNow().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
        ShowInformation(PhraseText(2202).arg(QDir::toNativeSeparators(DamagedNoteCopy)));
        return;
    }
    const richtext::RtfReadResult read = RichEditor->loadRtf(file.readAll());
    if (!read.ok()) {
        // The readable part is shown; the file as it is stays beside the
        // next save.
        DamagedNoteCopy = QDir::current().filePath(
            QStringLiteral("RTF/note%1-%2.rtf").arg(notePerson_).arg(ClockNow().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
        ShowInformation(PhraseText(2202).arg(QDir::toNativeSeparators(DamagedNoteCopy)));
    }
}

bool TFrmOsoby::SavePersonNote()
{
    // Nothing to save counts as success: no note was loaded, the text is unchanged or the editor
    // is empty. Callers can therefore close or change tabs without a question.
    if (notePerson_ < 0 || !RichEditor->isModified() || RichEditor->isEmpty()) return true;
    if (!QDir::current().mkpath(QStringLiteral("RTF"))) {
        ShowInformation(PhraseText(1383));
        return false;
    }
    const QString path = noteFile(notePerson_);
    if (!DamagedNoteCopy.isEmpty() && QFileInfo::exists(path)) {
        // QFile::copy does not overwrite an existing file. If the copy fails the save is given up,
        // because it would replace the only original.
        if (!QFile::copy(path, DamagedNoteCopy)) {
            ShowInformation(PhraseText(2200).arg(QFile(DamagedNoteCopy).errorString()));
            return false;
        }
    }
    const richtext::SaveResult saved = RichEditor->saveRtf(path);
    if (!saved.ok) {
        ShowInformation(PhraseText(2200).arg(saved.reason));
        return false;
    }
    // Forgotten only after a save that worked. After a failure the name remains and the next
    // attempt still knows that the original needs a copy.
    DamagedNoteCopy.clear();
    RichEditor->setModified(false);
    if (TemporaryPersonId != 0 && TemporaryPersonId == notePerson_) TemporaryPersonId = 0;
    return true;
}

// ---- what the rules ask -------------------------------------------------------------------------

void TFrmOsoby::personEditingStarted()
{
    // During an edit the list, the search and the other tabs are off, so the current person cannot
    // change under the fields. Only saving and cancelling remain.
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(BtnOprav), static_cast<QWidget*>(BtnNova),
                       static_cast<QWidget*>(BtnSmaz)})
        w->setEnabled(false);
    TabControl1->setTabEnabled(kTabEvents, false);
    TabControl1->setTabEnabled(kTabNote, false);
    BtnZrus->setEnabled(true);
    BtnUlozit->setEnabled(true);
}

void TFrmOsoby::personEditingEnded()
{
    // The exact reverse of personEditingStarted; a control added to one has to be added to the
    // other.
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(BtnOprav), static_cast<QWidget*>(BtnNova),
                       static_cast<QWidget*>(BtnSmaz)})
        w->setEnabled(true);
    TabControl1->setTabEnabled(kTabEvents, true);
    TabControl1->setTabEnabled(kTabNote, true);
    BtnZrus->setEnabled(false);
    BtnUlozit->setEnabled(false);
}

void TFrmOsoby::promptPersonName(const QString& prompt)
{
    EditJmeno->setPlaceholderText(prompt);
    EditJmeno->setFocus();
}

PersonFormValues TFrmOsoby::personValues() const
{
    PersonFormValues v;
    // checkedId() is -1 when no button is checked, which is turned into 0.
    v.sex = std::max(0, SexItems->checkedId());
    // The date and the time are handed over separately, and joining them is left to the caller. An
    // empty date gives 0.0.
    v.date = numberOfDate(DateEdit1->date());
    v.time = fractionOfTime(TimeEdit1->time());
    return v;
}

void TFrmOsoby::eventEditingStarted()
{
    ui::LightShadow(ButtEUlozit, ui::kShadowBlue);
    ui::LightShadow(ButtEZrusit, ui::kShadowBlue);
    ui::LightShadow(ButtENova, ui::kShadowBlack);
    // The panel is switched on as well, since a person's first event starts while it is still
    // disabled.
    for (QWidget* w : {static_cast<QWidget*>(Panel12), static_cast<QWidget*>(ButtEUlozit), static_cast<QWidget*>(ButtEZrusit)})
        w->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(ButtEOpravit), static_cast<QWidget*>(ButtENova), static_cast<QWidget*>(ButtESmaz)})
        w->setEnabled(false);
    TabControl1->setTabEnabled(kTabBasic, false);
    TabControl1->setTabEnabled(kTabNote, false);
}

void TFrmOsoby::eventEditingEnded(bool noEvents)
{
    ui::LightShadow(ButtEUlozit, ui::kShadowBlack);
    ui::LightShadow(ButtEZrusit, ui::kShadowBlack);
    ButtENova->setEnabled(true);
    TabControl1->setTabEnabled(kTabBasic, true);
    TabControl1->setTabEnabled(kTabNote, true);
    ButtEUlozit->setEnabled(false);
    ButtEZrusit->setEnabled(false);
    // After the last event is gone there is nothing to edit or delete. The new-event button stays
    // on and is highlighted, and the date fields are set to now.
    for (QWidget* w : {static_cast<QWidget*>(ButtEOpravit), static_cast<QWidget*>(ButtESmaz), static_cast<QWidget*>(Panel12)})
        w->setEnabled(!noEvents);
    ui::LightShadow(ButtENova, noEvents ? ui::kShadowBlue : ui::kShadowBlack);
    if (noEvents) {
        const QDateTime now = ClockNow();
        const QSignalBlocker b1(DateEditEvent), b2(TimeEditEvent);
        DateEditEvent->setDate(now.date());
        TimeEditEvent->setTime(QTime(now.time().hour(), now.time().minute()));
    }
}

void TFrmOsoby::promptEventName(const QString& prompt)
{
    ui::LightShadow(EditEvent, ui::kShadowRed);
    // The prompt takes the place of the usual hint until the texts are set again by
    // LocalisePersonsForm. The red shadow goes back to black when the field loses the focus.
    EditEvent->setPlaceholderText(prompt);
    EditEvent->setFocus();
}

EventFormValues TFrmOsoby::eventValues() const
{
    return {numberOfDate(DateEditEvent->date()), fractionOfTime(TimeEditEvent->time())};
}

void TFrmOsoby::showEventMoment(double date, double time)
{
    {
        // The signals are blocked so that showing a stored moment does not start an edit. The zone
        // is therefore computed explicitly afterwards, once both fields hold their new values.
        const QSignalBlocker b1(DateEditEvent), b2(TimeEditEvent);
        DateEditEvent->setDate(dateOfNumber(date));
        TimeEditEvent->setTime(timeOfFraction(time));
    }
    UpdateEditedZone();
}

}  // namespace caelivo
