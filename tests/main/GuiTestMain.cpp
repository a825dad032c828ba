// A GoogleTest main with a QGuiApplication, for tests that use fonts and
// paint. Without a display the offscreen platform is used.
#include "UnitFilter.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return caelivo::test::RunTests(argc, argv);
}
