// platform/ui/TimeEdit.h - a field for the time of day as hours and minutes.
//
// Shows "HH:mm" and takes the typed text whole on Enter or when the field is
// left: hours 0 to 23 and minutes 0 to 59 as "14:15", "9:05" or "14.15", or
// four digits "1415". Any other text is refused: the field shows its time
// again and says so through refused(). A text left as shown keeps the time
// to the millisecond, so a stored time with seconds survives a visit.
#pragma once

#include "platform/ui/WholeTextEdit.h"

#include <QTime>

namespace caelivo::ui {

class TimeEdit : public WholeTextEdit {
    Q_OBJECT
public:
    explicit TimeEdit(QWidget* parent = nullptr);

    // The time held; invalid when the field is empty.
    QTime time() const { return time_; }
    // Shows the time; emits timeChanged when it differs from the one held.
    void setTime(const QTime& time);
    // Empties the field (no time).
    void clear() { setTime(QTime()); }

    // The time of a typed text; invalid when the text is no time of day.
    static QTime parse(const QString& text);

    // True while a typed text becomes the time, that is inside the timeChanged
    // that the user's edit emits.
    bool committing() const { return committing_; }

signals:
    // The time changed, by the user (on finishing the edit) or by setTime.
    void timeChanged(const QTime& time);
    // The user changed the time: emitted after timeChanged.
    void timeEdited(const QTime& time);
    // A typed text was refused; the field shows its time again.
    void refused(const QString& typed);

private:
    void commitText();
    void showTime();

    QTime time_;
    QString shown_;
    bool committing_ = false;
};

}  // namespace caelivo::ui
