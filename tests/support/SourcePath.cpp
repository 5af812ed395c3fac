#include "tests/support/SourcePath.h"

std::string YTest::SourcePath(const std::string& relative) {
#ifdef _WIN32
    return "Z:" TAVOLIN_SOURCE "/" + relative; // Wine's drive for the build machine's files
#else
    return TAVOLIN_SOURCE "/" + relative;
#endif
}
