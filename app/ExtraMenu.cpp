// app/ExtraMenu.cpp - the extra menu of the top bar: calendars and tools.
//
// Button7 pops the menu up under itself. Items whose window is not built yet
// stay disabled; each window's opener enables its item.
#include "app/MainWindow.h"

#include "analyses/windows/CalculatorWindow.h"
#include "analyses/windows/SunWindow.h"
#include "people/windows/BirthdaysWindow.h"
#include "core/Phrases.h"
#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/OnDemandWindow.h"
#include "interpretations/windows/PictureWindow.h"
#include "platform/net/HostProbe.h"
#include "platform/net/ServiceConfig.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace caelivo {

void TForm1::buildExtraMenu()
{
    PopupMenuExtra = new QMenu(this);
    PopupMenuExtra->setObjectName(QStringLiteral("PopupMenuExtra"));
    const struct {
        QAction*& item;
        const char* name;
    } items[] = {
        {MenuItem10, "MenuItem10"}, {MenuItem15, "MenuItem15"}, {MenuItem11, "MenuItem11"},
        {MenuItem12, "MenuItem12"}, {MenuItem13, "MenuItem13"},
    };
    for (const auto& i : items) {
        i.item = PopupMenuExtra->addAction(QString());
        i.item->setObjectName(QString::fromLatin1(i.name));
        i.item->setEnabled(false);
    }
    MenuItem15->setEnabled(true);
    connect(MenuItem15, &QAction::triggered, this, Guarded([this] { MenuItem15Click(); }));
    MenuItem11->setEnabled(true);
    connect(MenuItem11, &QAction::triggered, this, Guarded([this] { MenuItem11Click(); }));
    MarkBuilt(Button7);
    MenuItem10->setEnabled(true);
    connect(MenuItem10, &QAction::triggered, this, Guarded([this] { MenuItem10Click(); }));
    MenuItem12->setEnabled(true);
    connect(MenuItem12, &QAction::triggered, this, Guarded([this] { MenuItem12Click(); }));
    MenuItem13->setEnabled(true);
    connect(MenuItem13, &QAction::triggered, this, Guarded([this] { MenuItem13Click(); }));
    connect(Button7, &QPushButton::clicked, this, Guarded([this] { Button7Click(); }));
}

void TForm1::localiseExtraMenu()
{
    if (!PopupMenuExtra) return;
    const struct {
        QAction* item;
        int phrase;
    } captions[] = {
        {MenuItem10, 1134}, {MenuItem15, 833}, {MenuItem11, 1471}, {MenuItem12, 1490}, {MenuItem13, 1496},
    };
    for (const auto& c : captions) c.item->setText(PhraseText(c.phrase));
}

void TForm1::Button7Click()
{
    // Under the button, centred on it.
    PopupMenuExtra->popup(Button7->mapToGlobal(QPoint(Button7->width() / 2, Button7->height())));
}

// A window shown again is closed first, so every opening shows it afresh.
void TForm1::MenuItem11Click()
{
    if (!FrmKalkulacka) return;
    if (FrmKalkulacka->isVisible()) FrmKalkulacka->close();
    FrmKalkulacka->show();
}

void TForm1::MenuItem15Click()
{
    if (!FrmSlunce) return;
    if (FrmSlunce->isVisible()) FrmSlunce->close();
    FrmSlunce->show();
}

void TForm1::MenuItem12Click()
{
    OpenBirthdayFinder(this);
}

// The picture window only when the service's host answers at all, so that
// an offline computer gets a word instead of a window that waits and fails.
void TForm1::MenuItem13Click()
{
    HideAllPopups();
    if (!net::HostReachable(net::Services().pictureHost)) {
        ShowInformation(PhraseText(1508) + u'\n' + PhraseText(1509));
        return;
    }
    OpenOnDemand(FrmNasa, this, [](QWidget* owner) { return new TFrmNasa(owner); });
}

}  // namespace caelivo
