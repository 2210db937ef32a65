#include "win32/MessageLoop.h"

#include <gtest/gtest.h>

// The window tests start as the programs do, then run their cases.
int main(int argc, char** argv)
{
    StartApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
