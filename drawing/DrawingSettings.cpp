// drawing/DrawingSettings.cpp - drawing settings with a memo for one redraw.
#include "drawing/DrawingSettings.h"

#include "core/Settings.h"
#include "platform/canvas/Colors.h"
#include "platform/ui/Contrast.h"

#include <QHash>

#include <array>
#include <optional>

namespace caelivo {
namespace {

struct KeyFamily {
    const char* name;
    int count;  // 0: not indexed
};

// In the order of DrawingKey.
constexpr KeyFamily kFamilies[] = {
    {"ColorC0_", 12}, {"ColorP0_", 12}, {"ColorPoz0_", 12}, {"ColorC1_", 20},  {"ColorC2_", 30},
    {"ColorP2_", 30}, {"ColorPoz2_", 30}, {"KreslitAspekty", 5}, {"AspektDum", 5}, {"MysAspekt", 0},
    {"AspektyAccu", 0}, {"MysAspektOnly", 0}, {"AspektSymbol", 0}, {"AspektSymbolMys", 0}, {"KreslitDekany", 0},
    {"InfoText", 0},  {"VnitrniKruh", 0}, {"Sider", 0},      {"Orientace", 0},
};
constexpr int kFamilyCount = int(std::size(kFamilies));

constexpr int slotsOf(const KeyFamily& f)
{
    return f.count > 0 ? f.count : 1;
}

// First memo slot of each family, and the number of slots.
constexpr std::array<int, kFamilyCount + 1> kOffsets = [] {
    std::array<int, kFamilyCount + 1> o{};
    for (int f = 0; f < kFamilyCount; ++f) o[f + 1] = o[f] + slotsOf(kFamilies[f]);
    return o;
}();

// The stored text of a key. A key without a text is missing or holds an
// empty text; which of the two is told only when a flag asks.
struct Stored {
    bool hasText = false;
    QString value;
    std::optional<bool> missing;
    // The colour of the last read, with the default it was read with.
    std::optional<QColor> color;
    const char* colorDefault = nullptr;
};

struct Memo {
    bool active = false;
    std::array<std::optional<Stored>, kOffsets[kFamilyCount]> entries;
};

Memo& memo()
{
    static Memo m;
    return m;
}

bool validIndex(DrawingKey key, int index)
{
    const int count = kFamilies[int(key)].count;
    return count > 0 ? index >= 0 && index < count : index == 0;
}

// The name of a key; those of the memo's slots are built once.
QString keyName(DrawingKey key, int index)
{
    if (!validIndex(key, index)) return QLatin1StringView(kFamilies[int(key)].name) + QString::number(index);
    static const std::array<QString, kOffsets[kFamilyCount]> names = [] {
        std::array<QString, kOffsets[kFamilyCount]> n;
        for (int f = 0; f < kFamilyCount; ++f) {
            const KeyFamily& family = kFamilies[f];
            if (family.count == 0) n[kOffsets[f]] = QLatin1StringView(family.name);
            for (int i = 0; i < family.count; ++i) n[kOffsets[f] + i] = QLatin1StringView(family.name) + QString::number(i);
        }
        return n;
    }();
    return names[kOffsets[int(key)] + index];
}

Stored lookUp(const QString& name)
{
    static const QString kAbsent = QStringLiteral("\x01");
    Stored s;
    const QString value = ReadSetting(name, kAbsent);
    s.hasText = value != kAbsent;
    if (s.hasText) {
        s.value = value;
        s.missing = false;
    }
    return s;
}

// Whether the key is missing rather than empty: the flag read gives its
// default only for a missing key.
bool isMissing(Stored& s, const QString& name)
{
    if (!s.missing) s.missing = ReadSettingFlag(name, true);
    return *s.missing;
}

// The memo's entry of a key during a redraw; nullptr outside one.
Stored* remembered(DrawingKey key, int index)
{
    Memo& m = memo();
    if (!m.active || !validIndex(key, index)) return nullptr;
    std::optional<Stored>& slot = m.entries[kOffsets[int(key)] + index];
    if (!slot) slot = lookUp(keyName(key, index));
    return &*slot;
}

QString textOf(const Stored& s, const QString& defaultValue)
{
    return s.hasText ? s.value : defaultValue;
}

// The colour of a default text; the defaults are the drawing's own literals,
// so each is parsed once.
QColor defaultColor(const char* defaultText)
{
    static QHash<const char*, QColor> parsed;
    const auto found = parsed.constFind(defaultText);
    if (found != parsed.constEnd()) return *found;
    const QColor color = canvas::ColorFromText(QLatin1StringView(defaultText), QColor(Qt::black));
    parsed.insert(defaultText, color);
    return color;
}

// The colour of a stored value, or of the default when the value is
// missing, empty or unreadable.
QColor colorOf(const Stored& s, const char* defaultText)
{
    if (!s.hasText) return defaultColor(defaultText);
    const std::optional<QColor> color = canvas::ParseColor(s.value);
    return color ? *color : defaultColor(defaultText);
}

static_assert(kFamilyCount == int(DrawingKey::Orientace) + 1);

int picturesOnWhite = 0;

constexpr double kReadableOnWhite = 3.0;

// A partly transparent colour as it shows on white.
QColor overWhite(const QColor& c)
{
    const double a = c.alphaF();
    const auto mix = [a](double v) { return a * v + (1 - a); };
    return QColor::fromRgbF(float(mix(c.redF())), float(mix(c.greenF())), float(mix(c.blueF())));
}

// A colour of the picture as it is drawn on white paper.
QColor forWhitePaper(DrawingKey key, int index, const QColor& color)
{
    switch (key) {
    case DrawingKey::ColorP0_:
        return index == 0 ? QColor(Qt::white) : color;
    case DrawingKey::ColorC0_:
        // Sign glyphs on their filled discs and house numbers on theirs.
        if (index == 6) return color;
        if (index >= 1 && index <= 4 && DrawingFlag(DrawingKey::ColorPoz0_, index, true)) return color;
        break;
    case DrawingKey::ColorC1_:
    case DrawingKey::ColorC2_: break;
    default: return color;
    }
    if (ui::ContrastRatio(overWhite(color), Qt::white) >= kReadableOnWhite) return color;
    QColor black(Qt::black);
    black.setAlpha(color.alpha());
    return black;
}

}  // namespace

PictureOnWhite::PictureOnWhite()
{
    ++picturesOnWhite;
}

PictureOnWhite::~PictureOnWhite()
{
    --picturesOnWhite;
}

SettingsMemo::SettingsMemo()
{
    memo().entries.fill(std::nullopt);
    memo().active = true;
}

SettingsMemo::~SettingsMemo()
{
    memo().active = false;
    memo().entries.fill(std::nullopt);
}

QString DrawingSetting(DrawingKey key, int index, const QString& defaultValue)
{
    if (const Stored* s = remembered(key, index)) return textOf(*s, defaultValue);
    return ReadSetting(keyName(key, index), defaultValue);
}

bool DrawingFlag(DrawingKey key, int index, bool defaultValue)
{
    Stored* s = remembered(key, index);
    if (!s) return ReadSettingFlag(keyName(key, index), defaultValue);
    if (s->hasText) return s->value == u"1";
    return isMissing(*s, keyName(key, index)) ? defaultValue : false;
}

QColor DrawingColor(DrawingKey key, int index, const char* defaultText)
{
    Stored* s = remembered(key, index);
    if (!s) {
        const QColor color = colorOf(lookUp(keyName(key, index)), defaultText);
        return picturesOnWhite > 0 ? forWhitePaper(key, index, color) : color;
    }
    if (!s->color || s->colorDefault != defaultText) {
        s->color = colorOf(*s, defaultText);
        s->colorDefault = defaultText;
    }
    return picturesOnWhite > 0 ? forWhitePaper(key, index, *s->color) : *s->color;
}

}  // namespace caelivo
