/*
 * Tests file behaviour that depends on POSIX features: symbolic links, permissions, pipes, a full
 * device, standard output and the launching of a helper program.
 */
#include "base/files/YFile.h"
#include "base/files/YFileList.h"
#include "base/streams/YConsoleStream.h"
#include "base/tests/support/Bytes.h"
#include "base/tests/support/ExpectFailure.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

TEST(PosixFile, NeitherDeletesThroughLinksNorCirclesInThem) {
    const YTest::TemporaryFolder folder;
    folder.Write("outside/precious", "");
    folder.Write("tree/file", "");
    fs::create_symlink(folder.Path("outside"), folder.Path("tree/link"));
    fs::create_symlink(folder.Path("tree"), folder.Path("tree/loop"));
    fs::create_symlink(folder.Path("nowhere"), folder.Path("tree/stale"));
    // The link to the outside folder is followed, the loop back to the tree adds nothing, and the
    // dangling link is listed like a file.
    EXPECT_EQ(YFile::CollectFiles(folder.Path("tree"), "", {.recursive = true}),
              (std::vector<YString>{"file", "link/precious", "stale"}));

    // With its trailing slash this path resolves to the tree itself, yet the contents must
    // survive.
    YFile::DeleteTree(folder.Path("tree/loop/"));
    EXPECT_TRUE(YFile::Exists(folder.Path("tree/file")));
    YFile::DeleteTree(folder.Path("tree"));
    EXPECT_FALSE(YFile::Exists(folder.Path("tree")));
    EXPECT_TRUE(YFile::Exists(folder.Path("outside/precious")));
}

TEST(PosixFile, SavingKeepsLinksAndPermissions) {
    const YTest::TemporaryFolder folder;
    const fs::perms secret = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(folder.Write("real/file", "old"), secret);
    fs::create_symlink(folder.Path("real/file"), folder.Path("link"));
    // Replacing the link with a new file would leave the old text in the target, and replacing the
    // target could lose its owner-only permissions.
    YFile::Save(folder.Path("link"), YTest::Bytes("new"));
    EXPECT_EQ(folder.Read("real/file"), "new");
    EXPECT_EQ(fs::status(folder.Path("real/file")).permissions(), secret);
}

TEST(PosixFile, ReportsAFullDiskOnFlushAndClose) {
    // This device opens normally but refuses every write for lack of space. The text is buffered,
    // so the error has to surface at the flush.
    YStdFileStream file("/dev/full", YFileMode::Update);
    file.WriteText("x");
    EXPECT_FAILURE(file.Flush(), StreamIO, "Probably disk full.");
    // Gives Close something left to write; the stream must end up closed even though Close throws.
    file.WriteText("x");
    EXPECT_FAILURE(file.Close(), StreamIO, "Probably disk full.");
    EXPECT_FALSE(file.IsOpen());
}

TEST(PosixFile, StaysClosedOverAPipe) {
    const YTest::TemporaryFolder folder;
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    YStdFileStream file;
    // A pipe can be opened but cannot seek, so Open fails halfway and must not leave the stream
    // open.
    EXPECT_FAILURE(file.Open(folder.Path("pipe"), YFileMode::Update), StreamIO, "Could not perform file seek.");
    EXPECT_FALSE(file.IsOpen());
}

TEST(PosixFile, TheConsoleWritesToTheStandardOutputAndLeavesItOpen) {
    testing::internal::CaptureStdout();
    // The temporary stream is destroyed at the end of this statement. Had it closed stdout, the
    // text written next would be missing.
    YConsoleStream().WriteTextLine(u"\u00E9");
    std::fputs("host", stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\xC3\xA9\nhost");
}

TEST(PosixFile, HandsAnAddressToTheOpenerAsOneArgument) {
    const YTest::TemporaryFolder folder;
    const std::string log = folder.Path("log"), searchPath = getenv("PATH");
    // Records the argument count and the first argument. The rename at the end keeps the waiting
    // loop from seeing a half-written log.
    const std::string script = "#!/bin/sh\necho \"$# $1\" >'" + log + "~'\nmv '" + log + "~' '" + log + "'\n";
    fs::permissions(folder.Write("xdg-open", script), fs::perms::owner_all);
    // The folder goes in front so that this script is found before a real opener; the old path
    // stays behind it for mv.
    setenv("PATH", (folder.Path() + ':' + searchPath).c_str(), 1);
    YFile::ExecuteWWW("example.org/a b;$(exit)&\"");
    setenv("PATH", searchPath.c_str(), 1);
    // Polls every 5 ms, 6000 times at most, which is about 30 seconds.
    for (int waited = 0; waited < 6000 && !fs::exists(log); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The leading 1 proves that the space did not split the address, and the rest that no shell
    // expanded it.
    EXPECT_EQ(folder.Read("log"), "1 http://example.org/a b;$(exit)&\"\n");
}

} // namespace
