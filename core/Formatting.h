// core/Formatting.h - angles, longitudes, zone offsets and house numbers as
// the texts every window shows.
//
// Rounding is to the nearest whole number with halves to the even neighbour.
// A value that is not a number, or infinite, gives the empty text. Decimal
// numbers use the decimal separator of the user's locale and never a group
// separator.
#pragma once

#include <QLocale>
#include <QString>

namespace caelivo {

// The locale whose decimal separator the formatters use (default: the
// system's).
void SetFormatLocale(const QLocale& locale);
const QLocale& FormatLocale();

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
