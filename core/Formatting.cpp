// core/Formatting.cpp - the formatters of angles, offsets and house numbers.
#include "core/Formatting.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "core/Settings.h"

#include <cmath>

namespace caelivo {
namespace {

const QString kDegree = QStringLiteral("\u00B0");
const QString kDegreeBlank = QStringLiteral("\u00B0 ");
const QString kMinute = QStringLiteral("\u00B4");

QLocale& formatLocale()
{
    static QLocale locale = [] {
        QLocale l;
        l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

// A whole number held in a double as text; -0 is written as 0.
QString wholeText(double whole)
{
    return QString::number(whole + 0.0, 'f', 0);
}

QString twoDigits(double minutes)
{
    return QString::number(minutes + 0.0, 'f', 0).rightJustified(2, u'0');
}

// Minutes of a fractional part, rounded half to even (0 to 60).
double roundedMinutes(double fraction)
{
    return std::nearbyint(std::fabs(fraction) * 60.0);
}

// Fixed notation with two decimals and at most five significant digits.
QString fixedTwoDecimals(double x)
{
    const double magnitude = std::fabs(x);
    const int integerDigits = magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const double scale = std::pow(10.0, integerDigits > 3 ? 5 - integerDigits : 2);
    const double rounded = std::nearbyint(x * scale) / scale + 0.0;
    return FormatLocale().toString(rounded, 'f', 2);
}

}  // namespace

void SetFormatLocale(const QLocale& locale)
{
    QLocale l = locale;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    formatLocale() = l;
}

const QLocale& FormatLocale()
{
    return formatLocale();
}

QString FormatDegMin(double x)
{
    if (!std::isfinite(x)) return {};
    double d = std::trunc(x);
    double m = roundedMinutes(x - d);
    if (m == 60) {
        m = 0;
        d += x >= 0 ? 1 : -1;
    }
    if (d == 360) d = 0;
    QString text = wholeText(d) + kDegreeBlank + twoDigits(m) + kMinute;
    if (d == 0 && x < 0) text.prepend(u'-');
    return text;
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
    const double rounded = (d == 360 ? 0 : d) + m / 60.0;
    const int sign = std::min(11, static_cast<int>(std::floor(rounded / 30.0)));
    const double degreesInSign = std::trunc(rounded) - 30.0 * sign;
    const double minutes = roundedMinutes(rounded - std::trunc(rounded));
    return wholeText(degreesInSign) + u' ' + PhraseText(894 + sign) + u' ' + twoDigits(minutes);
}

QString FormatZoneOffset(double hours)
{
    if (!std::isfinite(hours)) return {};
    const double a = std::fabs(hours);
    double h = std::trunc(a);
    double m = roundedMinutes(a - h);
    if (m == 60) {
        h += 1;
        m = 0;
    }
    return (hours >= 0 ? u'+' : u'-') + wholeText(h) + u':' + twoDigits(m);
}

QString FormatDegrees(double x)
{
    if (!std::isfinite(x)) return {};
    return DecimalDegrees ? fixedTwoDecimals(x) + kDegree : FormatDegMin(x);
}

QString FormatLongitude(double longitude)
{
    if (!std::isfinite(longitude)) return {};
    if (ReadSetting(QStringLiteral("EkliptikDelka"), QStringLiteral("0")) != u"1")
        return FormatSignPosition(longitude);
    if (ReadSetting(QStringLiteral("StupneDecimal"), QStringLiteral("0")) != u"0")
        return fixedTwoDecimals(longitude) + kDegree;
    return FormatDegMin(longitude);
}

QString RomanNumeral(int n)
{
    static const char* const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    if (n < 1 || n > 12) return {};
    return QString::fromLatin1(numerals[n - 1]);
}

}  // namespace caelivo
