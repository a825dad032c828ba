// platform/ui/ColorCombo.cpp - the SVG colour names with swatches.
#include "platform/ui/ColorCombo.h"

#include "platform/canvas/Colors.h"

#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace caelivo::ui {
namespace {

// Fills a combo box with Qt's named colours and adds at most one further entry, for a colour
// without a name. The names, their swatches and the combo's first entries share one order, so an
// index into one holds for the others. These tables are built on first use and shared by all the
// combos. A colour set as text is tried as a name first, then by value, and ends in the extra
// entry if no name fits.
struct NamedColor {
    QString name;  // capitalised: "Darkslategray"
    QRgb rgba;
};

// The SVG names in Qt's order (alphabetical); where two names share a
// colour ("Gray" and "Grey"), the first is the colour's name.
const QList<NamedColor>& namedColors()
{
    static const QList<NamedColor> list = [] {
        QList<NamedColor> l;
        for (const QString& n : QColor::colorNames()) {
            QString name = n;
            name[0] = name[0].toUpper();
            l.push_back({name, QColor::fromString(n).rgba()});
        }
        return l;
    }();
    return list;
}

const QHash<QRgb, int>& indexByColor()
{
    static const QHash<QRgb, int> index = [] {
        QHash<QRgb, int> h;
        const auto& l = namedColors();
        // insert would overwrite an earlier index, so without the contains test the last of two
        // names would win.
        for (int i = 0; i < l.size(); ++i)
            if (!h.contains(l[i].rgba)) h.insert(l[i].rgba, i);
        return h;
    }();
    return index;
}

QIcon swatch(const QColor& color)
{
    QPixmap pixmap(16, 12);
    // A new pixmap's content is undefined, and a translucent colour blends with what lies beneath
    // it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(0, 0, 15, 11), color);
    painter.setPen(Qt::darkGray);
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so 15 by 11 fills the 16
    // by 12 pixmap.
    painter.drawRect(QRect(0, 0, 15, 11));
    return QIcon(pixmap);
}

const QList<QIcon>& swatches()
{
    static const QList<QIcon> icons = [] {
        QList<QIcon> l;
        for (const NamedColor& c : namedColors()) l.push_back(swatch(QColor::fromRgba(c.rgba)));
        return l;
    }();
    return icons;
}

}  // namespace

ColorCombo::ColorCombo(QWidget* parent) : QComboBox(parent)
{
    const auto& names = namedColors();
    const auto& icons = swatches();
    for (int i = 0; i < names.size(); ++i) addItem(icons[i], names[i].name, QColor::fromRgba(names[i].rgba));
    setMaxVisibleItems(20);
    // activated comes from the user's choice only; setting a colour from code emits no
    // colorChosen.
    connect(this, &QComboBox::activated, this, [this] { emit colorChosen(); });
}

QString ColorCombo::NameOf(const QColor& color)
{
    // Only opaque colours are looked up, so a translucent one is written as hex digits.
    if (color.alpha() != 255) return {};
    const auto found = indexByColor().constFind(color.rgba());
    return found == indexByColor().constEnd() ? QString() : namedColors()[*found].name;
}

QString ColorCombo::TextOf(const QColor& color)
{
    const QString name = NameOf(color);
    if (!name.isEmpty()) return name;
    // Alpha comes first: red at alpha 128 gives "#80FF0000".
    return QStringLiteral("#%1").arg(color.rgba(), 8, 16, QLatin1Char('0')).toUpper();
}

void ColorCombo::setColorText(const QString& text, const QColor& fallback)
{
    const std::optional<QColor> parsed = canvas::ParseColor(text);
    if (!parsed) {
        setColor(fallback);
        return;
    }
    // A name shows its own entry, so "Grey" stays "Grey".
    const QString t = text.trimmed();
    if (!t.startsWith(u'#')) {
        const auto& names = namedColors();
        for (int i = 0; i < names.size(); ++i)
            if (names[i].name.compare(t, Qt::CaseInsensitive) == 0) {
                setCurrentIndex(i);
                return;
            }
    }
    setColor(*parsed);
}

void ColorCombo::setColor(const QColor& color)
{
    const QString name = NameOf(color);
    if (!name.isEmpty()) {
        // The table's index is also the combo's, because the constructor adds the names first and
        // in the same order.
        setCurrentIndex(indexByColor().value(color.rgba()));
        return;
    }
    showUnnamed(color);
}

void ColorCombo::showUnnamed(const QColor& color)
{
    const QString text = TextOf(color);
    // A negative index means there is no extra entry yet. The first unnamed colour appends it
    // after the names; later ones overwrite it, so the list does not keep growing.
    if (unnamedIndex_ < 0) {
        addItem(swatch(color), text, color);
        unnamedIndex_ = count() - 1;
    } else {
        setItemIcon(unnamedIndex_, swatch(color));
        setItemText(unnamedIndex_, text);
        setItemData(unnamedIndex_, color);
    }
    setCurrentIndex(unnamedIndex_);
}

QColor ColorCombo::color() const
{
    // With no current entry the data is empty and the colour returned is invalid.
    return currentData().value<QColor>();
}

QString ColorCombo::colorText() const
{
    const int i = currentIndex();
    // Read by index, not by colour: for the entry "Grey", TextOf would answer "Gray".
    if (i >= 0 && i < namedColors().size()) return namedColors()[i].name;
    return TextOf(color());
}

}  // namespace caelivo::ui
