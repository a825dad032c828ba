// Texts the main window puts together from phrases, in each language, and
// the house system box, whose names are wider than the person panel.
#include "app/FramePravy.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/NameCombo.h"
#include "tests/app/MainWindowFixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QHelpEvent>
#include <QSignalBlocker>

namespace caelivo {
namespace {

class TextsTest : public caelivo::testing::MainWindowFixture {
protected:
    void switchTo(int language)
    {
        UiLanguage = byte(language);
        window->ApplyLanguage();
        window->LocaliseMainForm();
    }
};

TEST_F(TextsTest, ComposedCaptionsFollowEachLanguage)
{
    start();
    const struct {
        int language;
        const char16_t* house;
        const char16_t* aspect;
        const char16_t* natalTimeUnknown;
        const char16_t* transitTimeUnknown;
    } cases[] = {
        {0, u"IV. dům", u"Konjunkce (0°)", u"Neznámý čas narození", u"Neznámý čas"},
        {1, u"IV. dom", u"Konjunkcia (0°)", u"Neznámy čas narodenia", u"Neznámy čas"},
        {2, u"House IV", u"Conjunction (0°)", u"Birth time unknown", u"Time unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        switchTo(c.language);
        EXPECT_EQ(HouseCaption(4), QString::fromUtf16(c.house));
        EXPECT_EQ(window->CheckAspekty->itemText(0), QString::fromUtf16(c.aspect));
        EXPECT_EQ(window->FramePravy1->CheckCasNeznamyNativita->text(), QString::fromUtf16(c.natalTimeUnknown));
        EXPECT_EQ(window->FramePravy2->CheckCasNeznamyNativita->text(), QString::fromUtf16(c.natalTimeUnknown));
        // A transit is a moment, not a birth.
        EXPECT_EQ(window->FramePravy3->CheckCasNeznamyNativita->text(), QString::fromUtf16(c.transitTimeUnknown));
    }
}

// Every house system name can be read whole in every language at the
// panel's default width: in the open list, and as the closed box's tip.
TEST_F(TextsTest, HouseSystemNamesCanBeReadWholeAtThePanelsDefaultWidth)
{
    start();
    ASSERT_EQ(window->PanelPravy->width(), 220);
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        switchTo(language);
        EXPECT_EQ(window->PanelPravy->width(), 220) << "the names do not widen the panel";
        auto* box = qobject_cast<ui::NameCombo*>(window->FramePravy1->ComboDomyNativita);
        ASSERT_TRUE(box);
        ASSERT_EQ(box->count(), 16);
        // The closed box stays inside the panel, arrow included.
        const QRect inPanel(box->mapTo(window->PanelPravy, QPoint(0, 0)), box->size());
        EXPECT_TRUE(window->PanelPravy->rect().contains(inPanel));

        int cut = 0;
        for (int k = 0; k < 16; ++k) {
            const QString name = HouseSystemNames[k + 1];
            {
                const QSignalBlocker quiet(box);  // as the program sets a slot's system
                box->setCurrentIndex(k);
            }
            QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(box, &tip);
            EXPECT_EQ(box->toolTip(), name);
            const QString shown = box->shownText();
            if (shown != name) {
                ++cut;
                ASSERT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
                EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
            }
        }
        EXPECT_GT(cut, 0) << "the longest names are wider than the panel";

        box->showPopup();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
        for (int k = 0; k < 16; ++k) {
            const QModelIndex index = list->model()->index(k, 0);
            EXPECT_GE(list->viewport()->width(), list->sizeHintForIndex(index).width())
                << HouseSystemNames[k + 1].toStdString();
        }
        box->hidePopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
    }
}

}  // namespace
}  // namespace caelivo
