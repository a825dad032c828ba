// The message box: a question answers only Yes (6) or No (7); information
// shows OK; each showing has its own text and the current language.
#include "core/Phrases.h"
#include "forms/MessageBox.h"
#include "platform/ui/Contrast.h"
#include "tests/core/CoreFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace caelivo {
namespace {

// Exercises the modal message box from inside its own event loop. A test first queues an action
// with whenShown, then calls AskQuestion or ShowInformation, which returns once that action has
// closed the box. What the box looked like is copied into the test's locals by the action and
// checked after the call returns. The box is reached through the global FrmDotaz, which the
// fixture points at a new window for each test.
class MessageBoxTest : public caelivo::testing::CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        window = new TFrmDotaz;
        FrmDotaz = window;
    }
    void TearDown() override
    {
        // The global is cleared before the delete, so it never points at a destroyed window while
        // the core state is torn down.
        FrmDotaz = nullptr;
        delete window;
        CoreFixture::TearDown();
    }
    // Runs `act` on the open message box once it is shown.
    static void whenShown(std::function<void(TFrmDotaz*)> act)
    {
        // A zero timer fires only when an event loop runs, here the box's own, so this must be
        // queued before the blocking call. FrmDotaz is read when the timer fires.
        QTimer::singleShot(0, [act] { act(FrmDotaz); });
    }
    TFrmDotaz* window = nullptr;
};

TEST_F(MessageBoxTest, AQuestionAnswersOnlyYesOrNo)
{
    using Act = std::function<void(TFrmDotaz*)>;
    const struct {
        const char* what;
        Act act;
        int answer;
    } cases[] = {
        {"Enter at once", [](TFrmDotaz* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Return); }, kAnswerNo},
        {"Esc", [](TFrmDotaz* w) { QTest::keyClick(w, Qt::Key_Escape); }, kAnswerNo},
        {"window closed", [](TFrmDotaz* w) { w->close(); }, kAnswerNo},
        {"Yes clicked", [](TFrmDotaz* w) { QTest::mouseClick(w->Button2, Qt::LeftButton); }, kAnswerYes},
        {"No clicked", [](TFrmDotaz* w) { QTest::mouseClick(w->Button1, Qt::LeftButton); }, kAnswerNo},
    };
    for (const auto& c : cases) {
        QWidget* focused = nullptr;
        whenShown([&focused, act = c.act](TFrmDotaz* w) {
            // Focus is read before the action, which closes the box. It must be on Button1, the No
            // button, so that Enter pressed at once answers No.
            focused = w->focusWidget();
            act(w);
        });
        EXPECT_EQ(AskQuestion(u"Delete?"_qs), c.answer) << c.what;
        EXPECT_EQ(focused, window->Button1) << c.what;
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(MessageBoxTest, InformationShowsOkAndItsOwnTextInTheCurrentLanguage)
{
    // The flags start opposite to what is expected, so an action that never ran fails the checks.
    QString shownText, caption, no;
    bool okShown = false, yesShown = true;
    whenShown([&](TFrmDotaz* w) {
        shownText = w->Memo1->toPlainText();
        caption = w->windowTitle();
        okShown = w->Button3->isVisible();
        yesShown = w->Button2->isVisible();
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    ShowInformation(u"First"_qs);
    EXPECT_EQ(shownText, u"First");
    EXPECT_EQ(caption, PhraseText(1245));
    EXPECT_TRUE(okShown);
    EXPECT_FALSE(yesShown);

    // The same window is reused, so the English caption and button text show that they are set at
    // each showing.
    SelectLanguageColumns(2);
    whenShown([&](TFrmDotaz* w) {
        shownText = w->Memo1->toPlainText();
        caption = w->windowTitle();
        no = w->Button1->text();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(AskQuestion(u"Second"_qs), kAnswerNo);
    EXPECT_EQ(shownText, u"Second");
    EXPECT_EQ(caption, u"Question");
    EXPECT_EQ(no, u"No");
}

// A short text keeps the design size; a long one wraps and the box grows
// until the whole text shows.
TEST_F(MessageBoxTest, ALongTextWrapsAndTheWindowGrowsToShowIt)
{
    // The long case is 16 characters times 40, 640 in all.
    const struct {
        QString text;
        bool grows;
    } cases[] = {{u"Saved."_qs, false}, {u"A long message. "_qs.repeated(40), true}};
    for (const auto& c : cases) {
        QSize size;
        bool whole = false;
        whenShown([&](TFrmDotaz* w) {
            size = w->size();
            QTextEdit* m = w->Memo1;
            // Measured while the box is open: the laid-out text must fit the viewport with no
            // scroll bar.
            whole = m->document()->size().height() <= m->viewport()->height() && !m->verticalScrollBar()->isVisible();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        ShowInformation(c.text);
        EXPECT_TRUE(whole) << c.text.size();
        if (c.grows) {
            EXPECT_GT(size.width(), 347);
            EXPECT_GT(size.height(), 166);
        } else {
            EXPECT_EQ(size, QSize(347, 166));
        }
    }
}

// The text reads on a dark style.
TEST_F(MessageBoxTest, TextReadsOnADarkStyle)
{
    // The style sheet belongs to the whole application, so it is put back at the end. The contrast
    // check is an EXPECT, which lets a failure still reach that line.
    const QString previous = qApp->styleSheet();
    qApp->setStyleSheet(u"QWidget { background-color: #14213d; color: #e8ecf5; }"_qs);
    QString text;
    for (int i = 0; i < 12; ++i) text += u"A sentence of a long message that needs several lines. "_qs;
    double contrast = 0;
    whenShown([&](TFrmDotaz* w) {
        QTextEdit* m = w->Memo1;
        const QColor text = m->palette().color(QPalette::Text);
        // The memo's text colour is compared with the window's background, not the memo's own.
        contrast = ui::ContrastRatio(text, w->palette().color(w->backgroundRole()));
        QTest::mouseClick(w->Button3, Qt::LeftButton);
    });
    ShowInformation(text);
    // 4.5 to 1 is the WCAG AA minimum for normal text; the starting 0 would fail it.
    EXPECT_GE(contrast, 4.5);
    qApp->setStyleSheet(previous);
}

}  // namespace
}  // namespace caelivo
