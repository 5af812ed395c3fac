// A configuration that the user may not write: the shared choices say so, and stay as they are stored.

#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "base/module/YConfiguration.h"
#include "editors/frame/YSettingsWindow.h"
#include "editors/frame/tests/support/FrameFixture.h"
#include "gui/toolkit/buttons/YCheckBox.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Takes away the right to write the file and its folder. Root may write anywhere, so for the while it is nobody.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const YString& path) : file_(path.ToUTF8()), folder_(ExtractDirectory(path).ToUTF8()) {
        chmod(file_.c_str(), 0444);
        chmod(folder_.c_str(), 0555);
        if (geteuid() == 0 && seteuid(65534) == 0)
            wasRoot_ = true;
    }
    ~ReadOnlyFile() {
        if (wasRoot_ && seteuid(0) != 0)
            std::abort();
        chmod(folder_.c_str(), 0755);
        chmod(file_.c_str(), 0644);
    }

private:
    std::string file_, folder_;
    bool wasRoot_ = false;
};

using ReadOnlyConfiguration = YTest::FrameFixture;

TEST_F(ReadOnlyConfiguration, SaysSoAndKeepsTheFileAndWhatTheBoxesShow) {
    const YString path = GetPluginConfigurationFileName();
    SaveConfigurationDocument([](YXMLItem& configuration) { configuration.SetAttribute("Other", "kept"); });
    const YBytes before = YFile::Load(path);
    Frame().ShowSettingsWindow();
    desktop.Advance(60);
    auto& box = *Frame().GetSettingsWindow()->Find<YCheckBox>("showconfirmations");
    const bool shown = box.IsChecked();

    int told = 0;
    {
        const ReadOnlyFile locked(path);
        desktop.Queue([&] {
            ++told;
            desktop.PressKey(YKey::Escape);
        });
        desktop.Click(box);
        desktop.Advance(60);
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(YFile::Load(path), before);
    EXPECT_EQ(box.IsChecked(), shown) << "the box says what is stored";
    EXPECT_EQ(LoadPluginConfiguration().GetAttribute("Other"), u"kept"_y);
}

} // namespace
