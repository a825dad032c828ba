// app/Hover.cpp - the hover of the chart picture and the status bar.
#include "app/Hover.h"

#include "app/ChartImage.h"
#include "interpretations/windows/InfoWindow.h"
#include "drawing/ChartPicture.h"
#include "app/MainWindow.h"
#include "core/ChartModel.h"
#include "core/Formatting.h"
#include "core/Objects.h"
#include "core/Phrases.h"
#include "drawing/DrawingSettings.h"
#include "drawing/DrawingState.h"
#include "drawing/RedrawChart.h"

#include <QLabel>

#include <cmath>

namespace caelivo {
namespace {

bool cuspsDrawn(int slot)
{
    return HousesShown[slot] != 0 && HousesKnown[slot] != 0;
}

int cuspHit(QPointF p, int slot)
{
    const double half = HouseDiscSize / 2.0;
    for (int k = 1; k <= 12; ++k) {
        const PointF c = CuspPoints[slot][k];
        if (std::abs(p.x() - c.x) <= half && std::abs(p.y() - c.y) <= half) return k;
    }
    return 0;
}

int glyphHit(QPointF p, int slot)
{
    for (int j = 1; j <= 30; ++j) {
        // A glyph position is left over from an earlier picture unless the
        // entry is drawn in this slot now.
        if (!IsDrawnObject(ObjectList[j].Cislo, slot)) continue;
        const PointF g = GlyphPositions[slot][j];
        if (p.x() >= g.x && p.x() <= g.x + GlyphSize && p.y() >= g.y && p.y() <= g.y + GlyphSize) return j;
    }
    return 0;
}

QString captioned(int phrase, const QString& value)
{
    return PhraseText(phrase) + QStringLiteral(": ") + value;
}

// The name of a ruling body; anything outside the bodies names no one.
QString rulerName(int ruler)
{
    return KindOf(ruler) == ObjectKind::Body ? ObjectNames[ruler] : QString();
}

void cuspStatus(HoverStatusTexts& t, int house, int slot)
{
    const HouseCusp& c = Houses[slot][house];
    t.objekt = HouseCaption(house);
    t.delka = captioned(194, FormatLongitude(c.delka));
    t.deklinace = captioned(357, rulerName(c.Vladce));
}

void objectStatus(HoverStatusTexts& t, int entry, int slot)
{
    const int n = ObjectList[entry].Cislo;
    t.objekt = ObjectList[entry].Nazev;
    switch (KindOf(n)) {
    case ObjectKind::Body: {
        const PL& b = BodyPositions[slot][n];
        t.delka = captioned(194, FormatLongitude(b.delka));
        t.deklinace = captioned(197, FormatDegrees(b.deklinace));
        t.sirka = captioned(196, FormatDegrees(b.sirka));
        // The composite chart has no motion.
        if (ChartMode != 1) t.smer = captioned(198, FormatLocale().toString(b.rychlost, 'f', 3));
        t.rychlost = captioned(357, rulerName(b.Vladce));
        t.sila = b.Sila;
        break;
    }
    case ObjectKind::Asteroid: {
        const AsteroidPosition& a = AsteroidPositions[slot][n - kAsteroidBase];
        t.delka = captioned(194, FormatLongitude(a.delka));
        t.deklinace = captioned(197, FormatDegrees(a.deklinace));
        t.sirka = captioned(196, FormatDegrees(a.sirka));
        t.smer = captioned(357, rulerName(a.Vladce));
        break;
    }
    case ObjectKind::Point:
    case ObjectKind::ArabicPart:
    case ObjectKind::Star: t.delka = captioned(194, FormatLongitude(LongitudeOf(n, slot))); break;
    case ObjectKind::None: break;
    }
}

}  // namespace

int HoverCodeAt(QPointF p)
{
    // Nothing is drawn before the first redraw, and nothing lies off the picture.
    if (GlyphSize <= 0 || Image1().bitmap().isNull()) return 0;
    if (p.x() < 0 || p.y() < 0 || p.x() >= Image1().width() || p.y() >= Image1().height()) return 0;

    const int inner = BaseSlot();
    const int outer = OuterSlot();
    if (cuspsDrawn(inner))
        if (const int k = cuspHit(p, inner)) return 30 + k;
    if (outer >= 0 && cuspsDrawn(outer))
        if (const int k = cuspHit(p, outer)) return 130 + k;
    if (outer >= 0)
        if (const int j = glyphHit(p, outer)) return 100 + j;
    return glyphHit(p, inner);
}

HoverStatusTexts HoverStatus(int code)
{
    HoverStatusTexts t;
    if (code >= 1 && code <= 30) objectStatus(t, code, BaseSlot());
    else if (code >= 31 && code <= 42) cuspStatus(t, code - 30, BaseSlot());
    else if (TwoChartMode() && code >= 101 && code <= 130) objectStatus(t, code - 100, ChartMode);
    else if (TwoChartMode() && code >= 131 && code <= 142) cuspStatus(t, code - 130, ChartMode);
    return t;
}

int EffectiveHoverCode(int code)
{
    return code >= 101 && !TwoChartMode() ? 0 : code;
}

namespace {

void showStatus(TForm1& w, const HoverStatusTexts& t)
{
    w.StatusObjekt1->setText(t.objekt);
    w.StatusDelka->setText(t.delka);
    w.StatusDeklinace->setText(t.deklinace);
    w.StatusSirka->setText(t.sirka);
    w.StatusSmer->setText(t.smer);
    w.StatusRychlost->setText(t.rychlost);
    w.StatusSila->setText(t.sila);
}

}  // namespace

void TForm1::Image1MouseMove(QPointF point)
{
    const int code = HoverCodeAt(point);
    HoveredObject = byte(code);
    showStatus(*this, HoverStatus(code));
    // The picture draws only the hovered object's aspects: redraw when the
    // mouse enters or leaves an item, never on a move within one.
    if (code == EffectiveHoverCode(LastHoveredObject)) return;
    if (!DrawingFlag(DrawingKey::MysAspekt, true)) return;
    LastHoveredObject = byte(code);
    RedrawChart();
    Image1->update();
}

void TForm1::HoverCleared()
{
    showStatus(*this, HoverStatusTexts{});
    LastHoveredObject = 0;
}

void TForm1::Image1MouseUp(Qt::MouseButton button)
{
    if (button != Qt::RightButton || HoveredObject == 0 || !FrmInfo) return;
    // Shown again, so that it reads the item now under the mouse.
    if (FrmInfo->isVisible()) FrmInfo->close();
    FrmInfo->show();
}

}  // namespace caelivo
