// platform/ui/TimeEdit.cpp - the time-of-day field.
#include "platform/ui/TimeEdit.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

namespace caelivo::ui {

// Turns typed text into a time of day when editing finishes and writes the held time back as text.
// commitText() compares the text with shown_, which showTime() last wrote, parses what differs and
// hands a valid time to setTime(), which stores and shows it before it signals. committing_ is
// raised only around that call, so handlers of timeChanged can tell an edit from a call by the
// program.
TimeEdit::TimeEdit(QWidget* parent) : WholeTextEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &TimeEdit::commitText);
}

void TimeEdit::setTime(const QTime& time)
{
    const QTime held = time.isValid() ? time : QTime();
    const bool changed = held != time_;
    time_ = held;
    showTime();
    if (changed) emit timeChanged(time_);
}

void TimeEdit::showTime()
{
    shown_ = time_.isValid() ? time_.toString(QStringLiteral("HH:mm")) : QString();
    setText(shown_);
}

QTime TimeEdit::parse(const QString& text)
{
    static const QRegularExpression separated(QStringLiteral("^\\s*([0-9]{1,2})\\s*[:.]\\s*([0-9]{2})\\s*$"));
    static const QRegularExpression digits(QStringLiteral("^\\s*([0-9]{2})([0-9]{2})\\s*$"));
    QRegularExpressionMatch m = separated.match(text);
    if (!m.hasMatch()) m = digits.match(text);
    // Three digits such as "905" match neither form and are refused.
    if (!m.hasMatch()) return {};
    const int hours = m.captured(1).toInt(), minutes = m.captured(2).toInt();
    if (hours > 23 || minutes > 59) return {};
    return QTime(hours, minutes);
}

void TimeEdit::commitText()
{
    const QString typed = text();
    if (typed == shown_) return;
    if (typed.trimmed().isEmpty()) {
        showTime();  // an emptied field keeps its time
        return;
    }
    const QTime t = parse(typed);
    if (!t.isValid()) {
        showTime();
        emit refused(typed);
        return;
    }
    // Compared before setTime() overwrites time_. With 14:15:30 held, typing "14.15" counts as a
    // change, since the parsed time has no seconds.
    const bool changed = t != time_;
    {
        const QScopedValueRollback<bool> busy(committing_, true);
        setTime(t);
    }
    if (changed) emit timeEdited(time_);
}

}  // namespace caelivo::ui
