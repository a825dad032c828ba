// platform/canvas/Canvas.h - the 2-D drawing model of the chart picture.
//
// A canvas carries one drawing state (stroke, fill colour, font) that every
// call uses and that stays as the last setter left it, across routines,
// until the next scene begins; each scene starts from the same state: black
// stroke 1 wide, solid, flat caps, miter joins; black fill; "Arial" 12.
//
// Coordinates are picture units (the picture's logical pixels), origin top
// left, y down. Arcs take degrees clockwise on the screen from +x. Text is
// drawn in the fill colour and never clipped to its rectangle.
//
// QtCanvas paints on a QImage; RecordingCanvas keeps every call with the
// state it used, so tests can check figures and layer order without pixels.
// Both measure text through the same TextMeasure.
#pragma once

#include "platform/canvas/FontMapping.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace caelivo::canvas {

enum class Dash { Solid, Dash };
enum class Join { Miter, Round, Bevel };
enum class Cap { Flat, Round, Square };
enum class HAlign { Leading, Center, Trailing };
enum class VAlign { Leading, Center, Trailing };

struct Stroke {
    QColor color = Qt::black;
    double thickness = 1;
    Dash dash = Dash::Solid;
    Join join = Join::Miter;
    Cap cap = Cap::Flat;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

struct DrawState {
    Stroke stroke;
    QColor fill = Qt::black;
    TextFont font;
    friend bool operator==(const DrawState&, const DrawState&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // A scene groups the drawing of one picture; it starts from the fixed
    // state above.
    virtual void beginScene();
    virtual void endScene() {}
    // Ends a layer of the scene: everything drawn since the last clear().
    // A canvas may keep the layer's pixels and, when a later scene makes the
    // very same calls up to the same mark, put the pixels back instead of
    // drawing the calls again; the picture is the same either way.
    virtual void markLayer() {}

    // Fills the whole picture with one colour (inside or outside a scene).
    virtual void clear(const QColor& color) = 0;

    // A figure: the calls between beginFigure() and endFigure(), such as one
    // glyph. The caller promises that calls made from the same state under
    // the same key draw the same shapes relative to `origin`. A canvas may
    // keep the figure's pixels and, for a later figure of that key whose
    // calls use the same colours, widths, fonts and texts, put them back
    // moved to the new origin (to the nearest device pixel) instead of
    // painting the calls. The calls change the state as always. Figures do
    // not nest: an inner one is part of the outer one.
    virtual void beginFigure(const QString& key, QPointF origin)
    {
        Q_UNUSED(key);
        Q_UNUSED(origin);
    }
    virtual void endFigure() {}

    const DrawState& state() const { return state_; }
    void setStrokeColor(const QColor& c) { state_.stroke.color = c; }
    void setStrokeThickness(double t) { state_.stroke.thickness = t; }
    void setStrokeDash(Dash d) { state_.stroke.dash = d; }
    void setStrokeJoin(Join j) { state_.stroke.join = j; }
    void setStrokeCap(Cap c) { state_.stroke.cap = c; }
    void setFillColor(const QColor& c) { state_.fill = c; }
    void setFontFamily(const QString& family) { state_.font.family = family; }
    void setFontSize(double size) { state_.font.size = size; }
    void setFontBold(bool bold) { state_.font.bold = bold; }

    void drawLine(QPointF from, QPointF to, double opacity = 1) { line(from, to, opacity); }
    // The outline of the ellipse inscribed in a rectangle.
    void drawEllipse(const QRectF& bounds, double opacity = 1) { ellipse(bounds, opacity); }
    void fillEllipse(const QRectF& bounds, double opacity = 1) { filledEllipse(bounds, opacity); }
    // Part of the ellipse of a centre and radii, from `start` over `sweep`.
    void drawArc(QPointF centre, double rx, double ry, double start, double sweep, double opacity = 1)
    {
        arc(centre, rx, ry, start, sweep, opacity);
    }
    void drawRect(const QRectF& rect, double opacity = 1) { rectangle(rect, opacity); }
    void fillRoundedRect(const QRectF& rect, double rx, double ry, double opacity = 1)
    {
        filledRoundedRect(rect, rx, ry, opacity);
    }
    // Text in the fill colour, aligned in its rectangle; with wordWrap a
    // text wider than the rectangle breaks at word boundaries.
    void fillText(const QRectF& rect, const QString& text, bool wordWrap, HAlign h, VAlign v, double opacity = 1)
    {
        filledText(rect, text, wordWrap, h, v, opacity);
    }

    // One-line size of a text in the current font.
    double textWidth(const QString& text) { return measure_.width(state_.font, text); }
    double textHeight(const QString& text) { return measure_.height(state_.font, text); }

protected:
    virtual void line(QPointF from, QPointF to, double opacity) = 0;
    virtual void ellipse(const QRectF& bounds, double opacity) = 0;
    virtual void filledEllipse(const QRectF& bounds, double opacity) = 0;
    virtual void arc(QPointF centre, double rx, double ry, double start, double sweep, double opacity) = 0;
    virtual void rectangle(const QRectF& rect, double opacity) = 0;
    virtual void filledRoundedRect(const QRectF& rect, double rx, double ry, double opacity) = 0;
    virtual void filledText(const QRectF& rect, const QString& text, bool wordWrap, HAlign h, VAlign v,
                            double opacity) = 0;

    QSizeF naturalTextSize(const QString& text) { return measure_.size(state_.font, text); }
    QSizeF naturalTextSize(const TextFont& font, const QString& text) { return measure_.size(font, text); }

    DrawState state_;

private:
    TextMeasure measure_;
};

// Begins a figure on a canvas and ends it when it goes out of scope.
class Figure {
public:
    Figure(Canvas& cv, const QString& key, QPointF origin) : cv_(cv) { cv_.beginFigure(key, origin); }
    ~Figure() { cv_.endFigure(); }
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

private:
    Canvas& cv_;
};

}  // namespace caelivo::canvas
