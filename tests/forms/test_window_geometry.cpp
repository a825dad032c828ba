// A stored window frame is kept when its corner lies on a screen and is
// brought onto the main screen otherwise.
#include "forms/WindowGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowGeometry, FramesOffEveryScreenComeBackOnTheMainOne)
{
    const QRect main(0, 0, 1920, 1080);
    const QRect second(1920, 0, 1280, 1024);
    const struct {
        const char* what;
        QRect stored;
        QList<QRect> screens;
        QRect expected;
    } cases[] = {
        {"on the main screen", QRect(100, 50, 725, 615), {main, second}, QRect(100, 50, 725, 615)},
        {"on the second screen", QRect(2000, 10, 400, 300), {main, second}, QRect(2000, 10, 400, 300)},
        {"corner just on the edge", QRect(-30, -30, 400, 300), {main}, QRect(-30, -30, 400, 300)},
        {"second screen unplugged", QRect(2000, 10, 400, 300), {main}, QRect(760, 390, 400, 300)},
        {"far above", QRect(10, -5000, 400, 300), {main}, QRect(760, 390, 400, 300)},
        {"larger than the screen", QRect(5000, 5000, 3000, 2000), {main}, QRect(0, 0, 1920, 1080)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(caelivo::KeepOnScreen(c.stored, c.screens, main), c.expected) << c.what;
}

}  // namespace
