// core/Formatting.cpp - the formatters of angles, offsets and house numbers.
#include "core/Formatting.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "core/Settings.h"

#include <QRegularExpression>

#include <cmath>

namespace caelivo {
namespace {

// Turns angles, offsets, dates and house numbers into display texts. The angle formatters split a
// value into whole units and rounded minutes, carry 60 minutes into the next unit, and assemble
// the result in a ShortText. Dates and decimal numbers go through one shared locale, held by
// formatLocale and replaced by SetFormatLanguage or SetFormatLocale.
constexpr char16_t kDegree = u'\u00B0';
constexpr char16_t kMinute = u'\u00B4';

// "dd.MM.yy" -> "dd.MM.yyyy": every run of y becomes four.
QString widenYear(QString format)
{
    static const QRegularExpression years(QStringLiteral("y+"));
    return format.replace(years, QStringLiteral("yyyy"));
}

struct DateLocale {
    QLocale locale;
    QString shortDate;
};

DateLocale withoutGroups(const QLocale& locale, const QString& shortDate)
{
    QLocale l = locale;
    // Adds to the options already set, so the locale's other number options survive.
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return {l, shortDate};
}

DateLocale& formatLocale()
{
    // Built from the default QLocale on first use. The setters assign into this same object, so
    // references handed out by FormatLocale and ShortDateFormat show the new values afterwards.
    static DateLocale current = [] {
        const QLocale l;
        return withoutGroups(l, widenYear(l.dateFormat(QLocale::ShortFormat)));
    }();
    return current;
}

QLocale::Language languageOf(int language)
{
    return language == 0 ? QLocale::Czech : language == 1 ? QLocale::Slovak : QLocale::English;
}

// Builds a short text in place, so that a formatter allocates once.
class ShortText {
public:
    ShortText& operator<<(char16_t c)
    {
        // Once the buffer is full it stays full, so everything later lands in overflow_ and text()
        // can simply append it in order.
        if (length_ < kCapacity)
            buffer_[length_++] = c;
        else
            overflow_ += QChar(c);  // only for unusually long phrase texts
        return *this;
    }
    ShortText& operator<<(const QString& s)
    {
        for (QChar c : s) *this << c.unicode();
        return *this;
    }
    // A whole number held in a double; -0 is written as 0. Numbers beyond
    // the range of exact integers are written by QString.
    ShortText& whole(double value)
    {
        // Keeps the conversion below within the range of long long, and the digits at 15 or fewer.
        if (std::fabs(value) >= 1e15) return *this << QString::number(value, 'f', 0);
        long long n = static_cast<long long>(value);
        if (n < 0) {
            *this << u'-';
            n = -n;
        }
        char16_t digits[20];
        int count = 0;
        // Collects digits from the lowest up, then writes them in reverse; running at least once
        // makes 0 come out as "0".
        do {
            digits[count++] = static_cast<char16_t>(u'0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (count > 0) *this << digits[--count];
        return *this;
    }
    // Minutes 0..59 in two digits.
    ShortText& twoDigits(double value)
    {
        // Right only for 0 to 99; callers carry a rounded 60 before they get here.
        const int n = static_cast<int>(value);
        return *this << static_cast<char16_t>(u'0' + n / 10) << static_cast<char16_t>(u'0' + n % 10);
    }
    QString text() const
    {
        QString t(reinterpret_cast<const QChar*>(buffer_), length_);
        return overflow_.isEmpty() ? t : t + overflow_;
    }

private:
    static constexpr int kCapacity = 64;
    char16_t buffer_[kCapacity];
    int length_ = 0;
    QString overflow_;
};

// Minutes of a fractional part, rounded half to even (0 to 60).
double roundedMinutes(double fraction)
{
    // Relies on the default rounding mode: 0.125 gives 7.5 and becomes 8, 0.375 gives 22.5 and
    // becomes 22.
    return std::nearbyint(std::fabs(fraction) * 60.0);
}

// Fixed notation with two decimals and at most five significant digits.
QString fixedTwoDecimals(double x)
{
    const double magnitude = std::fabs(x);
    const int integerDigits = magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    // Beyond three integer digits fewer decimals are kept: 1234.567 has four, so the scale is 10
    // and the text shows 1234.6 padded to two decimals.
    const double scale = std::pow(10.0, integerDigits > 3 ? 5 - integerDigits : 2);
    // Adding 0.0 turns a negative zero into plain zero, so -0.001 shows no minus sign.
    const double rounded = std::nearbyint(x * scale) / scale + 0.0;
    return FormatLocale().toString(rounded, 'f', 2);
}

}  // namespace

QLocale InterfaceLocale(int language, const QLocale& user)
{
    const QLocale::Language wanted = languageOf(language);
    if (user.language() == wanted) return user;
    switch (wanted) {
    case QLocale::Czech: return QLocale(QLocale::Czech, QLocale::CzechRepublic);
    case QLocale::Slovak: return QLocale(QLocale::Slovak, QLocale::Slovakia);
    default: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
}

void SetFormatLanguage(int language)
{
    const QLocale user;
    const QLocale locale = InterfaceLocale(language, user);
    QString shortDate = widenYear(locale.dateFormat(QLocale::ShortFormat));
    // English keeps the locale's own format even when the user's language differs.
    if (user.language() != locale.language() && locale.language() != QLocale::English)
        shortDate = QStringLiteral("d.M.yyyy");
    formatLocale() = withoutGroups(locale, shortDate);
}

void SetFormatLocale(const QLocale& locale)
{
    formatLocale() = withoutGroups(locale, widenYear(locale.dateFormat(QLocale::ShortFormat)));
}

const QLocale& FormatLocale()
{
    return formatLocale().locale;
}

const QString& ShortDateFormat()
{
    return formatLocale().shortDate;
}

QString FormatShortDate(const QDate& date)
{
    return date.isValid() ? FormatLocale().toString(date, ShortDateFormat()) : QString();
}

QString FormatDegMin(double x)
{
    if (!std::isfinite(x)) return {};
    double d = std::trunc(x);
    double m = roundedMinutes(x - d);
    if (m == 60) {
        m = 0;
        // Carries away from zero: 12.995 becomes 13 and -12.995 becomes -13, both with 00 minutes.
        d += x >= 0 ? 1 : -1;
    }
    if (d == 360) d = 0;
    ShortText text;
    // whole() writes negative zero as 0, so the sign of -0.5 would be lost without this.
    if (d == 0 && x < 0) text << u'-';
    text.whole(d) << kDegree << u' ';
    text.twoDigits(m) << kMinute;
    return text.text();
}

QString FormatSignPosition(double longitude)
{
    if (!std::isfinite(longitude)) return {};
    const double x = NormalizeDegrees(longitude);
    double d = std::trunc(x);
    double m = roundedMinutes(x - d);
    if (m == 60) {
        d += 1;
        m = 0;
    }
    // Rounding comes before the sign is chosen, so 29.995 becomes 30 and shows as 0 degrees of the
    // next sign instead of 30 of the old one.
    const double rounded = (d == 360 ? 0 : d) + m / 60.0;
    const int sign = std::min(11, static_cast<int>(std::floor(rounded / 30.0)));
    const double degreesInSign = std::trunc(rounded) - 30.0 * sign;
    const double minutes = roundedMinutes(rounded - std::trunc(rounded));
    ShortText text;
    text.whole(degreesInSign) << u' ' << PhraseText(894 + sign) << u' ';
    text.twoDigits(minutes);
    return text.text();
}

QString FormatZoneOffset(double hours)
{
    if (!std::isfinite(hours)) return {};
    // Splitting the magnitude and writing the sign separately keeps the minus of -0.5, which gives
    // "-0:30".
    const double a = std::fabs(hours);
    double h = std::trunc(a);
    double m = roundedMinutes(a - h);
    if (m == 60) {
        h += 1;
        m = 0;
    }
    ShortText text;
    text << (hours >= 0 ? u'+' : u'-');
    text.whole(h) << u':';
    text.twoDigits(m);
    return text.text();
}

QString FormatDegrees(double x)
{
    if (!std::isfinite(x)) return {};
    return DecimalDegrees ? fixedTwoDecimals(x) + QChar(kDegree) : FormatDegMin(x);
}

QString FormatLongitude(double longitude)
{
    if (!std::isfinite(longitude)) return {};
    // Any value of EkliptikDelka other than "1" selects the sign notation; StupneDecimal is read
    // only after that.
    if (ReadSetting(QStringLiteral("EkliptikDelka"), QStringLiteral("0")) != u"1")
        return FormatSignPosition(longitude);
    if (ReadSetting(QStringLiteral("StupneDecimal"), QStringLiteral("0")) != u"0")
        return fixedTwoDecimals(longitude) + QChar(kDegree);
    return FormatDegMin(longitude);
}

QString RomanNumeral(int n)
{
    static const char* const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    if (n < 1 || n > 12) return {};
    return QString::fromLatin1(numerals[n - 1]);
}

QString HouseCaption(int house)
{
    // A house outside 1 to 12 puts an empty numeral into the pattern.
    return PhraseText(162).arg(RomanNumeral(house));
}

}  // namespace caelivo
