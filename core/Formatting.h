// core/Formatting.h - angles, longitudes, zone offsets and house numbers as
// the texts every window shows.
//
// Rounding is to the nearest whole number with halves to the even neighbour.
// A value that is not a number, or infinite, gives the empty text. Decimal
// numbers use the decimal separator of the user's locale and never a group
// separator.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace caelivo {

// The locale that numbers and dates are written and read with, for an
// interface language (0 Czech, 1 Slovak, any other English): the user's own
// locale when it speaks that language, so their settings hold; otherwise
// (the C or POSIX locale, or a locale of another language) Czech of the Czech
// Republic, Slovak of Slovakia or English of Great Britain.
QLocale InterfaceLocale(int language, const QLocale& user = QLocale());

// FormatLocale becomes InterfaceLocale(language) with the short date format
// of that rule: the user's short date when the user's locale is taken, else
// "d.M.yyyy" for Czech and Slovak and the British "dd/MM/yyyy".
void SetFormatLanguage(int language);
// Sets FormatLocale and its short date format (the locale's own, year
// widened to four digits) directly.
void SetFormatLocale(const QLocale& locale);
// The locale of numbers and dates (default: the system's), without group
// separators.
const QLocale& FormatLocale();
// The short date format of FormatLocale with a four-digit year.
const QString& ShortDateFormat();
// A date in ShortDateFormat ("15.5.1970", "15/05/1970"); empty for an
// invalid date.
QString FormatShortDate(const QDate& date);

// "12° 30´": whole degrees, degree sign and blank, two-digit minutes, "´".
QString FormatDegMin(double x);
// "5 Leo 30": degrees within the sign, sign abbreviation, minutes.
QString FormatSignPosition(double longitude);
// "+5:30", "-3:30", "+0:00".
QString FormatZoneOffset(double hours);
// Two decimals and "°" when DecimalDegrees is set, else FormatDegMin.
QString FormatDegrees(double x);
// By settings EkliptikDelka and StupneDecimal, read at every call.
QString FormatLongitude(double longitude);
// "I" to "XII"; any other number gives the empty text.
QString RomanNumeral(int n);
// House k in the language of the phrases ("IV. dům", "House IV"): phrase
// 162 is the pattern, so each language keeps its word order.
QString HouseCaption(int house);

}  // namespace caelivo
