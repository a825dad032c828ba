// platform/ui/ColorCombo.h - a combo box that chooses a colour.
//
// The list holds the SVG colour names, each with a swatch, and one more
// entry for a shown colour that has no name (a colour with transparency or
// an unnamed shade), which keeps that colour exactly, alpha included.
// Showing a colour from code emits nothing; colorChosen is the user's
// choice only.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QString>

namespace caelivo::ui {

class ColorCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ColorCombo(QWidget* parent = nullptr);

    // Shows the colour of a colour text: the named entry when the text is a
    // colour name, else the colour's name when it has one, else the entry
    // of its own. An unreadable text shows `fallback`.
    void setColorText(const QString& text, const QColor& fallback);
    void setColor(const QColor& color);
    QColor color() const;
    // The text to store: the name of the entry ("Darkslategray"), or for a
    // colour without a name "#AARRGGBB".
    QString colorText() const;

    // The name of an opaque colour of the SVG list, capitalised (the first
    // of two names of one colour); empty for any other colour, transparent
    // ones included.
    static QString NameOf(const QColor& color);
    // NameOf, or "#AARRGGBB" for a colour without a name.
    static QString TextOf(const QColor& color);

signals:
    void colorChosen();

private:
    void showUnnamed(const QColor& color);
    int unnamedIndex_ = -1;
};

}  // namespace caelivo::ui
