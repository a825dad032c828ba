// people/windows/ZoneSpins.h - a zone offset as an hours spin and a minutes
// spin, and a date-time edit that remembers the value it was given.
//
// Both give back the stored value to the millisecond while the user has not
// changed them: a zone of -0:44:30 or a bound at 02:00:30 shown and saved
// again stays what it was. The hours spin shows "-0" for a negative offset
// above -1 h, and takes "-0" typed.
#pragma once

#include <QDateTimeEdit>
#include <QObject>
#include <QSpinBox>

namespace caelivo {

class ZoneHourSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit ZoneHourSpin(QWidget* parent = nullptr);
    // A negative offset with hours 0.
    bool negativeZero() const { return negativeZero_; }
    void setNegativeZero(bool on);
    bool negative() const { return value() < 0 || (value() == 0 && negativeZero_); }

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    bool negativeZero_ = false;
};

// Hours and minutes of one offset. `changed` is emitted for the user's
// changes only, never while the pair is filled.
class ZoneSpinPair : public QObject {
    Q_OBJECT
public:
    ZoneSpinPair(ZoneHourSpin* hours, QSpinBox* minutes, QObject* parent = nullptr);

    ZoneHourSpin* hours() const { return hours_; }
    QSpinBox* minutes() const { return minutes_; }

    // Shows a stored offset; value() gives it back until the user changes a spin.
    void showStored(double offset);
    // Shows an offset the program worked out: value() is what the spins say.
    void showComputed(double offset);
    // The offset to save.
    double value() const;
    bool touched() const { return touched_; }

signals:
    void changed();

private:
    void fill(double offset);

    ZoneHourSpin* hours_;
    QSpinBox* minutes_;
    double stored_ = 0;
    bool touched_ = false;
    bool filling_ = false;
};

// A local date and time to the minute on screen; value() is the stored
// date-time number while the user has not changed the edit.
class StoredDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit StoredDateTimeEdit(QWidget* parent = nullptr);

    void showStored(double dateTime);
    void showComputed(double dateTime);
    double value() const;
    bool touched() const { return touched_; }

signals:
    // The user changed the date or time.
    void edited();

private:
    void fill(double dateTime);

    double stored_ = 0;
    bool touched_ = false;
    bool filling_ = false;
};

// A date-time number and a QDateTime of the same wall-clock reading.
QDateTime WallClockOf(double dateTime);
double DateTimeOfWallClock(const QDateTime& wallClock);

}  // namespace caelivo
