// app/Appearance.cpp - applies setting vzhled to the whole application.
#include "app/Appearance.h"

#include "app/MainWindow.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/MessageBox.h"
#include "platform/net/ServiceConfig.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace caelivo {
namespace {

constexpr int kPlainStyle = 4;
constexpr int kStyleFileMissing = 1186;
// Our sheets are a few kilobytes; anything far larger is not one of them.
constexpr qint64 kSheetSizeCap = 1024 * 1024;

// Setting vzhled as a style number; anything but one digit 0 to 4 is style 0.
int storedStyle()
{
    const QString v = ReadSetting(QStringLiteral("vzhled"), QStringLiteral("0")).trimmed();
    if (v.size() != 1 || v[0] < u'0' || v[0] > u'4') return 0;
    return v[0].unicode() - u'0';
}

// After the main window's first showing a style comes from the user's choice
// in the settings; before, the stored one is applied quietly (MainFormReady is
// set early in the first showing, so it cannot tell the two apart).
bool userChoice()
{
    return MainFormReady && Form1 && Form1->FirstShowingDone;
}

// Fusion under every sheet, so a style looks the same on every desktop.
// Setting a style repolishes every widget, so only when ours is not the
// application's any more (under a sheet QApplication::style() is the sheet's
// wrapper, so the style is remembered rather than asked for its name).
void useFusion()
{
    static QPointer<QStyle> fusion;
    if (fusion) return;
    fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(fusion);
}

}  // namespace

QString StyleSheetPath(int style)
{
    const auto& config = net::Services();
    return QDir(config.styleDirectory).filePath(config.stylePattern.arg(style));
}

void ApplyAppearance()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    const int style = storedStyle();
    if (style == kPlainStyle) {
        useFusion();
        app->setStyleSheet(QString());
        return;
    }
    QFile file(QDir::current().filePath(StyleSheetPath(style)));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kSheetSizeCap) {
        if (userChoice()) ShowInformation(PhraseText(kStyleFileMissing));
        return;
    }
    const QString sheet = QString::fromUtf8(file.readAll());
    useFusion();
    if (app->styleSheet() == sheet) return;
    // Qt repolishes each widget once per level of its nesting when one
    // application sheet replaces another, but once when a sheet is set
    // afresh: dropping the old sheet first is several times faster.
    if (!app->styleSheet().isEmpty()) app->setStyleSheet(QString());
    app->setStyleSheet(sheet);
}

}  // namespace caelivo
