// people/windows/BirthdaysWindow.cpp - the birthday finder (TFrmNarozky).
#include "people/windows/BirthdaysWindow.h"

#include "core/ChartModel.h"
#include "core/FailureCause.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "forms/Clock.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "forms/WindowFlags.h"
#include "forms/WindowGeometry.h"
#include "people/Birthdays.h"
#include "people/PeopleHost.h"
#include "people/PeopleTables.h"
#include "people/PostingRules.h"
#include "platform/db/Connection.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Position only: the window's size is fixed.
const WindowGeometryKeys kBirthdaysGeometry{QStringLiteral("NarozkyTop"), QStringLiteral("NarozkyLeft"), QString(), QString(), 1, 1};

// Columns of Grid1. The mail address and the ID have zero width: the user does not see them, but
// Button3Click and Button2Click read them back from the selected row through selectedCell.
enum Column { kName = 0, kAge = 1, kMail = 2, kId = 3 };

}  // namespace

TFrmNarozky::TFrmNarozky(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmNarozky"));
    FrmNarozky = this;
    // A fixed border with the system menu only: no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);

    Label1 = named(new QLabel(this), "Label1");
    DateEdit1 = named(new ui::DateEdit(this), "DateEdit1");
    DateEdit1->setYearRange(MinYear, MaxYear);
    DateEdit1->setMinimumWidth(110);
    Label1->setBuddy(DateEdit1);
    Button1 = named(new QPushButton(this), "Button1");
    Button1->setDefault(true);
    Grid1 = named(new ui::Grid(this), "Grid1");
    Grid1->setColumnCount(4);
    Grid1->setRowCount(1);
    Grid1->setFixedRows(1);
    Grid1->setReadOnly(true);
    Grid1->setDefaultAlignment(Qt::AlignCenter);
    Grid1->setColumnWidth(kName, 180);
    Grid1->setColumnWidth(kAge, 98);
    Grid1->setColumnWidth(kMail, 0);
    Grid1->setColumnWidth(kId, 0);
    Grid1->setStretchColumn(kAge);
    Grid1->setFixedSize(300, 320);
    Button2 = named(new QPushButton(this), "Button2");
    Button3 = named(new QPushButton(this), "Button3");
    Button4 = named(new QPushButton(this), "Button4");
    for (QPushButton* b : {Button2, Button3, Button4}) b->setAutoDefault(false);
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    // A range of 0 to 1 gives an empty bar. With minimum and maximum both 0, Qt would draw the
    // moving busy indicator instead, which is also why the search never sets a maximum below 1.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(DateEdit1);
    top->addWidget(Button1);
    top->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    buttons->addStretch(1);
    buttons->addWidget(Button4);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(Grid1);
    column->addWidget(ProgressBar1);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    // close() ends in done() through QDialog's close handling, so this button, Esc and the window
    // frame all meet the same wait for a running search.
    connect(Button4, &QPushButton::clicked, this, [this] { close(); });
    connect(Grid1, &ui::Grid::currentCellChanged, this,
            [this](int, int row) { RunHandler([this, row] { Grid1SelectCell(row); }); });
}

TFrmNarozky::~TFrmNarozky()
{
    // Another instance may have taken the global pointer since; it is cleared only when it still
    // points here.
    if (FrmNarozky == this) FrmNarozky = nullptr;
}

void LocaliseBirthdaysForm(TFrmNarozky* w)
{
    w->setWindowTitle(PhraseText(1490));
    w->Grid1->setCell(kName, 0, PhraseText(151) + u':');
    w->Grid1->setCell(kAge, 0, PhraseText(1491) + u':');
    w->Label1->setText(PhraseText(1494));
    w->Button1->setText(PhraseText(1493));
    w->Button2->setText(PhraseText(1495));
    w->Button3->setText(PhraseText(634));
    w->Button4->setText(PhraseText(1029));
    w->DateEdit1->setDateFormat(FormatLocale(), ShortDateFormat());
}

void OpenBirthdayFinder(QWidget* owner)
{
    // The result of new is not kept because the constructor itself stores the window in
    // FrmNarozky.
    if (!FrmNarozky) new TFrmNarozky(owner);
    if (FrmNarozky->isVisible()) return;
    FrmNarozky->show();
}

void TFrmNarozky::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring the window.
    // They must not run FormShow, which would empty the results.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmNarozky::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RunHandler([this] { LocaliseBirthdaysForm(this); });
}

void TFrmNarozky::done(int result)
{
    // The search runs its own event processing, so a close can arrive in the middle of it. The
    // request and its result code are kept, and Button1Click calls done() again once the search is
    // over.
    if (searching_) {
        closeWaiting_ = true;
        closeResult_ = result;
        return;
    }
    if (isVisible()) RunHandler([this] { FormClose(); });
    QDialog::done(result);
}

void TFrmNarozky::FormShow()
{
    ApplyWindowGeometry(this, kBirthdaysGeometry);
    // The selection is dropped before the rows are, so that no current cell is left pointing at a
    // removed row. Row 0 is the header and stays.
    Grid1->setCurrentCell(-1, -1);
    Grid1->setRowCount(1);
    ProgressBar1->setValue(0);
    Grid1->setColumnWidth(kMail, 0);
    Grid1->setColumnWidth(kId, 0);
    LocaliseBirthdaysForm(this);
    DateEdit1->setDate(ClockNow().date());
    Button3->setEnabled(false);
    Button2->setEnabled(false);
}

void TFrmNarozky::FormClose()
{
    StoreWindowGeometry(this, kBirthdaysGeometry);
}

// Turns the input controls off or on together. Button4 is left out so that a close can still be
// asked for. Switching on enables Button2 and Button3 whatever the list holds, so the caller has
// to set those two afterwards.
void TFrmNarozky::setSearching(bool on)
{
    searching_ = on;
    for (QWidget* w : {static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(Button1), static_cast<QWidget*>(Grid1),
                       static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button3)})
        w->setEnabled(!on);
}

void TFrmNarozky::Button1Click()
{
    // Button2Click also calls this method directly, and events are processed during a search, so a
    // second search must not start inside the first.
    if (searching_) return;
    const QDate day = DateEdit1->date();
    if (!day.isValid()) {
        DateEdit1->setFocus();
        return;
    }
    // The search reads the file: the persons the main window still holds
    // changed or deleted reach it first.
    if (PeopleTables.TableOsoby) ApplyPendingUpdates(*PeopleTables.TableOsoby);

    // From here until the search ends, done() postpones closing. The pending updates were written
    // before this point, so a failure there leaves the controls as they were.
    setSearching(true);
    const QPointer<TFrmNarozky> alive(this);
    // Whatever ends the search, the controls come back.
    struct SearchEnd {
        // Refers to the guarded pointer above, which is declared first and therefore outlives this
        // object.
        const QPointer<TFrmNarozky>& window;
        ~SearchEnd()
        {
            // Does nothing after a normal end, where searching_ is already false; otherwise it
            // would enable Button2 and Button3 again after they were set to suit the result.
            if (window && window->searching_) window->setSearching(false);
        }
    } searchEnd{alive};
    Grid1->setCurrentCell(-1, -1);
    Grid1->setRowCount(1);
    const QString path = QDir::current().filePath(QStringLiteral("personal.dbm"));
    std::vector<BirthdayRow> found;
    QString failure;
    if (!QFileInfo(path).isFile()) {
        failure = PhraseText(2420);
    } else {
        try {
            db::Connection personal;  // read-only, for this search only
            personal.open(path, db::OpenMode::ReadOnly);
            found = FindBirthdays(personal, day, [&](int done, int total) {
                // The call with done at 0 announces the total and sets the scale of the bar. No
                // events have been processed in the search yet, so the window is still there.
                if (done == 0) {
                    ProgressBar1->setMaximum(std::max(total, 1));
                    ProgressBar1->setValue(0);
                    return;
                }
                // Lets a close request or a repaint through. The window may be destroyed in here,
                // so alive is tested before the bar is touched. With 200 rows and the bar at 0,
                // done = 9 gives 180 and moves nothing, while done = 10 gives 200 and moves it.
                // The 64-bit product cannot overflow.
                QCoreApplication::processEvents();
                // The bar moves in steps of a twentieth at least: each move
                // repaints it at once, which costs more than reading 200 rows.
                if (alive && qint64(done - ProgressBar1->value()) * 20 >= total) ProgressBar1->setValue(done);
            });
        } catch (const DbError& e) {
            // The failure is kept as text and shown at the very end, after the controls are back
            // and a waiting close has been carried out.
            failure = CauseText(e.kind(), e.cause(), [](int n) { return PhraseText(n); });
        }
    }
    // Past this point members are used, so a window destroyed during the search ends the handler
    // here. The same test follows the next round of events.
    if (!alive) return;
    QCoreApplication::processEvents();
    if (!alive) return;
    ProgressBar1->setValue(failure.isEmpty() ? ProgressBar1->maximum() : 0);

    Grid1->beginUpdate();
    // One row for the header plus one for each person found. After a failure found is empty, so
    // only the header remains.
    Grid1->setRowCount(1 + int(found.size()));
    int row = 1;
    for (const BirthdayRow& person : found) {
        Grid1->setCell(kName, row, person.name);
        Grid1->setCell(kAge, row, QString::number(person.age));
        Grid1->setCell(kMail, row, person.mail);
        Grid1->setCell(kId, row, QString::number(person.id));
        ++row;
    }
    Grid1->endUpdate();
    // Must come before the focus and button settings below: a disabled grid takes no focus, and
    // this call enables both buttons. It must also precede done(), which would otherwise postpone
    // the close once more.
    setSearching(false);

    if (!found.empty()) {
        Grid1->setFocus();
        Grid1->setCurrentCell(kName, 1);
        // Called directly so that Button3 suits the first row even if setting the current cell
        // reports no change.
        Grid1SelectCell(1);
        Button2->setEnabled(true);
    } else {
        Button3->setEnabled(false);
        Button2->setEnabled(false);
        DateEdit1->setFocus();
    }
    // A close asked for meanwhile comes first; a failure is still told.
    const bool closing = closeWaiting_;
    // Cleared before done() so that the request is used once and does not close a later search.
    closeWaiting_ = false;
    if (closing) done(closeResult_);
    if (!failure.isEmpty())
        ShowInformation(PhraseText(2352).arg(QDir::toNativeSeparators(path), failure));
    else if (found.empty() && !closing)
        ShowInformation(PhraseText(1492));
}

QString TFrmNarozky::selectedCell(int column) const
{
    const int row = Grid1->currentRow();
    // Row 0 is the header and -1 means no selection; both give an empty string, which Button2Click
    // then fails to read as a number.
    return row >= 1 ? Grid1->cell(column, row) : QString();
}

void TFrmNarozky::Grid1SelectCell(int row)
{
    // Mailing needs a result row whose address is more than blanks.
    Button3->setEnabled(row >= 1 && !Grid1->cell(kMail, row).trimmed().isEmpty());
}

void TFrmNarozky::Button2Click()
{
    bool ok = false;
    const qint64 id = selectedCell(kId).toLongLong(&ok);
    if (!ok) return;
    // A person deleted since the search would open the persons window at
    // someone else: the list is made again instead.
    if (const db::Dataset* persons = PeopleTables.TableOsoby) {
        bool known = false;
        persons->forEachStoredRecord(
            [&](const db::Record& r) { known = known || r.value(QStringLiteral("ID")).toLongLong() == id; });
        if (!known) {
            Button1Click();
            return;
        }
    }
    // These globals carry the request to the persons window: its FormShow looks up PersonToShow
    // instead of starting a new record, and its save handler closes the window when CloseAfterSave
    // is set.
    PersonToShow = id;
    NewPersonRequested = false;
    CloseAfterSave = true;
    if (PeopleWindows) PeopleWindows->showPersonsWindow();
    // The person may have changed or gone.
    Button1Click();
}

void TFrmNarozky::Button3Click()
{
    const QUrl link = shell::MailLink(selectedCell(kMail));
    if (!link.isValid()) return;
    if (!shell::OpenLink(link)) ShowInformation(PhraseText(2203));
}

}  // namespace caelivo
