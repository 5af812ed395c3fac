#pragma once

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

/// Where scripts/run-windows has to run a 32-bit program under qemu, that program cannot start another, and qemu
/// crashes when threads start or end while others run. It also crashes in GTEST_SKIP, which writes to the debugger.
#define SKIP_WHEN_EMULATED()                                                                                           \
    if (std::getenv("TAVOLIN_EMULATED"))                                                                               \
    return void(                                                                                                       \
        std::printf("Skipped under emulation: %s\n", testing::UnitTest::GetInstance()->current_test_info()->name()))
