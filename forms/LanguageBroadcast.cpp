// forms/LanguageBroadcast.cpp - QEvent::LanguageChange to every window.
#include "forms/LanguageBroadcast.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace caelivo {

void BroadcastLanguageChange()
{
    // A window may close or open another one while it renames itself.
    std::vector<QPointer<QWidget>> roots;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) roots.emplace_back(w);
    for (const QPointer<QWidget>& w : roots) {
        if (!w) continue;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &change);
    }
}

}  // namespace caelivo
