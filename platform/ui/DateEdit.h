// platform/ui/DateEdit.h - a date field for the years 1 to 9999.
//
// Qt's own date edit stops at year 100 and starts at 14 September 1752; the
// charts need every proleptic Gregorian date from year 1. The field shows the
// date in the locale's short order with a four-digit year (01.01.0001) and
// reads back any three numbers in that order, so "5.3.1850" and
// "05/03/1850" both work. A year typed below 1 reads as 1 January 0001, one
// above 9999 as 31 December 9999; callers clamp further to their own range.
// The field may also be empty (no date), e.g. for a chart without a moment.
#pragma once

#include <QDate>
#include <QLineEdit>
#include <QLocale>

namespace caelivo::ui {

class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The date shown; invalid when the field is empty.
    QDate date() const { return date_; }
    // Shows the date; an invalid date empties the field. Emits dateChanged
    // when the date differs from the one shown.
    void setDate(const QDate& date);
    void clearDate() { setDate(QDate()); }

    // The order and separator of the locale's short date, year widened to
    // four digits ("dd.MM.yyyy", "M/d/yyyy").
    void setDateLocale(const QLocale& locale);
    QString displayFormat() const { return format_; }

    // Reads a text in the field's order; invalid when it holds no date.
    QDate parse(const QString& text) const;

signals:
    // The date changed, by the user (on finishing the edit) or by setDate.
    void dateChanged(const QDate& date);

private:
    void commitText();
    void showDate();

    QDate date_;
    QLocale locale_;
    QString format_;
};

}  // namespace caelivo::ui
