// people/windows/ZoneSpins.cpp - zone spins and date-time edits that keep
// their stored values.
#include "people/windows/ZoneSpins.h"

#include "core/DateCodec.h"
#include "people/TimeChanges.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

namespace caelivo {

// Leaving zero drops the sign flag: stepping from "-0" to 1 and back shows "0", not "-0".
ZoneHourSpin::ZoneHourSpin(QWidget* parent) : QSpinBox(parent)
{
    setRange(int(kMinZone), int(kMaxZone));
    connect(this, &QSpinBox::valueChanged, this, [this](int v) {
        if (v != 0) negativeZero_ = false;
    });
}

// The flag holds only at value 0, so the value has to be set before this call, as
// ZoneSpinPair::fill does.
void ZoneHourSpin::setNegativeZero(bool on)
{
    negativeZero_ = on && value() == 0;
    // The text follows the flag at once; the value is the same.
    lineEdit()->setText(textFromValue(value()));
}

QString ZoneHourSpin::textFromValue(int value) const
{
    if (value == 0 && negativeZero_) return QStringLiteral("-0");
    return QString::number(value);
}

// An int has no negative zero, so the sign is kept in negativeZero_ while 0 is returned. Qt
// declares this function const, hence the cast.
int ZoneHourSpin::valueFromText(const QString& text) const
{
    const QString t = text.trimmed();
    const_cast<ZoneHourSpin*>(this)->negativeZero_ = t == u"-0";
    return t.toInt();
}

// A lone sign or an empty field is an unfinished entry and stays open for more typing; other texts
// are left to the range check of QSpinBox.
QValidator::State ZoneHourSpin::validate(QString& text, int& pos) const
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == u"-" || t == u"+") return QValidator::Intermediate;
    if (t == u"-0") return QValidator::Acceptable;
    return QSpinBox::validate(text, pos);
}

ZoneSpinPair::ZoneSpinPair(ZoneHourSpin* hours, QSpinBox* minutes, QObject* parent)
    : QObject(parent), hours_(hours), minutes_(minutes)
{
    // Both spins report here. During fill the signals come from the program and are ignored, so
    // touched_ keeps meaning a change by the user or a computed value.
    const auto userChange = [this] {
        if (filling_) return;
        touched_ = true;
        emit changed();
    };
    connect(hours_, &QSpinBox::valueChanged, this, userChange);
    connect(minutes_, &QSpinBox::valueChanged, this, userChange);
}

void ZoneSpinPair::fill(double offset)
{
    filling_ = true;
    const OffsetParts p = PartsOfOffset(offset);
    // The sign is carried by the hours: -5:30 shows as -5 and 30. For -0:30 the value is 0, so the
    // sign goes into the flag afterwards.
    hours_->setValue(p.negative ? -p.hours : p.hours);
    hours_->setNegativeZero(p.negative && p.hours == 0);
    minutes_->setValue(p.minutes);
    filling_ = false;
}

void ZoneSpinPair::showStored(double offset)
{
    stored_ = offset;
    touched_ = false;
    fill(offset);
}

void ZoneSpinPair::showComputed(double offset)
{
    fill(offset);
    touched_ = true;
}

// Untouched, the stored number is returned as it was, including what the spins cannot show. After
// a change to either spin the whole offset is rebuilt from both; "-0" and 30 give a negative
// offset of half an hour.
double ZoneSpinPair::value() const
{
    if (!touched_) return stored_;
    OffsetParts p;
    p.negative = hours_->negative();
    p.hours = std::abs(hours_->value());
    p.minutes = minutes_->value();
    return OffsetOfParts(p);
}

// UTC has no daylight-saving gaps, so each reading keeps its hour.
QDateTime WallClockOf(double dateTime)
{
    const CalendarMoment m = DecodeDateTime(dateTime);
    return QDateTime(QDate(m.year, m.month, m.day), QTime(m.hour, m.minute, m.second, m.msec), Qt::UTC);
}

double DateTimeOfWallClock(const QDateTime& wallClock)
{
    const QDate d = wallClock.date();
    const QTime t = wallClock.time();
    return EncodeDateTime(CalendarMoment{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()});
}

StoredDateTimeEdit::StoredDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    // Wall-clock readings: no zone of this machine may shift or refuse them.
    setTimeSpec(Qt::UTC);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    // The default minimum of QDateTimeEdit lies in 1752 and would refuse earlier dates.
    setMinimumDate(QDate(1, 1, 1));
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (filling_) return;
        touched_ = true;
        emit edited();
    });
}

// setDateTime emits dateTimeChanged, which must not count as an edit by the user.
void StoredDateTimeEdit::fill(double dateTime)
{
    filling_ = true;
    setDateTime(WallClockOf(dateTime));
    filling_ = false;
}

void StoredDateTimeEdit::showStored(double dateTime)
{
    stored_ = dateTime;
    touched_ = false;
    fill(dateTime);
}

// Marked as touched after filling, so value() reads the edit and not an older stored number;
// edited is not emitted.
void StoredDateTimeEdit::showComputed(double dateTime)
{
    fill(dateTime);
    touched_ = true;
}

double StoredDateTimeEdit::value() const
{
    return touched_ ? DateTimeOfWallClock(dateTime()) : stored_;
}

}  // namespace caelivo
