// analyses/windows/ResultWindow.cpp - the result window (TFrmTabulka).
#include "analyses/windows/ResultWindow.h"

#include "analyses/windows/PeriodFrame.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "forms/ChartHost.h"
#include "forms/Commands.h"
#include "forms/FrameTabUloz.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "people/SlotRecords.h"
#include "analyses/AspectTexts.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/windows/ReportChoiceWindow.h"
#include "interpretations/windows/ReportWindow.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/richtext/StyledRuns.h"
#include "platform/ui/Grid.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace caelivo {
namespace {

// Opens a result window, runs a search while that window is already on screen, and fills it with
// the table found. RunSearchIntoResultWindow drives this through OpenResultWindow and ShowTable.
// Each window keeps its own copy of the table, the source and the person's ID, so later clicks do
// not depend on newer searches. A click turns a cell into a moment, writes it into a shared person
// slot and asks the main window to show that chart. The report button builds its texts from the
// same stored table.
const QColor kResultCommentColour = QColor::fromRgba(0xFF87CEEB);  // sky blue

}  // namespace

TFrmTabulka::TFrmTabulka(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FrmTabulka"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Copied once from the shared variable, which the next search overwrites. This window goes on
    // acting for the search it was opened for.
    IDOdkud = ResultTableSource;

    FrameTabUloz1 = new TFrameTabUloz(this);
    Grid1 = named(new ui::Grid(this), "Grid1");
    Grid1->setDefaultColumnWidth(140);
    Grid1->setColumnCount(5);
    Grid1->setRowCount(1);
    Grid1->setFixedRows(1);
    Grid1->setBanding(true);
    Grid1->setColumnSizing(true);
    Grid1->setReadOnly(true);
    Grid1->setCellLayoutHook([](int, int row, ui::CellLayout& layout) {
        layout.alignment = (row == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
    });
    Grid2 = named(new ui::Grid(this), "Grid2");
    Grid2->setColumnCount(3);
    // Stays hidden; ShowTable fills it only for the aspects over a period, with the number keys
    // behind each row.
    Grid2->hide();
    Panel1 = named(new QFrame(this), "Panel1");
    ButtVyklady = named(new QPushButton(Panel1), "ButtVyklady");
    ButtSada = named(new QPushButton(Panel1), "ButtSada");
    Button1 = named(new QPushButton(Panel1), "Button1");
    MarkBuilt(ButtVyklady);
    MarkBuilt(ButtSada);

    auto* bottom = new QHBoxLayout(Panel1);
    bottom->addWidget(ButtVyklady);
    bottom->addWidget(ButtSada);
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(FrameTabUloz1);
    column->addWidget(Grid1, 1);
    column->addWidget(Grid2);
    column->addWidget(Panel1);
    resize(720, 560);

    FrameTabUloz1->BindGrid(Grid1);
    connect(Grid1, &ui::Grid::cellClicked, this,
            [this](int column, int row) { RunHandler([=, this] { Grid1CellClick(column, row); }); });
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(ButtVyklady, &QPushButton::clicked, this, Guarded([this] { ButtVykladyClick(); }));
    connect(ButtSada, &QPushButton::clicked, this, Guarded([this] { ButtSadaClick(); }));
    // Button1 is the window's cancel button: Esc closes too.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, Guarded([this] { Button1Click(); }));
}

void TFrmTabulka::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A restore from the task bar must not run FormShow again: it would take the person's ID anew
    // from slot 2, which may hold somebody else by then, and the check in openTransitMoment would
    // lose its meaning.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmTabulka::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseResultTableForm(this);
}

void TFrmTabulka::FormShow()
{
    LocaliseResultTableForm(this);
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        QWidget* right = MainWindowPart(main, QStringLiteral("PanelPravy"));
        QWidget* chart = MainWindowPart(main, QStringLiteral("Panel1"));
        const QPoint origin = main->geometry().topLeft();
        // Puts the window's right edge at the left edge of PanelPravy. With the main window at x =
        // 100, the panel 900 inside it and a width of 720, left is 280. With the panel at 600 it
        // would be -20, and the max below raises it to 100. Without the panel the main window's
        // right edge is used.
        const int left = origin.x() + (right ? right->mapTo(main, QPoint(0, 0)).x() : main->width()) - width();
        const int top = origin.y() + (chart ? chart->mapTo(main, QPoint(0, 0)).y() : 0);
        move(std::max(left, origin.x()), top);
    }
    FrameTabUloz1->LoadOptions();
    // The person in the natal slot at the time of showing. OpenResultWindow shows the window
    // before the search starts, so this is the state the search begins with.
    IDOsoby = Persons[2].ID;
    IDMIsta = Persons[2].MistoID;
    ButtVyklady->setVisible(IDOdkud == kSourceAspectsOverPeriod);
    ButtSada->setVisible(IDOdkud == kSourceAspectsOverPeriod);
}

void LocaliseResultTableForm(TFrmTabulka* w)
{
    w->setWindowTitle(PhraseText(1394));
    w->FrameTabUloz1->Localise();
    w->Button1->setText(PhraseText(1029));
    w->ButtVyklady->setText(PhraseText(326));
    w->ButtSada->setText(PhraseText(1395));
}

void TFrmTabulka::ShowTable(const ResultTable& table)
{
    // Clicks and the report read this copy, not the grid, so it must be set together with the
    // grid.
    table_ = table;
    FrameTabUloz1->LabelJmeno->setText(table.title);
    Grid1->beginUpdate();
    Grid1->setColumnCount(table.columnCount());
    Grid1->setRowCount(table.rowCount());
    Grid1->setFixedColumns(table.fixedColumns);
    Grid1->setDefaultColumnWidth(table.defaultWidth);
    for (int c = 0; c < table.columnCount(); ++c) Grid1->setColumnWidth(c, table.widths[std::size_t(c)]);
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const ResultCell& cell = table.at(c, r);
            // The search helper calls this once on a new grid, so blank cells need no write.
            if (!cell.text.isEmpty()) Grid1->setCell(c, r, cell.text);
            if (!cell.comment.isEmpty()) {
                Grid1->setComment(c, r, cell.comment);
                Grid1->setCommentColor(c, r, kResultCommentColour);
            }
        }
    }
    Grid1->endUpdate();
    if (table.source == kSourceAspectsOverPeriod) {
        Grid2->beginUpdate();
        Grid2->setRowCount(table.rowCount());
        // Starts at 1 because row 0 is the header. The keys are indexed by table row, so
        // aspectKeys needs an entry for every row up to the last.
        for (int r = 1; r < table.rowCount(); ++r)
            for (int c = 0; c < 3; ++c) Grid2->setCell(c, r, QString::number(table.aspectKeys[std::size_t(r)][std::size_t(c)]));
        Grid2->endUpdate();
    }
}

void TFrmTabulka::Button1Click()
{
    close();
}

bool TFrmTabulka::reloadPerson(int question)
{
    // Any answer but yes ends the click without a further message; a failed reload is reported to
    // the user.
    if (AskQuestion(PhraseText(question)) != kAnswerYes) return false;
    if (!Charts || !Charts->reloadNatalWithTransit(IDOsoby)) {
        ShowInformation(PhraseText(1397));
        return false;
    }
    return true;
}

void TFrmTabulka::Grid1CellClick(int column, int row)
{
    const std::optional<double> moment = ClickedMoment(table_, column, row);
    // Cells that stand for no moment end the click here, before anything is changed.
    if (!moment) return;
    if (IDOdkud == kSourceEphemeris)
        openEphemerisMoment(*moment);
    else
        openTransitMoment(*moment);
}

void TFrmTabulka::openEphemerisMoment(double jd)
{
    Clovek& natal = Persons[2];
    const Clovek& here = Persons[0];
    natal.Jmeno = PhraseText(204);
    // The slot now belongs to no result window whose IDOsoby is a different number. Such a window
    // finds another person in slot 2 and asks before it opens a transit moment.
    natal.ID = -3;
    natal.Sex = 2;
    natal.CasNeznamy = 0;
    CopySlotPlace(natal, here);
    SetSlotUniversal(natal, JulianDayToDateTime(jd));
    HousesKnown[2] = 1;
    // Comes last, when name, place and moment are complete, so the main window does not show a
    // half-written slot.
    if (Charts) Charts->showNatalMode();
}

void TFrmTabulka::openTransitMoment(double jd)
{
    const bool aspects = IDOdkud == kSourceAspectsOverPeriod;
    const bool otherPerson = Persons[2].ID != IDOsoby;
    // Every switch of the main window first: the transit section may set
    // up the transit slot, which the moment then overwrites.
    if (aspects ? (ChartMode != 4 || otherPerson) : otherPerson) {
        if (!reloadPerson(aspects ? 1396 : 1398)) return;
    }
    // The mode is read again, since the reload above may already have switched it.
    if (ChartMode != 4 && Charts) Charts->showTransitMode();

    Clovek& transit = Persons[4];
    const Clovek& natal = Persons[2];
    if (aspects) {
        // The day of the sample at 12:00 local time; the transit slot keeps
        // its place.
        transit.Datum = DatePart(LocalDateTimeAt(transit.stat, jd));
        // Time is a fraction of the day, so 0.5 is 12:00. A sample falling at 23:30 local time is
        // opened at noon of that same date.
        transit.Cas = 0.5;
        SetSlotMoment(transit);
    } else {
        // The transit slot takes the natal person's place here, before the moment is set.
        CopySlotPlace(transit, natal);
        SetSlotUniversal(transit, JulianDayToDateTime(jd));
    }
    transit.Jmeno = PhraseText(534) + QStringLiteral(": ") + natal.Jmeno;
    if (Charts) Charts->showSlot(4);
}

TFrmTabulka* OpenResultWindow(QWidget* owner, std::uint8_t source)
{
    // Must precede the constructor, which reads this variable.
    ResultTableSource = source;
    // Declared outside the try block so that the handler can release it. If the constructor itself
    // throws, it is still null and the delete does nothing.
    TFrmTabulka* window = nullptr;
    try {
        window = new TFrmTabulka(owner);
        window->show();
        return window;
    } catch (const std::exception& e) {
        delete window;
        ShowInformation(PhraseText(2134) + QLatin1Char('\n') + QString::fromLocal8Bit(e.what()));
    }
    return nullptr;
}

SearchOutcome RunSearchIntoResultWindow(QWidget* owner, std::uint8_t source, TFrameObdobi& frame, int pumpEvery,
                                        const std::function<ResultTable(const SearchProgress&)>& search)
{
    frame.ProgressBar1->setValue(0);
    SearchOutcome outcome;
    // Without a window the search is not started, and BeginSearch has not been called, so there is
    // nothing to undo. From BeginSearch on, each way out passes EndSearch once.
    outcome.window = OpenResultWindow(owner, source);
    if (!outcome.window) return outcome;
    frame.BeginSearch();
    ResultTable table;
    try {
        table = search(frame.progress(pumpEvery));
    } catch (...) {
        frame.EndSearch();
        // Deleting the window also clears the QPointer, so a caller never holds a dangling
        // pointer. If the user has closed it already, data() is null and the delete has no effect.
        delete outcome.window.data();
        throw;
    }
    frame.EndSearch();
    if (table.stopped) {
        // The dialog was closed meanwhile: its result goes with it.
        delete outcome.window.data();
        return outcome;
    }
    // Messages are handled during the search, so the user can close the result window before it
    // ends. The table is then dropped and found stays false.
    if (!outcome.window) return outcome;
    outcome.window->ShowTable(table);
    outcome.found = table.found;
    return outcome;
}

// The interpretation texts of the aspects found, written into the report
// window in one update: a title, the table's title, then each rule's title
// with the stretch it covers and its text.
void TFrmTabulka::ButtVykladyClick()
{
    if (!FrmTextyVykladu || !InterpretationTables) return;
    // Closing a visible report window first makes the show below a real one, with its show event;
    // showing a visible window would do nothing.
    if (FrmTextyVykladu->isVisible()) FrmTextyVykladu->close();
    FrmTextyVykladu->show();
    richtext::RichTextEditor* editor = FrmTextyVykladu->RTF1;
    // Painting is off while the text is built, which spares a repaint for each piece. It has to be
    // switched on again at the end.
    editor->setUpdatesEnabled(false);
    editor->clear();
    richtext::StyledRunWriter out(*editor->document());
    out.text(richtext::RunStyle::Title, PhraseText(577));
    out.lineBreak(2);
    out.text(richtext::RunStyle::DataLine, FrameTabUloz1->LabelJmeno->text());
    out.lineBreak(2);
    for (const AspectText& t : AspectInterpretationTexts(table_, InterpretationTables->TableAstro)) {
        out.text(richtext::RunStyle::ItemHeading, t.heading);
        out.lineBreak();
        out.multiLineText(t.text);
        out.lineBreak(2);
    }
    editor->setUpdatesEnabled(true);
    // The generated text should not count as an edit by the user, so the flag is cleared after the
    // last write.
    editor->document()->setModified(false);
}

// The set chooser; the texts come from the set chosen there.
void TFrmTabulka::ButtSadaClick()
{
    // The chooser is optional: when none is set, the click does nothing.
    if (ShowSetChooser) ShowSetChooser();
}

}  // namespace caelivo
