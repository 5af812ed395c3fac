/*
 * Drives the file and directory controls as a user would, and checks both what they show and what
 * is on the disk. The fixture writes a small tree into a temporary folder, and several tests open
 * a non-modal save dialog over it. A nested message or text entry is answered by steps queued
 * before the click that raises it, in the order in which the dialogs appear, because that click
 * does not return until they are closed.
 */
#include "base/files/YFile.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/dialogs/tests/DialogFixture.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/menus/YMenu.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>

namespace {

class Files : public DialogFixture {
protected:
    // Each file contains its own relative name, so a later read tells which file has ended up
    // under a name.
    Files() {
        for (const char* name : {"take1.wav", "C.WAV", "b.wav", "notes.txt", "sub/deep/inner.wav"})
            folder.Write(name, name);
    }

    std::unique_ptr<YFileDialog> Make(YFileDialog::Mode mode, const YString& rootPath) {
        return std::make_unique<YFileDialog>(&owner, "Files", mode, "Files", filters, rootPath);
    }
    /// Opens a save dialog on the folder, without a modal loop.
    void Open() {
        dialog = Make(YFileDialog::Mode::Save, root);
        dialog->ShowNonModal(&owner);
    }
    YString Path(const YString& name) const { return root + "/" + name; }

    // A blank follows each row, so an empty list gives an empty string.
    static YString GetRows(const YFileListBox& list) {
        YString rows;
        for (int index = 0; index < list.GetItemCount(); ++index)
            rows += list.GetItem<YFileListBoxItem>(index).GetShownText() + " ";
        return rows;
    }
    YFileListBox& List() { return Get<YFileListBox>("FileList"); }
    YDirectoryTreeControl& Tree() { return Get<YDirectoryTreeControl>("DirectoryTree"); }
    // Takes the full file name, also where the row shows it without the extension.
    YPoint AtRow(const YString& name) {
        return desktop.At(List(), List().GetItemRectangle(List().FindItem(name)).Center());
    }
    void TypeInto(const YString& id, const YString& text) {
        Click(id);
        // Selects the old text, so that the typed one replaces it.
        desktop.PressKey('A', YButtons::Ctrl);
        desktop.Type(text);
        desktop.PressKey(YKey::Return);
    }

    // The order matters: the root is computed from the folder, and the dialog, declared last, is
    // destroyed before the folder is.
    const YTest::TemporaryFolder folder;
    const YString root = YFile::GetFullPath(folder.Path());
    const std::vector<YFileFilter> filters{YFileFilter("Sounds", {"wav"}), YFileFilter("Both", {"wav", "txt"})};
    std::unique_ptr<YFileDialog> dialog;
};

TEST_F(Files, AListHidesItsOnlyExtensionAndPutsDirectoriesLast) {
    YFileListBox list(nullptr, "list", true);
    list.SetDirectory(root, {filters[0]});
    // With a single extension to choose from, it is left out of the names. The order ignores case,
    // and "notes.txt" does not match.
    EXPECT_EQ(GetRows(list), "b C take1 sub ");
    list.SetDirectory(root, {filters[0], YFileFilter("All")});
    // "notes.txt" keeps its extension, as it is not the one that is hidden.
    EXPECT_EQ(GetRows(list), "b C notes.txt take1 sub ");
    list.SetDirectory(root, {filters[1]});
    // Two extensions in one filter would make bare names ambiguous, so they are all shown.
    EXPECT_EQ(GetRows(list), "b.wav C.WAV notes.txt take1.wav sub ");
    // A directory that cannot be read empties the list instead of leaving the former rows.
    list.SetDirectory(Path("missing"));
    EXPECT_EQ(GetRows(list), "");
}

TEST_F(Files, ATypedNameGetsTheExtensionOnce) {
    for (const char* typed : {"take2", "take2.wav"}) {
        dialog = Make(YFileDialog::Mode::Save, root);
        // Queued first, since `ShowModal` returns only after these steps have closed the dialog.
        desktop.Queue([&] { TypeInto("filename", typed); });
        EXPECT_EQ(dialog->ShowModal(&owner), YModalValue::Ok);
        EXPECT_EQ(dialog->GetFilePath(), Path("take2.wav"));
    }
}

TEST_F(Files, SavingNeedsANameAndAsksBeforeItOverwrites) {
    Open();
    // No name has been given yet, so the click raises a message instead of accepting.
    Answer("Ok");
    Click("ok");
    desktop.Click(AtRow("C.WAV"));
    // The field hides the extension, yet the question below names "C.WAV" in full.
    EXPECT_EQ(Get<YEdit>("filename").GetText(), "C");
    Answer("No");
    Click("ok");
    EXPECT_TRUE(dialog->IsWindowShown());
    Answer("Yes");
    // A double click both selects the file and accepts, and so asks the same question.
    desktop.DoubleClick(AtRow("take1.wav"));
    EXPECT_EQ(dialog->GetModalResult(), YModalValue::Ok);
    EXPECT_EQ(messages, (std::vector<YString>{"You have to select a file.",
                                              "Are you sure you want to rewrite file \"" + Path("C.WAV") + "\"?",
                                              "Are you sure you want to rewrite file \"" + Path("take1.wav") + "\"?"}));
}

TEST_F(Files, ThePathFieldTakesFullAndRelativePathsWithinTheRoot) {
    Open();
    TypeInto("path", Path("sub/deep"));
    EXPECT_EQ(GetRows(List()), "inner ");
    // Made after the dialog was opened, so the path field has to find directories that its tree
    // has not listed before.
    folder.Write("sub/made since/late.wav", "");
    // Relative to the root, not to "sub/deep", which is the current directory by now.
    TypeInto("path", "sub/made since");
    EXPECT_EQ(Get<YEdit>("path").GetText(), Path("sub/made since"));
    // A directory that does not exist, and the parent of the root in both its full and its
    // relative form. None of them may change the current directory.
    for (const YString& refused : {Path("missing"), Path(".."), YString("..")}) {
        Answer("Close");
        TypeInto("path", refused);
    }
    EXPECT_EQ(messages, std::vector<YString>(3, "Sorry, this directory is not accessible."));
    EXPECT_EQ(dialog->GetDirectory(), Path("sub/made since"));
    EXPECT_EQ(GetRows(List()), "late ");
}

TEST_F(Files, ADialogOverTheWholeComputerRemembersItsPlace) {
    // An empty root path stands for the whole computer. The result is empty unless the dialog was
    // accepted.
    const auto run = [&](const std::function<void()>& user, const YString& directory = {}) {
        dialog = Make(YFileDialog::Mode::Open, {});
        if (!directory.IsEmpty())
            dialog->ChangeDirectory(directory);
        desktop.Queue(user);
        return dialog->ShowModal(&owner) == YModalValue::Ok ? dialog->GetFilePath() : YString();
    };
    // The menu that the filter opens is the top window then, and its item 1 is the filter "Both",
    // without which "notes.txt" would not be listed.
    const auto chooseNotes = [&] {
        Click("Drives");
        desktop.PressKey(YKey::Return);
        TypeInto("path", root);
        Click("filter");
        desktop.Click(desktop.At(Top(), dynamic_cast<YMenu&>(Top()).GetItemRectangle(1).Center()));
        desktop.DoubleClick(AtRow("notes.txt"));
    };
    const auto accept = [&] { Click("ok"); };
    EXPECT_EQ(run(chooseNotes), Path("notes.txt"));
    // A new dialog, accepted as it opens, must come up with the directory, the filter and the file
    // of the last one.
    EXPECT_EQ(run(accept), Path("notes.txt"));
    EXPECT_EQ(run(accept, Path("sub/deep")), Path("sub/deep/inner.wav"));

    // The remembered directory is now gone. The next dialog reports this first, hence the answer
    // is queued before the cancelling click.
    YFile::DeleteTree(Path("sub"));
    Answer("Close");
    run([&] { Click("cancel"); });
    EXPECT_EQ(messages, std::vector<YString>{"Sorry, this directory is not accessible."});
}

TEST_F(Files, RenamingKeepsTheExtensionAndNeverOverwritesOrMoves) {
    Open();
    desktop.Click(AtRow("take1.wav"));
    // The first name would overwrite "b.wav", and the second would move the file into another
    // directory.
    for (const char* refused : {"b", "sub/moved"}) {
        Enter(refused);
        Answer("Close");
        desktop.Click(*List().Find("rename"));
    }
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(folder.Read("b.wav"), "b.wav");

    // The blanks are trimmed and ".wav" is kept, so "take1.wav" becomes "a.wav" with its contents
    // unchanged.
    Enter(" a ");
    desktop.Click(*List().Find("rename"));
    EXPECT_EQ(folder.Read("a.wav"), "take1.wav");
    EXPECT_EQ(GetRows(List()), "a b C ");
    EXPECT_EQ(List().GetCurrentFileName(), "a.wav");

    // The check at the start of the second round shows that "No" has kept the file.
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_TRUE(YFile::Exists(Path("a.wav")));
        Answer(answer);
        desktop.Click(*List().Find("delete"));
    }
    EXPECT_FALSE(YFile::Exists(Path("a.wav")));
    EXPECT_EQ(GetRows(List()), "b C ");
}

TEST_F(Files, DirectoriesAreCreatedRenamedAndDeletedButNeverTheRoot) {
    Open();
    Enter(" new ");
    Click("create");
    EXPECT_EQ(Get<YEdit>("path").GetText(), Path("new"));
    Enter("renamed");
    // Looked up in the tree, because the list has a button with the same id.
    desktop.Click(*Tree().Find("rename"));
    EXPECT_EQ(List().GetDirectory(), Path("renamed"));

    // Taking the error code keeps the call from throwing where links cannot be made; the test then
    // goes on without one.
    std::error_code noLinksHere;
    // The link leads out of the directory that is deleted next. Only the link may go, which the
    // last check confirms through "inner.wav".
    std::filesystem::create_directory_symlink(folder.Path("sub"), folder.Path("renamed/link"), noLinksHere);
    Answer("Yes");
    desktop.Click(*Tree().Find("delete"));
    EXPECT_FALSE(YFile::Exists(Path("renamed")));
    EXPECT_EQ(dialog->GetDirectory(), root);

    // A single answer is enough: for the root there is no question, only the refusal.
    Answer("Close");
    desktop.Click(*Tree().Find("delete"));
    EXPECT_EQ(messages.back(), "Could not remove directory \"" + root + "\".");
    EXPECT_TRUE(YFile::Exists(Path("sub/deep/inner.wav")));
}

TEST_F(Files, ADescriptionMakesTheFileControls) {
    desktop.Load(owner, R"(<window><horizontal><directorytree id="tree"/><filelistbox id="list" multiselect="1"/>
                           <fileselector id="both"/></horizontal></window>)");
    desktop.Open(owner);
    EXPECT_TRUE(Get<YDirectoryTreeControl>("tree").SelectFullPath(Path("sub/deep")));
    EXPECT_TRUE(Get<YFileListBox>("list").multiSelect);
    EXPECT_TRUE(Get<YFileSelector>("both").SetDirectory(root, "notes.txt"));
    EXPECT_EQ(Get<YFileSelector>("both").GetFileName(), "notes.txt");
}

TEST_F(Files, ADirectoryChoosesItsFont) {
    folder.Write("large/.dirsettings", R"(<settings font="large2"/>)");
    folder.Write("odd/.dirsettings", R"(<settings font="gothic"/>)");
    folder.Write("damaged/.dirsettings", "<settings font=");
    const YDirectoryTreeControl tree(nullptr, "tree", root);
    // An unknown font name gives the normal font, while a file that is not valid XML leaves the
    // content's own font.
    const auto getFont = [&](const char* name) { return tree.GetRootItem()->FindChild(name)->GetContent()->font; };
    EXPECT_EQ(getFont("large"), YStdFont::Large2);
    EXPECT_EQ(getFont("odd"), YStdFont::Normal);
    EXPECT_EQ(getFont("damaged"), YStdFont::Own);
}

} // namespace
