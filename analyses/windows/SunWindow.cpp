// analyses/windows/SunWindow.cpp - the Sun window (TFrmSlunce).
#include "analyses/windows/SunWindow.h"

#include "analyses/windows/SunDiagram.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "core/SunRise.h"
#include "drawing/ChartJpg.h"
#include "forms/MessageBox.h"
#include "forms/Clock.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "forms/WindowGeometry.h"
#include "people/ZoneOffset.h"
#include "platform/canvas/QtCanvas.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SaveDialog.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace caelivo {

// The diagram's control: shows the bitmap and reports its size changes.
class SunImage : public QWidget {
public:
    explicit SunImage(QWidget* parent) : QWidget(parent) {}
    // Borrowed, not owned: it points at the window's Picture member. Assigning a new image to that
    // member keeps the pointer valid, so it need not be set again after a resize.
    const QImage* picture = nullptr;
    // Called on each resize once set. It is still empty while the window is being built, hence the
    // check in resizeEvent.
    std::function<void()> resized;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (picture) p.drawImage(0, 0, *picture);
    }
    void resizeEvent(QResizeEvent*) override
    {
        if (resized) resized();
    }
};

namespace {

// FormShow restores and FormClose stores the geometry through this one object, so both use the
// same setting names.
const WindowGeometryKeys kSunGeometry{QStringLiteral("SlunceTop"), QStringLiteral("SlunceLeft"), QStringLiteral("SlunceWidth"),
                                   QStringLiteral("SlunceHeight"), 1, 1, 725, 615};

// Builds a read-only grid with an item in every cell. LocaliseSunForm and ComputeSunDay call
// item(r, c)->setText without a null check and rely on this.
QTableWidget* valueGrid(int columns, int rows, QWidget* parent, const char* name)
{
    auto* g = named(new QTableWidget(rows, columns, parent), name);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto* cell = new QTableWidgetItem;
            // Labels right-aligned, values centred.
            cell->setTextAlignment(c == 0 ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignCenter);
            g->setItem(r, c, cell);
        }
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    g->verticalHeader()->setDefaultSectionSize(22);
    // The height follows from the row height set above: 6 rows give 136 pixels and 4 rows give 92.
    g->setFixedHeight(rows * 22 + 4);
    return g;
}

}  // namespace

// Builds the controls, the layout and the signal connections, but opens no database. The table
// object exists from here on yet stays closed until FormShow, so handlers that read it test isOpen
// first.
TFrmSlunce::TFrmSlunce(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSlunce"));
    FrmSlunce = this;
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = named(new QLabel(this), "Label1");
    Label2 = named(new QLabel(this), "Label2");
    Label3 = named(new QLabel(this), "Label3");
    Label4 = named(new QLabel(this), "Label4");
    Label5 = named(new QLabel(this), "Label5");
    DateEdit1 = named(new ui::DateEdit(this), "DateEdit1");
    TimeEdit1 = named(new ui::TimeEdit(this), "TimeEdit1");
    SpeedButton1 = named(new QToolButton(this), "SpeedButton1");
    SpeedButton2 = named(new QToolButton(this), "SpeedButton2");
    SpeedButton3 = named(new QToolButton(this), "SpeedButton3");
    SpeedButton1->setText(QStringLiteral("▶"));
    SpeedButton2->setText(QStringLiteral("◀"));
    SpeedButton3->setText(QStringLiteral("●"));
    SearchEdit1 = named(new QLineEdit(this), "SearchEdit1");
    Grid1 = named(new QTableView(this), "Grid1");
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->setStretchLastSection(true);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setFixedWidth(200);
    Button1 = named(new QPushButton(this), "Button1");
    GridVychod = valueGrid(2, 6, this, "GridVychod");
    GridSvitani = valueGrid(3, 4, this, "GridSvitani");
    Image1 = new SunImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMinimumSize(50, 50);
    Image1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Picture is a member of this window and Image1 is its child, so the control can show the
    // bitmap without a copy.
    Image1->picture = &Picture;
    Button2 = named(new QPushButton(this), "Button2");
    Button3 = named(new QPushButton(this), "Button3");
    CheckJPGOpen = named(new QCheckBox(this), "CheckJPGOpen");

    auto* top = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(SpeedButton2),
                       static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(TimeEdit1),
                       static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(Label3)})
        top->addWidget(w);
    top->addStretch(1);
    auto* places = new QVBoxLayout;
    places->addWidget(Label4);
    places->addWidget(SearchEdit1);
    places->addWidget(Grid1, 1);
    places->addWidget(Button1);
    auto* values = new QVBoxLayout;
    values->addWidget(GridVychod);
    values->addWidget(Label5);
    values->addWidget(GridSvitani);
    auto* upper = new QHBoxLayout;
    upper->addLayout(places);
    upper->addLayout(values, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Button3);
    bottom->addWidget(CheckJPGOpen);
    bottom->addStretch(1);
    bottom->addWidget(Button2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addLayout(upper);
    column->addWidget(Image1, 1);
    column->addLayout(bottom);

    connection_ = std::make_unique<db::Connection>();
    table_ = std::make_unique<db::Dataset>(QStringLiteral("TableMista"));
    model_ = new ui::DatasetModel(*table_, this);
    Grid1->setModel(model_);

    connect(DateEdit1, &ui::DateEdit::dateChanged, this, Guarded([this] { DateEdit1Change(); }));
    connect(TimeEdit1, &ui::TimeEdit::timeChanged, this, Guarded([this] { TimeEdit1Change(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, Guarded([this] { shiftDay(1); }));
    connect(SpeedButton2, &QToolButton::clicked, this, Guarded([this] { shiftDay(-1); }));
    connect(SpeedButton3, &QToolButton::clicked, this, Guarded([this] { SpeedButton3Click(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { ComputeSunDay(); }));
    // close() on a visible dialog leads through reject() to done(), so this button takes the same
    // way out as Escape and the title bar, and FormClose runs for all of them.
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
    connect(SearchEdit1, &QLineEdit::textEdited, this, Guarded([this] { SearchEdit1ChangeTracking(); }));
    // The selection model belongs to the model set on the view, so this connection must come after
    // setModel. Setting another model later would replace the selection model and lose the
    // connection. Selecting a row moves the table's current record, from which ComputeSunDay reads
    // the place; it does not compute by itself.
    connect(Grid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && table_->isOpen()) table_->moveTo(model_->recNoOfRow(current.row()));
            });
    SearchEdit1->installEventFilter(this);
    Image1->resized = [this] { RunHandler([this] { Image1Resized(); }); };
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));

    // FormCreate: a white bitmap of the control's size.
    Picture = QImage(Image1->size(), QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size alone holds uninitialised pixels, so it is filled before anything
    // can paint it.
    Picture.fill(Qt::white);
}

TFrmSlunce::~TFrmSlunce()
{
    // Cleared only while it still refers to this window, so destroying an older window does not
    // drop the pointer to a newer one.
    if (FrmSlunce == this) FrmSlunce = nullptr;
}

// Writes the texts that do not depend on the computed day. It runs at each showing and again on a
// language change, so it must stay repeatable.
void LocaliseSunForm(TFrmSlunce* w)
{
    w->setWindowTitle(PhraseText(833));
    w->Label1->setText(PhraseText(177));
    w->Label2->setText(PhraseText(112));
    w->Label4->setText(PhraseText(154));
    w->SearchEdit1->setPlaceholderText(PhraseText(1155));
    w->Button2->setText(PhraseText(1029));
    // The order must match the rows ComputeSunDay fills: rise, transit, set, transit altitude, day
    // length, altitude at the chosen time.
    const int rows[6] = {113, 1457, 115, 1458, 1459, 1469};
    for (int r = 0; r < 6; ++r) w->GridVychod->item(r, 0)->setText(PhraseText(rows[r]) + u':');
    w->SpeedButton1->setToolTip(PhraseText(1460));
    w->SpeedButton2->setToolTip(PhraseText(1461));
    w->SpeedButton3->setToolTip(PhraseText(1462));
    w->GridSvitani->item(0, 1)->setText(PhraseText(1463));
    w->GridSvitani->item(0, 2)->setText(PhraseText(1464));
    // Rows 1 to 3 take phrases 1465 to 1467; row 0 holds the column headings.
    for (int r = 1; r <= 3; ++r) w->GridSvitani->item(r, 0)->setText(PhraseText(1464 + r) + u':');
    w->Label5->setText(PhraseText(1468) + u':');
    w->Button1->setText(PhraseText(1470));
    w->Button3->setText(PhraseText(1074));
    w->CheckJPGOpen->setText(PhraseText(1133));
    w->DateEdit1->setDateFormat(FormatLocale(), ShortDateFormat());
}

void TFrmSlunce::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running FormShow for them would throw away the date and time the user has chosen.
    if (event->spontaneous()) return;
    RunHandler([this] { FormShow(); });
    // The first computation once the window is on screen, outside painting.
    QTimer::singleShot(0, this, [this] { RunHandler([this] { FormPaint(); }); });
}

void TFrmSlunce::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RunHandler([this] {
            LocaliseSunForm(this);
            if (table_->isOpen()) {
                table_->setOrder(NazevColumn);
                model_->setFields({NazevColumn});
            }
            // The fixed texts are already replaced; computing again renews the ones that come from
            // phrases or the date format, such as the polar texts and the title in the diagram.
            if (SunReady) ComputeSunDay();
        });
    }
}

// Down moves from the search field into the list. Escape only empties the field: returning true
// consumes the key, which would otherwise reach the dialog and close it. clear() does not emit
// textEdited, so the list stays on its current row.
bool TFrmSlunce::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SearchEdit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down) {
            Grid1->setFocus();
            return true;
        }
        if (key == Qt::Key_Escape) {
            SearchEdit1->clear();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// FormClose runs before the base class hides the dialog, so the geometry is read while the window
// is still on screen.
void TFrmSlunce::done(int result)
{
    RunHandler([this] { FormClose(); });
    QDialog::done(result);
}

// Prepares the window for a new showing: state flags, geometry, texts, date and time, then the
// list of places. SunReady stays false throughout, so change and resize handlers compute and draw
// nothing until FormPaint has chosen the place.
void TFrmSlunce::FormShow()
{
    closed_ = false;
    SunReady = false;
    ApplyWindowGeometry(this, kSunGeometry);
    CheckJPGOpen->setChecked(ReadSettingFlag(QStringLiteral("SlunceJPG"), true));
    LocaliseSunForm(this);
    const Clovek& slot = Persons[ChartMode];
    {
        const QSignalBlocker q1(DateEdit1), q2(TimeEdit1);
        // A slot with MistoID -1 has no place, so the current moment in the zone of Persons[0] is
        // shown. Otherwise the slot's own date, time and zone are used. The zone label is
        // provisional here; ComputeSunDay replaces it with the offset for the selected place and
        // moment.
        if (slot.MistoID == -1) {
            const double now = JulianDayToLocal(DateTimeToJulianDay(UniversalNow()), Persons[0].Zona);
            DateEdit1->setDate(DateOfDateTime(now));
            TimeEdit1->setTime(TimeOfDateTime(now));
            Label3->setText(u"UT"_qs + FormatZoneOffset(Persons[0].Zona));
        } else {
            DateEdit1->setDate(DateOfDateTime(slot.Datum));
            TimeEdit1->setTime(TimeOfDateTime(slot.Cas));
            Label3->setText(u"UT"_qs + FormatZoneOffset(slot.Zona));
        }
    }
    // The window's own read-only connection to the places.
    connection_->open(QDir::current().filePath(QStringLiteral("personal.dbm")), db::OpenMode::ReadOnly);
    table_->openTable(*connection_, QStringLiteral("Mista"));
    table_->setOrder(NazevColumn);
    model_->setFields({NazevColumn});
    model_->reload();
}

// Runs from the zero timer started in showEvent. The window may have been closed before the timer
// fires, and the table with it, so closed_ is tested as well as SunReady.
void TFrmSlunce::FormPaint()
{
    if (SunReady || closed_) return;
    const Clovek& slot = Persons[ChartMode];
    // Uses the slot's place, or that of Persons[0] when the slot has none, matching the choice of
    // date and zone in FormShow.
    const std::int64_t id = slot.MistoID != -1 ? slot.MistoID : Persons[0].MistoID;
    // A place the table does not hold leaves it on its current row.
    table_->locate(QStringLiteral("ID"), QVariant::fromValue<qint64>(id));
    model_->selectCurrent(Grid1);
    ComputeSunDay();
    SunReady = true;
}

// Undoes FormShow and may be called repeatedly. closed_ starts as true, so a dialog that was never
// shown stores no geometry, and a second done() does nothing. The table is closed before the
// connection it reads through, and SunReady is dropped first so that no late resize draws.
void TFrmSlunce::FormClose()
{
    if (closed_) return;
    closed_ = true;
    SunReady = false;
    SearchEdit1->clear();
    table_->close();
    model_->reload();
    connection_->close();
    StoreWindowGeometry(this, kSunGeometry);
    WriteSettingFlag(QStringLiteral("SlunceJPG"), CheckJPGOpen->isChecked());
}

// Whole day number of the chosen date, with 1 January 2000 standing in while the control holds no
// valid date.
double TFrmSlunce::chosenDate() const
{
    const QDate d = DateEdit1->date().isValid() ? DateEdit1->date() : QDate(2000, 1, 1);
    return static_cast<double>(DayNumberOf(d.year(), d.month(), d.day()));
}

double TFrmSlunce::chosenTime() const
{
    const QTime t = TimeEdit1->time().isValid() ? TimeEdit1->time() : QTime(0, 0);
    // Milliseconds since midnight over those of a full day: 18:00 is 64,800,000 / 86,400,000 =
    // 0.75. The result stays below 1.
    return t.msecsSinceStartOfDay() / 86'400'000.0;
}

QString TFrmSlunce::placeName() const
{
    return table_->isOpen() && !table_->isEmpty() ? table_->value(NazevColumn).toString() : QString();
}

// Computes the day for the table's current row, so callers position the table first. It fills Day,
// both grids and the zone label, then redraws. With a closed or empty table it returns early and
// leaves the previous values on display.
void TFrmSlunce::ComputeSunDay()
{
    if (!table_->isOpen() || table_->isEmpty()) return;
    const double lat = table_->value(QStringLiteral("Sirka")).toDouble();
    const double lon = table_->value(QStringLiteral("Delka")).toDouble();
    const std::int32_t state = table_->value(QStringLiteral("Stat")).toInt();
    const double d = chosenDate(), t = chosenTime();
    // The offset is looked up for the chosen date and time, not for today, and Day carries it on
    // to the title and to TimeEdit1Change.
    const double zone = ZoneOffsetAt(state, CombineDateTime(d, t));
    Label3->setText(u"UT"_qs + FormatZoneOffset(zone));
    // The qualifier is needed: inside the class the plain name finds the member function, which
    // hides the free one.
    Day = caelivo::ComputeSunDay(d, t, lat, lon, zone);
    // The list shows the place computed.
    model_->selectCurrent(Grid1);

    const auto cell = [this](int r, const QString& text) { GridVychod->item(r, 1)->setText(text); };
    // With polar at 0 the day has a rise and a set. Otherwise both cells carry the same phrase and
    // the length is fixed: 24:00 for polar 1, 00:00 for any other value. Transit and the altitudes
    // are filled in either case.
    if (Day.polar == 0) {
        cell(0, SunClock(Day.rise));
        cell(2, SunClock(Day.set));
        cell(4, SunClock(Day.length));
    } else {
        const QString text = PhraseText(Day.polar == 1 ? 85 : 86);
        cell(0, text);
        cell(2, text);
        cell(4, Day.polar == 1 ? u"24:00"_qs : u"00:00"_qs);
    }
    cell(1, SunClock(Day.transit));
    cell(3, FormatDegMin(Day.transitAltitude));
    cell(5, FormatDegMin(Day.altitudeNow));
    // The index serves both the grid row and the twilight arrays, starting at 1 because row 0 has
    // the headings. A negative time means none: begin 3.5 with end -1 shows a start and "---",
    // while a negative begin blanks both cells.
    for (int r = 1; r <= 3; ++r) {
        const double begin = Day.twilightBegin[std::size_t(r)], end = Day.twilightEnd[std::size_t(r)];
        GridSvitani->item(r, 1)->setText(begin >= 0 ? SunClock(begin) : u"---"_qs);
        GridSvitani->item(r, 2)->setText(begin >= 0 && end >= 0 ? SunClock(end) : u"---"_qs);
    }
    DrawSunDiagram();
}

// Redraws Picture from the stored Day and the current controls without computing the Sun again, so
// Day must have been filled before.
void TFrmSlunce::DrawSunDiagram()
{
    const QSize size = Image1->size();
    // Same limit as in the free function, tested before Picture is touched, so a control shrunk
    // too far keeps its last bitmap.
    if (size.width() < 100 || size.height() < 100) return;
    // ClearSunImage: the bitmap takes the control's size.
    if (Picture.size() != size) Picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
    Picture.fill(QColor::fromRgba(kSunBackground));
    // SunClock takes hours, hence the factor 24: a time fraction of 0.75 is passed as 18.
    const QString title = placeName() + u", "_qs + FormatShortDate(DateEdit1->date()) + u", "_qs +
                          SunClock(chosenTime() * 24) + u" UT"_qs + FormatZoneOffset(Day.zone);
    // The canvas paints straight into Picture, so the bitmap must have its final size before this
    // line and must not be replaced while the canvas exists.
    canvas::QtCanvas canvas(&Picture);
    caelivo::DrawSunDiagram(canvas, size, Day, chosenTime(), title);
    // Only schedules a repaint; SunImage::paintEvent copies the bitmap to the screen later.
    Image1->update();
}

void TFrmSlunce::DateEdit1Change()
{
    const QDate d = DateEdit1->date();
    // A typed year outside the chart years: the same day and time in the
    // nearest of them (a 29 February becomes the 28th).
    if (DateEdit1->committing() && d.isValid() && (d.year() < MinYear || d.year() > MaxYear)) {
        const int year = d.year() < MinYear ? MinYear : MaxYear;
        const QSignalBlocker quiet(DateEdit1);
        // Only the year is moved and the day is cut to the length of that month. The blocker keeps
        // setDate from calling this handler again, so a corrected date is computed once, below.
        DateEdit1->setDate(QDate(year, d.month(), std::min(d.day(), DaysInMonth(year, d.month()))));
    }
    if (SunReady) ComputeSunDay();
}

// A change of time alone needs only the new altitude, so the other values stay as ComputeSunDay
// left them. The diagram is still redrawn in full, because the Sun's position, the sky colour and
// the title depend on the time.
void TFrmSlunce::TimeEdit1Change()
{
    if (!SunReady || !table_->isOpen() || table_->isEmpty()) return;
    const double lat = table_->value(QStringLiteral("Sirka")).toDouble();
    const double lon = table_->value(QStringLiteral("Delka")).toDouble();
    // The zone stays the one of the last computation.
    Day.altitudeNow = SunAltitude(CombineDateTime(chosenDate(), chosenTime()), lat, lon, Day.zone);
    GridVychod->item(5, 1)->setText(FormatDegMin(Day.altitudeNow));
    DrawSunDiagram();
}

// Moves the list to the first name that matches the typed beginning, or to the first row when the
// field is empty. It computes nothing; the values on display stay those of the last computed place
// until a computation is started.
void TFrmSlunce::SearchEdit1ChangeTracking()
{
    if (!table_->isOpen()) return;
    const QString text = SearchEdit1->text();
    if (text.isEmpty())
        table_->first();
    else
        table_->locatePrefix(NazevColumn, text);
    model_->selectCurrent(Grid1);
}

void TFrmSlunce::Image1Resized()
{
    // A layout resize can arrive before the first computation, when Day holds no result to draw.
    if (SunReady) DrawSunDiagram();
}

// Moves the date by whole days and keeps the time. An invalid starting date stays invalid through
// addDays and is caught by the check below.
void TFrmSlunce::shiftDay(int days)
{
    const QDate d = DateEdit1->date().addDays(days);
    // The day steps stop at the chart years.
    if (!d.isValid() || d.year() < MinYear || d.year() > MaxYear) return;
    {
        // Without the blocker setDate would trigger DateEdit1Change and the day would be computed
        // twice.
        const QSignalBlocker quiet(DateEdit1);
        DateEdit1->setDate(d);
    }
    ComputeSunDay();
}

void TFrmSlunce::SpeedButton3Click()
{
    // The current moment is expressed in the zone of Persons[0], as in FormShow, whatever place is
    // selected. Both controls are set silently so that a single computation sees the new date and
    // time together.
    const double now = JulianDayToLocal(DateTimeToJulianDay(UniversalNow()), Persons[0].Zona);
    {
        const QSignalBlocker q1(DateEdit1), q2(TimeEdit1);
        DateEdit1->setDate(DateOfDateTime(now));
        TimeEdit1->setTime(TimeOfDateTime(now));
    }
    ComputeSunDay();
}

}  // namespace caelivo

namespace caelivo {

// Saves the bitmap as it stands, at the size it has on screen. WriteJpgFile reports failure by a
// non-empty text; that is shown with the file name, and the file is then not opened, whatever the
// check box says.
void TFrmSlunce::Button3Click()
{
    const QString file = shell::AskSaveFileName(this, QString(), QStringLiteral("jpg"), QStringLiteral("JPG"));
    if (file.isEmpty()) return;  // cancelled: nothing saved
    const QString failure = WriteJpgFile(Picture, file);
    if (!failure.isEmpty()) {
        ShowInformation(PhraseText(1600) + u' ' + QDir::toNativeSeparators(file) + u'\n' + failure);
        return;
    }
    if (CheckJPGOpen->isChecked()) shell::OpenFile(file);
}

}  // namespace caelivo
