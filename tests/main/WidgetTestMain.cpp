// A GoogleTest main with a QApplication, for tests of windows and controls.
// Without a display the offscreen platform is used.
#include "UnitFilter.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return caelivo::test::RunTests(argc, argv);
}
