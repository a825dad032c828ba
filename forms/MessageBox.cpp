// forms/MessageBox.cpp - the modal message box.
#include "forms/MessageBox.h"

#include "core/Phrases.h"
#include "forms/StartupMessages.h"
#include "forms/WidgetNames.h"

#include "platform/ui/Contrast.h"

#include <QEvent>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <QPushButton>
#include <QTextEdit>

namespace caelivo {
namespace {

// Shows a modal box that either asks a yes/no question or gives information. AskQuestion and
// ShowInformation store text and kind in the shared QuestionText and QuestionKind, then call
// showModal; the show event runs FormShow, which reads both, sizes the box and picks the buttons.
// A button, or Escape through reject, ends the modal loop with an answer code, which AskQuestion
// returns and ShowInformation ignores. The two must therefore be set before the box is shown.
constexpr int kQuestionCaption = 1244;
constexpr int kInformationCaption = 1245;
constexpr int kYesCaption = 76;
constexpr int kNoCaption = 77;

// The box's design size; a longer text makes it wider, then taller.
constexpr int kWidth = 347;
constexpr int kHeight = 166;
constexpr int kWidest = 560;
constexpr int kMargin = 10;
constexpr int kButtonsBand = 51;  // below the text: the buttons and their gap
const QColor kCrimson(220, 20, 60);
const QColor kLightCrimson(255, 140, 150);
constexpr double kReadable = 4.5;

// Crimson where it reads on the box's background, a light crimson on dark ones.
QColor textColourOn(const QColor& background)
{
    return ui::ContrastRatio(kCrimson, background) >= kReadable ? kCrimson : kLightCrimson;
}

}  // namespace

TFrmDotaz::TFrmDotaz(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDotaz"));
    // A title but no buttons on it: the window closes only by its answer.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setFixedSize(kWidth, kHeight);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // The memo takes no focus, so keys go to the buttons.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, kHeight - kMargin - kButtonsBand);
    setTextColour(kCrimson);
    QFont font = Memo1->font();
    // 16 pixels at 96 dpi, given in points: 16 * 72 / 96 = 12.
    font.setPointSizeF(16 * 72.0 / 96.0);
    Memo1->setFont(font);

    const auto button = [this](const char* name, int x) {
        auto* b = named(new QPushButton(this), name);
        b->setGeometry(x, 124, 90, 30);
        // With autoDefault, Enter presses the button that has the focus.
        b->setAutoDefault(true);
        return b;
    };
    Button1 = button("Button1", 30);
    Button3 = button("Button3", 128);
    Button2 = button("Button2", 227);
    // These captions hold until LocaliseMessageBox replaces Ne and Ano; OK is left as it is.
    Button1->setText(QStringLiteral("Ne"));
    Button2->setText(QStringLiteral("Ano"));
    Button3->setText(QStringLiteral("OK"));
    connect(Button1, &QPushButton::clicked, this, [this] { done(kAnswerNo); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(kAnswerYes); });
    connect(Button3, &QPushButton::clicked, this, &TFrmDotaz::Button3Click);
}

void LocaliseMessageBox()
{
    FrmDotaz->Button1->setText(PhraseText(kNoCaption));
    FrmDotaz->Button2->setText(PhraseText(kYesCaption));
}

void TFrmDotaz::FormShow()
{
    // LocaliseMessageBox works on the box in FrmDotaz, so another instance keeps its own captions.
    if (FrmDotaz == this) LocaliseMessageBox();
    Memo1->clear();
    Memo1->setPlainText(QuestionText);
    // setAlignment acts on the selected paragraphs, so all are selected first; the selection is
    // then cleared, or the text would appear highlighted.
    Memo1->selectAll();
    Memo1->setAlignment(Qt::AlignHCenter);
    QTextCursor cursor = Memo1->textCursor();
    cursor.clearSelection();
    Memo1->setTextCursor(cursor);
    // Measures the document, so it has to follow setPlainText.
    fitToText();
    if (QuestionKind == kQuestion) {
        Button3->hide();
        Button1->show();
        Button2->show();
        setWindowTitle(PhraseText(kQuestionCaption));
        // No gets both focus and default, so a hasty Enter does not agree to anything.
        Button1->setFocus();
        Button1->setDefault(true);
    } else if (QuestionKind == kInformation) {
        Button3->show();
        Button1->hide();
        Button2->hide();
        setWindowTitle(PhraseText(kInformationCaption));
        Button3->setFocus();
        Button3->setDefault(true);
    }
}

void TFrmDotaz::setTextColour(const QColor& colour)
{
    // The memo's own sheet: the application's style sheets leave it alone.
    const QString sheet = QStringLiteral("QTextEdit { color: %1; background: transparent; }").arg(colour.name());
    // Setting a sheet makes Qt style the widget again, so an unchanged one is skipped.
    if (Memo1->styleSheet() != sheet) Memo1->setStyleSheet(sheet);
}

void TFrmDotaz::fitToText()
{
    // Style sheets may change font and palette; they must be applied before the colour is chosen
    // and the text measured.
    ensurePolished();
    setTextColour(textColourOn(palette().color(backgroundRole())));
    // Widest first (up to kWidest), then as high as the text needs, within
    // the screen.
    QTextDocument* doc = Memo1->document();
    const int frame = 2 * int(doc->documentMargin()) + 4;
    int memoWidth = kWidth - 2 * kMargin;
    doc->setTextWidth(memoWidth - frame);
    const int designText = kHeight - kMargin - kButtonsBand;
    // With a document margin of 4, frame is 12 and designText 105, so text higher than 93 at the
    // design width takes the wide layout.
    if (doc->size().height() > designText - frame) {
        memoWidth = kWidest - 2 * kMargin;
        doc->setTextWidth(memoWidth - frame);
    }
    // A wide text 150 high gives max(105, 162) = 162, and so a box of 560 by 223.
    int memoHeight = std::max(designText, int(std::ceil(doc->size().height())) + frame);
    const QScreen* screen = this->screen();
    // Text beyond this limit is reached with the memo's vertical scroll bar.
    if (screen) memoHeight = std::min(memoHeight, screen->availableGeometry().height() - kMargin - kButtonsBand - 60);
    const int width = memoWidth + 2 * kMargin;
    const int height = memoHeight + kMargin + kButtonsBand;
    setFixedSize(width, height);
    Memo1->setGeometry(kMargin, kMargin, memoWidth, memoHeight);
    // The buttons keep their places from the centre, under the text.
    const int shift = (width - kWidth) / 2;
    // At the design height this is 166 - 51 + 9 = 124, the place the constructor gave the buttons.
    const int top = height - kButtonsBand + 9;
    Button1->move(30 + shift, top);
    Button3->move(128 + shift, top);
    Button2->move(227 + shift, top);
}

void TFrmDotaz::Button3Click()
{
    done(kAnswerOk);
}

int TFrmDotaz::showModal()
{
    if (parentWidget()) {
        const QRect owner = parentWidget()->window()->geometry();
        move(owner.center() - rect().center());
    }
    return exec();
}

void TFrmDotaz::showEvent(QShowEvent* event)
{
    // Runs before the centring below, which needs the final size.
    FormShow();
    // Centred again: the text may have made the box larger.
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TFrmDotaz::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A hidden box takes the captions when it is shown.
    if (event->type() == QEvent::LanguageChange && FrmDotaz == this && isVisible()) LocaliseMessageBox();
}

int TFrmDotaz::escapeAnswer() const
{
    // FormShow shows Button3 only for information, so its visibility tells which kind is open.
    return Button3->isVisible() ? kAnswerOk : kAnswerNo;
}

void TFrmDotaz::reject()
{
    // QDialog calls reject on Escape; its usual result code is replaced by one of the box's own
    // answers.
    done(escapeAnswer());
}

int AskQuestion(const QString& text)
{
    QuestionText = text;
    QuestionKind = kQuestion;
    // Without a box nothing is asked and the answer is No.
    return FrmDotaz ? FrmDotaz->showModal() : kAnswerNo;
}

void ShowInformation(const QString& text)
{
    QuestionText = text;
    QuestionKind = kInformation;
    if (FrmDotaz)
        FrmDotaz->showModal();
    else
        ShowStartupMessage({0, text, true});  // before the message box exists
}

}  // namespace caelivo
