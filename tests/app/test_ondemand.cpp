// Windows created on demand: owner, delete on close, the form variable, a
// window still open from the last command, and failures while making or
// showing one (freed, reason in the message box).
#include "forms/OnDemandWindow.h"
#include "tests/app/MainWindowFixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <stdexcept>

namespace caelivo {
namespace {

// The counter is shared by all the window classes here, so a window that outlives its test case
// shows up as a value above the expected one.
int liveWindows = 0;

class Counted : public QWidget {
public:
    explicit Counted(QWidget* owner) : QWidget(owner) { ++liveWindows; }
    ~Counted() override { --liveWindows; }
};

// Fails when it is shown, after the form variable holds it.
class FailsToShow : public Counted {
public:
    using Counted::Counted;
    // show() arrives here with true, and the exception comes before the base class makes anything
    // visible. Hiding still works, so the window can be destroyed normally.
    void setVisible(bool visible) override
    {
        if (visible) throw std::runtime_error("no room on the screen");
        Counted::setVisible(visible);
    }
};

class CountedDialog : public QDialog {
public:
    explicit CountedDialog(QWidget* owner) : QDialog(owner) { ++liveWindows; }
    ~CountedDialog() override { --liveWindows; }
};

void flushDeletes()
{
    // Objects marked for later deletion are freed by an event that waits for the event loop. No
    // loop runs between the lines of a test, so the event is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class OnDemandTest : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        liveWindows = 0;
        start();
    }
    // The message is the general phrase, a line break and the reason carried by the exception.
    QString failureText(const char* reason) const
    {
        return PhraseText(2134) + QLatin1Char('\n') + QString::fromLatin1(reason);
    }
};

TEST_F(OnDemandTest, OpensAnOwnedWindowThatDeletesItselfWhenClosed)
{
    QPointer<Counted> form;
    Counted* w = OpenOnDemand(form, window, [](QWidget* owner) { return new Counted(owner); });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(form.data(), w);
    EXPECT_EQ(w->parentWidget(), window);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));

    // Closing merely schedules the deletion, so w is valid until the flush. After it the QPointer
    // has become null by itself.
    w->close();
    flushDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(liveWindows, 0);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(OnDemandTest, EachCommandMakesANewWindowAndClosesTheOneStillOpen)
{
    QPointer<Counted> form;
    const auto make = [](QWidget* owner) { return new Counted(owner); };
    // The first window is held by a QPointer because the second call frees it and a plain pointer
    // would dangle. The form variable then has to hold the second window, the one still alive.
    QPointer<Counted> first = OpenOnDemand(form, window, make);
    Counted* second = OpenOnDemand(form, window, make);
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(form.data(), second);
    EXPECT_EQ(liveWindows, 1);
}

TEST_F(OnDemandTest, AFailureFreesTheWindowAndShowsTheReason)
{
    // Each row fails at another point: while the window is made, in the data layer, when an
    // existing window is shown, and by SilentAbort, which ends the command without a message.
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
        QString expected;  // empty: no message
    };
    const Case cases[] = {
        {"construction fails", [](QWidget*) -> QWidget* { throw std::runtime_error("table missing"); },
         failureText("table missing")},
        {"data layer fails", [](QWidget*) -> QWidget* { throw DbError(u"color.dbm: disk I/O error"_qs); },
         failureText("color.dbm: disk I/O error")},
        {"showing fails", [](QWidget* owner) -> QWidget* { return new FailsToShow(owner); },
         failureText("no room on the screen")},
        {"refused silently", [](QWidget*) -> QWidget* { throw SilentAbort(); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        QPointer<QWidget> form;
        EXPECT_EQ(OpenOnDemand(form, window, c.make), nullptr);
        // In the showing case a window already exists when the exception comes, so the count is
        // read after pending deletions have run.
        flushDeletes();
        EXPECT_TRUE(form.isNull());
        EXPECT_EQ(liveWindows, 0);
        if (c.expected.isEmpty())
            EXPECT_TRUE(messages.isEmpty());
        else
            EXPECT_EQ(messages, QStringList{c.expected});
    }
}

TEST_F(OnDemandTest, AModalDialogReturnsItsResultAndIsGoneAfterwards)
{
    QPointer<CountedDialog> form;
    // ExecOnDemand blocks, so the dialog is answered from a timer that fires inside its loop. The
    // form variable has to be set by then, which the lambda checks first.
    QTimer::singleShot(20, [&form] {
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isModal());
        form->accept();
    });
    const auto result = ExecOnDemand(form, window, [](QWidget* owner) { return new CountedDialog(owner); });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, QDialog::Accepted);
    // The dialog is already gone when the call returns, so no flush is needed here.
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(liveWindows, 0);
}

TEST_F(OnDemandTest, AModalWidgetBlocksUntilClosedAndAFailedOneReturnsNothing)
{
    QPointer<Counted> form;
    QTimer::singleShot(20, [&form] {
        ASSERT_FALSE(form.isNull());
        EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);
        form->close();
    });
    // A plain widget has no result code and gives 0 when it is closed. An empty optional is not
    // equal to 0, so this line also tells a closed window from a failed one.
    EXPECT_EQ(ExecOnDemand(form, window, [](QWidget* owner) { return new Counted(owner); }), 0);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(liveWindows, 0);

    QPointer<FailsToShow> failing;
    EXPECT_FALSE(ExecOnDemand(failing, window, [](QWidget* owner) { return new FailsToShow(owner); }).has_value());
    EXPECT_EQ(liveWindows, 0);
    EXPECT_EQ(messages, QStringList{failureText("no room on the screen")});
}

}  // namespace
}  // namespace caelivo
