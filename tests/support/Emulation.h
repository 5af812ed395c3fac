#pragma once

#include <cstdlib>
#include <gtest/gtest.h>

/// Where scripts/run-windows has to run a 32-bit program under qemu, that program cannot start another, and qemu
/// crashes when threads start or end while others run.
#define SKIP_WHEN_EMULATED()                                                                                           \
    if (std::getenv("TAVOLIN_EMULATED"))                                                                               \
    GTEST_SKIP() << "The emulator cannot run this."
