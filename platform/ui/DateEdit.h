// platform/ui/DateEdit.h - a date field for the years 1 to 9999.
//
// Qt's own date edit stops at year 100 and starts at 14 September 1752; the
// charts need every proleptic Gregorian date from year 1. The field shows the
// date in a numeric short format with a four-digit year (01.01.0001, by
// default the locale's order and separators) and reads back only that
// format: day and month of one or two digits, the year of any length, the
// format's separators with blanks around them allowed. Anything else (signs,
// letters, other separators), a day the calendar lacks and a year outside
// the field's range are refused: the field shows its date again and says why
// through refused(). The field may also be empty (no date), e.g. for a chart
// without a moment.
#pragma once

#include "platform/ui/WholeTextEdit.h"

#include <QDate>
#include <QLocale>

namespace caelivo::ui {

class DateEdit : public WholeTextEdit {
    Q_OBJECT
public:
    enum class Fault { None, NotADate, NoSuchDay, YearOutOfRange };
    struct Reading {
        QDate date;  // valid when fault is None
        Fault fault = Fault::None;
        int year = 0;  // the year read, also when it is out of range
    };

    explicit DateEdit(QWidget* parent = nullptr);

    // The date shown; invalid when the field is empty.
    QDate date() const { return date_; }
    // Shows the date; an invalid date empties the field. Emits dateChanged
    // when the date differs from the one shown. Dates set by code are not
    // checked against the year range.
    void setDate(const QDate& date);
    void clearDate() { setDate(QDate()); }

    // The order and separators of the locale's short date, year widened to
    // four digits ("dd.MM.yyyy", "M/d/yyyy").
    void setDateLocale(const QLocale& locale);
    // A format of d, M and y fields between separators ("d.M.yyyy"); named
    // months and week days are written as numbers.
    void setDateFormat(const QLocale& locale, const QString& format);
    QString displayFormat() const { return format_; }
    // A date as the field writes it.
    QString textOf(const QDate& date) const;

    // The years a typed date may have (default 1 to 9999).
    void setYearRange(int first, int last);
    int firstYear() const { return firstYear_; }
    int lastYear() const { return lastYear_; }

    // Reads a text in the field's format.
    Reading read(const QString& text) const;
    // The date of read(text); invalid when it is refused.
    QDate parse(const QString& text) const { return read(text).date; }

    // True while a typed text becomes the date, that is inside the dateChanged
    // that the user's edit emits.
    bool committing() const { return committing_; }

signals:
    // The date changed, by the user (on finishing the edit) or by setDate.
    void dateChanged(const QDate& date);
    // The user changed the date: emitted after dateChanged.
    void dateEdited(const QDate& date);
    // A typed text was refused; the field shows its date again.
    void refused(caelivo::ui::DateEdit::Fault fault, const QString& typed, int year);

private:
    void commitText();
    void showDate();

    QDate date_;
    QLocale locale_;
    QString format_;
    QString shown_;
    bool committing_ = false;  // the text the field last showed
    int firstYear_ = 1;
    int lastYear_ = 9999;
};

}  // namespace caelivo::ui
