// Formatting of angles, longitudes, zone offsets and house numbers.
// The expected texts are the exact ones every window shows.
#include "CoreFixture.h"

#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"

#include <cmath>

using namespace caelivo;
using caelivo::testing::CoreFixture;

namespace {

// Checks the text formatters by comparing their returned strings with exact expected texts. The
// formatters read shared state: the format locale, the selected language columns, the
// DecimalDegrees flag and stored settings. The set-up therefore puts every test on the C locale
// and language column 2, and tests then change that state step by step between calls. Within such
// a test the order of the checks matters, since each one builds on what was selected or written
// before it.
class Formatting : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        SetFormatLocale(QLocale::c());
        SelectLanguageColumns(2);
    }
    void TearDown() override
    {
        // Undone before the base fixture's own tear-down, the reverse of the set-up order.
        SetFormatLocale(QLocale::c());
        CoreFixture::TearDown();
    }
};

TEST_F(Formatting, DegreesAndMinutes)
{
    // Minutes are rounded, ties going to even: 10.125 is 7.5 minutes and gives 08, 10.375 is 22.5
    // and gives 22. Sixty minutes carry into the degrees, and a carry that reaches 360 is written
    // as 0, yet 720.5 is not reduced. The minus sign survives even when degrees and minutes both
    // come out 0.
    const struct {
        double x;
        const char16_t* text;
    } cases[] = {
        {12.5, u"12° 30´"},   {0, u"0° 00´"},       {5.01, u"5° 01´"},     {5.0083, u"5° 00´"},
        {359.999, u"0° 00´"}, {-12.25, u"-12° 15´"}, {-0.5, u"-0° 30´"},    {-5.9999, u"-6° 00´"},
        {10.125, u"10° 08´"}, {10.375, u"10° 22´"},  {-0.0001, u"-0° 00´"}, {720.5, u"720° 30´"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDegMin(c.x), QString::fromUtf16(c.text)) << c.x;
}

TEST_F(Formatting, SignPositionsUseTheSignAbbreviations)
{
    // Longitudes are first brought into one turn, so 485.5 and -234.5 both become 125.5. That is
    // four whole signs of 30 degrees plus 5.5, hence phrase 894 + 4 = 898 and 5 degrees 30.
    // Rounding carries into the next sign: 29.9999 becomes 0 degrees of phrase 895, and 359.9999
    // returns to phrase 894.
    const struct {
        double x;
        int degrees;
        int phrase;
        const char* minutes;
    } cases[] = {
        {125.5, 5, 898, "30"},  {29.9999, 0, 895, "00"}, {359.9999, 0, 894, "00"}, {0.05, 0, 894, "03"},
        {485.5, 5, 898, "30"},  {-234.5, 5, 898, "30"},  {360, 0, 894, "00"},       {330.25, 0, 905, "15"},
    };
    for (const auto& c : cases) {
        const QString expected = QStringLiteral("%1 %2 %3").arg(c.degrees).arg(PhraseText(c.phrase)).arg(c.minutes);
        EXPECT_EQ(FormatSignPosition(c.x), expected) << c.x;
    }
    EXPECT_EQ(FormatSignPosition(125.5), u"5 Leo 30"_qs);
}

TEST_F(Formatting, ZoneOffsets)
{
    // Rounded minutes carry into the hour, so 12.9999 gives +13:00. The sign is written separately
    // from the hours, which keeps the minus of -0.5, and zero takes a plus.
    const struct {
        double hours;
        const char* text;
    } cases[] = {
        {1, "+1:00"},    {0, "+0:00"},     {5.5, "+5:30"},    {5.75, "+5:45"},  {5.1, "+5:06"},
        {-3.5, "-3:30"}, {-0.5, "-0:30"},  {12.9999, "+13:00"}, {-11, "-11:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatZoneOffset(c.hours), QLatin1StringView(c.text)) << c.hours;
}

TEST_F(Formatting, DecimalDegreesFollowTheFlagAndTheLocale)
{
    DecimalDegrees = 1;
    EXPECT_EQ(FormatDegrees(49.1951), u"49.20°"_qs);
    // Unlike the degrees and minutes form, a value that rounds to zero loses its minus sign here.
    EXPECT_EQ(FormatDegrees(-0.001), u"0.00°"_qs);
    EXPECT_EQ(FormatDegrees(12345.678), u"12346.00°"_qs);
    SetFormatLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    EXPECT_EQ(FormatDegrees(49.1951), u"49,20°"_qs);
    EXPECT_EQ(FormatDegrees(1234.5), u"1234,50°"_qs) << "no group separator";
    DecimalDegrees = 0;
    EXPECT_EQ(FormatDegrees(49.1951), u"49° 12´"_qs);
}

// The locale of an interface language: the user's own when it speaks that
// language, else the language's home locale with its numeric short date.
TEST_F(Formatting, DatesAndNumbersFollowTheInterfaceLanguage)
{
    const QLocale cs(QLocale::Czech, QLocale::CzechRepublic), sk(QLocale::Slovak, QLocale::Slovakia);
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom), us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const struct {
        int language;
        QLocale user;
        QLocale expected;
        const char* date;  // 24 December 1990
        const char* number;
    } cases[] = {
        {0, QLocale::c(), cs, "24.12.1990", "1234,5"},  {0, us, cs, "24.12.1990", "1234,5"},
        {0, de, cs, "24.12.1990", "1234,5"},           {0, cs, cs, "24.12.1990", "1234,5"},
        {1, QLocale::c(), sk, "24.12.1990", "1234,5"},  {1, cs, sk, "24.12.1990", "1234,5"},
        {2, QLocale::c(), gb, "24/12/1990", "1234.5"},  {2, cs, gb, "24/12/1990", "1234.5"},
        {2, us, us, "12/24/1990", "1234.5"},           {7, QLocale::c(), gb, "24/12/1990", "1234.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.user.name().toStdString());
        EXPECT_EQ(InterfaceLocale(c.language, c.user), c.expected);
        // SetFormatLanguage is given only the language, so the user's locale has to be in place as
        // Qt's default before the call.
        QLocale::setDefault(c.user);
        SetFormatLanguage(c.language);
        EXPECT_EQ(FormatShortDate(QDate(1990, 12, 24)), QString::fromLatin1(c.date));
        EXPECT_EQ(FormatLocale().toString(1234.5), QString::fromLatin1(c.number));
    }
    // The default locale is process-wide and the tear-down resets only the format locale, so it is
    // restored here.
    QLocale::setDefault(QLocale::c());
    // Outside a matching user locale the day and month lose their zeros.
    SetFormatLanguage(0);
    EXPECT_EQ(FormatShortDate(QDate(1, 2, 3)), u"3.2.0001"_qs);
    EXPECT_EQ(FormatShortDate(QDate()), QString());
}

TEST_F(Formatting, LongitudeFollowsSettingsReadAtEveryCall)
{
    EXPECT_EQ(FormatLongitude(125.5), FormatSignPosition(125.5)) << "both settings missing";
    WriteSetting(u"EkliptikDelka"_qs, u"1"_qs);
    EXPECT_EQ(FormatLongitude(125.5), u"125° 30´"_qs) << "StupneDecimal missing";
    WriteSetting(u"StupneDecimal"_qs, u"1"_qs);
    EXPECT_EQ(FormatLongitude(125.5), u"125.50°"_qs);
    // FormatLongitude tests StupneDecimal against "0"; the flag is not used.
    WriteSetting(u"StupneDecimal"_qs, u"yes"_qs);
    DecimalDegrees = 0;
    EXPECT_EQ(FormatLongitude(125.5), u"125.50°"_qs);
    // StupneDecimal still holds "yes", but it has no effect once EkliptikDelka selects the sign
    // form.
    WriteSetting(u"EkliptikDelka"_qs, u"2"_qs);
    EXPECT_EQ(FormatLongitude(125.5), FormatSignPosition(125.5));
}

TEST_F(Formatting, NotANumberGivesEmptyText)
{
    // With the flag set, FormatDegrees takes its decimal path; FormatDegMin covers the other one
    // directly.
    DecimalDegrees = 1;
    for (double v : {double(NAN), double(INFINITY), -double(INFINITY)}) {
        EXPECT_TRUE(FormatDegMin(v).isEmpty());
        EXPECT_TRUE(FormatSignPosition(v).isEmpty());
        EXPECT_TRUE(FormatZoneOffset(v).isEmpty());
        EXPECT_TRUE(FormatDegrees(v).isEmpty());
        EXPECT_TRUE(FormatLongitude(v).isEmpty());
    }
    EXPECT_FALSE(FormatDegMin(1e300).isEmpty()) << "huge values format without an overflowing cast";
    EXPECT_FALSE(FormatDegrees(-1e300).isEmpty());
}

TEST_F(Formatting, RomanNumerals)
{
    const char* const expected[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(RomanNumeral(n), QLatin1StringView(expected[n - 1]));
    // Numbers outside 1 to 12 give empty text.
    for (int n : {0, 13, -1, 100}) EXPECT_TRUE(RomanNumeral(n).isEmpty()) << n;
}

TEST_F(Formatting, SignAbbreviationsFollowTheLanguage)
{
    SelectLanguageColumns(0);
    const QString czech = FormatSignPosition(125.5);
    SelectLanguageColumns(1);
    const QString slovak = FormatSignPosition(125.5);
    EXPECT_EQ(czech, QStringLiteral("5 %1 30").arg(PhraseText(898)));
    EXPECT_TRUE(czech.startsWith(u"5 ") && slovak.startsWith(u"5 "));
    SelectLanguageColumns(0);
    // 250 is eight signs and 10 degrees, hence phrase 894 + 8 = 902.
    EXPECT_EQ(FormatSignPosition(250), QStringLiteral("10 %1 00").arg(PhraseText(902)));
}

}  // namespace
