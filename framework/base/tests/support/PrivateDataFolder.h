#pragma once

#include "base/files/YFile.h"
#include "tests/support/TemporaryFolder.h"

namespace YTest {

/// While it lives, the system folders of the test program lie in this new, empty folder.
class PrivateDataFolder : public TemporaryFolder {
public:
    PrivateDataFolder() { YFile::RedirectSystemPaths(Path()); }
    ~PrivateDataFolder() { YFile::RedirectSystemPaths({}); }
};

} // namespace YTest
