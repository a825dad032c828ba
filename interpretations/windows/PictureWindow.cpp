// interpretations/windows/PictureWindow.cpp - the astronomy picture of the
// day (TFrmNasa).
#include "interpretations/windows/PictureWindow.h"

#include "core/Formatting.h"
#include "core/Phrases.h"
#include "drawing/ChartJpg.h"
#include "forms/Clock.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "forms/WindowGeometry.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SaveDialog.h"
#include "platform/ui/DateEdit.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSizeGrip>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// The setting names and default geometry are kept in one constant, so that FormShow applies
// exactly what FormClose stores.
const WindowGeometryKeys kGeometry{QStringLiteral("NASATop"), QStringLiteral("NASALeft"), QStringLiteral("NASAWidth"),
                                   QStringLiteral("NASAHeight"), 1, 1, 800, 600};

// The wait cursor while a request or a download blocks the window.
class BusyCursor {
public:
    // Qt keeps override cursors on a stack: the constructor pushes one and the destructor pops it,
    // so the cursor comes back on each way out of the scope, including an exception.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would pop a cursor it never pushed, so copying is ruled out.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(100, 80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Dropping fitted_ is essential: paintEvent refits only when it is null or the box has changed, so
// a new picture in a window of the same size would otherwise not appear. A null picture leaves the
// bare background.
void PictureView::setPicture(const QImage& picture)
{
    picture_ = picture;
    fitted_ = QImage();
    update();
}

// Draws the picture from a cached fitted copy, so repaints at an unchanged size do not scale it
// again.
void PictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(kBackground));
    if (picture_.isNull()) return;
    // The box is in device pixels, to keep the picture sharp on scaled screens: a 400 by 300
    // widget at ratio 2 asks for a picture fitted to 800 by 600.
    const QSize box = size() * devicePixelRatioF();
    if (fitted_.isNull() || fittedFor_ != box) {
        fitted_ = FitPicture(picture_, box);
        fittedFor_ = box;
        // Tells Qt that the pixels are already device pixels. Without it the picture in that
        // example would be drawn at twice its intended size.
        fitted_.setDevicePixelRatio(devicePixelRatioF());
    }
    // Centring is done in logical units, like width() and height(): a picture 300 wide in a widget
    // 400 wide starts at x = 50.
    const QSizeF shown = fitted_.deviceIndependentSize();
    p.drawImage(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), fitted_);
}

// Builds the widgets, connects them and ends with clearEntry, so that opening, saving and high
// resolution start disabled. Captions, the date and the first request wait for FormShow.
TFrmNasa::TFrmNasa(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmNasa"));
    Label1 = named(new QLabel(this), "Label1");
    Calendar1 = named(new ui::DateEdit(this), "Calendar1");
    SpeedPred = named(new QToolButton(this), "SpeedPred");
    SpeedPred->setText(QStringLiteral("◀"));
    SpeedDalsi = named(new QToolButton(this), "SpeedDalsi");
    SpeedDalsi->setText(QStringLiteral("▶"));
    Button2 = named(new QPushButton(QStringLiteral("OK"), this), "Button2");
    Label2 = named(new QLabel(this), "Label2");
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setTextFormat(Qt::PlainText);
    QFont titleFont = Label2->font();
    titleFont.setPointSize(20);
    Label2->setFont(titleFont);
    ImageViewer1 = new PictureView(this);
    ImageViewer1->setObjectName(QStringLiteral("ImageViewer1"));
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(140);
    Label3 = named(new QLabel(this), "Label3");
    Label3->setTextFormat(Qt::PlainText);
    Label3->setWordWrap(true);
    Label3->hide();
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit1->setReadOnly(true);
    // The edit is never shown by this class; it holds the entry's full address, which Button3Click
    // reads.
    Edit1->hide();
    Button3 = named(new QPushButton(this), "Button3");
    Button1 = named(new QPushButton(this), "Button1");
    Button4 = named(new QPushButton(this), "Button4");
    Button5 = named(new QPushButton(this), "Button5");
    SizeGrip1 = new QSizeGrip(this);
    SizeGrip1->setObjectName(QStringLiteral("SizeGrip1"));

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(Label1);
    dateRow->addWidget(Calendar1);
    dateRow->addWidget(SpeedPred);
    dateRow->addWidget(SpeedDalsi);
    dateRow->addWidget(Button2);
    dateRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addWidget(Button4);
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(Button5);
    buttons->addWidget(SizeGrip1, 0, Qt::AlignBottom | Qt::AlignRight);
    auto* column = new QVBoxLayout(this);
    column->addLayout(dateRow);
    column->addWidget(Label2);
    // The viewer alone has a stretch, so height gained by enlarging the window goes to the
    // picture.
    column->addWidget(ImageViewer1, 1);
    column->addWidget(Memo1);
    column->addWidget(Label3);
    column->addWidget(Edit1);
    column->addLayout(buttons);

    connect(Calendar1, &ui::DateEdit::dateChanged, this, Guarded([this] { Calendar1Change(); }));
    connect(SpeedPred, &QToolButton::clicked, this, Guarded([this] { ButtPredClick(); }));
    connect(SpeedDalsi, &QToolButton::clicked, this, Guarded([this] { ButtDalsiClick(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, [this] { close(); });
    clearEntry();
}

TFrmNasa::~TFrmNasa() = default;

// The clock's time is turned into local time before the date is taken, as the two can differ:
// 23:30 UTC is already the next day one hour further east.
QDate TFrmNasa::Today()
{
    return ClockNow().toLocalTime().date();
}

// The date format is set along with the captions, so a language change renews both.
void TFrmNasa::LocalisePictureForm()
{
    setWindowTitle(PhraseText(1497));
    Label1->setText(PhraseText(1498));
    SpeedDalsi->setToolTip(PhraseText(1499));
    SpeedPred->setToolTip(PhraseText(1500));
    Button3->setText(PhraseText(1502));
    Button1->setText(PhraseText(1505));
    Button4->setText(PhraseText(1507));
    Button5->setText(PhraseText(1029));
    Calendar1->setDateFormat(FormatLocale(), ShortDateFormat());
}

// Spontaneous show events are skipped: restoring a minimised window would otherwise return the
// date to today and send a new request.
void TFrmNasa::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    RunHandler([this] { FormShow(); });
}

void TFrmNasa::closeEvent(QCloseEvent* event)
{
    RunHandler([this] { FormClose(); });
    QWidget::closeEvent(event);
}

// A language change renews captions and date format but not the entry, so it causes no request.
void TFrmNasa::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RunHandler([this] { LocalisePictureForm(); });
}

// Prepares the window for a new showing. closed_ is reset first so that the next close stores the
// geometry again.
void TFrmNasa::FormShow()
{
    closed_ = false;
    LocalisePictureForm();
    SpeedDalsi->setEnabled(false);
    setDate(Today());
    // A zero timer fires once control returns to the event loop, so the blocking request does not
    // hold up this handler. With the window as its context, the call is dropped if the window is
    // deleted before then.
    ApplyWindowGeometry(this, kGeometry);
    // Today's entry once the window is on the screen.
    QTimer::singleShot(0, this, [this] { RunHandler([this] { Button2Click(); }); });
}

// Stores the geometry once per showing. closed_ starts out true, so closing a window that was
// never shown stores nothing, and a repeated close does not store again.
void TFrmNasa::FormClose()
{
    if (closed_) return;
    closed_ = true;
    StoreWindowGeometry(this, kGeometry);
}

// Sets the date and brings the step buttons into line. When the date does change, Calendar1Change
// may run twice, which does no harm: the second run finds a date already in range.
void TFrmNasa::setDate(const QDate& date)
{
    Calendar1->setDate(date);
    // An unchanged date emits nothing; the buttons follow it all the same.
    Calendar1Change();
}

// Keeps the calendar between kFirstPictureDate and today and sets the step buttons to match; an
// invalid or future date becomes today. It sends no request, so picking a date shows nothing new
// until Button2Click.
void TFrmNasa::Calendar1Change()
{
    const QDate today = Today();
    QDate date = Calendar1->date();
    if (!date.isValid() || date > today) date = today;
    if (date < kFirstPictureDate) date = kFirstPictureDate;
    if (date != Calendar1->date()) {
        // With signals blocked, the corrected date does not call this handler again from within
        // itself.
        const QSignalBlocker quiet(Calendar1);
        Calendar1->setDate(date);
    }
    // At either end of the range the button leading out of it is disabled.
    SpeedDalsi->setEnabled(date < today);
    SpeedPred->setEnabled(date > kFirstPictureDate);
}

// The date goes into the calendar first, because Button2Click reads it from there. A step before
// the first date would be corrected by setDate.
void TFrmNasa::ButtPredClick()
{
    setDate(Calendar1->date().addDays(-1));
    Button2Click();
}

void TFrmNasa::ButtDalsiClick()
{
    const QDate next = Calendar1->date().addDays(1);
    // Without this test a step past today would be turned back to today by setDate and would still
    // send a request.
    if (next > Today()) return;
    setDate(next);
    Button2Click();
}

// Copies the calendar's date into BaseDate, from which GetImageActionExecute works; calling that
// method directly would ask for the earlier BaseDate again.
void TFrmNasa::Button2Click()
{
    BaseDate = PictureDateText(Calendar1->date());
    GetImageActionExecute();
}

// Fetches the entry for BaseDate, with a second try for yesterday in one case, and hands the
// result to showEntry or fail.
void TFrmNasa::GetImageActionExecute()
{
    // A call made while another request or download is running is dropped, not queued.
    if (busy_) return;
    busy_ = true;
    // The guard runs on each way out, so busy_ cannot stay set. It lasts to the end of the method
    // and so also covers the picture download and the message boxes in showEntry and fail;
    // RequestsDone rises after those.
    const auto done = qScopeGuard([this] {
        busy_ = false;
        ++RequestsDone;
    });
    PictureEntryResult answer;
    {
        // The inner block ends the wait cursor before fail or showEntry can open a message box.
        const BusyCursor wait;
        answer = FetchPictureEntry(BaseDate);
        // A new day's entry appears at midnight on the US east coast, hours
        // after it in Europe: when the service refuses today, yesterday's
        // entry is shown instead (asked for once).
        const QDate today = Today();
        // A refusal with 401 or 403 concerns the key and not the day, so asking for yesterday
        // would not help.
        const bool keyRefused = answer.failure.status == 401 || answer.failure.status == 403;
        if (answer.failure.cause == PictureCause::ServiceAnswer && !keyRefused && Calendar1->date() == today &&
            today > kFirstPictureDate) {
            const QString yesterday = PictureDateText(today.addDays(-1));
            PictureEntryResult earlier = FetchPictureEntry(yesterday);
            // If yesterday fails too, the first failure is the one reported, and calendar and
            // BaseDate keep today.
            if (!earlier.failure) {
                // The calendar moves to the day really shown, so the step buttons count from it:
                // on 10 March it then stands at 9 March with the next day enabled.
                setDate(today.addDays(-1));
                BaseDate = yesterday;
                answer = std::move(earlier);
            }
        }
    }
    if (answer.failure) {
        fail(answer.failure);
        return;
    }
    showEntry(answer.entry);
}

// Shows the entry's texts, then fetches its picture or, for an entry that is not an image, offers
// the address. Entry and Edit1 are set first, as the button handlers take their addresses from
// them.
void TFrmNasa::showEntry(const PictureEntry& entry)
{
    Entry = entry;
    Edit1->setText(entry.url);
    // The hint is shown, the hidden edit is not: only the hint loses the key.
    Button3->setToolTip(WithoutPictureKey(entry.url));
    Button3->setEnabled(true);
    Label2->setText(entry.title);
    Label3->setText(entry.copyright.isEmpty() ? QString() : QStringLiteral("© ") + entry.copyright);
    Label3->setVisible(!entry.copyright.isEmpty());
    // High resolution needs an image entry that names a second address. Being enabled before the
    // ordinary download ends does no harm, as Button4Click refuses while busy_ is set.
    Button4->setEnabled(entry.isImage() && !entry.hdurl.isEmpty());
    if (!entry.isImage()) {
        Memo1->clear();
        ImageViewer1->clear();
        Button1->setEnabled(false);
        if (AskQuestion(PhraseText(1503) + u'\n' + PhraseText(1504)) == kAnswerYes) Button3Click();
        return;
    }
    Memo1->setPlainText(entry.explanation);
    PictureDownload picture;
    {
        const BusyCursor wait;
        picture = FetchPicture(entry.url);
    }
    if (picture.failure) {
        // A failed picture takes the whole entry with it: fail also empties the title, explanation
        // and address set above.
        fail(picture.failure);
        return;
    }
    ImageViewer1->setPicture(picture.image);
    Button1->setEnabled(true);
}

// Returns the window to the state without an entry, for the constructor and for fail. Emptying
// Entry and Edit1 also makes Button4Click and Button3Click do nothing if they are called directly.
void TFrmNasa::clearEntry()
{
    Entry = {};
    Edit1->clear();
    Button3->setToolTip(QString());
    Button3->setEnabled(false);
    Label2->clear();
    Memo1->clear();
    Label3->clear();
    Label3->hide();
    ImageViewer1->clear();
    Button1->setEnabled(false);
    Button4->setEnabled(false);
}

// Clears first, so the fields are already empty while the message is open. The failure must not be
// a part of Entry, which clearEntry resets; the callers pass one from a local result.
void TFrmNasa::fail(const PictureFailure& failure)
{
    clearEntry();
    ShowInformation(PictureFailureText(failure));
}

void TFrmNasa::Button3Click()
{
    const QUrl address(Edit1->text(), QUrl::StrictMode);
    // The entry was checked on arrival; the check stays where the address
    // leaves the program.
    const QString scheme = address.scheme().toLower();
    // An empty or unparsable address has no scheme and is dropped here without a message, as is
    // any other scheme, such as ftp.
    if (scheme != u"http" && scheme != u"https") return;
    shell::OpenLink(address);
}

// Replaces the shown picture by the high-resolution one. It shares busy_ with the entry request,
// so neither starts during the other, but it does not count in RequestsDone.
void TFrmNasa::Button4Click()
{
    if (busy_ || Entry.hdurl.isEmpty()) return;
    busy_ = true;
    // Created after the busy_ test, so a refused call does not reset the flag of the one still
    // running.
    const auto done = qScopeGuard([this] { busy_ = false; });
    PictureDownload picture;
    {
        const BusyCursor wait;
        picture = FetchPicture(Entry.hdurl);
    }
    // The ordinary picture of the same entry stays when the large one fails.
    if (picture.failure) {
        ShowInformation(PictureFailureText(picture.failure));
        return;
    }
    // From here on saving writes the large picture, since Button1Click takes whatever the viewer
    // holds.
    ImageViewer1->setPicture(picture.image);
    Button1->setEnabled(true);
}

// Saves the picture as received, not the copy fitted to the window, so the window's size has no
// effect on the file. The local QImage keeps its content even if the viewer is given another one
// while the dialog is open.
void TFrmNasa::Button1Click()
{
    const QImage picture = ImageViewer1->picture();
    if (picture.isNull()) return;
    const QString file = shell::AskSaveFileName(this, QString(), QStringLiteral("jpg"), QStringLiteral("JPG"));
    if (file.isEmpty()) return;  // cancelled: nothing saved, nothing to say
    const QString failure = WriteJpgFile(picture, file);
    // WriteJpgFile reports through its text: empty means written, anything else is the reason and
    // is shown under the file's path.
    if (!failure.isEmpty()) {
        ShowInformation(PhraseText(1600) + u' ' + QDir::toNativeSeparators(file) + u'\n' + failure);
        return;
    }
    ShowInformation(PhraseText(1506));
}

}  // namespace caelivo
