// platform/ui/DateEdit.cpp - date field for the years 1 to 9999.
#include "platform/ui/DateEdit.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

namespace caelivo::ui {
namespace {

// Runs of d, M and y become numeric fields ("d", "M", "yyyy"); a named
// month or week day would not read back as typed digits.
QString numericFormat(const QString& format)
{
    QString out = format;
    out.replace(QRegularExpression(QStringLiteral("d{3,}")), QString());
    out.replace(QRegularExpression(QStringLiteral("M{3,}")), QStringLiteral("M"));
    out.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return out.trimmed();
}

}  // namespace

DateEdit::DateEdit(QWidget* parent) : WholeTextEdit(parent)
{
    setDateLocale(QLocale());
    // Enter or leaving the field: the text becomes the date.
    connect(this, &QLineEdit::editingFinished, this, &DateEdit::commitText);
}

void DateEdit::setDateLocale(const QLocale& locale)
{
    setDateFormat(locale, locale.dateFormat(QLocale::ShortFormat));
}

void DateEdit::setDateFormat(const QLocale& locale, const QString& format)
{
    locale_ = locale;
    format_ = numericFormat(format);
    showDate();
}

void DateEdit::setYearRange(int first, int last)
{
    firstYear_ = std::max(first, 1);
    lastYear_ = std::min(last, 9999);
}

QString DateEdit::textOf(const QDate& date) const
{
    return date.isValid() ? locale_.toString(date, format_) : QString();
}

void DateEdit::setDate(const QDate& date)
{
    const QDate shown = date.isValid() ? date : QDate();
    const bool changed = shown != date_;
    date_ = shown;
    showDate();
    if (changed) emit dateChanged(date_);
}

void DateEdit::showDate()
{
    shown_ = textOf(date_);
    setText(shown_);
}

DateEdit::Reading DateEdit::read(const QString& text) const
{
    // The format as a pattern: a group of digits per field, each separator
    // as written with blanks allowed around it.
    QString pattern = QStringLiteral("^\\s*");
    QList<QChar> fields;
    static const QRegularExpression tokens(QStringLiteral("(d+|M+|y+)|([^dMy]+)"));
    for (auto it = tokens.globalMatch(format_); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) > 0) {
            const QChar field = m.captured(1).front();
            fields << field;
            pattern += field == u'y' ? QStringLiteral("([0-9]{1,9})") : QStringLiteral("([0-9]{1,2})");
        } else {
            const QString separator = m.captured(2).trimmed();
            pattern += separator.isEmpty() ? QStringLiteral("\\s+")
                                           : QStringLiteral("\\s*") + QRegularExpression::escape(separator) +
                                                 QStringLiteral("\\s*");
        }
    }
    pattern += QStringLiteral("\\s*$");
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    if (fields.size() != 3 || !m.hasMatch()) return {{}, Fault::NotADate, 0};
    int d = 0, mo = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
        const int value = m.captured(i + 1).toInt();
        if (fields[i] == u'd') d = value;
        else if (fields[i] == u'M') mo = value;
        else y = value;
    }
    if (y < firstYear_ || y > lastYear_) return {{}, Fault::YearOutOfRange, y};
    const QDate date(y, mo, d);
    if (!date.isValid()) return {{}, Fault::NoSuchDay, y};
    return {date, Fault::None, y};
}

void DateEdit::commitText()
{
    const QString typed = text();
    if (typed == shown_) return;
    if (typed.trimmed().isEmpty()) {
        showDate();  // an emptied field keeps its date
        return;
    }
    const Reading r = read(typed);
    if (r.fault != Fault::None) {
        showDate();
        emit refused(r.fault, typed, r.year);
        return;
    }
    const bool changed = r.date != date_;
    {
        const QScopedValueRollback<bool> busy(committing_, true);
        setDate(r.date);
    }
    if (changed) emit dateEdited(date_);
}

}  // namespace caelivo::ui
