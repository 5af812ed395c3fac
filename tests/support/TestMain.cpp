#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
#ifndef _WIN32
    // Keeps the user's own settings and presets out of reach. Windows programs run in a Wine prefix of their own.
    const YTest::TemporaryFolder home;
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.Path("config").c_str(), 1);
#endif
    return RUN_ALL_TESTS();
}
