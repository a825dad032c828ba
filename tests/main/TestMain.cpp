// The GoogleTest main of the test programs that need no Qt application object.
#include "UnitFilter.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!caelivo::test::SelectUnit(argc, argv)) return 1;
    return RUN_ALL_TESTS();
}
