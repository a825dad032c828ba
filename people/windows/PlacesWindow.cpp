// people/windows/PlacesWindow.cpp - the places window (TFrmMista).
#include "people/windows/PlacesWindow.h"

#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "forms/WindowFlags.h"
#include "people/PeopleTables.h"
#include "people/RegionRules.h"
#include "people/windows/PlaceLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/MapView.h"

#include <QCheckBox>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace caelivo {
namespace {

// Lets the user browse, edit, insert and delete places, working directly on the places and states
// tables of PeopleTables. Typing takes the places table from Browse into an edit; the name and
// coordinates go into the row when their field is left, and Button2Click posts it. Moves through
// the list or the name search, and closing, first pass through cancelPending, which drops unposted
// changes. The map's marker is separate from the row until UlozMisto copies it in and asks for the
// name and state at that point. Messages and the deletion question appear on Panel5, with Panel9
// disabled until they are answered.
const QString kID = QStringLiteral("ID");
const QString kSirka = QStringLiteral("Sirka");
const QString kDelka = QStringLiteral("Delka");
const QString kStat = QStringLiteral("Stat");
const QStringList kNameColumns = {QStringLiteral("NazevCZ"), QStringLiteral("NazevSK"), QStringLiteral("NazevEN")};

constexpr int kDefaultZoom = 10;

// The shadow of a field: black while the value is fine, opaque red when
// refused; `on` false takes it away (the address edit's).
void setShadow(QWidget* field, bool red, bool on = true)
{
    if (!on) {
        // Qt deletes the installed effect here, so the next call with a colour builds a new one.
        field->setGraphicsEffect(nullptr);
        return;
    }
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(field->graphicsEffect());
    if (!shadow) {
        shadow = new QGraphicsDropShadowEffect(field);
        shadow->setOffset(0, 0);
        shadow->setBlurRadius(8);
        field->setGraphicsEffect(shadow);
    }
    shadow->setColor(red ? QColor(255, 0, 0, 255) : QColor(0, 0, 0, 255));
}

QString coordinateText(const QVariant& value)
{
    // A null coordinate shows as zero. The text is in the user's locale, which ReadCoordinate
    // tries first when reading it back.
    return QLocale().toString(value.isNull() ? 0.0 : value.toDouble(), 'f', 6);
}

QLabel* label(QWidget* parent, const char* name) { return named(new QLabel(parent), name); }
QPushButton* button(QWidget* parent, const char* name) { return named(new QPushButton(parent), name); }
QLineEdit* edit(QWidget* parent, const char* name) { return named(new QLineEdit(parent), name); }

QTableView* list(QWidget* parent, const char* name, ui::DatasetModel* model)
{
    auto* view = named(new QTableView(parent), name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->horizontalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(22);
    return view;
}

}  // namespace

// Reads the text in the user's locale, then with commas turned into points in the C locale, so
// 50.5 is understood where the comma is the separator. Unreadable text leaves value untouched, but
// an infinite or NaN reading is stored before it is refused, so callers must look at the result
// before using value.
bool ReadCoordinate(const QString& text, double& value)
{
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok) {
        // A number typed with the other separator is the same number.
        QString other = text.trimmed();
        other.replace(QLatin1Char(','), QLatin1Char('.'));
        const double c = QLocale::c().toDouble(other, &ok);
        if (!ok) return false;
        value = c;
    } else {
        value = v;
    }
    return std::isfinite(value);
}

// The 0 for Found makes lookupFailed leave out the line with the cause.
int LookupCausePhrase(LookupCause cause)
{
    switch (cause) {
    case LookupCause::Found: return 0;
    case LookupCause::NoConnection: return 2221;
    case LookupCause::NothingFound: return 2222;
    case LookupCause::Refused: return 2223;
    case LookupCause::Unreadable: return 2224;
    case LookupCause::NotConfigured: return 2225;
    }
    return 2224;
}

TFrmMista::TFrmMista(QWidget* owner) : QDialog(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmMista"));
    FrmMista = this;
    setModal(true);
    // places() and states() throw when their table is not open, so the window cannot be built
    // without both. The models come before buildLayout, whose lists take them; the handlers come
    // last because they need the controls and the lists' selection models.
    placesModel_ = new ui::DatasetModel(places(), this);
    statesModel_ = new ui::DatasetModel(states(), this);
    buildLayout();
    connectHandlers();
}

TFrmMista::~TFrmMista()
{
    // Edits losing the focus while the children go emit nothing into a
    // window that is half gone.
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
    if (!closed_) {
        // Freed without closing (an opener's failure): the flags go back.
        PlacesFormOpen = false;
        PlaceToShow = 0;
    }
}

// Looked up at each use, so a table that is not open shows itself as a DbError and not as a null
// pointer.
db::Dataset& TFrmMista::places() const
{
    if (!PeopleTables.TableMista) throw DbError(QStringLiteral("The places table of personal.dbm is not open."));
    return *PeopleTables.TableMista;
}

db::Dataset& TFrmMista::states() const
{
    if (!PeopleTables.TableStat) throw DbError(QStringLiteral("The states table of personal.dbm is not open."));
    return *PeopleTables.TableStat;
}

void TFrmMista::buildLayout()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Panel9 = named(new QWidget(this), "Panel9");
    outer->addWidget(Panel9);
    auto* columns = new QHBoxLayout(Panel9);

    // Left: search and list.
    auto* left = new QVBoxLayout;
    SearchEdit1 = edit(Panel9, "SearchEdit1");
    SearchEdit1->setClearButtonEnabled(true);
    StringGrid1 = list(Panel9, "StringGrid1", placesModel_);
    StringGrid1->setFixedWidth(190);
    left->addWidget(SearchEdit1);
    left->addWidget(StringGrid1, 1);
    columns->addLayout(left);

    // Middle: the editor.
    Panel1 = named(new QWidget(Panel9), "Panel1");
    Panel1->setMinimumWidth(230);
    auto* middle = new QVBoxLayout(Panel1);
    Label9 = label(Panel1, "Label9");
    QFont title = Label9->font();
    title.setBold(true);
    Label9->setFont(title);
    Label12 = label(Panel1, "Label12");
    EditNazev = edit(Panel1, "EditNazev");
    QFont big = EditNazev->font();
    big.setPointSize(18);
    EditNazev->setFont(big);
    // One validator serves both coordinate fields. It takes either separator, as ReadCoordinate
    // does, and also unfinished input such as "50,". QLineEdit sends editingFinished just for
    // acceptable text, so the exit handlers still run for such input; the range is tested when the
    // text is read.
    const auto number = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]*([.,][0-9]*)?")), this);
    Label2 = label(Panel1, "Label2");
    EditSirka = edit(Panel1, "EditSirka");
    EditSirka->setValidator(number);
    Switch1 = named(new QCheckBox(Panel1), "Switch1");
    Label5 = label(Panel1, "Label5");
    Label6 = label(Panel1, "Label6");
    Label3 = label(Panel1, "Label3");
    EditDelka = edit(Panel1, "EditDelka");
    EditDelka->setValidator(number);
    Switch2 = named(new QCheckBox(Panel1), "Switch2");
    Label8 = label(Panel1, "Label8");
    Label7 = label(Panel1, "Label7");
    Label4 = label(Panel1, "Label4");
    GridStat = list(Panel1, "GridStat", statesModel_);
    SearchEdit2 = edit(Panel1, "SearchEdit2");
    Button3 = button(Panel1, "Button3");
    Button2 = button(Panel1, "Button2");
    Button1 = button(Panel1, "Button1");
    Button4 = button(Panel1, "Button4");
    middle->addWidget(Label9);
    middle->addWidget(Label12);
    middle->addWidget(EditNazev);
    // A checked switch means a coordinate of 0 or more, so its label stands to the right of the
    // switch and the label of the negative side to the left. The pairs are Label5 and Label6 for
    // the first coordinate, Label8 and Label7 for the second.
    for (auto [caption, field, toggle, on, off] : {std::tuple{Label2, EditSirka, Switch1, Label5, Label6},
                                                   std::tuple{Label3, EditDelka, Switch2, Label8, Label7}}) {
        middle->addWidget(caption);
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(off);
        row->addWidget(toggle);
        row->addWidget(on);
        middle->addLayout(row);
    }
    middle->addWidget(Label4);
    middle->addWidget(GridStat, 1);
    middle->addWidget(SearchEdit2);
    auto* edits = new QGridLayout;
    edits->addWidget(Button3, 0, 0);
    edits->addWidget(Button2, 0, 1);
    edits->addWidget(Button1, 1, 0);
    edits->addWidget(Button4, 1, 1);
    middle->addLayout(edits);
    columns->addWidget(Panel1);

    // Right: address, map, marker buttons.
    auto* right = new QVBoxLayout;
    auto* address = new QHBoxLayout;
    Label1 = label(Panel9, "Label1");
    Edit1 = edit(Panel9, "Edit1");
    Label10 = label(Panel9, "Label10");
    Edit2 = edit(Panel9, "Edit2");
    Label11 = label(Panel9, "Label11");
    Edit3 = edit(Panel9, "Edit3");
    Button7 = button(Panel9, "Button7");
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Label10),
                       static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label11), static_cast<QWidget*>(Edit3),
                       static_cast<QWidget*>(Button7)})
        address->addWidget(w);
    right->addLayout(address);
    GMap = named(new ui::MapView(Panel9), "GMap");
    GMap->setMinimumSize(300, 200);
    right->addWidget(GMap, 1);
    right->setSpacing(10);
    auto* bottom = new QHBoxLayout;
    Button8 = button(Panel9, "Button8");
    Button9 = button(Panel9, "Button9");
    Button5 = button(Panel9, "Button5");
    bottom->addWidget(Button8);
    bottom->addWidget(Button9);
    bottom->addStretch(1);
    bottom->addWidget(Button5);
    right->addLayout(bottom);
    columns->addLayout(right, 1);

    // Edit1 is left out: it has a shadow just after a refused address, until it loses the focus.
    for (QWidget* w : {static_cast<QWidget*>(EditNazev), static_cast<QWidget*>(EditSirka), static_cast<QWidget*>(EditDelka),
                       static_cast<QWidget*>(GridStat)})
        setShadow(w, false);

    // The message panel over the whole window.
    Panel5 = named(new QWidget(this), "Panel5");
    Panel5->setAutoFillBackground(true);
    auto* panel = new QVBoxLayout(Panel5);
    Memo1 = named(new QTextEdit(Panel5), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setAlignment(Qt::AlignCenter);
    Memo1->setStyleSheet(QStringLiteral("QTextEdit { color: red; font-size: 16pt; }"));
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    ButtOK = named(new QPushButton(QStringLiteral("OK"), Panel5), "ButtOK");
    ButtAno = button(Panel5, "ButtAno");
    ButtNe = button(Panel5, "ButtNe");
    auto* answers = new QHBoxLayout;
    answers->addStretch(1);
    for (QPushButton* b : {ButtOK, ButtAno, ButtNe}) answers->addWidget(b);
    answers->addStretch(1);
    panel->addWidget(Memo1, 1);
    panel->addLayout(answers);
    Panel5->hide();
}

void TFrmMista::connectHandlers()
{
    // Connects a signal to a handler without parameters. What the signal carries is dropped, so
    // the handlers read the controls themselves.
    const auto on = [this](auto* sender, auto signal, void (TFrmMista::*handler)()) {
        connect(sender, signal, this, Guarded([this, handler] { (this->*handler)(); }));
    };
    // textChanged comes for changes made by the code too, which is why FormShow blocks this
    // field's signals before clearing it. The fields below use textEdited, which setText does not
    // send, so showRow can fill them without starting an edit.
    on(SearchEdit1, &QLineEdit::textChanged, &TFrmMista::SearchEdit1Change);
    on(SearchEdit2, &QLineEdit::textEdited, &TFrmMista::SearchEdit2ChangeTracking);
    on(EditNazev, &QLineEdit::textEdited, &TFrmMista::EditNazevChangeTracking);
    on(EditSirka, &QLineEdit::textEdited, &TFrmMista::EditSirkaChangeTracking);
    on(EditDelka, &QLineEdit::textEdited, &TFrmMista::EditDelkaChangeTracking);
    on(EditNazev, &QLineEdit::editingFinished, &TFrmMista::EditNazevExit);
    on(EditSirka, &QLineEdit::editingFinished, &TFrmMista::EditSirkaExit);
    on(EditDelka, &QLineEdit::editingFinished, &TFrmMista::EditDelkaExit);
    // clicked and not toggled: setChecked from the code must not turn the sign of a coordinate.
    on(Switch1, &QCheckBox::clicked, &TFrmMista::Switch1Switch);
    on(Switch2, &QCheckBox::clicked, &TFrmMista::Switch2Switch);
    on(GridStat, &QTableView::clicked, &TFrmMista::GridStatClick);
    on(Button3, &QPushButton::clicked, &TFrmMista::Button3Click);
    on(Button2, &QPushButton::clicked, &TFrmMista::Button2Click);
    on(Button1, &QPushButton::clicked, &TFrmMista::Button1Click);
    on(Button4, &QPushButton::clicked, &TFrmMista::Button4Click);
    on(ButtAno, &QPushButton::clicked, &TFrmMista::ButtAnoClick);
    on(ButtOK, &QPushButton::clicked, &TFrmMista::ButtOKClick);
    // Answering no needs nothing beyond closing the panel, so it shares the handler of OK.
    on(ButtNe, &QPushButton::clicked, &TFrmMista::ButtOKClick);
    on(Button7, &QPushButton::clicked, &TFrmMista::Button7Click);
    on(Button8, &QPushButton::clicked, &TFrmMista::Button8Click);
    on(Button9, &QPushButton::clicked, &TFrmMista::Button9Click);
    on(Button5, &QPushButton::clicked, &TFrmMista::Button5Click);
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            Guarded([this] {
                // The row is read before cancelPending, which selects the table's own row in the
                // list again. Selections made by the code arrive here too; they match recNo and
                // stop at the test, otherwise they would drop an edit in progress.
                const int row = StringGrid1->currentIndex().row();
                if (row < 0 || row == places().recNo()) return;
                cancelPending();
                places().moveTo(row);
                StringGrid1SelChanged();
            }));
    // Moving through the states with the keys moves the cursor of the states table and leaves the
    // place alone; GridStatClick is what writes the state into the place.
    connect(GridStat->selectionModel(), &QItemSelectionModel::currentRowChanged, this, Guarded([this] {
                const int row = GridStat->currentIndex().row();
                if (row >= 0 && row != states().recNo()) states().moveTo(row);
            }));
    // These signals carry the point the handler needs, so they go through RunHandler and not
    // through the helper above.
    connect(GMap, &ui::MapView::pointDoubleClicked, this, [this](double lat, double lon) {
        RunHandler([this, lat, lon] { GMapMapDblClick(lat, lon); });
    });
    connect(GMap, &ui::MapView::markerDragged, this, [this](double lat, double lon) {
        RunHandler([this, lat, lon] { GMapMarkerDragEnd(lat, lon); });
    });
    for (QLineEdit* e : {SearchEdit1, SearchEdit2, Edit1, Edit2, Edit3}) e->installEventFilter(this);
    GridStat->installEventFilter(this);
}

bool TFrmMista::eventFilter(QObject* watched, QEvent* event)
{
    // The red of a refusal lasts until the control loses the focus: the list of states goes back
    // to black, the address field loses its shadow altogether.
    if (event->type() == QEvent::FocusOut && watched == GridStat) setShadow(GridStat, false);
    if (event->type() == QEvent::FocusOut && watched == Edit1) setShadow(Edit1, false, false);
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == SearchEdit1 && key == Qt::Key_Down) {
        StringGrid1->setFocus();
        return true;
    }
    if (watched == SearchEdit2 && key == Qt::Key_Up) {
        GridStat->setFocus();
        return true;
    }
    // Enter is swallowed here even when no search starts, so it does not go on to the dialog,
    // where it could press a default button. The search needs at least two characters in Edit1.
    if ((watched == Edit1 || watched == Edit2 || watched == Edit3) && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (Edit1->text().size() > 1) RunHandler([this] { Button7Click(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- opening and closing ------------------------------------------------------

void TFrmMista::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The set-up runs at the first showing of this object; a later show event must not reset the
    // row, the search text and the window's place.
    if (shown_) return;
    shown_ = true;
    RunHandler([this] { FormShow(); });
}

void TFrmMista::FormShow()
{
    PersonsFormInitialised = true;
    PlacesFormOpen = true;
    PlaceScrollActive = true;
    db::Dataset& p = places();
    db::Dataset& s = states();
    // The table is shared with other windows, so an edit still open on it is dropped before its
    // order, filter and row are changed.
    cancelPending();
    placesModel_->setFields({NazevColumn});
    statesModel_->setFields({StatColumn});
    p.setOrder(NazevColumn);
    LocalisePlacesForm();
    // A filter left on the table could hide the requested place from the locate below. PlaceToShow
    // 0 means no request and starts at the first row.
    p.setFiltered(false);
    if (PlaceToShow != 0)
        p.locate(kID, qint64(PlaceToShow));
    else
        p.first();
    if (s.state() != db::DatasetState::Browse) s.cancel();
    s.setFiltered(false);
    s.setOrder(StatColumn);
    applyGeometry();
    // An unreadable zoom is the default; one out of range the nearest limit.
    bool ok = false;
    const int zoom = ReadSetting(QStringLiteral("GmapZooom"), QString::number(kDefaultZoom)).trimmed().toInt(&ok);
    GMap->setZoom(ok ? zoom : kDefaultZoom);
    GMap->setOfflineText(PhraseText(2220));
    reloadPlaces();
    statesModel_->reload();
    GridStat->setColumnWidth(0, 175);
    // SearchEdit1Change takes an empty text as a wish for the first place; without the block,
    // clearing the field would leave the place just located.
    SearchEdit1->blockSignals(true);
    SearchEdit1->clear();
    SearchEdit1->blockSignals(false);
    StringGrid1->setColumnWidth(0, 165);
    showRow();
    // With no place in the table the state, marker and map centre are left as they are.
    if (!p.isEmpty()) {
        s.locate(kID, p.value(kStat));
        selectState();
        const double lat = p.value(kSirka).toDouble(), lon = p.value(kDelka).toDouble();
        GMap->setMarker(lat, lon);
        GMap->setDefaultCenter(lat, lon);
        GMap->setCenter(lat, lon);
        UkazMisto(lat, lon);
    }
    SearchEdit1->setFocus();
}

void TFrmMista::applyGeometry()
{
    const int x = ReadSettingInt(QStringLiteral("MistaX"), 0);
    const int y = ReadSettingInt(QStringLiteral("MistaY"), 0);
    // Stored sizes are forced into a usable range: a MistaHeight of 100 opens as 400, a MistaWidth
    // of 9000 as 6000.
    const int h = std::clamp(ReadSettingInt(QStringLiteral("MistaHeight"), 600), 400, 4000);
    const int w = std::clamp(ReadSettingInt(QStringLiteral("MistaWidth"), 900), 700, 6000);
    QRect frame(x, y, w, h);
    // Visible when the window's top left corner (40 px of it, enough to grab
    // the title bar) lies on some screen.
    const QRect corner(frame.topLeft(), QSize(40, 40));
    // With a screen whose area starts at 0, a corner at x = -30 still overlaps it by 10 px and
    // counts as visible, while x = -40 does not. One screen that overlaps is enough.
    bool visible = false;
    for (const QScreen* screen : QGuiApplication::screens())
        visible = visible || screen->availableGeometry().intersects(corner);
    // A window stored off every screen (another monitor unplugged) comes back
    // in the middle of the main screen.
    if (!visible) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen) frame.moveCenter(screen->availableGeometry().center());
    }
    resize(frame.size());
    move(frame.topLeft());
}

void TFrmMista::FormClose()
{
    if (closed_) return;
    // Set first, so that neither a second call nor the destructor repeats the closing. The pending
    // edit is dropped before the settings are written, so a failure in storing them cannot leave
    // the shared table in an edit.
    closed_ = true;
    PlaceToShow = 0;
    cancelPending();
    WriteSetting(QStringLiteral("GmapZooom"), QString::number(GMap->zoom()));
    WriteSetting(QStringLiteral("MistaX"), QString::number(x()));
    WriteSetting(QStringLiteral("MistaY"), QString::number(y()));
    WriteSetting(QStringLiteral("MistaHeight"), QString::number(height()));
    WriteSetting(QStringLiteral("MistaWidth"), QString::number(width()));
    PlacesFormOpen = false;
}

// close() comes here through QDialog's closeEvent and reject, so the clean-up is done before the
// dialog ends and its opener goes on.
void TFrmMista::done(int result)
{
    RunHandler([this] { FormClose(); });
    // The flag goes down even when a setting could not be stored.
    PlacesFormOpen = false;
    QDialog::done(result);
}

void TFrmMista::Button5Click()
{
    cancelPending();
    close();
}

void TFrmMista::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Before the first showing there is nothing to do, since FormShow sets the texts itself.
    if (event->type() == QEvent::LanguageChange && shown_) RunHandler([this] { LocalisePlacesForm(); });
}

void TFrmMista::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The message panel is in no layout and must follow the window's size by hand.
    Panel5->setGeometry(rect());
    if (Panel1->width() > 215) GridStat->setColumnWidth(0, Panel1->width() - 45);
}

// Sets captions, placeholders and the map's note but no field contents, so it can run again in the
// open window, even during an edit.
void TFrmMista::LocalisePlacesForm()
{
    setWindowTitle(PhraseText(349));
    SearchEdit1->setPlaceholderText(PhraseText(1155));
    Label9->setText(PhraseText(1334));
    Label2->setText(PhraseText(351) + QLatin1Char(':'));
    Label3->setText(PhraseText(350) + QLatin1Char(':'));
    Label5->setText(PhraseText(347));
    Label6->setText(PhraseText(348));
    Label7->setText(PhraseText(346));
    Label8->setText(PhraseText(345));
    Label4->setText(PhraseText(111) + QLatin1Char(':'));
    SearchEdit2->setPlaceholderText(PhraseText(1271));
    Button3->setText(PhraseText(465));
    Button2->setText(PhraseText(299));
    Button1->setText(PhraseText(1233));
    Button4->setText(PhraseText(1335));
    Label1->setText(PhraseText(1337) + QLatin1Char(':'));
    Label10->setText(PhraseText(1338) + QLatin1Char(':'));
    Label11->setText(PhraseText(111) + QLatin1Char(':'));
    Button7->setText(PhraseText(1155));
    Button5->setText(PhraseText(1029));
    Button9->setText(PhraseText(1339));
    Button8->setText(PhraseText(466));
    ButtAno->setText(PhraseText(76));
    ButtNe->setText(PhraseText(77));
    GMap->setOfflineText(PhraseText(2220));
}

// ---- the current place --------------------------------------------------------

void TFrmMista::reloadPlaces()
{
    // The table's cursor leads and the list follows: after the rows are reread, the table's
    // current row is selected again.
    placesModel_->reload();
    placesModel_->selectCurrent(StringGrid1);
}

void TFrmMista::selectState()
{
    statesModel_->selectCurrent(GridStat);
}

void TFrmMista::showRow()
{
    // A counter and not a flag, so that nested fills do not end the guard too early.
    ++loading_;
    const db::Dataset& p = places();
    // A row being inserted counts as a row even while the table is still empty; without that the
    // first place of an empty table would show blank fields.
    const bool any = p.isOpen() && (!p.isEmpty() || p.state() == db::DatasetState::Insert);
    // Kept for Button2Click, which compares the field with it to tell a changed name from one
    // merely shown.
    shownName_ = any ? p.text(NazevColumn) : QString();
    EditNazev->setText(shownName_);
    EditSirka->setText(any ? coordinateText(p.value(kSirka)) : QString());
    EditDelka->setText(any ? coordinateText(p.value(kDelka)) : QString());
    // Zero counts as the positive side; with no row both switches stand on.
    Switch1->setChecked(!any || p.value(kSirka).toDouble() >= 0);
    Switch2->setChecked(!any || p.value(kDelka).toDouble() >= 0);
    --loading_;
}

void TFrmMista::StringGrid1SelChanged()
{
    db::Dataset& p = places();
    // After the last place is deleted there is no row to read: the fields and the list are
    // emptied, while the state and the map stay.
    if (p.isEmpty()) {
        showRow();
        reloadPlaces();
        return;
    }
    states().locate(kID, p.value(kStat));
    selectState();
    showRow();
    UkazMisto(p.value(kSirka).toDouble(), p.value(kDelka).toDouble());
    placesModel_->selectCurrent(StringGrid1);
}

void TFrmMista::SearchEdit1Change()
{
    db::Dataset& p = places();
    // Runs at each change of the search text, so an unposted edit ends with the first character
    // typed.
    cancelPending();
    if (SearchEdit1->text().isEmpty())
        p.first();
    else
        p.locatePrefix(NazevColumn, SearchEdit1->text());
    // The table has already moved, so the list's own handler finds its row equal to recNo and does
    // nothing. The state, the fields and the map therefore have to be brought up to date below.
    placesModel_->selectCurrent(StringGrid1);
    ++loading_;
    Switch1->setChecked(p.value(kSirka).toDouble() >= 0);
    --loading_;
    states().locate(kID, p.value(kStat));
    selectState();
    showRow();
    UkazMisto(p.value(kSirka).toDouble(), p.value(kDelka).toDouble());
}

void TFrmMista::SearchEdit2ChangeTracking()
{
    // An emptied field keeps the state found last. A hit moves the list and not the place's state,
    // which takes a click in the list.
    if (SearchEdit2->text().isEmpty()) return;
    states().locatePrefix(StatColumn, SearchEdit2->text());
    selectState();
}

void TFrmMista::UkazMisto(double lat, double lon)
{
    // The map moves for points strictly inside the limits, and a NaN fails the test as well. The
    // marker moves with the centre, and the marker is what UlozMisto saves.
    if (!(std::fabs(lat) < 90 && std::fabs(lon) < 180)) return;
    GMap->setCenter(lat, lon);
    GMap->setMarker(lat, lon);
}

void TFrmMista::SwitchSirka()
{
    double v = 0;
    // setChecked sends no clicked signal, so following the typed sign does not turn it round.
    // Unreadable text leaves the switch as it was.
    if (ReadCoordinate(EditSirka->text(), v)) Switch1->setChecked(v >= 0);
}

void TFrmMista::SwitchDelka()
{
    double v = 0;
    if (ReadCoordinate(EditDelka->text(), v)) Switch2->setChecked(v >= 0);
}

// ---- editing ---------------------------------------------------------------------

void TFrmMista::editRow()
{
    db::Dataset& p = places();
    // Does nothing when an edit or insert is already open, so it can be called at each keystroke;
    // in an empty table there is no row to edit.
    if (p.state() == db::DatasetState::Browse && !p.isEmpty()) p.edit();
}

void TFrmMista::cancelPending()
{
    db::Dataset& p = places();
    // Does nothing when no edit is open, so callers need not ask first. A dropped insert or edit
    // is followed by a reread of the list and fields, which otherwise would go on showing the
    // abandoned values.
    if (p.editing()) {
        p.cancel();
        reloadPlaces();
        showRow();
    }
}

void TFrmMista::writeNameToRow()
{
    db::Dataset& p = places();
    // The exit handler also runs when a field is left unchanged; in Browse there is no open edit
    // to take the value.
    if (p.state() == db::DatasetState::Browse) return;
    if (p.text(NazevColumn) != EditNazev->text()) p.setValue(NazevColumn, EditNazev->text());
}

void TFrmMista::writeCoordinateToRow(QLineEdit* field, const char* column, double limit)
{
    db::Dataset& p = places();
    if (p.state() == db::DatasetState::Browse) return;
    double v = 0;
    // Text that is unreadable or beyond the limit leaves the row's earlier value in place. The
    // limit itself is allowed: with 90, a latitude of 90 is written and 90.5 is not.
    if (ReadCoordinate(field->text(), v) && std::fabs(v) <= limit) p.setValue(QString::fromLatin1(column), v);
}

void TFrmMista::EditNazevChangeTracking()
{
    if (loading_) return;
    editRow();
}

void TFrmMista::EditSirkaChangeTracking()
{
    if (loading_) return;
    // An emptied field or a lone minus becomes 0 at once, so that there is a number to read.
    // setText sends no textEdited, so this does not call the handler again.
    if (EditSirka->text().isEmpty() || EditSirka->text() == QLatin1String("-")) EditSirka->setText(QStringLiteral("0"));
    double v = 0;
    // A warning while typing and no refusal: 95 turns the shadow red, correcting it to 9 turns it
    // black. The row is not written until the field is left.
    setShadow(EditSirka, !(ReadCoordinate(EditSirka->text(), v) && std::fabs(v) < 90));
    editRow();
}

void TFrmMista::EditDelkaChangeTracking()
{
    if (loading_) return;
    if (EditDelka->text().isEmpty() || EditDelka->text() == QLatin1String("-")) EditDelka->setText(QStringLiteral("0"));
    double v = 0;
    // The same warning as for EditSirka, with 180 as the limit.
    setShadow(EditDelka, !(ReadCoordinate(EditDelka->text(), v) && std::fabs(v) < 180));
    editRow();
}

void TFrmMista::EditNazevExit()
{
    setShadow(EditNazev, false);
    // From here on the name is in the row, though not in the file until the row is posted.
    writeNameToRow();
}

void TFrmMista::EditSirkaExit()
{
    // The switch follows the sign typed, so -14.5 turns it off. The row takes the value next, and
    // the map moves if the other coordinate can be read as well.
    SwitchSirka();
    setShadow(EditSirka, false);
    writeCoordinateToRow(EditSirka, "Sirka", 90);
    double lat = 0, lon = 0;
    if (ReadCoordinate(EditSirka->text(), lat) && ReadCoordinate(EditDelka->text(), lon)) UkazMisto(lat, lon);
}

void TFrmMista::EditDelkaExit()
{
    SwitchDelka();
    setShadow(EditDelka, false);
    writeCoordinateToRow(EditDelka, "Delka", 180);
    double lat = 0, lon = 0;
    if (ReadCoordinate(EditSirka->text(), lat) && ReadCoordinate(EditDelka->text(), lon)) UkazMisto(lat, lon);
}

// A switch turns the sign of its coordinate; the edit shows the new value.
void TFrmMista::Switch1Switch()
{
    double v = 0;
    // Unreadable text counts as 0, which has no sign to turn, so the text stays as typed.
    if (!ReadCoordinate(EditSirka->text(), v)) v = 0;
    // With 50.08 in the field, switching off finds v > 0 and puts -50.080000 there; switching on
    // again turns it back. If the sign already agrees with the switch, nothing is edited.
    if ((Switch1->isChecked() && v < 0) || (!Switch1->isChecked() && v > 0)) {
        editRow();
        ++loading_;
        EditSirka->setText(QLocale().toString(-v, 'f', 6));
        --loading_;
        // Text set by the code brings no editingFinished, so the exit handler would not store the
        // new value; it is written here.
        writeCoordinateToRow(EditSirka, "Sirka", 90);
    }
    double lat = 0, lon = 0;
    if (ReadCoordinate(EditSirka->text(), lat) && ReadCoordinate(EditDelka->text(), lon)) UkazMisto(lat, lon);
}

void TFrmMista::Switch2Switch()
{
    double v = 0;
    if (!ReadCoordinate(EditDelka->text(), v)) v = 0;
    // Works as in Switch1Switch, on the other coordinate: 14.42 switched off becomes -14.420000,
    // written with the limit 180.
    if ((Switch2->isChecked() && v < 0) || (!Switch2->isChecked() && v > 0)) {
        editRow();
        ++loading_;
        EditDelka->setText(QLocale().toString(-v, 'f', 6));
        --loading_;
        writeCoordinateToRow(EditDelka, "Delka", 180);
    }
    double lat = 0, lon = 0;
    if (ReadCoordinate(EditSirka->text(), lat) && ReadCoordinate(EditDelka->text(), lon)) UkazMisto(lat, lon);
}

void TFrmMista::GridStatClick()
{
    const int row = GridStat->currentIndex().row();
    // Makes sure the states table stands on the clicked row, since its ID is what the place takes
    // below.
    if (row >= 0 && row != states().recNo()) states().moveTo(row);
    // With no place and no insert open there is no row to give the state to.
    if (places().isEmpty() && places().state() == db::DatasetState::Browse) return;
    // The edit must be open before the value is set. The state then waits in the row until it is
    // posted.
    editRow();
    places().setValue(kStat, states().value(kID));
    setShadow(GridStat, false);
}

void TFrmMista::Button3Click()
{
    // Changes to the place shown before are dropped, not saved. The new row stays unposted until
    // Button2Click or UlozMisto posts it; choosing another place discards it.
    cancelPending();
    db::Dataset& p = places();
    p.insert();
    // A new place starts at 0, 0 so that a place saved without typed
    // coordinates is still a usable one.
    p.setValue(kSirka, 0.0);
    p.setValue(kDelka, 0.0);
    showRow();
    EditNazev->setFocus();
}

QString TFrmMista::checkPlaceForm()
{
    writeNameToRow();
    const QString name = EditNazev->text();
    if (name.isEmpty()) {
        setShadow(EditNazev, true);
        EditNazev->setPlaceholderText(PhraseText(1208));
        EditNazev->setFocus();
        throw SilentAbort();
    }
    double lat = 0, lon = 0;
    if (!ReadCoordinate(EditSirka->text(), lat) || std::fabs(lat) > 90) {
        ShowMessagePanel({QString(), PhraseText(29)});
        setShadow(EditSirka, true);
        EditSirka->setFocus();
        throw SilentAbort();
    }
    if (!ReadCoordinate(EditDelka->text(), lon) || std::fabs(lon) > 180) {
        ShowMessagePanel({QString(), PhraseText(31)});
        setShadow(EditDelka, true);
        EditDelka->setFocus();
        throw SilentAbort();
    }
    places().setValue(kSirka, lat);
    places().setValue(kDelka, lon);
    return name;
}

void TFrmMista::Button2Click()
{
    if (EditNazev->text().isEmpty()) {
        setShadow(EditNazev, true);
        EditNazev->setFocus();
        EditNazev->setPlaceholderText(PhraseText(1208));
        return;
    }
    db::Dataset& p = places();
    // Without an open edit or insert there is nothing to save. The coordinates are not read here:
    // they went into the row when their fields were left or a switch was clicked.
    if (p.state() == db::DatasetState::Browse) return;
    // The three names only when the name itself was changed: a place whose
    // coordinates are corrected keeps its Czech, Slovak and English names.
    if (p.state() == db::DatasetState::Insert || EditNazev->text() != shownName_)
        for (const QString& column : kNameColumns) p.setValue(column, EditNazev->text());
    p.post();
    // A new or changed name can stand elsewhere in the order by name, so the list is reread after
    // the post. showRow then takes the saved name as the one the next save is compared with.
    reloadPlaces();
    showRow();
    states().locate(kID, p.value(kStat));
    selectState();
}

void TFrmMista::Button1Click()
{
    // The steps below run even when nothing was pending: they also bring back the place's own
    // state in the list, and the map and marker after the marker was moved.
    cancelPending();
    states().locate(kID, places().value(kStat));
    selectState();
    showRow();
    double lat = 0, lon = 0;
    if (ReadCoordinate(EditSirka->text(), lat) && ReadCoordinate(EditDelka->text(), lon)) UkazMisto(lat, lon);
}

// ---- deletion ----------------------------------------------------------------------

void TFrmMista::Button4Click()
{
    db::Dataset& p = places();
    // A place being edited or inserted has to be saved or cancelled first.
    if (p.isEmpty() || p.state() != db::DatasetState::Browse) return;
    const std::int64_t id = p.value(kID).toLongLong();
    // Asked of the file, so the persons' cursor stays where it is.
    db::Connection* file = PeopleTables.FDConnectionPesrsonal;
    const bool usedByPerson =
        file && !file->query(QStringLiteral("SELECT 1 FROM Osoby WHERE Misto = ? LIMIT 1"), {qint64(id)}).rows.isEmpty();
    // The first reason found decides the message: 1345 when a person refers to the place, 1346
    // when it is the place in the setting Domov, 1347 when one of the chart slots 0 to 3 holds it.
    // 0 means that no reason was found and the question may be asked.
    int refusal = 0;
    if (usedByPerson)
        refusal = 1345;
    else if (QString::number(id) == ReadSetting(QStringLiteral("Domov"), QStringLiteral("479")))
        refusal = 1346;
    else
        for (int s = 0; s <= 3 && !refusal; ++s)
            if (Persons[s].MistoID == id) refusal = 1347;
    if (refusal) {
        ShowMessagePanel({QString(), PhraseText(refusal)});
        return;
    }
    // This asks and returns at once; the row is removed in ButtAnoClick if the user agrees.
    ShowMessagePanel({QString(), PhraseText(11) + QLatin1Char(' ') + p.text(NazevColumn) + QLatin1Char('?')}, true);
    ButtNe->setFocus();
}

void TFrmMista::ButtAnoClick()
{
    // Removes the table's current row, which is the one asked about: Panel9 has been disabled
    // since the question, so the user could not choose another place. Afterwards the controls show
    // the row the table stands on, or are emptied if none is left.
    places().remove();
    Panel9->setEnabled(true);
    Panel5->hide();
    reloadPlaces();
    StringGrid1SelChanged();
}

void TFrmMista::ShowMessagePanel(const QStringList& lines, bool question)
{
    // Does not wait for an answer: the panel's buttons bring it later through their own handlers,
    // so callers finish their work without one. Disabling Panel9 keeps the user from changing the
    // row behind the message.
    Panel9->setEnabled(false);
    Memo1->clear();
    for (const QString& line : lines) Memo1->append(line);
    // Alignment belongs to each text block, so the appended lines are centred one by one.
    for (int i = 0; i < Memo1->document()->blockCount(); ++i) {
        QTextCursor c(Memo1->document()->findBlockByNumber(i));
        QTextBlockFormat f = c.blockFormat();
        f.setAlignment(Qt::AlignCenter);
        c.setBlockFormat(f);
    }
    // A question shows yes and no in place of OK, and the focus goes to no, so pressing the space
    // bar by habit deletes nothing.
    ButtOK->setVisible(!question);
    ButtAno->setVisible(question);
    ButtNe->setVisible(question);
    Panel5->setGeometry(rect());
    Panel5->show();
    Panel5->raise();
    (question ? ButtNe : ButtOK)->setFocus();
}

void TFrmMista::ButtOKClick()
{
    // The table is left as it is: after a failed look-up an inserted place is still open and can
    // be given its name and state.
    Panel9->setEnabled(true);
    Panel5->hide();
}

// ---- address and marker ----------------------------------------------------------------

void TFrmMista::lookupFailed(const QStringList& lines, int cause)
{
    QStringList all = lines;
    // cause is a phrase number from LookupCausePhrase; 0 adds no line.
    if (cause) all << PhraseText(cause);
    ShowMessagePanel(all);
}

void TFrmMista::Button7Click()
{
    if (Edit1->text().isEmpty()) {
        ShowMessagePanel({QString(), PhraseText(1348)});
        setShadow(Edit1, true);
        Edit1->setFocus();
        return;
    }
    QString address = Edit1->text();
    // Empty parts are left out: "Brno" with an empty Edit2 and "Austria" in Edit3 is sent as
    // "Brno, Austria".
    for (QLineEdit* part : {Edit2, Edit3})
        if (!part->text().isEmpty()) address += QStringLiteral(", ") + part->text();
    // With no look-up installed the default answer stands in, whose cause is NotConfigured, so the
    // user gets the ordinary failure message.
    const PlaceLookupAnswer answer = PlaceLookups ? PlaceLookups->search(address) : PlaceLookupAnswer{};
    if (answer.cause == LookupCause::Found) {
        // A hit moves the map and marker and leaves the row alone; Button8Click or Button9Click
        // turns the marker into a saved place.
        UkazMisto(answer.lat, answer.lon);
        return;
    }
    lookupFailed({QString(), PhraseText(1349)}, LookupCausePhrase(answer.cause));
    setShadow(Edit1, true);
    Edit1->setFocus();
}

void TFrmMista::GMapMapDblClick(double lat, double lon)
{
    // Moves the marker and not the centre; the coordinates in the fields and the row stay until
    // the marker is saved.
    GMap->setMarker(lat, lon);
}

void TFrmMista::GMapMarkerDragEnd(double lat, double lon)
{
    GMap->setMarker(lat, lon);
}

void TFrmMista::Button8Click()
{
    // Writes the marker into the current place, where Button9Click makes a new one of it. The
    // switches are set afterwards because UlozMisto fills the coordinate fields from the code,
    // which runs no exit handler.
    SaveAsNewPlace = false;
    UlozMisto();
    SwitchDelka();
    SwitchSirka();
}

void TFrmMista::Button9Click()
{
    SaveAsNewPlace = true;
    UlozMisto();
    SwitchDelka();
    SwitchSirka();
}

void TFrmMista::UlozMisto()
{
    // -1 means that no state has been found; the branches at the end depend on it.
    ChosenStateId = -1;
    db::Dataset& p = places();
    db::Dataset& s = states();
    const double lat = GMap->marker().lat;
    const double lon = GMap->marker().lon;
    // For a new place, unposted changes to the current one are dropped before the insert.
    // Otherwise an edit or insert already open is carried on with the values it holds, and one is
    // opened if the table is in Browse.
    if (SaveAsNewPlace) {
        cancelPending();
        p.insert();
    } else if (p.state() == db::DatasetState::Browse) {
        if (p.isEmpty()) return;
        p.edit();
    }
    p.setValue(kSirka, lat);
    p.setValue(kDelka, lon);
    ++loading_;
    EditSirka->setText(QLocale().toString(lat, 'f', 6));
    EditDelka->setText(QLocale().toString(lon, 'f', 6));
    --loading_;

    // The coordinates are in the row before the service is asked, so a failed look-up costs the
    // name and the state but not the point.
    const PlaceLookupAnswer answer = PlaceLookups ? PlaceLookups->reverse(lat, lon) : PlaceLookupAnswer{};
    if (answer.cause != LookupCause::Found) {
        // A named place with a state takes the new coordinates; a new place
        // waits, unposted, for a name and a state.
        if (!SaveAsNewPlace && !p.text(NazevColumn).isEmpty() && !p.text(kStat).isEmpty()) {
            states().locate(kID, p.value(kStat));
            p.post();
            reloadPlaces();
            showRow();
        } else {
            showRow();
        }
        lookupFailed({PhraseText(1340), PhraseText(1341), PhraseText(1342)}, LookupCausePhrase(answer.cause));
        return;
    }
    const ReverseAddress& a = answer.address;
    // The service gives one city name, which replaces the names in the three languages, even where
    // the place had its own.
    for (const QString& column : kNameColumns) p.setValue(column, a.City);
    ChosenStateId = ChooseState(s, a, lat, lon);
    // With no state found, the row provisionally takes the one the list stands on. It is not
    // posted with it: the end of this method asks the user to choose.
    if (ChosenStateId == -1) {
        if (!s.isEmpty()) p.setValue(kStat, s.value(kID));
    } else {
        p.setValue(kStat, ChosenStateId);
        s.locate(kID, ChosenStateId);
    }
    selectState();
    ++loading_;
    EditNazev->setText(a.City);
    --loading_;
    // The city now counts as the name shown, so in an edit Button2Click rewrites the three names
    // just when the user types something else.
    shownName_ = a.City;
    // Posted straight away when both the state and the city are known. If either is missing the
    // row stays open, to be completed by the user and saved with Button2Click.
    if (ChosenStateId != -1 && !a.City.isEmpty()) {
        p.post();
        s.locate(kID, p.value(kStat));
        reloadPlaces();
        selectState();
        showRow();
        return;
    }
    // The state is known but the city came back empty, so the name field is marked and waits for
    // typing.
    if (ChosenStateId != -1) {
        setShadow(EditNazev, true);
        EditNazev->setFocus();
        return;
    }
    ShowMessagePanel({PhraseText(1343), PhraseText(1344)});
    setShadow(GridStat, true);
    GridStat->setFocus();
}

}  // namespace caelivo
