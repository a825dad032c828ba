// The GoogleTest main of the test programs that need no Qt application object.
#include "UnitFilter.h"

int main(int argc, char** argv)
{
    return caelivo::test::RunTests(argc, argv);
}
