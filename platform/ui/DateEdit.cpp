// platform/ui/DateEdit.cpp - date field for the years 1 to 9999.
#include "platform/ui/DateEdit.h"

#include <QRegularExpression>

#include <algorithm>

namespace caelivo::ui {
namespace {

// "dd.MM.yy" -> "dd.MM.yyyy": every run of y becomes four.
QString widenYear(const QString& format)
{
    QString out = format;
    out.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return out;
}

}  // namespace

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent)
{
    setDateLocale(QLocale());
    // Enter or leaving the field: the text becomes the date.
    connect(this, &QLineEdit::editingFinished, this, &DateEdit::commitText);
}

void DateEdit::setDateLocale(const QLocale& locale)
{
    locale_ = locale;
    format_ = widenYear(locale.dateFormat(QLocale::ShortFormat));
    showDate();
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
    setText(date_.isValid() ? locale_.toString(date_, format_) : QString());
}

QDate DateEdit::parse(const QString& text) const
{
    static const QRegularExpression numbers(QStringLiteral("\\d+"));
    QList<qint64> values;
    for (auto it = numbers.globalMatch(text); it.hasNext();) {
        bool ok = false;
        const qint64 v = it.next().captured().left(9).toLongLong(&ok);
        if (ok) values << v;
    }
    if (values.size() != 3) return {};
    // The position of day, month and year in the format.
    const qsizetype posD = format_.indexOf(u'd'), posM = format_.indexOf(u'M'), posY = format_.indexOf(u'y');
    QList<std::pair<qsizetype, char>> order = {{posD, 'd'}, {posM, 'M'}, {posY, 'y'}};
    std::sort(order.begin(), order.end());
    qint64 d = 0, m = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
        if (order[i].second == 'd') d = values[i];
        else if (order[i].second == 'M') m = values[i];
        else y = values[i];
    }
    if (y < 1) return QDate(1, 1, 1);
    if (y > 9999) return QDate(9999, 12, 31);
    const QDate result{int(y), int(m), int(d)};
    return result.isValid() ? result : QDate();
}

void DateEdit::commitText()
{
    const QDate typed = parse(text());
    if (typed.isValid())
        setDate(typed);
    showDate();  // an unreadable text goes back to the date shown
}

}  // namespace caelivo::ui
