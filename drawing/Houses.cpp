// drawing/Houses.cpp - houses, header and decan rulers of the chart picture.
#include "drawing/Houses.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Dignities.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "drawing/DrawingSettings.h"
#include "drawing/ChartPicture.h"
#include "drawing/DrawingState.h"
#include "drawing/ObjectGlyphs.h"

#include <QDate>

#include <array>
#include <vector>

namespace caelivo {
namespace {

// Draws the house axes, cusp discs, corner header and decan rulers on the chart canvas, from wheel
// geometry and cusp points that must already be in the drawing state. The header is first gathered
// as text lines, and one box layout then serves both drawing and measuring, so the two agree while
// the font is the same. The canvas keeps its settings between calls: a routine sets the colours
// and fonts it needs and inherits the rest, so the order of calls matters.
constexpr int kHouseSystemPhrase = 155;
constexpr int kAyanamsaPhrase = 530;
constexpr int kSiderealPhrase = 533;
constexpr int kTropicalPhrase = 2391;
constexpr double kLineHeight = 17;
constexpr double kHeaderMargin = 5;

void discWithNumber(canvas::Canvas& cv, PointF centre, int house)
{
    // Dividing by 2.0 keeps the half unit: a disc size of 15 reaches 7.5 to either side of the
    // cusp point.
    const double half = HouseDiscSize / 2.0;
    const QRectF square(QPointF(centre.x - half, centre.y - half), QPointF(centre.x + half, centre.y + half));
    static const QString kKey = u"house disc"_qs;
    const canvas::Figure figure(cv, kKey, square.topLeft());
    cv.setFillColor(DrawingColor(DrawingKey::ColorP0_, 6));
    cv.fillEllipse(square);
    cv.setFillColor(DrawingColor(DrawingKey::ColorC0_, 6));
    cv.fillText(square, RomanNumeral(house), true, canvas::HAlign::Center, canvas::VAlign::Center);
}

// A text in a box of its own measured size centred on a point.
void centredText(canvas::Canvas& cv, QPointF centre, const QString& s)
{
    const double w = cv.textWidth(s), h = cv.textHeight(s);
    cv.fillText(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h), s, true, canvas::HAlign::Center,
                canvas::VAlign::Center);
}

void innerHouseCircle(canvas::Canvas& cv, int slot)
{
    const double c = WheelRadius / 4.0;
    // The disc is centred on the picture but its axes on WheelCentre, so they line up only while
    // the wheel's centre is the middle of the picture.
    const double cx = Image1().width() / 2, cy = Image1().height() / 2;
    cv.setStrokeColor(DrawingColor(DrawingKey::ColorC0_, 7));
    // With the flag off the disc is still filled, in the background colour, not left open.
    cv.setFillColor(DrawingFlag(DrawingKey::ColorPoz0_, 7, true) ? DrawingColor(DrawingKey::ColorP0_, 7)
                                                                 : DrawingColor(DrawingKey::ColorP0_, 0, "Palegreen"));
    // Dash and outline thickness stay as the stroke holds them.
    const QRectF circle(QPointF(cx - c, cy - c), QPointF(cx + c, cy + c));
    cv.fillEllipse(circle);
    cv.drawEllipse(circle);

    // Each line is a full diameter, so six of them serve twelve cusps; this relies on cusp i + 6
    // lying opposite cusp i.
    for (int i = 1; i <= 6; ++i) {
        cv.setStrokeThickness(i == 1 || i == 4 ? 2 : 1);
        const double phi = ScreenAngle(Houses[slot][i].delka);
        cv.drawLine(WheelPoint(phi, c), WheelPoint(phi + 180, c));
    }
    // A second pass, so that no axis is drawn over a numeral.
    for (int i = 1; i <= 6; ++i) {
        cv.setFillColor(DrawingColor(DrawingKey::ColorC0_, 7));
        const double Li = Houses[slot][i].delka;
        const double Ln = Houses[slot][i + 1].delka;
        // Half the width of house i, also across 0 degrees: cusps at 350 and 20 give (360 - 330) /
        // 2 = 15, which puts the numeral at 365, the same direction as 5. The last step reads cusp
        // 7.
        const double w = Ln > Li ? (Ln - Li) / 2 : (360 - (Li - Ln)) / 2;
        const double phi = ScreenAngle(Li + w);
        centredText(cv, WheelPoint(phi, 0.8 * c), RomanNumeral(i));
        centredText(cv, WheelPoint(phi + 180, 0.8 * c), RomanNumeral(i + 6));
    }
}

// "ddddd, hh:nn" of the slot's local moment: the short date of the format
// locale, then hours and minutes; empty when the date cannot be
// read.
QString localMoment(const Clovek& person)
{
    // For a negative day the time is subtracted so that the whole part still names the day: -2
    // with a time of 0.25 becomes -2.25, where adding would give -1.75.
    const double dateTime = person.Datum < 0 ? person.Datum - person.Cas : person.Datum + person.Cas;
    try {
        const CalendarMoment m = DecodeDateTime(dateTime);
        const QString date = FormatShortDate(QDate(m.year, m.month, m.day));
        return QStringLiteral("%1, %2:%3").arg(date).arg(m.hour, 2, 10, QChar(u'0')).arg(m.minute, 2, 10, QChar(u'0'));
    } catch (const DateRangeError&) {
        return QString();
    }
}

QString houseSystemName(int system)
{
    // The range test guards the table index; a number outside it leaves the label with nothing
    // after the colon.
    return system >= 1 && system <= 16 ? HouseSystemNames[system] : QString();
}

// Lines 1 to 3 of a chart: moment, place, house system.
void momentPlaceHouses(const Clovek& p, std::array<QString, 5>& lines)
{
    const QString moment = localMoment(p);
    lines[1] = moment.isEmpty() ? QString() : moment + QStringLiteral(" (UT") + FormatZoneOffset(p.Zona) + u')';
    lines[2] = p.MistoNazev + QStringLiteral(" (") + FormatDegrees(p.MistoSirka) + QStringLiteral(" / ") +
               FormatDegrees(p.MistoDelka) + u')';
    lines[3] = p.CasNeznamy ? QString() : PhraseText(kHouseSystemPhrase) + QStringLiteral(": ") + houseSystemName(p.Dum);
}

// Keeps GlyphSize and GlyphStroke and puts them back when it goes out of
// scope, also when drawing throws.
class KeepGlyphMeasures {
public:
    KeepGlyphMeasures() : size_(GlyphSize), stroke_(GlyphStroke) {}
    ~KeepGlyphMeasures()
    {
        GlyphSize = size_;
        GlyphStroke = stroke_;
    }
    // A copy would write the kept measures back a second time, at the end of its own scope.
    KeepGlyphMeasures(const KeepGlyphMeasures&) = delete;
    KeepGlyphMeasures& operator=(const KeepGlyphMeasures&) = delete;

private:
    double size_;
    double stroke_;
};

}  // namespace

void DrawHouses(int slot)
{
    canvas::Canvas& cv = ChartCanvas();
    cv.setStrokeJoin(canvas::Join::Round);
    cv.setFontFamily(QStringLiteral("Arial"));
    cv.setFontSize(12);
    // The header sets no weight of its own, so this bold stays in force for it.
    cv.setFontBold(true);

    const bool outer = slot >= 3;
    for (int i = 1; i <= 6; ++i) {
        if (!outer) {
            // Cusps 1 and 4 with their opposites 7 and 10 form the two main axes, solid and 3
            // thick; the other four are dashed and thin.
            const bool mainAxis = i == 1 || i == 4;
            cv.setStrokeThickness(mainAxis ? 3 : 1);
            cv.setStrokeDash(mainAxis ? canvas::Dash::Solid : canvas::Dash::Dash);
            cv.setStrokeColor(DrawingColor(DrawingKey::ColorC0_, 5));
            cv.drawLine(CuspPoints[slot][i].toQPointF(), CuspPoints[slot][i + 6].toQPointF());
        }
        // The discs follow their own axis so that they cover its ends.
        discWithNumber(cv, CuspPoints[slot][i], i);
        discWithNumber(cv, CuspPoints[slot][i + 6], i + 6);
    }
    if (outer && DrawingFlag(DrawingKey::VnitrniKruh, true)) innerHouseCircle(cv, slot);
}

namespace {

struct HeaderLines {
    std::array<QString, 5> base, outer;
    bool hasOuter = false;
};

HeaderLines headerLines()
{
    HeaderLines h;
    const bool sidereal = DrawingFlag(DrawingKey::Sider, false);
    const int b = BaseSlot();
    if (b == 1) {
        // The composite chart names the zodiac its positions are taken in.
        h.base[0] = Persons[b].Jmeno + QStringLiteral(" (") + PhraseText(sidereal ? kSiderealPhrase : kTropicalPhrase) + u')';
    } else {
        h.base[0] = Persons[b].Jmeno;
        momentPlaceHouses(Persons[b], h.base);
        if (sidereal) {
            h.base[4] = PhraseText(kSiderealPhrase);
            if (Persons[2].ID != -2)
                h.base[4] += QStringLiteral(", ") + PhraseText(kAyanamsaPhrase) + QStringLiteral(": ") +
                             FormatDegrees(SiderealShift[b]);
        }
    }
    const int s = OuterSlot();
    // Returning here leaves hasOuter false, which keeps the layout from touching the right-hand
    // column.
    if (s < 0) return h;
    h.hasOuter = true;
    h.outer[0] = Persons[s].Jmeno;
    momentPlaceHouses(Persons[s], h.outer);
    if (sidereal)
        h.outer[4] = PhraseText(kSiderealPhrase) + QStringLiteral(", ") + PhraseText(kAyanamsaPhrase) + QStringLiteral(": ") +
                     FormatDegrees(SiderealShift[s]);
    return h;
}

// The box of each non-empty header line in the canvas's current font: the
// base chart's left-aligned, the outer chart's right-aligned.
template <class F>
void forHeaderBoxes(canvas::Canvas& cv, const HeaderLines& h, F f)
{
    for (int i = 0; i < 5; ++i) {
        if (h.base[i].isEmpty()) continue;
        const double top = kLineHeight * i + kHeaderMargin;
        f(QRectF(QPointF(kHeaderMargin, top), QPointF(kHeaderMargin + cv.textWidth(h.base[i]), top + cv.textHeight(h.base[i]))),
          h.base[i]);
    }
    if (!h.hasOuter) return;
    // Lines grow leftwards from this edge: in a picture 800 wide, a text of 100 runs from 695 to
    // 795.
    const double right = Image1().width() - kHeaderMargin;
    for (int i = 0; i < 5; ++i) {
        if (h.outer[i].isEmpty()) continue;
        const double top = kLineHeight * i + kHeaderMargin;
        f(QRectF(QPointF(right - cv.textWidth(h.outer[i]), top), QPointF(right, top + cv.textHeight(h.outer[i]))), h.outer[i]);
    }
}

}  // namespace

void DrawChartHeader()
{
    canvas::Canvas& cv = ChartCanvas();
    cv.setFontSize(12);
    cv.setFontFamily(QStringLiteral("Arial"));
    cv.setFillColor(DrawingColor(DrawingKey::ColorC0_, 8));
    forHeaderBoxes(cv, headerLines(), [&cv](const QRectF& box, const QString& text) {
        cv.fillText(box, text, true, canvas::HAlign::Center, canvas::VAlign::Center);
    });
}

// The boxes come in row order, the base chart's before the outer chart's. Skipped lines leave no
// placeholder, so a position in the result is not a line number.
std::vector<QRectF> ChartHeaderBoxes()
{
    canvas::Canvas& cv = ChartCanvas();
    // Measured in the header's font (bold, as the wheel leaves it), with the
    // canvas's own font given back.
    const canvas::TextFont kept = cv.state().font;
    cv.setFontSize(12);
    cv.setFontFamily(QStringLiteral("Arial"));
    cv.setFontBold(true);
    std::vector<QRectF> boxes;
    forHeaderBoxes(cv, headerLines(), [&boxes](const QRectF& box, const QString&) { boxes.push_back(box); });
    cv.setFontSize(kept.size);
    cv.setFontFamily(kept.family);
    cv.setFontBold(kept.bold);
    return boxes;
}

void DrawDecanRulers()
{
    const KeepGlyphMeasures keep;
    // DrawObjectGlyph takes its size and stroke from these shared values, so they must be set
    // before the loop. A ring width of 50 gives glyphs of 10.
    GlyphSize = RingWidth / 5.0;
    GlyphStroke = 1;
    const double R = WheelRadius, W = RingWidth;
    for (int c = 1; c <= 36; ++c) {
        // This is the screen angle of longitude 10c - 5, the middle of the decan: c = 1 lies at
        // longitude 5 and c = 36 at 355.
        const QPointF P = WheelPoint(WheelRotation - 10 * c + 185, R - 0.7 * W);
        const PointF corner{float(P.x() - GlyphSize / 2), float(P.y() - GlyphSize / 2)};
        // Decan c (longitude 10c - 10 to 10c) is entry c - 1 of the table.
        const int body = DecanRulers[c - 1];
        // Bodies 1 to 7 become painters 0 to 6. None of these has a compulsory box, so with the
        // background flag off the ring beneath stays visible around the figure.
        if (body >= 1 && body <= 7) DrawObjectGlyph(body - 1, corner, false, false, QString());
    }
}

}  // namespace caelivo
