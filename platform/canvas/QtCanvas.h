// platform/canvas/QtCanvas.h - the canvas that paints on a QImage.
//
// The image keeps its device pixel ratio: drawing is in picture units and
// Qt scales to pixels. Painting is antialiased. Calls made outside a scene
// draw nothing (there is no painter then), except clear().
//
// Layers: the canvas keeps every call since the last clear() with the state
// it used. At a markLayer() whose calls since the clear are the same as at
// a mark of one of the last three scenes, it copies the pixels of that layer
// (clear colour and calls alike) from the image; a later scene with the same
// calls up to a mark takes the copy instead of painting them. A few layers are
// kept, the least recently used making room. While a kept layer still
// matches, calls are held back and painted only at the first call that
// differs, or at the end of the scene, after the copy is put back. The key
// is the calls themselves with the image's size, pixel ratio and format, so
// no setting or chart data can leave a stale layer.
#pragma once

#include "platform/canvas/Canvas.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

#include <array>
#include <string>
#include <vector>

namespace caelivo::canvas {

class QtCanvas : public Canvas {
public:
    // The image must outlive the canvas; it may be replaced between scenes.
    explicit QtCanvas(QImage* target) : target_(target) {}
    ~QtCanvas() override;

    void beginScene() override;
    void endScene() override;
    void markLayer() override;
    void clear(const QColor& color) override;
    // Figures and texts are painted once onto an image of their own and
    // kept (a few hundred); a later figure with the same signature is put
    // back from that image, moved by whole device pixels.
    void beginFigure(const QString& key, QPointF origin) override;
    void endFigure() override;

    // Forgets the kept layers (they are also forgotten when the image
    // changes size, ratio or format).
    void dropLayers();
    // How many layers were taken from a kept copy since the canvas was made.
    long layersReused() const { return layersReused_; }

protected:
    void line(QPointF from, QPointF to, double opacity) override;
    void ellipse(const QRectF& bounds, double opacity) override;
    void filledEllipse(const QRectF& bounds, double opacity) override;
    void arc(QPointF centre, double rx, double ry, double start, double sweep, double opacity) override;
    void rectangle(const QRectF& rect, double opacity) override;
    void filledRoundedRect(const QRectF& rect, double rx, double ry, double opacity) override;
    void filledText(const QRectF& rect, const QString& text, bool wordWrap, HAlign h, VAlign v, double opacity) override;

private:
    // One drawing call as a layer keeps it.
    struct Command {
        enum class Kind { Line, Ellipse, FilledEllipse, Arc, Rect, RoundedRect, Text, Figure };
        Kind kind = Kind::Line;
        // Coordinates as plain numbers, compared exactly (Qt compares
        // points and rectangles within a tolerance).
        std::array<double, 6> v{};
        QString text;
        bool wordWrap = false;
        HAlign hAlign = HAlign::Leading;
        VAlign vAlign = VAlign::Leading;
        double opacity = 1;
        DrawState state;
        // A figure: its signature (v holds its origin).
        QByteArray figure;
        friend bool operator==(const Command&, const Command&) = default;
    };
    // The pixels of a figure, the device pixel of the picture their corner
    // went to, and the origin the figure had then.
    struct KeptFigure {
        QImage pixels;
        QPoint at;
        QPointF origin;
    };
    // What a layer's pixels depend on besides its calls.
    struct Base {
        QSize size;
        double ratio = 1;
        QImage::Format format = QImage::Format_Invalid;
        QColor clearColor;
        friend bool operator==(const Base&, const Base&) = default;
    };
    // The pixels after the calls of one mark, and those calls.
    struct KeptLayer {
        Base base;
        std::vector<Command> calls;
        QImage pixels;
        long lastUse = 0;
    };

    // A call made: gathered into the open figure, or routed.
    void take(Command&& command);
    // Kept for the layers and painted, or held back.
    void route(Command&& command);
    // True when the call just kept is held back rather than painted now.
    bool holdLast();
    void finishFigure();
    QByteArray figureSignature(const std::vector<Command>& calls, double scale);
    QRectF callBounds(const Command& c);
    KeptFigure renderFigure(const std::vector<Command>& calls, double scale);
    void paintFigure(const QByteArray& signature, QPointF origin);
    void paint(const Command& command);
    // Puts the kept layer taken back and paints the held calls.
    void paintHeld();
    Base currentBase() const;
    void startLayers(const QColor& clearColor);

    void paintLine(QPointF from, QPointF to, double opacity);
    void paintEllipse(const QRectF& bounds, double opacity);
    void paintFilledEllipse(const QRectF& bounds, double opacity);
    void paintArc(QPointF centre, double rx, double ry, double start, double sweep, double opacity);
    void paintRect(const QRectF& rect, double opacity);
    void paintRoundedRect(const QRectF& rect, double rx, double ry, double opacity);
    void paintText(const QRectF& rect, const QString& text, bool wordWrap, HAlign h, VAlign v, double opacity);

    // True when shapes can be covered straight into the image: a format the
    // coverage routines paint, no clip, and a device transform that only
    // scales (by `scale`) and shifts.
    bool coverable(double& scale) const;
    bool strokeWith(double opacity);
    bool fillWith(const QColor& color, double opacity);
    bool opaqueSolidStroke(double opacity) const;
    // Hands the painter a pen, brush or opacity only when it changes.
    void usePen(const QPen& pen);
    void useBrush(const QBrush& brush);
    void useOpacity(double opacity);
    // Lines of one pen in a row are handed to the painter together, and so
    // are opaque arcs of one pen (one stroke of all of them).
    void flushLines();

    QImage* target_;
    QPainter painter_;
    const uchar* pixels_ = nullptr;

    // The figure being gathered, and the kept figures by signature.
    int figureDepth_ = 0;
    QString figureKey_;
    QPointF figureOrigin_;
    std::vector<Command> figureCalls_;
    QHash<QByteArray, KeptFigure> figures_;
    std::string signatureBuffer_;
    QPen pen_;
    QBrush brush_;
    double opacity_ = 1;
    TextFont fontKey_;
    QFont font_;
    bool fontSet_ = false;
    QVector<QLineF> pendingLines_;
    QPainterPath pendingArcs_;

    // Layers of the scene: every call since the clear, the base it started
    // from, the marks passed (call counts at each), whether calls are held
    // back, the kept layers that begin with the calls so far, and the one
    // taken at the last mark.
    bool layering_ = false;
    Base base_;
    std::vector<Command> calls_;
    std::vector<size_t> marks_;
    bool holding_ = false;
    std::vector<size_t> candidates_;
    int takenLayer_ = -1;
    // The calls and marks of the last few scenes, newest last, and the kept
    // layers.
    struct PastScene {
        Base base;
        std::vector<Command> calls;
        std::vector<size_t> marks;
    };
    std::vector<PastScene> pastScenes_;
    std::vector<KeptLayer> kept_;
    long useClock_ = 0;
    long layersReused_ = 0;
};

}  // namespace caelivo::canvas
