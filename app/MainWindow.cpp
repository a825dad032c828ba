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
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WindowFlags.h"
#include "people/PeopleHost.h"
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
#include <QTableView>
#include <QTimer>

namespace caelivo {

// The windows the persons and events rules talk to. The persons window does
// not exist yet, so PersonsFormOpen is never set and its part is never asked.
class MainWindowPeopleHost : public PeopleHost {
public:
    explicit MainWindowPeopleHost(TForm1& window) : w_(window) {}
    void showInformation(const QString& text) override
    {
        if (!quiet) ShowInformation(text);
    }
    // While the window closes, what cannot be saved is listed in one question.
    bool quiet = false;
    void loadPersonIntoSlot() override { w_.Button1Click(); }
    void loadEventIntoTransitSlot() override { w_.ButtOKEventClick(); }
    EventPickerState eventPicker() const override
    {
        return {w_.PanelEvent->isVisible(), !w_.SearchEvent->text().isEmpty(), w_.SearchEvent->hasFocus(),
                w_.GridEvent->hasFocus()};
    }
    int personsTab() const override { return 0; }
    void personEditingStarted() override {}
    void personEditingEnded() override {}
    void promptPersonName(const QString&) override {}
    PersonFormValues personValues() const override { return {}; }
    void eventEditingStarted() override {}
    void eventEditingEnded(bool) override {}
    void promptEventName(const QString&) override {}
    EventFormValues eventValues() const override { return {}; }
    void showEventMoment(double, double) override {}

private:
    TForm1& w_;
};

// What the windows ask of the charts: the main window shows and computes them.
class MainWindowChartHost : public ChartHost {
public:
    explicit MainWindowChartHost(TForm1& window) : w_(window) {}
    void showSlot(int slot) override
    {
        if (slot == ChartMode) {
            w_.ShowChartInPanel();
            return;
        }
        FilterComputableObjects();
        ComputeChart(slot);
    }
    void recomputeOpenCharts() override
    {
        CalcAspects(0);
        for (int slot = 1; slot <= 4; ++slot) {
            if (Persons[slot].ID == -1) continue;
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
        persons.setFiltered(false);
        if (!persons.locate(QStringLiteral("ID"), qint64(id))) return false;
        ChartMode = 2;
        w_.Button1Click();
        w_.Label5Click();
        return true;
    }
    void showTransitMode() override
    {
        if (ChartMode != 4) w_.Label5Click();
    }
    void showNatalMode() override
    {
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

private:
    TForm1& w_;
};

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
    buildLayout();
    connectHandlers();
    AfterHandler = [this] {
        if (Image1) Image1->update();
    };
    Charts = chartHost_.get();
    HoverClearedListener = [this] { HoverCleared(); };
}

TForm1::~TForm1()
{
    TimerTadyTed->stop();
    AfterHandler = nullptr;
    HoverClearedListener = nullptr;
    if (PeopleWindows == peopleHost_.get()) PeopleWindows = nullptr;
    if (Charts == chartHost_.get()) Charts = nullptr;
    if (tablesOpen_) CloseSharedTables(*tables_);
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::installPeopleHost()
{
    PeopleWindows = peopleHost_.get();
}

void TForm1::setSavingQuietly(bool quiet)
{
    peopleHost_->quiet = quiet;
}

void TForm1::connectHandlers()
{
    connect(TimerTadyTed, &QTimer::timeout, this, &TForm1::TimerTick);

    connect(CornerButton8, &QPushButton::clicked, this, Guarded([this] { CornerButton8Click(); }));
    connect(ButtJPG, &QPushButton::clicked, this, Guarded([this] { ButtJPGClick(); }));
    connect(ButtNovinky, &QPushButton::clicked, this, Guarded([this] { ButtNovinkyClick(); }));
    connect(ButtManual, &QPushButton::clicked, this, Guarded([this] { ButtManualClick(); }));
    for (TFrameUlozOsoby* bar : {FrameUlozOsoby1, FrameUlozOsoby2}) {
        connect(bar->CornerButton13, &QPushButton::clicked, this, Guarded([this, bar] { PersonBarSaveClick(bar); }));
        connect(bar->CornerButton14, &QPushButton::clicked, this, Guarded([this, bar] { PersonBarSaveAsClick(bar); }));
        connect(bar->CornerButton18, &QPushButton::clicked, this, Guarded([this, bar] { PersonBarDeleteClick(bar); }));
    }
    for (QLabel* header : {Label3, Label4, Label5, Label6, Label7, Label8, Label9}) header->installEventFilter(this);
    connectCommands();
    connect(CornerButton9, &QPushButton::clicked, this, Guarded([this] { CornerButton8Click(); }));
    for (TFramePravy* frame : {FramePravy1, FramePravy2, FramePravy3})
        connect(frame->CornerButton9, &QPushButton::clicked, this, Guarded([this, frame] { FramePlaceButtonClick(frame); }));
    for (TFramePravy* frame : {FramePravy1, FramePravy2, FramePravy3}) {
        connect(frame->DateNativita, &ui::DateEdit::dateChanged, this, Guarded([this, frame] { DateNativitaChange(frame); }));
        connect(frame->TimeNativita, &ui::TimeEdit::timeChanged, this, Guarded([this, frame] { DateNativitaChange(frame); }));
        connect(frame->CheckCasNeznamyNativita, &QCheckBox::clicked, this, Guarded([this, frame] { CheckCasNeznamyNativitaChange(frame); }));
        connect(frame->ComboSex, &QComboBox::activated, this, Guarded([this, frame] { ComboSexChange(frame); }));
        connect(frame->LabelJmenoNativita, &QLineEdit::editingFinished, this, Guarded([this, frame] { LabelJmenoNativitaEditStop(frame); }));
        connect(frame->CornerButton11, &QPushButton::clicked, this, Guarded([this, frame] { CornerButton11Click(frame); }));
        connect(frame->CornerButton12, &QPushButton::clicked, this, Guarded([this, frame] { CornerButton12Click(frame); }));
        connect(frame->CheckDomyNativita, &QCheckBox::clicked, this, Guarded([this, frame] { CheckDomyNativitaChange(frame); }));
        connect(frame->CheckKresliAspekty, &QCheckBox::clicked, this, Guarded([this, frame] { CheckKresliAspektyChange(frame); }));
        connect(frame->CheckBox1, &QCheckBox::clicked, this, Guarded([this, frame] { CheckBox1Change(frame); }));
        connect(frame->ComboDomyNativita, &QComboBox::activated, this, Guarded([this, frame] { ComboDomyNativitaChange(frame); }));
    }

    connect(SearchOsoba, &QLineEdit::returnPressed, this, Guarded([this] { SearchOsobaChange(); }));
    connect(SearchOsoba, &QLineEdit::textEdited, this, Guarded([this] { SearchOsobaChangeTracking(); }));
    connect(SearchMistaPopup, &QLineEdit::returnPressed, this, Guarded([this] { SearchMistaPopupChange(); }));
    connect(SearchMistaPopup, &QLineEdit::textEdited, this, Guarded([this] { SearchMistaPopupChangeTracking(); }));
    connect(SearchEvent, &QLineEdit::textEdited, this, Guarded([this] { SearchEventChangeTracking(); }));

    connect(GridOsobyPopup, &QTableView::doubleClicked, this, Guarded([this] {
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
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, grid, search, load] {
            RunHandler([this, grid, search, load] {
                gridRowChosen(grid);
                if (load && (grid->hasFocus() || (search->hasFocus() && !search->text().isEmpty()))) (this->*load)();
            });
        });
    };
    follow(GridOsobyPopup, SearchOsoba, nullptr);
    follow(GridMistaPopup, SearchMistaPopup, &TForm1::ButtonOKMistoClick);
    follow(GridEvent, SearchEvent, &TForm1::ButtOKEventClick);

    connect(ButtonOsobyClose, &QPushButton::clicked, this, Guarded([this] { ButtonOsobyCloseClick(); }));
    connect(ButtonMistaClose, &QPushButton::clicked, this, Guarded([this] { ButtonMistaCloseClick(); }));
    connect(Button6, &QPushButton::clicked, this, Guarded([this] { Button6Click(); }));
    connect(ButtEventOpen, &QPushButton::clicked, this, Guarded([this] { ButtEventOpenClick(); }));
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
    shown_ = true;
    // The first showing works with the final layout: the chart is drawn at
    // the size the window shows it.
    if (layout()) layout()->activate();
    Image1->fitToPanel();
    RunHandler([this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool close = true;
    RunHandler([this, &close] { close = FormClose(); });
    if (!close) {
        event->ignore();
        return;
    }
    TimerTadyTed->stop();
    event->accept();
}

}  // namespace caelivo
