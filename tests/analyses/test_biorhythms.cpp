// The biorhythm cycles and their picture: the day marks and curve values
// against the closed form of each cycle, the day count read from the
// settings, the days lived across 1899-12-30, the sixth column, and the
// picture's figures on a recording canvas.
#include "analyses/Biorhythms.h"
#include "analyses/windows/BioChart.h"
#include "platform/canvas/RecordingCanvas.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace caelivo {
namespace {

using canvas::Op;
using canvas::RecordingCanvas;

// The mark of a day with `lived` days in a cycle of `p` days, written from
// the definition: critical at phase 0 and Trunc(p/2), its neighbours "!",
// else the half of the cycle.
QString closedFormMark(long lived, int p)
{
    const long t = p / 2;
    const auto phase = [p](long a) { return ((a % p) + p) % p; };
    const auto critical = [&](long a) { return phase(a) == 0 || phase(a) == t; };
    if (critical(lived)) return u"!!!"_qs;
    if (critical(lived - 1) || critical(lived + 1)) return u"!"_qs;
    return phase(lived) < t ? u"+"_qs : u"-"_qs;
}

TEST(Biorhythms, MarksAndValuesFollowTheClosedFormForDaysLivedUpTo2000)
{
    for (long start = 0; start <= 2000; ++start) {
        const BioRun run = ComputeBiorhythms(start, kBioMaxDays);
        ASSERT_EQ(run.daysLived, start);
        for (int c = 0; c < kBioCycles; ++c) {
            const int p = BioPeriods[std::size_t(c)];
            // The shown days (the slots around them lack a neighbour).
            for (int k = 1; k <= kBioMaxDays; ++k) {
                const long lived = start + k - 1;
                const QString mark = BioMarkText(run.states[std::size_t(c)][std::size_t(k)]);
                ASSERT_EQ(mark, closedFormMark(lived, p)) << "start " << start << " cycle " << p << " slot " << k;
                const double value = run.values[std::size_t(c)][std::size_t(k)];
                ASSERT_NEAR(value, std::sin(2 * std::numbers::pi * double(lived) / p), 1e-12);
                if (mark == u"+") {
                    ASSERT_GT(value, 0);
                }
                if (mark == u"-") {
                    ASSERT_LT(value, 0);
                }
            }
        }
    }
}

TEST(Biorhythms, EdgeCasesOfTheMarks)
{
    // On the birth day every cycle is critical and starts at 0; the next
    // day is next to a critical one.
    const BioRun birth = ComputeBiorhythms(0, 30);
    for (int c = 0; c < kBioCycles; ++c) {
        EXPECT_EQ(BioMarkText(birth.states[std::size_t(c)][1]), u"!!!");
        EXPECT_EQ(BioMarkText(birth.states[std::size_t(c)][2]), u"!");
        EXPECT_DOUBLE_EQ(birth.values[std::size_t(c)][1], 0);
    }
    // 28 days lived: the 28-day cycle is critical, the 23-day cycle at phase 5.
    const BioRun day28 = ComputeBiorhythms(28, 30);
    EXPECT_EQ(BioMarkText(day28.states[1][1]), u"!!!");
    EXPECT_EQ(BioMarkText(day28.states[0][1]), u"+");
    // Critical days of the 28-day cycle come 14 days apart, those of the
    // 23-day cycle 11 and 12 days apart.
    const BioRun run = ComputeBiorhythms(0, 100);
    const auto criticalSlots = [&](int c) {
        std::vector<int> days;
        for (int k = 1; k <= 100; ++k)
            if (run.states[std::size_t(c)][std::size_t(k)] == BioCritical) days.push_back(k);
        return days;
    };
    const std::vector<int> c1 = criticalSlots(0), c2 = criticalSlots(1);
    ASSERT_GE(c1.size(), 3u);
    EXPECT_EQ(c1[1] - c1[0], 11);
    EXPECT_EQ(c1[2] - c1[1], 12);
    for (std::size_t i = 1; i < c2.size(); ++i) EXPECT_EQ(c2[i] - c2[i - 1], 14);
}

TEST(Biorhythms, DayCountFromTheSettings)
{
    const struct {
        const char* stored;
        int expected;
    } cases[] = {
        {"30", 30}, {"10", 10}, {"100", 100}, {" 45 ", 45}, {"9", 30},  {"101", 30},
        {"-20", 30}, {"abc", 30}, {"", 30},     {"50.5", 30}, {"99999999999", 30},
    };
    for (const auto& c : cases) EXPECT_EQ(BioDayCountOf(QString::fromLatin1(c.stored)), c.expected) << c.stored;
    // A run never leaves the arrays, whatever count it is given.
    EXPECT_EQ(ComputeBiorhythms(5, 1000).dayCount, kBioMaxDays);
    EXPECT_EQ(ComputeBiorhythms(5, 0).dayCount, kBioMinDays);
}

TEST(Biorhythms, DaysLivedOnBothSidesOf1899)
{
    const struct {
        QDate birth, start;
    } cases[] = {
        {QDate(1850, 5, 10), QDate(2024, 5, 1)},
        {QDate(1899, 12, 25), QDate(1900, 1, 5)},
        {QDate(1899, 1, 1), QDate(1899, 12, 29)},
        {QDate(1, 1, 1), QDate(3000, 12, 31)},
        {QDate(2000, 2, 29), QDate(2000, 2, 29)},
    };
    for (const auto& c : cases) {
        // Qt's Julian day numbers as the independent count.
        const long expected = long(c.start.toJulianDay() - c.birth.toJulianDay());
        EXPECT_EQ(BioDaysLived(c.birth, c.start), expected) << c.birth.toString().toStdString();
    }
}

TEST(Biorhythms, SixthColumnByThePhasesOfTheFirstTwoCycles)
{
    // Days lived with their phases b = days mod 23 and c = days mod 28.
    const struct {
        long lived;
        int phrase;
    } cases[] = {
        {48, 250},   // b 2, c 20
        {50, 250},   // b 4, c 22
        {100, 250},  // b 8, c 16
        {64, 251},   // b 18, c 8
        {66, 251},   // b 20, c 10
        {200, 251},  // b 16, c 4
        {0, 0},      // b 0, c 0
        {44, 0},     // b 21, c 16
        {120, 0},    // b 5, c 8
        {365, 0},    // b 20, c 1
    };
    for (const auto& c : cases) EXPECT_EQ(BioSixthColumnPhrase(c.lived), c.phrase) << c.lived;
    // Whole ranges: every day of a long run against the rule.
    int boys = 0, girls = 0;
    for (long a = 0; a < 23 * 28; ++a) {
        const int phrase = BioSixthColumnPhrase(a);
        boys += phrase == 250;
        girls += phrase == 251;
    }
    // 8 values of b times 11 of c, and 9 of b times 11 of c, over one
    // common period of both cycles.
    EXPECT_EQ(boys, 8 * 11);
    EXPECT_EQ(girls, 9 * 11);
}

BioPicture picture(const BioRun& run, QDate start)
{
    BioPicture p;
    p.run = &run;
    p.start = start;
    p.title = u"Biorhythms"_qs;
    p.subtitle = u"Anna"_qs;
    p.names = {u"Physical"_qs, u"Emotional"_qs, u"Intellectual"_qs};
    return p;
}

std::vector<canvas::Call> linesOf(const RecordingCanvas& cv, double thickness, const QColor& color)
{
    std::vector<canvas::Call> out;
    for (const auto& c : cv.calls())
        if (c.op == Op::Line && c.state.stroke.thickness == thickness && c.state.stroke.color == color)
            out.push_back(c);
    return out;
}

TEST(BioChart, CurvesGoThroughTheValuesOfEachShownDay)
{
    const BioRun run = ComputeBiorhythms(1000, 30);
    RecordingCanvas cv;
    const double w = 600, h = 370;
    const double step = DrawBioChart(cv, w, h, picture(run, QDate(2024, 4, 20)));
    EXPECT_DOUBLE_EQ(step, (w - 20) / 29);
    const double amplitude = (h - 100) / 2;
    for (int c = 0; c < kBioCycles; ++c) {
        const auto segments = linesOf(cv, 3, kBioCycleColors[c]);
        ASSERT_EQ(segments.size(), 29u) << c;
        for (int j = 1; j < 30; ++j) {
            const auto& s = segments[std::size_t(j - 1)];
            EXPECT_DOUBLE_EQ(s.p1.x(), 10 + (j - 1) * step);
            EXPECT_DOUBLE_EQ(s.p1.y(), std::nearbyint(h / 2 - amplitude * run.values[std::size_t(c)][std::size_t(j)]));
            EXPECT_DOUBLE_EQ(s.p2.x(), 10 + j * step);
        }
        // The legend line of the cycle.
        EXPECT_EQ(linesOf(cv, 2, kBioCycleColors[c]).size(), 1u);
    }
    // The zero line, and a solid line over the dotted one on 1 May.
    EXPECT_EQ(linesOf(cv, 2, Qt::black).size(), 1u);
    int solid = 0, dotted = 0;
    for (const auto& c : linesOf(cv, 1, QColor(0xC0, 0xC0, 0xC0)))
        (c.state.stroke.dash == canvas::Dash::Solid ? solid : dotted) += 1;
    EXPECT_EQ(dotted, 30);
    EXPECT_EQ(solid, 1);
}

TEST(BioChart, NoCycleShownLeavesTitleGridAndZeroLine)
{
    const BioRun run = ComputeBiorhythms(0, 30);
    BioPicture p = picture(run, QDate(2024, 5, 1));
    p.shown = {false, false, false};
    RecordingCanvas cv;
    ASSERT_GT(DrawBioChart(cv, 600, 370, p), 0);
    int texts = 0;
    for (const auto& c : cv.calls()) {
        EXPECT_FALSE(c.op == Op::Line && c.state.stroke.thickness == 3);
        if (c.op == Op::Text) {
            ++texts;
            EXPECT_NE(c.text, u"Physical");
        }
    }
    EXPECT_EQ(texts, 2 + 30);  // the title block and the days of the month
    EXPECT_EQ(linesOf(cv, 2, Qt::black).size(), 1u);
}

TEST(BioChart, TooSmallAPictureStaysWhite)
{
    const BioRun run = ComputeBiorhythms(0, 100);
    const struct {
        double w, h;
    } cases[] = {{217, 400}, {600, 199}, {10, 10}};
    for (const auto& c : cases) {
        RecordingCanvas cv;
        EXPECT_EQ(DrawBioChart(cv, c.w, c.h, picture(run, QDate(2024, 5, 1))), 0);
        for (const auto& call : cv.calls()) EXPECT_TRUE(call.op == Op::BeginScene || call.op == Op::EndScene || call.op == Op::Clear);
    }
    // Two pixels per day exactly is drawn.
    RecordingCanvas cv;
    EXPECT_EQ(DrawBioChart(cv, 218, 400, picture(run, QDate(2024, 5, 1))), 2);
}

TEST(BioChart, HighlightMarksTheChosenDayOnTheZeroLine)
{
    RecordingCanvas cv;
    HighlightBioDay(cv, 600, 370, 20, 3);
    const auto blue = linesOf(cv, 2, QColor(0xAD, 0xD8, 0xE6));
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_DOUBLE_EQ(blue[0].p1.x(), 50);
    EXPECT_DOUBLE_EQ(blue[0].p2.x(), 70);
    EXPECT_DOUBLE_EQ(blue[0].p1.y(), 185);
    cv.reset();
    HighlightBioDay(cv, 600, 370, 20, 0);
    EXPECT_TRUE(linesOf(cv, 2, QColor(0xAD, 0xD8, 0xE6)).empty());
    EXPECT_EQ(linesOf(cv, 2, Qt::black).size(), 1u);
}

TEST(BioChart, MarkColours)
{
    EXPECT_EQ(BioMarkFill(u"+"_qs).rgba(), 0xFF87CEEBu);
    EXPECT_EQ(BioMarkFill(u"-"_qs).rgba(), 0xFFFFFFE0u);
    EXPECT_EQ(BioMarkFill(u"!!!"_qs).rgba(), 0xFFFF0000u);
    EXPECT_EQ(BioMarkFill(u"!"_qs).rgba(), 0xFFFF69B4u);
    EXPECT_FALSE(BioMarkFill(u"?"_qs).isValid());
}

}  // namespace
}  // namespace caelivo
