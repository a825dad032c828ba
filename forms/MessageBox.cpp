// forms/MessageBox.cpp - the modal message box.
#include "forms/MessageBox.h"

#include "core/Phrases.h"
#include "forms/StartupMessages.h"
#include "forms/WidgetNames.h"

#include <QEvent>
#include <QPushButton>
#include <QTextEdit>

namespace caelivo {
namespace {

constexpr int kQuestionCaption = 1244;
constexpr int kInformationCaption = 1245;
constexpr int kYesCaption = 76;
constexpr int kNoCaption = 77;

}  // namespace

TFrmDotaz::TFrmDotaz(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDotaz"));
    // A title but no buttons on it: the window closes only by its answer.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setFixedSize(347, 166);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setGeometry(10, 10, 327, 105);
    Memo1->setStyleSheet(QStringLiteral("QTextEdit { color: rgba(220, 20, 60, 230); background: transparent; }"));
    QFont font = Memo1->font();
    font.setPointSizeF(16 * 72.0 / 96.0);
    Memo1->setFont(font);

    const auto button = [this](const char* name, int x) {
        auto* b = named(new QPushButton(this), name);
        b->setGeometry(x, 124, 90, 30);
        b->setAutoDefault(true);
        return b;
    };
    Button1 = button("Button1", 30);
    Button3 = button("Button3", 128);
    Button2 = button("Button2", 227);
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
    if (FrmDotaz == this) LocaliseMessageBox();
    Memo1->clear();
    Memo1->setPlainText(QuestionText);
    Memo1->selectAll();
    Memo1->setAlignment(Qt::AlignHCenter);
    QTextCursor cursor = Memo1->textCursor();
    cursor.clearSelection();
    Memo1->setTextCursor(cursor);
    if (QuestionKind == kQuestion) {
        Button3->hide();
        Button1->show();
        Button2->show();
        setWindowTitle(PhraseText(kQuestionCaption));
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
    FormShow();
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
    return Button3->isVisible() ? kAnswerOk : kAnswerNo;
}

void TFrmDotaz::reject()
{
    done(escapeAnswer());
}

int AskQuestion(const QString& text)
{
    QuestionText = text;
    QuestionKind = kQuestion;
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
