/*
 * Exercises path handling on plain strings, then listing, renaming, saving and deleting real
 * files, building links and running a program. The tests that write files each make their own
 * temporary folder, so they share no state. Listings are compared as ordered vectors, which makes
 * the sort order part of the contract.
 */
#include "base/files/YFile.h"
#include "base/files/YFileList.h"
#include "base/tests/support/Bytes.h"
#include "base/tests/support/ExpectFailure.h"
#include "tests/support/Emulation.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>

using Names = std::vector<YString>;
using YTest::Bytes;

namespace {

const YFolderScan kEverything{.includeDirectories = true, .recursive = true};

TEST(Path, CombinesAndRelates) {
    // Columns are base, relative path and result. A .. removes one part, so a/b/c with ../../d
    // gives a/d; one with nothing left to remove stays, as in ../../x. A leading slash on the
    // second path does not make it replace the base.
    const char* combinations[][3] = {{"a/b/c", "../../d", "a/d"},
                                     {"a/b", "/c", "a/b/c"},
                                     {"../", "../x", "../../x"},
                                     {"", "/x", "/x"},
                                     {"a", "", "a"},
                                     {"/a", "../b", "/b"},
                                     {"a", "../b", "b"},
                                     {"/", "b", "/b"}};
    for (const auto& [base, relative, result] : combinations)
        EXPECT_EQ(CombinePath(base, relative), result);
    // Parts are compared without regard to case. In the first row a and b are shared, and one step
    // up leaves d, giving ../c/file; with nothing shared the path comes back unchanged.
    const char* relations[][3] = {{"a/b/c/file", "A/b/d", "../c/file"},
                                  {"x/y", "a/y", "x/y"},
                                  {"/a/b", "/A/B", ""},
                                  {"/a/b", "/a/c/d", "../../b"}};
    for (const auto& [path, base, result] : relations)
        EXPECT_EQ(MakeRelativePath(path, base), result);
}

TEST(Path, TakesNamesApart) {
    // The path, its folder, name, extension, and the path without that.
    const char* cases[][5] = {{"C:\\a.b/c.d.e", "C:\\a.b", "c.d", "e", "C:\\a.b/c.d"},
                              {"/a.b\\c", "/a.b", "c", "", "/a.b\\c"},
                              {"c.", "", "c", "", "c."}};
    // The dot in C:\a.b belongs to the folder and starts no extension. For "c." the name loses the
    // dot, while StripExtension keeps it because the extension is empty.
    for (const auto& [path, folder, name, extension, stripped] : cases) {
        EXPECT_EQ(ExtractDirectory(path), folder);
        EXPECT_EQ(YFile::RemoveExtension(path), name);
        EXPECT_EQ(YFile::GetExtension(path), extension);
        EXPECT_EQ(YFile::StripExtension(path), stripped);
    }
}

TEST(File, MakesPathsAbsolute) {
    EXPECT_EQ(YFile::GetFullPath(""), "");
    EXPECT_EQ(YFile::GetFullPath("\\\\server\\share\\a\\"), "//server/share/a");
    EXPECT_EQ(YFile::GetFullPath("..\\b/"), YFile::GetCurrentDirectory() + "/../b");
#ifdef _WIN32
    EXPECT_EQ(YFile::GetFullPath("C:\\"), "C:");
    EXPECT_EQ(YFile::GetFullPath("\\a"), YFile::GetCurrentDirectory().Left(2) + "/a");
#else
    EXPECT_EQ(YFile::GetFullPath("/"), "/");
    EXPECT_EQ(YFile::GetFullPath("/a/"), "/a");
#endif
    // Walks the enumeration by number, so Temp must stay its last value, and the kinds up to
    // UserData must stay in front, as they alone end in the program's folder.
    for (int kind = 0; kind <= int(YFile::SystemPath::Temp); ++kind) {
        const YString path = YFile::GetSystemPath(YFile::SystemPath(kind));
        EXPECT_FALSE(path.IsEmpty());
        EXPECT_EQ(YFile::GetFullPath(path), path);
        EXPECT_EQ(path.EndsWith("/Tavolin"), kind <= int(YFile::SystemPath::UserData));
    }
    YFileList::Entry drive;
    ASSERT_TRUE(YFileList("", true, false).Next(drive));
    EXPECT_TRUE(drive.isDirectory && YFile::IsAccessibleDirectory(drive.name));
}

TEST(File, ListsAndFilters) {
    const YTest::TemporaryFolder folder;
    for (const char* name : {"b.WAV", "a.txt", ".x", "..y", ".abc", "Sub/c.aif", "Sub/skip/d.wav"})
        folder.Write(name, "");
    const YString root = YFile::GetFullPath(folder.Path());
    // The order ignores case, or Sub would precede a.txt. The names .x and ..y are left out,
    // though .abc is listed.
    EXPECT_EQ(YFile::CollectFiles(root, "", kEverything),
              (Names{".abc", "a.txt", "b.WAV", "Sub", "Sub/c.aif", "Sub/skip", "Sub/skip/d.wav"}));

    const YFileFilter audio[] = {YFileFilter("Audio", {"wav", "aif"})};
    const YFolderScan scan{.recursive = true, .filters = audio, .acceptFolder = [](const YString& path) {
                               return !path.EndsWith("skip");
                           }};
    // The folder check keeps the scan out of skip, so d.wav is missing. Results are relative to
    // Sub, with the root as .., hence ../Sub/c.aif for a file inside Sub itself.
    EXPECT_EQ(ScanFolderEntries(root, root + "/Sub", scan), (Names{"../b.WAV", "../Sub/c.aif"}));
    EXPECT_EQ(ScanFolderEntries(root + "/b.WAV", "", scan), Names{root + "/b.WAV"});
    EXPECT_EQ(ScanFolderEntries(root + "/a.txt", "", scan), Names{});
    EXPECT_FAILURE(YFileList(root + "/a.txt", true, true), General, "a.txt\" to get file list. ");

    EXPECT_EQ(YFile::FindDirectoryIcon(root + "/Sub/skip"), "");
    folder.Write(".directoryicon", "");
    EXPECT_EQ(YFile::FindDirectoryIcon(root + "/Sub/skip"), root + "/.directoryicon");
}

TEST(File, CreatesRenamesAndDeletes) {
    const YTest::TemporaryFolder folder;
    const YString root = YFile::GetFullPath(folder.Path());
    YFile::CreatePath(root + "/a/b/c/");
    folder.Write("a/cafe", "1");
    folder.Write("a/other", "2");
    // Names with leading dots can be missing from a listing, as ..y is above, but deletion has to
    // find them: were this file left, a/b could not be removed and would show up below.
    folder.Write("a/b/..hidden", "");
    YFile::Rename(root + "/a/cafe", root + u"/a/caf\u00E9");
    EXPECT_FAILURE(YFile::Rename(root + "/a/other", root + u"/a/caf\u00E9"), General, "Could not rename file");
    EXPECT_EQ(YFile::Load(root + u"/a/caf\u00E9"), Bytes("1"));
    EXPECT_FAILURE(YFile::CreatePath(root + "/a/other/x"), General, "Could not create path");
    EXPECT_FAILURE(YFile::RemoveDirectory(root + "/a"), General, "Could not remove directory");
    EXPECT_FAILURE(YFile::DeleteTree(""), General, "Could not delete file \"\".");

    std::filesystem::permissions(folder.Path("a/other"), std::filesystem::perms::owner_read);
    YFile::DeleteTree(root, true);
    EXPECT_EQ(YFile::CollectFiles(root, "", kEverything), Names{});
}

TEST(File, SavesWhollyOrNotAtAll) {
    const YTest::TemporaryFolder folder;
    const YString path = folder.Path("document");
    YFile::Save(path, Bytes("first"));
    YFile::Save(path, Bytes("old"));
    // Writes a good amount before failing, so that a save straight into the target would already
    // have destroyed the old content.
    const auto breakOff = [](YStream& stream) {
        stream.WriteZeros(100000);
        throw YException("stop");
    };
    EXPECT_FAILURE(YFile::Save(path, breakOff), General, "stop");
    EXPECT_FAILURE(YFile::Save(folder.Path("none/x"), Bytes("")), StreamOpen, "x\" could not be created.");
    std::filesystem::permissions(folder.Path("document"), std::filesystem::perms::owner_read);
    EXPECT_FAILURE(YFile::Save(path, Bytes("new")), StreamOpen, "write-protected");
    EXPECT_EQ(folder.Read("document"), "old");
    // With the document as the sole entry, the failed saves have left no partly written file
    // behind.
    EXPECT_EQ(YFile::CollectFiles(folder.Path(), "", kEverything), Names{"document"});
    YFile::Delete(path);
}

TEST(File, MakesLinks) {
    EXPECT_EQ(YFile::MakeWebLink("example.org/a"), "http://example.org/a");
    EXPECT_EQ(YFile::MakeWebLink("https://example.org"), "https://example.org");
    EXPECT_EQ(YFile::MakeMailLink("a@example.org", ""), "mailto: a@example.org");
    // The subject is percent-encoded as UTF-8, so its & and = cannot open a further mail field.
    EXPECT_EQ(YFile::MakeMailLink("a@example.org", u"\u00E9 &cc=x"),
              "mailto: a@example.org?subject=%C3%A9%20%26cc%3Dx");
}

TEST(File, RunsAProgramInItsOwnFolder) {
    SKIP_WHEN_EMULATED();
    const YTest::TemporaryFolder folder;
    // The command below names its new folder relatively, so the place where it appears shows which
    // working folder the program had. Getting exit code 3 back means that Execute waited for the
    // program.
    const YString current = YFile::GetCurrentDirectory();
#ifdef _WIN32
    EXPECT_EQ(YFile::Execute("cmd.exe", Names{"/c", "mkdir here & exit 3"}, folder.Path(), true), 3);
#else
    EXPECT_EQ(YFile::Execute("sh", Names{"-c", "mkdir here; exit 3"}, folder.Path(), true), 3);
#endif
    EXPECT_TRUE(YFile::DirectoryExists(folder.Path("here")));
    EXPECT_EQ(YFile::GetCurrentDirectory(), current);
    EXPECT_FAILURE(YFile::Execute(folder.Path("none")), General, "Could not execute file");
}

} // namespace
