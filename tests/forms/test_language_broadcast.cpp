// The language broadcast: every window but the switching one hears of a
// switch exactly once, whoever owns it and whether it is shown.
#include "forms/LanguageBroadcast.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the language changes it receives.
class Listener : public QWidget {
public:
    explicit Listener(QWidget* parent = nullptr, Qt::WindowFlags flags = {}) : QWidget(parent, flags) {}
    int heard = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) ++heard;
        QWidget::changeEvent(event);
    }
};

TEST(LanguageBroadcast, EveryWindowButTheOriginHearsOnce)
{
    auto main = std::make_unique<Listener>();
    auto* mainControl = new Listener(main.get());
    auto* owned = new Listener(main.get(), Qt::Window);          // a window the main window owns
    auto* ownedControl = new Listener(owned);
    auto* ownedByOwned = new Listener(owned, Qt::Dialog);        // a window owned by another window
    auto* tool = new Listener(main.get(), Qt::Tool);             // a tool window, never shown
    auto lone = std::make_unique<Listener>();                    // a window without an owner
    main->show();
    owned->show();
    lone->show();

    caelivo::BroadcastLanguageChange(main.get());

    const struct {
        const char* what;
        const Listener* widget;
        int heard;
    } cases[] = {
        {"origin", main.get(), 0},        {"origin's control", mainControl, 0}, {"owned window", owned, 1},
        {"its control", ownedControl, 1}, {"window of a window", ownedByOwned, 1}, {"hidden tool", tool, 1},
        {"window without owner", lone.get(), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.widget->heard, c.heard) << c.what;
}

TEST(LanguageBroadcast, AWindowClosedByAnotherOnesSwitchIsSkipped)
{
    auto main = std::make_unique<Listener>();
    auto* second = new Listener(main.get(), Qt::Window);
    // One window deletes another while it renames itself; the broadcast
    // must not reach the deleted one, whichever order they come in.
    class Closer : public Listener {
    public:
        using Listener::Listener;
        QWidget* victim = nullptr;

    protected:
        void changeEvent(QEvent* event) override
        {
            Listener::changeEvent(event);
            if (event->type() == QEvent::LanguageChange) delete victim;
        }
    };
    auto* first = new Closer(main.get(), Qt::Window);
    first->victim = second;
    caelivo::BroadcastLanguageChange(main.get());
    EXPECT_EQ(first->heard, 1);
}

}  // namespace
