// app/KeyboardMenu.cpp - the main window's keyboard commands.
//
// Each is a QAction of the window (Qt::WindowShortcut), so its key works
// wherever the focus is inside the main window and nowhere else; the menu
// holding them is never shown. Each item checks the chart mode it applies
// to, then calls the command a click would.
#include "app/MainWindow.h"
#include "forms/HandlerGuard.h"

#include <QAction>
#include <QKeySequence>

namespace caelivo {

void TForm1::MenuItem1Click()
{
    if (ChartMode < 4) CornerButton8Click();
}

void TForm1::MenuItem2Click()
{
    FramePlaceButtonClick(FramePravy1);
}

void TForm1::MenuItem3Click()
{
    if (ChartMode > 2) Label3Click();
}

void TForm1::MenuItem4Click()
{
    if (ChartMode != 3) Label4Click();
}

void TForm1::MenuItem5Click()
{
    if (ChartMode != 4) Label5Click();
}

void TForm1::MenuItem6Click()
{
    if (ChartMode != 0 && ChartMode != 2) MenuItem3Click();
    CornerButton6Click();
}

void TForm1::buildKeyboardMenu()
{
    const struct {
        QAction*& item;
        const char* name;
        QKeySequence key;
        void (TForm1::*handler)();
    } items[] = {
        {MenuItem1, "MenuItem1", QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::MenuItem1Click},
        {MenuItem2, "MenuItem2", QKeySequence(Qt::CTRL | Qt::Key_M), &TForm1::MenuItem2Click},
        {MenuItem3, "MenuItem3", QKeySequence(Qt::Key_F5), &TForm1::MenuItem3Click},
        {MenuItem4, "MenuItem4", QKeySequence(Qt::Key_F6), &TForm1::MenuItem4Click},
        {MenuItem5, "MenuItem5", QKeySequence(Qt::Key_F7), &TForm1::MenuItem5Click},
        {MenuItem6, "MenuItem6", QKeySequence(Qt::Key_F8), &TForm1::MenuItem6Click},
        {MenuItem7, "MenuItem7", QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::MenuItem7Click},
        {MenuItem8, "MenuItem8", QKeySequence(Qt::Key_F12), &TForm1::MenuItem8Click},
        {MenuItem9, "MenuItem9", QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::MenuItem9Click},
    };
    for (const auto& i : items) {
        i.item = new QAction(this);
        i.item->setObjectName(QString::fromLatin1(i.name));
        i.item->setShortcut(i.key);
        i.item->setShortcutContext(Qt::WindowShortcut);
        addAction(i.item);
        connect(i.item, &QAction::triggered, this, Guarded([this, h = i.handler] { (this->*h)(); }));
    }
}

}  // namespace caelivo
