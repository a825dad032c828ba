// forms/LanguageBroadcast.cpp - QEvent::LanguageChange to every window.
#include "forms/LanguageBroadcast.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace caelivo {

void BroadcastLanguageChange(QWidget* origin)
{
    // A window may close or open another one while it renames itself.
    std::vector<QPointer<QWidget>> targets;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == origin) continue;
        const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (!owner || owner == origin) targets.emplace_back(w);
    }
    for (const QPointer<QWidget>& w : targets) {
        if (!w) continue;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &change);
    }
}

}  // namespace caelivo
