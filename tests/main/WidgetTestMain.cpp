// A GoogleTest main with a QApplication, for tests of windows and controls.
// Without a display the offscreen platform is used.
#include "UnitFilter.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!caelivo::test::SelectUnit(argc, argv)) return 1;
    return RUN_ALL_TESTS();
}
