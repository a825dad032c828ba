// platform/ui/FieldHint.cpp - the note of a refused field.
#include "platform/ui/FieldHint.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace caelivo::ui {
namespace {

// Keeps at most one note per window: a child label found by its object name, so no pointer to it
// is stored anywhere. Showing a note fills that label, sizes and places it in window coordinates
// and restarts the timer that hides it.
constexpr auto kName = "FieldHint";
constexpr int kMaxWidth = 360;
constexpr int kMargin = 4;

QLabel* hintFor(QWidget* window)
{
    if (QLabel* label = FieldHintOf(window)) return label;
    auto* label = new QLabel(window);
    label->setObjectName(QString::fromLatin1(kName));
    label->setWordWrap(true);
    label->setFrameShape(QFrame::Box);
    label->setMargin(kMargin);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setAutoFillBackground(true);
    label->setTextFormat(Qt::PlainText);
    // The timer is a child of the label and is destroyed with it.
    auto* timer = new QTimer(label);
    timer->setObjectName(QStringLiteral("FieldHintTimer"));
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, label, &QWidget::hide);
    return label;
}

}  // namespace

QLabel* FieldHintOf(QWidget* window)
{
    return window ? window->findChild<QLabel*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly) : nullptr;
}

void ShowFieldHint(QWidget* field, const QString& text, const QRect& area, int milliseconds)
{
    QWidget* window = field->window();
    QLabel* label = hintFor(window);
    label->setText(text);
    // A window 300 wide gives 292; one 100 wide gives the minimum of 120. The height is derived
    // from this width, so the width is set first.
    const int width = std::max(120, std::min(kMaxWidth, window->width() - 2 * kMargin));
    label->setFixedWidth(width);
    label->setFixedHeight(label->heightForWidth(width));

    const QRect under = area.isNull() ? field->rect() : area;
    const QPoint top = field->mapTo(window, under.topLeft());
    const QPoint bottom = field->mapTo(window, under.bottomLeft());
    int y = bottom.y() + 2;
    if (y + label->height() > window->height()) y = top.y() - 2 - label->height();
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    const int x = std::clamp(top.x(), 0, std::max(0, window->width() - width));
    label->move(x, std::max(0, y));
    label->raise();
    label->show();
    // Starting a running timer restarts it, so a new note gets its full time.
    label->findChild<QTimer*>(QStringLiteral("FieldHintTimer"))->start(milliseconds);
}

void HideFieldHint(QWidget* field)
{
    if (QLabel* label = FieldHintOf(field->window())) label->hide();
}

}  // namespace caelivo::ui
