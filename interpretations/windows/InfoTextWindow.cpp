// interpretations/windows/InfoTextWindow.cpp - the about text and the quick
// tips.
#include "interpretations/windows/InfoTextWindow.h"

#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "interpretations/AboutText.h"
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

// Fills one read-only view with either the about text, written straight into its document, or the
// quick tips, loaded from a file. FormShow does the whole job from InfoTextMode and UiLanguage as
// they stand at that moment, and both a showing and a language change lead to it. Changing the
// mode alone does not refresh a window that is already open.
constexpr int kAboutPhrase = 1027;
constexpr int kTipsPhrase = 1136;
constexpr int kClosePhrase = 1029;
constexpr double kTextPoints = 11;

}  // namespace

TFrmInfoText::TFrmInfoText(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmInfoText"));
    resize(600, 520);
    auto* column = new QVBoxLayout(this);
    RichEdit1 = named(new richtext::RtfView(this), "RichEdit1");
    QFont body = RichEdit1->font();
    body.setPointSizeF(kTextPoints);
    RichEdit1->setDefaultFont(body);
    column->addWidget(RichEdit1, 1);
    auto* buttons = new QHBoxLayout;
    Button1 = named(new QPushButton(this), "Button1");
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    column->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    FrmInfoText = this;
}

TFrmInfoText::~TFrmInfoText()
{
    // Another instance that registered itself later keeps its entry.
    if (FrmInfoText == this) FrmInfoText = nullptr;
}

QString TFrmInfoText::TipsFilePath()
{
    // Worked out on each call, since both the language and the process's current directory may
    // change: language 2 gives radyEN.rtf, language 1 rady.rtf.
    return QDir::current().filePath(UiLanguage > 1 ? QStringLiteral("radyEN.rtf") : QStringLiteral("rady.rtf"));
}

void TFrmInfoText::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Window-system showings, as after minimising, keep the text and the reading position.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

// A language switch while the window is open shows the same content in the
// new language.
void TFrmInfoText::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible()) RunHandler([this] { FormShow(); });
}

void TFrmInfoText::FormShow()
{
    // Cleared first, so a missing tips file or a mode other than 1 and 2 leaves an empty view and
    // not the former text.
    RichEdit1->clear();
    Button1->setText(PhraseText(kClosePhrase));
    if (InfoTextMode == 1) {
        setWindowTitle(PhraseText(kAboutPhrase));
        BuildAboutText(*RichEdit1->document(), UiLanguage, BuildAboutFacts());
    } else if (InfoTextMode == 2) {
        setWindowTitle(PhraseText(kTipsPhrase));
        const QString path = TipsFilePath();
        // Tested after the title is set: without the file the window still opens under its proper
        // title.
        if (QFileInfo(path).isFile()) RichEdit1->loadRtfFile(path);
    }
}

void TFrmInfoText::Button1Click()
{
    close();
}

}  // namespace caelivo
