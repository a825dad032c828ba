// Settings as the drawing reads them: the same answers as the settings
// store, inside a redraw's memo and outside it, and each key read once per
// redraw.
#include "DrawingFixture.h"

#include "drawing/DrawingSettings.h"

#include <optional>

using namespace caelivo;

namespace {

using DrawingSettings = caelivo::testing::DrawingFixture;

TEST_F(DrawingSettings, SameAnswersAsTheStoreWithAndWithoutTheMemo)
{
    // An absent row and an empty value differ only for flags: without a row the caller's default
    // decides, while an empty value reads false under either default. Text and colour fall back to
    // the default in both. Of the values stored here only "1" reads true, and "#12" is no valid
    // colour, so the colour default applies although the text comes back unchanged.
    const struct {
        const char* stored;  // nullptr: no row
        bool flagDefaultOn, flagDefaultOff;
        const char* text;    // default "7"
        QColor color;        // default "Palegreen"
    } cases[] = {
        {nullptr, true, false, "7", QColor(u"palegreen"_qs)},
        {"", false, false, "7", QColor(u"palegreen"_qs)},
        {"1", true, true, "1", QColor(u"palegreen"_qs)},
        {"0", false, false, "0", QColor(u"palegreen"_qs)},
        {"Navy", false, false, "Navy", QColor(u"navy"_qs)},
        {"#80102030", false, false, "#80102030", QColor::fromRgba(0x80102030)},
        {"#12", false, false, "#12", QColor(u"palegreen"_qs)},
    };
    // Case k is key ColorP0_k.
    for (int k = 0; k < int(std::size(cases)); ++k)
        if (cases[k].stored) WriteSetting(u"ColorP0_"_qs + QString::number(k), QString::fromLatin1(cases[k].stored));
    // Under one memo each key is asked as a flag with two defaults, as text and as a colour. An
    // answer kept together with the first caller's default would fail here: the key without a row
    // must give true and then false.
    for (const bool withMemo : {false, true}) {
        std::optional<SettingsMemo> memo;
        if (withMemo) memo.emplace();
        for (int k = 0; k < int(std::size(cases)); ++k) {
            const auto& c = cases[k];
            const std::string label = std::string(c.stored ? c.stored : "(none)") + (withMemo ? " memo" : "");
            EXPECT_EQ(DrawingFlag(DrawingKey::ColorP0_, k, true), c.flagDefaultOn) << label;
            EXPECT_EQ(DrawingFlag(DrawingKey::ColorP0_, k, false), c.flagDefaultOff) << label;
            EXPECT_EQ(DrawingSetting(DrawingKey::ColorP0_, k, u"7"_qs), QString::fromLatin1(c.text)) << label;
            EXPECT_EQ(DrawingColor(DrawingKey::ColorP0_, k, "Palegreen"), c.color) << label;
            // Where the colour came from the default, it must follow the new default: "#12" now
            // gives red, while "Navy" stays navy.
            const QColor otherDefault = c.color == QColor(u"palegreen"_qs) ? QColor(Qt::red) : c.color;
            EXPECT_EQ(DrawingColor(DrawingKey::ColorP0_, k, "Red"), otherDefault) << label << ": another default";
        }
    }
}

TEST_F(DrawingSettings, ARedrawReadsEachKeyOnceAndTheNextReadsAgain)
{
    WriteSetting(u"ColorC1_3"_qs, u"Navy"_qs);
    {
        // The memo holds for as long as this object lives, so the Gold written below stays unseen
        // until the closing brace.
        const SettingsMemo memo;
        EXPECT_EQ(DrawingColor(DrawingKey::ColorC1_, 3, "Blue"), QColor(u"navy"_qs));
        WriteSetting(u"ColorC1_3"_qs, u"Gold"_qs);
        EXPECT_EQ(DrawingColor(DrawingKey::ColorC1_, 3, "Blue"), QColor(u"navy"_qs));
    }
    EXPECT_EQ(DrawingColor(DrawingKey::ColorC1_, 3, "Blue"), QColor(u"gold"_qs));
    // A new memo must carry nothing over from the ended one, which had navy for this key.
    const SettingsMemo next;
    EXPECT_EQ(DrawingColor(DrawingKey::ColorC1_, 3, "Blue"), QColor(u"gold"_qs));
    // Indexed keys beyond their family's range are read from the store.
    WriteSetting(u"KreslitAspekty7"_qs, u"0"_qs);
    EXPECT_FALSE(DrawingFlag(DrawingKey::KreslitAspekty, 7, true));
    EXPECT_TRUE(DrawingFlag(DrawingKey::KreslitAspekty, 4, true));
}

}  // namespace
