#include "editors/presets/tests/PresetUIFixture.h"

#include <expat.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Takes away the right to write into a folder. Root may write anywhere, so for the while it is nobody.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const YString& folder) : folder_(folder.ToUTF8()) {
        chmod(folder_.c_str(), 0555);
        if (geteuid() == 0 && seteuid(65534) == 0)
            wasRoot_ = true;
    }
    ~ReadOnlyFolder() {
        if (wasRoot_ && seteuid(0) != 0)
            std::abort();
        chmod(folder_.c_str(), 0755);
    }

private:
    std::string folder_;
    bool wasRoot_ = false;
};

/// Whether a stock parser reads the whole file.
bool ParsesWithExpat(const YString& path) {
    const YBytes bytes = YFile::Load(path);
    XML_Parser parser = XML_ParserCreate(nullptr);
    const bool whole =
        XML_Parse(parser, reinterpret_cast<const char*>(bytes.data()), int(bytes.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return whole;
}

using PresetSaving = PresetUIFixture;

TEST_F(PresetSaving, AFailedSaveSaysSoKeepsTheFileAndLeavesTheViewsWhole) {
    WriteDocument(R"(<Testpresets><preset name="Warm" level="1"/><preset name="Cold" level="2"/>
                     <Directory Name="Drums"><preset name="Kick" level="3"/></Directory></Testpresets>)");
    const YBytes before = YFile::Load(path);
    Open();
    {
        const ReadOnlyFolder locked(ExtractDirectory(path));
        SelectRow("Cold");
        Answer("Yes");
        Answer("Close");
        Click(PresetButton("delete"));
        SelectFolder("Drums");
        Answer("Yes");
        Answer("Close");
        Click(FolderButton("delete"));
        Enter("Late");
        Answer("Close");
        Click(PresetButton("add"));
    }
    ASSERT_EQ(messages.size(), 5u);
    for (size_t failure : {1u, 3u, 4u})
        EXPECT_TRUE(
            messages[failure].StartsWith("The presets could not be saved, and the file \"" + path + "\" is as it was."))
            << messages[failure].ToUTF8();
    EXPECT_EQ(YFile::Load(path), before);
    // What the window shows is its own copy, and the next save that works writes it.
    EXPECT_TRUE(Window().IsWindowShown());
    EXPECT_EQ(ListedNames(), "Warm Late");
    Window().Refresh();
    SelectRow("Warm");
    Click(PresetButton("load"));
    EXPECT_EQ(level, 1);
    Enter("Saved");
    Click(PresetButton("add"));
    EXPECT_EQ(Names(ReadDocument()), "Warm Late Saved");
    EXPECT_TRUE(ParsesWithExpat(path));
    // And it reads back as what was written.
    const YXMLItem document = ReadDocument();
    YPresetFiles::Write(const_cast<YXMLItem&>(document), path + ".again");
    EXPECT_EQ(YFile::Load(path + ".again"), YFile::Load(path));
}

} // namespace
