// interpretations/windows/NewsWindow.cpp - the news window.
#include "interpretations/windows/NewsWindow.h"

#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "platform/richtext/RtfView.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Shows an RTF news file in a top-level window and loads it afresh at each showing. Showing the
// window, or a language change while it is visible, leads to FormShow, which sets the captions and
// then loads the file that NewsFilePath picks for UiLanguage. The constructor enters the window in
// the global FrmNovinky and the destructor takes it out.
constexpr int kNewsPhrase = 1137;
constexpr int kNewsClosePhrase = 1029;
constexpr double kNewsPoints = 14;

}  // namespace

TFrmNovinky::TFrmNovinky(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmNovinky"));
    resize(640, 560);
    auto* column = new QVBoxLayout(this);
    RichEdit1 = named(new richtext::RtfView(this), "RichEdit1");
    QFont body = RichEdit1->font();
    body.setPointSizeF(kNewsPoints);
    RichEdit1->setDefaultFont(body);
    column->addWidget(RichEdit1, 1);
    auto* buttons = new QHBoxLayout;
    Button1 = named(new QPushButton(this), "Button1");
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    column->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    localise();
    FrmNovinky = this;
}

TFrmNovinky::~TFrmNovinky()
{
    // Clears the global only while it still points here, so a later instance stays registered.
    if (FrmNovinky == this) FrmNovinky = nullptr;
}

QString TFrmNovinky::NewsFilePath()
{
    // UiLanguage 2 gives cv4newEN.rtf, 1 or less gives cv4new.rtf.
    return QDir::current().filePath(UiLanguage > 1 ? QStringLiteral("cv4newEN.rtf") : QStringLiteral("cv4new.rtf"));
}

void TFrmNovinky::localise()
{
    setWindowTitle(PhraseText(kNewsPhrase));
    Button1->setText(PhraseText(kNewsClosePhrase));
}

void TFrmNovinky::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and need no reload.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmNovinky::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A hidden window can wait, since its next showing runs FormShow anyway.
    if (event->type() == QEvent::LanguageChange && isVisible()) RunHandler([this] { FormShow(); });
}

void TFrmNovinky::FormShow()
{
    localise();
    const QString path = NewsFilePath();
    // A file that cannot be read leaves the view as it was; a damaged one
    // shows its readable part.
    if (QFileInfo(path).isFile()) RichEdit1->loadRtfFile(path);
}

void TFrmNovinky::Button1Click()
{
    close();
}

}  // namespace caelivo
