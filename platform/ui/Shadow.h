// platform/ui/Shadow.h - the coloured glow around a control.
//
// Windows light a control's shadow to point at it: red on a refused value,
// royal blue on the button to press next, black as a quiet frame. Each
// control has at most one, made on first use and kept switched off until
// lit; lighting and switching off never move the focus.
#pragma once

#include <QColor>
#include <QGraphicsDropShadowEffect>

class QWidget;

namespace caelivo::ui {

inline const QColor kShadowRed = QColor(255, 0, 0);
inline const QColor kShadowBlue = QColor(65, 105, 225);  // royal blue
inline const QColor kShadowBlack = QColor(0, 0, 0);

class Shadow : public QGraphicsDropShadowEffect {
    Q_OBJECT
public:
    // The control's shadow, made (switched off) when it has none.
    static Shadow* of(QWidget* control);
    // The control's shadow, or nullptr when it never had one.
    static Shadow* find(const QWidget* control);
    // True when the control's shadow is on, in `colour` when one is given.
    static bool isLit(const QWidget* control, const QColor& colour = QColor());

    // On, opaque, in `colour`.
    void light(const QColor& colour);
    void off();
    bool isOn() const { return isEnabled(); }

private:
    explicit Shadow(QWidget* control);
};

// Short forms for the windows' handlers.
inline void LightShadow(QWidget* control, const QColor& colour) { Shadow::of(control)->light(colour); }
inline void ShadowOff(QWidget* control)
{
    if (Shadow* s = Shadow::find(control)) s->off();
}

}  // namespace caelivo::ui
