// app/MainWindow.cpp - the main window object: construction, wiring of the
// handlers, its showing and closing, and what the persons and events rules
// ask of the windows.
#include "app/MainWindow.h"

#include "app/ChartImage.h"
#include "app/FramePravy.h"
#include "core/Aspects.h"
#include "drawing/ComputeDriver.h"
#include "drawing/DrawingState.h"
#include "drawing/RedrawChart.h"
#include "forms/ChartHost.h"
#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WindowFlags.h"
#include "people/PeopleHost.h"
#include "people/windows/PlaceLookup.h"
#include "people/windows/PlacesWindow.h"
#include "people/windows/PersonsWindow.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace caelivo {

// The windows the persons and events rules talk to: the message box, the
// main window's loaders and event picker, and the persons window while it
// is open (the rules ask it only while PersonsFormOpen is set).
class MainWindowPeopleHost : public PeopleHost {
public:
    // Holds only a reference: the window creates this host from its own constructor and owns it,
    // so the reference lasts as long as the host does.
    explicit MainWindowPeopleHost(TForm1& window) : w_(window) {}
    void showInformation(const QString& text) override
    {
        // Checked before the places window too, so while saving quietly neither the panel nor a
        // message box appears and the text is dropped.
        if (quiet) return;
        // While the places window is open its own message panel tells.
        if (FrmMista && FrmMista->isVisible())
            FrmMista->ShowMessagePanel({QString(), text});
        else
            ShowInformation(text);
    }
    // While the window closes, what cannot be saved is listed in one question.
    bool quiet = false;
    void loadPersonIntoSlot() override { w_.Button1Click(); }
    void loadEventIntoTransitSlot() override { w_.ButtOKEventClick(); }
    EventPickerState eventPicker() const override
    {
        // The order is that of EventPickerState's fields: picker visible, search box holding text,
        // search box focused, grid focused. A swapped pair would still compile, as all four are
        // bool.
        return {w_.PanelEvent->isVisible(), !w_.SearchEvent->text().isEmpty(), w_.SearchEvent->hasFocus(),
                w_.GridEvent->hasFocus()};
    }
    int personsTab() const override { return FrmOsoby ? FrmOsoby->TabControl1->currentIndex() : 0; }
    void personEditingStarted() override
    {
        // FrmOsoby may be null, in which case the request is dropped; the other persons window
        // calls of this class do the same, and those that return something give a default value
        // instead.
        if (FrmOsoby) FrmOsoby->personEditingStarted();
    }
    void personEditingEnded() override
    {
        if (FrmOsoby) FrmOsoby->personEditingEnded();
    }
    void promptPersonName(const QString& prompt) override
    {
        if (FrmOsoby) FrmOsoby->promptPersonName(prompt);
    }
    PersonFormValues personValues() const override { return FrmOsoby ? FrmOsoby->personValues() : PersonFormValues{}; }
    void eventEditingStarted() override
    {
        if (FrmOsoby) FrmOsoby->eventEditingStarted();
    }
    void eventEditingEnded(bool noEvents) override
    {
        if (FrmOsoby) FrmOsoby->eventEditingEnded(noEvents);
    }
    void promptEventName(const QString& prompt) override
    {
        if (FrmOsoby) FrmOsoby->promptEventName(prompt);
    }
    EventFormValues eventValues() const override { return FrmOsoby ? FrmOsoby->eventValues() : EventFormValues{}; }
    void showEventMoment(double date, double time) override
    {
        if (FrmOsoby) FrmOsoby->showEventMoment(date, time);
    }
    int houseSystemForLatitude(double latitude) const override { return HouseSystemForLatitude(latitude); }
    PlacePickerState placePicker() const override
    {
        // While the search changes its filter the real state of the controls is withheld, so that
        // the rules do not apply a place the search is about to apply itself.
        if (w_.placeFilterChanging) return {};
        return {w_.PanelMista->isVisible(), !w_.SearchMistaPopup->text().isEmpty(), w_.SearchMistaPopup->hasFocus()};
    }
    void applyPlaceToSlot() override { w_.ButtonOKMistoClick(); }
    void showChartInPanel() override { w_.ShowChartInPanel(); }
    void computeChart(int slot) override
    {
        // The objects are filtered before the computation, in the same order as in
        // MainWindowChartHost::showSlot; keep the two alike.
        FilterComputableObjects();
        ComputeChart(slot);
    }
    QString checkPlaceForm() override { return FrmMista ? FrmMista->checkPlaceForm() : QString(); }
    void placeStateChanged() override
    {
        if (FrmOsoby) FrmOsoby->ShowPlaceState();
    }
    void showPersonsWindow() override
    {
        // The pop-ups go first because the next call shows a modal window, and anything left open
        // over the chart would stay there until it closes.
        w_.HideAllPopups();
        w_.ShowPersonsWindowModal();
    }

private:
    TForm1& w_;
};

// What the windows ask of the charts: the main window shows and computes them.
class MainWindowChartHost : public ChartHost {
public:
    explicit MainWindowChartHost(TForm1& window) : w_(window) {}
    void showSlot(int slot) override
    {
        // Slots and modes share their numbers. With ChartMode 2, showSlot(2) shows the chart in
        // the panel, while showSlot(4) only computes slot 4 and leaves the display as it is.
        if (slot == ChartMode) {
            w_.ShowChartInPanel();
            return;
        }
        FilterComputableObjects();
        ComputeChart(slot);
    }
    void recomputeOpenCharts() override
    {
        // Slot 0 is done without a look at its ID; slots 1 to 4 are skipped when their ID is -1.
        // Only aspects are renewed here: ComputeChart is not called, so this suits changes that
        // leave the slots' positions valid.
        CalcAspects(0);
        for (int slot = 1; slot <= 4; ++slot) {
            if (Persons[slot].ID == -1) continue;
            // Slots 1 and 2 get aspects within their own chart, slots 3 and 4 cross aspects. With
            // slots 2 and 4 filled and 1 and 3 at -1, the calls are CalcAspects(0), CalcAspects(2)
            // and CalcCrossAspects(4), then one redraw.
            if (slot <= 2)
                CalcAspects(slot);
            else
                CalcCrossAspects(slot);
        }
        RedrawChart();
    }
    void objectsChanged() override { w_.FillObjectCheckList(); }
    bool reloadNatalWithTransit(std::int64_t id) override
    {
        db::Dataset& persons = w_.tables().TableOsoby();
        // A filter left by a search could hide the person from locate, so it is switched off
        // first. It stays off afterwards, also when the person is not found.
        persons.setFiltered(false);
        if (!persons.locate(QStringLiteral("ID"), qint64(id))) return false;
        // Reached only once the row is found, so a false return leaves the mode and the charts
        // untouched. The order matters: the mode is natal while Button1Click loads the located
        // row, and only then does Label5Click switch to the transit section.
        ChartMode = 2;
        w_.Button1Click();
        w_.Label5Click();
        return true;
    }
    void showTransitMode() override
    {
        // In mode 4 already, nothing is run, so the transit slot is not set up again by a second
        // section switch.
        if (ChartMode != 4) w_.Label5Click();
    }
    void showNatalMode() override
    {
        // The mode is set first because the closing ShowChartInPanel works on the slot of the
        // current mode. The accordion counts differently: the natal section is 1 there, while its
        // mode and slot are 2.
        ChartMode = 2;
        w_.SwitchAccordion(1);
        w_.CheckTadyTed->setChecked(false);
        // The natal frame takes input again, as after loading a person.
        for (QWidget* c : {static_cast<QWidget*>(w_.FramePravy1->CheckCasNeznamyNativita),
                           static_cast<QWidget*>(w_.FramePravy1->CheckDomyNativita),
                           static_cast<QWidget*>(w_.FramePravy1->ComboSex),
                           static_cast<QWidget*>(w_.FramePravy1->DateNativita),
                           static_cast<QWidget*>(w_.FramePravy1->TimeNativita)})
            c->setEnabled(true);
        // Computes and draws slot 2 with its houses known.
        w_.ShowChartInPanel();
    }
    void showDateRangeMessage() override { w_.ShowDateRangeMessage(); }

private:
    TForm1& w_;
};

// The hosts receive *this before the window is built, which works because their constructors only
// store the reference. Nothing in them may touch a control until buildLayout has run.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      tables_(std::make_unique<SharedTables>()),
      peopleHost_(std::make_unique<MainWindowPeopleHost>(*this)),
      chartHost_(std::make_unique<MainWindowChartHost>(*this))
{
    Form1 = this;
    // No window the main window opens is open yet.
    PersonsFormInitialised = PlacesFormOpen = TimeChangesFormOpen = false;
    setWindowTitle(QStringLiteral("Caelivo"));
    // The control pointers have no initial value in the header, so the layout must be built before
    // connectHandlers dereferences them.
    buildLayout();
    connectHandlers();
    // update() only queues a repaint, and Qt merges several requests into one paint event, so a
    // run of short handlers does not draw the picture each time.
    AfterHandler = [this] {
        if (Image1) Image1->update();
    };
    // A plain pointer to a host this window owns; the destructor takes it back. PeopleWindows is
    // set separately, in installPeopleHost.
    Charts = chartHost_.get();
    HoverClearedListener = [this] { HoverCleared(); };
}

// Defined here rather than in the header because the unique_ptr members need the complete host
// types, and those exist only in this file.
TForm1::~TForm1()
{
    TimerTadyTed->stop();
    // Both callbacks capture this window, so they are cleared before its members go; a later call
    // would use a destroyed object.
    AfterHandler = nullptr;
    HoverClearedListener = nullptr;
    // The shared pointers are cleared only while they still point to this window's own objects, so
    // a host or lookup installed by someone else survives this window.
    if (PeopleWindows == peopleHost_.get()) PeopleWindows = nullptr;
    if (placeLookup_ && PlaceLookups == placeLookup_.get()) PlaceLookups = nullptr;
    if (Charts == chartHost_.get()) Charts = nullptr;
    // The tables are closed in the destructor's body, while tables_ still exists; the members are
    // destroyed only after it.
    if (tablesOpen_) CloseSharedTables(*tables_);
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::installPeopleHost()
{
    PeopleWindows = peopleHost_.get();
    // The places window asks the configured geocoding service, unless a
    // test has installed its own.
    if (!PlaceLookups) {
        // placeLookup_ is declared after tables_ and so is destroyed before it, which keeps the
        // connection it was built with alive for its whole life. When another lookup is already
        // installed, placeLookup_ stays empty.
        placeLookup_ = std::make_unique<ServicePlaceLookup>(tables_->FDConnectionProgram);
        PlaceLookups = placeLookup_.get();
    }
}

void TForm1::setSavingQuietly(bool quiet)
{
    peopleHost_->quiet = quiet;
}

void TForm1::connectHandlers()
{
    // Connected without Guarded, because TimerTick makes its own check for a running handler and
    // then calls RunHandler itself.
    connect(TimerTadyTed, &QTimer::timeout, this, &TForm1::TimerTick);

    connect(CornerButton8, &QPushButton::clicked, this, Guarded([this] { CornerButton8Click(); }));
    connect(ButtJPG, &QPushButton::clicked, this, Guarded([this] { ButtJPGClick(); }));
    connect(ButtNovinky, &QPushButton::clicked, this, Guarded([this] { ButtNovinkyClick(); }));
    connect(ButtManual, &QPushButton::clicked, this, Guarded([this] { ButtManualClick(); }));
    for (TFrameUlozOsoby* bar : {FrameUlozOsoby1, FrameUlozOsoby2}) {
        // The bar is captured by value, so each button keeps the bar it sits on after the loop
        // variable has moved on. The frame loops below rely on the same.
        connect(bar->CornerButton13, &QPushButton::clicked, this, Guarded([this, bar] { PersonBarSaveClick(bar); }));
        connect(bar->CornerButton14, &QPushButton::clicked, this, Guarded([this, bar] { PersonBarSaveAsClick(bar); }));
        connect(bar->CornerButton18, &QPushButton::clicked, this, Guarded([this, bar] { PersonBarDeleteClick(bar); }));
    }
    // A QLabel has no clicked signal, so the section headers are watched through the window's
    // eventFilter instead.
    for (QLabel* header : {Label3, Label4, Label5, Label6, Label7, Label8, Label9}) header->installEventFilter(this);
    connectCommands();
    connectInfoTextCommands();
    // The partner section's button runs the same person picker as CornerButton8. It is not the
    // frames' button of the same name, which opens the place picker just below.
    connect(CornerButton9, &QPushButton::clicked, this, Guarded([this] { CornerButton8Click(); }));
    for (TFramePravy* frame : {FramePravy1, FramePravy2, FramePravy3})
        connect(frame->CornerButton9, &QPushButton::clicked, this, Guarded([this, frame] { FramePlaceButtonClick(frame); }));
    for (TFramePravy* frame : {FramePravy1, FramePravy2, FramePravy3}) {
        MarkBuilt(frame->CornerButton10);
        connect(frame->CornerButton10, &QPushButton::clicked, this, Guarded([this, frame] { FramePlacesClick(frame); }));
    }
    for (TFramePravy* frame : {FramePravy1, FramePravy2, FramePravy3}) {
        connect(frame->DateNativita, &ui::DateEdit::dateChanged, this, Guarded([this, frame] { DateNativitaChange(frame); }));
        connect(frame->TimeNativita, &ui::TimeEdit::timeChanged, this, Guarded([this, frame] { DateNativitaChange(frame); }));
        // clicked and, for the combo boxes, activated are sent for user actions only, not for
        // setChecked or setCurrentIndex. Code that fills a frame from a slot therefore does not
        // set off these handlers; toggled or currentIndexChanged would.
        connect(frame->CheckCasNeznamyNativita, &QCheckBox::clicked, this, Guarded([this, frame] { CheckCasNeznamyNativitaChange(frame); }));
        connect(frame->ComboSex, &QComboBox::activated, this, Guarded([this, frame] { ComboSexChange(frame); }));
        // editingFinished comes with Return and also when the edit loses the focus, so leaving the
        // field ends the edit as well.
        connect(frame->LabelJmenoNativita, &QLineEdit::editingFinished, this, Guarded([this, frame] { LabelJmenoNativitaEditStop(frame); }));
        connect(frame->CornerButton11, &QPushButton::clicked, this, Guarded([this, frame] { CornerButton11Click(frame); }));
        connect(frame->CornerButton12, &QPushButton::clicked, this, Guarded([this, frame] { CornerButton12Click(frame); }));
        connect(frame->CheckDomyNativita, &QCheckBox::clicked, this, Guarded([this, frame] { CheckDomyNativitaChange(frame); }));
        connect(frame->CheckKresliAspekty, &QCheckBox::clicked, this, Guarded([this, frame] { CheckKresliAspektyChange(frame); }));
        connect(frame->CheckBox1, &QCheckBox::clicked, this, Guarded([this, frame] { CheckBox1Change(frame); }));
        connect(frame->ComboDomyNativita, &QComboBox::activated, this, Guarded([this, frame] { ComboDomyNativitaChange(frame); }));
    }

    connect(SearchOsoba, &QLineEdit::returnPressed, this, Guarded([this] { SearchOsobaChange(); }));
    // textEdited reports typing but not setText, so clearing or filling the box from code starts
    // no search.
    connect(SearchOsoba, &QLineEdit::textEdited, this, Guarded([this] { SearchOsobaChangeTracking(); }));
    connect(SearchMistaPopup, &QLineEdit::returnPressed, this, Guarded([this] { SearchMistaPopupChange(); }));
    connect(SearchMistaPopup, &QLineEdit::textEdited, this, Guarded([this] { SearchMistaPopupChangeTracking(); }));
    connect(SearchEvent, &QLineEdit::textEdited, this, Guarded([this] { SearchEventChangeTracking(); }));

    connect(GridOsobyPopup, &QTableView::doubleClicked, this, Guarded([this] {
        // The dataset is moved to the clicked row before the load reads it. Relying on
        // currentRowChanged would not do, since a double click on the row that is already current
        // does not send it.
        gridRowChosen(GridOsobyPopup);
        Button1Click();
    }));
    connect(GridMistaPopup, &QTableView::doubleClicked, this, Guarded([this] {
        gridRowChosen(GridMistaPopup);
        ButtonOKMistoClick();
    }));
    connect(GridEvent, &QTableView::doubleClicked, this, Guarded([this] {
        gridRowChosen(GridEvent);
        ButtOKEventClick();
    }));
    // Moving through a grid moves its dataset; in the place and event
    // pickers the chart follows while the grid, or the search box holding
    // text, has the focus.
    const auto follow = [this](QTableView* grid, QLineEdit* search, void (TForm1::*load)()) {
        // The connection belongs to the grid's present selection model. QTableView::setModel puts
        // a new one in its place, so the models must be set before this runs, and a later change
        // of model needs the connection made again.
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, grid, search, load] {
            RunHandler([this, grid, search, load] {
                gridRowChosen(grid);
                // With text typed and the focus in the search box, a changed row is loaded at
                // once; with the box emptied, or the focus elsewhere, only the dataset moves. A
                // null load never loads.
                if (load && (grid->hasFocus() || (search->hasFocus() && !search->text().isEmpty()))) (this->*load)();
            });
        });
    };
    // Without a loader, moving through the persons only moves the dataset; a person is loaded by a
    // double click or by Button1Click.
    follow(GridOsobyPopup, SearchOsoba, nullptr);
    // The place found by a search is applied by the places' scroll rule; the
    // list applies the places it moves to while it has the focus.
    connect(GridMistaPopup->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        RunHandler([this] {
            gridRowChosen(GridMistaPopup);
            if (GridMistaPopup->hasFocus()) ButtonOKMistoClick();
        });
    });
    follow(GridEvent, SearchEvent, &TForm1::ButtOKEventClick);

    connect(ButtonOsobyClose, &QPushButton::clicked, this, Guarded([this] { ButtonOsobyCloseClick(); }));
    connect(ButtonMistaClose, &QPushButton::clicked, this, Guarded([this] { ButtonMistaCloseClick(); }));
    connect(Button6, &QPushButton::clicked, this, Guarded([this] { Button6Click(); }));
    connect(ButtEventOpen, &QPushButton::clicked, this, Guarded([this] { ButtEventOpenClick(); }));
    // Save and save as share one handler, which tells them apart by the button passed to it.
    connect(ButtEventSave, &QPushButton::clicked, this, Guarded([this] { ButtEventSaveClick(ButtEventSave); }));
    connect(ButtEventSaveAs, &QPushButton::clicked, this, Guarded([this] { ButtEventSaveClick(ButtEventSaveAs); }));
    connect(ButtEventDelete, &QPushButton::clicked, this, Guarded([this] { ButtEventDeleteClick(); }));
    connect(ButtPravy, &QPushButton::clicked, this, Guarded([this] { ButtPravyClick(); }));
    connect(ButtLevy, &QPushButton::clicked, this, Guarded([this] { ButtLevyClick(); }));
}

void TForm1::TimerTick()
{
    // A tick while another handler or a computation runs (a modal loop
    // inside it) does nothing; the next one catches up.
    if (HandlerRunning() || ChartComputationRunning()) return;
    RunHandler([this] { TimerTadyTedTimer(); });
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_) return;
    // Set before FormShow runs, so that a further show event, from a nested event loop or from
    // restoring a minimised window, does not start the first showing again.
    shown_ = true;
    // The first showing works with the final layout: the chart is drawn at
    // the size the window shows it.
    if (layout()) layout()->activate();
    Image1->fitToPanel();
    RunHandler([this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Starts as true, so only a false from FormClose keeps the window open; if the handler ends
    // before the assignment, the window closes.
    bool close = true;
    RunHandler([this, &close] { close = FormClose(); });
    if (!close) {
        event->ignore();
        return;
    }
    // The clock stops only once the close is certain; a window the user chose to keep open goes on
    // ticking.
    TimerTadyTed->stop();
    event->accept();
}

}  // namespace caelivo
