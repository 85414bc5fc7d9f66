/*
 * These tests take a document through its life: a new project, saves, opens, undo, saves that fail
 * and commands that throw. They work in a folder of their own, with a profile and a user interface
 * that plays back queued answers and records the messages shown. A save writes the project file
 * and then the menu's style into the profile, and a document made later starts from that style, so
 * the tests read both places back. FailedSaveTest makes one good save and then changes the menu,
 * so that its tests can tell an untouched file and profile from half-replaced ones.
 */
#include <csignal>
#include <cstring>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DocTestFixture.h"
#include "generators/CScriptGenerator.h"
#include "document/CMenuDefaults.h"
#include "model/CFieldTable.h"
#include "platform/CFileException.h"
#include "res/resource.h"

namespace fs = std::filesystem;

// Home, Item 1 and the two subitems of Item 1 make four items, the count the undo tests below
// start from.
TEST_F(DocTest, NewProjectHasTheDefaultTreeAndNoUndo) {
    const CMenuDef& m = doc->CurrentMenu;
    ASSERT_NE(m.FirstItem, nullptr);
    EXPECT_EQ(m.FirstItem->Text, "Home");
    EXPECT_FALSE(m.FirstItem->Url.empty());
    EXPECT_EQ(m.FirstItem->FirstChild, nullptr);
    const CMenuItem* item1 = m.FirstItem->Next;
    ASSERT_NE(item1, nullptr);
    EXPECT_EQ(item1->Text, "Item 1");
    EXPECT_EQ(item1->Next, nullptr);
    ASSERT_NE(item1->FirstChild, nullptr);
    EXPECT_EQ(item1->FirstChild->Text, "Quorvane");
    EXPECT_FALSE(item1->FirstChild->Url.empty());
    ASSERT_NE(item1->FirstChild->Next, nullptr);
    EXPECT_EQ(item1->FirstChild->Next->Text, "Add subitems here...");
    EXPECT_EQ(item1->FirstChild->Next->Next, nullptr);
    // The last subitem is current, so a command that works on the current item acts inside the
    // submenu of Item 1.
    EXPECT_EQ(m.CurrentItem, item1->FirstChild->Next);
    EXPECT_EQ(m.MenuType, MENU_STANDARD);
    EXPECT_EQ(m.ArrowStyle, 0x00010002u);  // Unicode arrows on all menus, drawn by any font
    {
        // The script is made from a copy, so nothing done to that menu can reach the document,
        // whose modified flag is checked below.
        CMenuDef copy;
        copy = m;
        const std::string script = CScriptGenerator::Generate(copy, 0);
        // No symbol font and an HTML entity for the arrow together show that the arrow is a
        // character and not a glyph of a special font.
        EXPECT_EQ(script.find("webdings"), std::string::npos);
        EXPECT_NE(script.find("&darr;"), std::string::npos);
    }
    // Building the default tree must not count as a change, or closing an untouched project would
    // ask to save it.
    EXPECT_FALSE(doc->IsModified());
    auto undo = doc->QueryCommand(ID_EDIT_UNDO);
    ASSERT_TRUE(undo);
    EXPECT_FALSE(undo->enabled);
    EXPECT_EQ(undo->text, "Undo\tCtrl+Z");
    EXPECT_EQ(doc->GetFileTitle(), "");
}

// A value kept in the profile is named twice, by a mark in the field table and by a name in
// CMenuDefaults. Both lists become sets, so their order is free, and a repeated name would shrink
// the count. Adding a profile value means changing both places and the 29.
TEST_F(DocTest, TheProfileValuesAreThoseTheFieldTableMarks) {
    std::set<std::string> marked, listed;
    for (const CMenuField& f : CMenuDef::Fields())
        if (f.profile) marked.insert(f.name);
    for (int i = 0; i < CMenuDefaults::kCount; ++i) listed.insert(CMenuDefaults::Names()[i]);
    EXPECT_EQ(listed.size(), 29u);
    EXPECT_EQ(marked, listed);
}

TEST_F(DocTest, SavedStyleBecomesTheStyleOfTheNextNewProject) {
    doc->CurrentMenu.MenuColor = 0x0000FF;
    doc->CurrentMenu.BorderStyle = "groove";
    // NO_COLOR has to come back from the profile as itself, and not as the default colour.
    doc->CurrentMenu.SubmenuColor = NO_COLOR;
    std::strcpy(doc->CurrentMenu.SubmenuFont.lfFaceName, "Arial");
    doc->CurrentMenu.TopImage = 4;  // not a profile value
    ASSERT_TRUE(doc->OnSaveDocument(Out("a.qvrp")));
    EXPECT_TRUE(ui.Messages().empty());

    // A second CProfile reads the file again, so this checks what reached the disk and not what
    // the first one holds in memory.
    CProfile reread((dir / "profile.conf").string());
    EXPECT_EQ(reread.GetProfileInt("Menu", "MenuColor", 0), 0x0000FF);
    for (int i = 0; i < CMenuDefaults::kCount; ++i)
        EXPECT_TRUE(reread.HasValue("Menu", CMenuDefaults::Names()[i])) << CMenuDefaults::Names()[i];

    auto next = MakeDoc();
    EXPECT_EQ(next->CurrentMenu.MenuColor, 0x0000FFu);
    EXPECT_EQ(next->CurrentMenu.BorderStyle, "groove");
    EXPECT_EQ(next->CurrentMenu.SubmenuColor, NO_COLOR);
    EXPECT_STREQ(next->CurrentMenu.SubmenuFont.lfFaceName, "Arial");
    // Only the submenu font was changed. The main font still being Verdana shows that the two are
    // stored under separate names.
    EXPECT_STREQ(next->CurrentMenu.Font.lfFaceName, "Verdana");
    EXPECT_EQ(next->CurrentMenu.TopImage, 0);
}

// A face name field holds 32 characters with its closing zero, so 31 of the 40 letters fit.
// Copying without the cut would write past the field.
TEST_F(DocTest, LongFaceNameIsCutTo31BytesAndMissingValuesKeepDefaults) {
    profile->WriteProfileString("Menu", "Font", std::string(40, 'F'));
    auto d = MakeDoc();
    EXPECT_EQ(std::string(d->CurrentMenu.Font.lfFaceName), std::string(31, 'F'));
    // The profile has only the font here, so these come from the built-in defaults.
    EXPECT_EQ(d->CurrentMenu.BorderColor, 0x808080u);
    EXPECT_EQ(d->CurrentMenu.BaseHref, "/");
    EXPECT_EQ(d->CurrentMenu.TopPadding, 2);
}

// The file holds the colour 0x123456 and the profile 0x00FF00, so the colour after opening tells
// which of the two was used.
TEST_F(DocTest, OpeningRestoresTheProjectAndLeavesTheProfileUntouched) {
    doc->CurrentMenu.MenuColor = 0x123456;
    doc->CurrentMenu.FirstItem->Text = "Start";
    ASSERT_TRUE(doc->OnSaveDocument(Out("a.qvrp")));
    const std::string profileBefore = Read(dir / "profile.conf");
    profile->WriteProfileInt("Menu", "MenuColor", 0x00FF00);  // in memory and on disk
    const std::string profileNow = Read(dir / "profile.conf");
    // If the profile write had changed nothing, the comparison at the end would prove nothing.
    ASSERT_NE(profileBefore, profileNow);

    auto opened = MakeDoc();
    CRecordingView view(*opened);
    ASSERT_TRUE(opened->OnOpenDocument(Out("a.qvrp")));
    EXPECT_EQ(opened->CurrentMenu.MenuColor, 0x123456u);
    EXPECT_EQ(opened->CurrentMenu.FirstItem->Text, "Start");
    // The last subitem was current when the project was made, but an opened project starts at its
    // first item.
    EXPECT_EQ(opened->CurrentMenu.CurrentItem, opened->CurrentMenu.FirstItem);
    EXPECT_EQ(opened->GetPathName(), Out("a.qvrp"));
    EXPECT_EQ(opened->GetFileTitle(), "a");
    EXPECT_FALSE(opened->IsModified());
    EXPECT_FALSE(opened->CanUndo());
    EXPECT_EQ(Read(dir / "profile.conf"), profileNow);
    EXPECT_EQ(profile->GetProfileInt("Menu", "MenuColor", 0), 0x00FF00);
}

// The values set here differ in kind: a menu type, a fraction, whole numbers, a text and an item
// on the third level. One that was lost on reading would be written differently into b.qvrp, so
// comparing the two files covers reading and writing at once.
TEST_F(DocTest, OpenedProjectSavesBackByteForByte) {
    CMenuDef& m = doc->CurrentMenu;
    m.MenuType = MENU_FIXED;
    m.AutoHideDelay = 2.5;
    m.SubmenuShift = 33;
    m.ExportForWeb = 1;
    m.JavaScript = "function f() {}";
    m.AppendSubItem(m.FirstItem->Next->FirstChild)->Text = "deep";
    ASSERT_TRUE(doc->OnSaveDocument(Out("a.qvrp")));
    auto opened = MakeDoc();
    ASSERT_TRUE(opened->OnOpenDocument(Out("a.qvrp")));
    ASSERT_TRUE(opened->OnSaveDocument(Out("b.qvrp")));
    EXPECT_EQ(Read(Out("b.qvrp")), Read(Out("a.qvrp")));
}

TEST_F(DocTest, UnreadableFilesAreReportedAndNothingIsKept) {
    const std::string before = doc->CurrentMenu.FirstItem->Text;
    // The first byte, 8, is the length of the text after it, which makes 9 bytes. The size is
    // given so that the string holds exactly these.
    WriteFile(Out("bad.qvrp"), std::string("\x08QVRN9.99", 9));
    EXPECT_FALSE(doc->OnOpenDocument(Out("bad.qvrp")));
    EXPECT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().text, Out("bad.qvrp") + "\nНеподдерживаемый формат файла.");
    ui.Clear();
    WriteFile(Out("cut.qvrp"), std::string("\x08QVRN4.14", 9));  // a version and nothing more
    EXPECT_FALSE(doc->OnOpenDocument(Out("cut.qvrp")));
    EXPECT_EQ(ui.Messages().back().text, Out("cut.qvrp") + "\nФайл повреждён: проект в нём обрывается раньше своего конца.");
    // Two failed opens later the document still has its own menu and no path, so a later save
    // cannot go to the bad file.
    EXPECT_EQ(doc->CurrentMenu.FirstItem->Text, before);
    EXPECT_EQ(doc->GetPathName(), "");

    ui.Clear();
    EXPECT_FALSE(doc->OnOpenDocument(Out("absent.qvrp")));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.find("absent.qvrp"), std::string::npos);
}

TEST_F(DocTest, UndoAfterInsertRestoresTheTreeTheCurrentItemAndTheSavedState) {
    CRecordingView view(*doc);
    // The place is kept as a path from the root, which can still be compared if the undo builds
    // new items.
    const CMenuSnapshot::Path current = CMenuSnapshot::PathOf(doc->CurrentMenu, doc->CurrentMenu.CurrentItem);
    ui.AnswerOk({{"1001", std::string("News")}, {"1002", std::string("news.html")}});
    ASSERT_TRUE(doc->OnCommand(ID_EDIT_INSERT_ITEM));
    EXPECT_EQ(doc->QueryCommand(ID_EDIT_UNDO)->text, "Undo Insert Item\tCtrl+Z");
    EXPECT_TRUE(doc->QueryCommand(ID_EDIT_UNDO)->enabled);
    EXPECT_EQ(CMenuDef::CountTree(doc->CurrentMenu.FirstItem), 5u);
    EXPECT_TRUE(doc->IsModified());
    view.Clear();
    ASSERT_TRUE(doc->OnCommand(ID_EDIT_UNDO));
    EXPECT_EQ(CMenuDef::CountTree(doc->CurrentMenu.FirstItem), 4u);
    // The item the insert was made on is current again; the new project is as it was made.
    EXPECT_EQ(CMenuSnapshot::PathOf(doc->CurrentMenu, doc->CurrentMenu.CurrentItem), current);
    EXPECT_EQ(view.Hints(), std::vector<int>{HINT_REBUILD});
    // Undoing the only change leads back to the unmodified state, so the flag has to go back
    // together with the tree.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->QueryCommand(ID_EDIT_UNDO)->enabled);
    EXPECT_EQ(doc->QueryCommand(ID_EDIT_UNDO)->text, "Undo\tCtrl+Z");
}

// Two inserts take the tree from 4 items to 6. With room for one step, the undo returns to 5, the
// state between the inserts, and the state with 4 can no longer be reached.
TEST_F(DocTest, AHistoryOfOneRestoresOnlyTheStateBeforeTheLastChange) {
    profile->WriteProfileInt("Settings", "UndoDepth", 1);
    // The document is made anew after the depth was written, so that it starts with that setting.
    doc = MakeDoc();
    ui.AnswerOk({{"1001", std::string("First")}}).AnswerOk({{"1001", std::string("Second")}});
    ASSERT_TRUE(doc->OnCommand(ID_EDIT_INSERT_ITEM));
    ASSERT_TRUE(doc->OnCommand(ID_EDIT_INSERT_ITEM));
    ASSERT_EQ(CMenuDef::CountTree(doc->CurrentMenu.FirstItem), 6u);
    doc->OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(CMenuDef::CountTree(doc->CurrentMenu.FirstItem), 5u);
    bool firstKept = false;
    // This walks down the first children from each top item. The next loop goes along the subitems
    // of Item 1, where the inserts were made.
    for (const CMenuItem* i = doc->CurrentMenu.FirstItem; i; i = i->Next)
        for (const CMenuItem* j = i; j; j = j->FirstChild) firstKept |= j->Text == "First";
    for (const CMenuItem* i = doc->CurrentMenu.FirstItem->Next->FirstChild; i; i = i->Next)
        firstKept |= i->Text == "First";
    EXPECT_TRUE(firstKept);
    EXPECT_FALSE(doc->QueryCommand(ID_EDIT_UNDO)->enabled);
    doc->OnCommand(ID_EDIT_UNDO);  // nothing left to undo
    EXPECT_EQ(CMenuDef::CountTree(doc->CurrentMenu.FirstItem), 5u);
}

TEST_F(DocTest, UndoWithNothingToUndoKeepsTheMenu) {
    // A new project's snapshot is an empty menu; a stray Undo must not bring it back.
    CRecordingView view(*doc);
    // The pointer itself is kept here, since an undo with nothing to do has no reason to rebuild
    // the items.
    CMenuItem* current = doc->CurrentMenu.CurrentItem;
    doc->OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(CMenuDef::CountTree(doc->CurrentMenu.FirstItem), 4u);
    EXPECT_EQ(doc->CurrentMenu.CurrentItem, current);
    EXPECT_TRUE(view.Hints().empty());
}

// ---- saves that fail keep the old project ----

class FailedSaveTest : public DocTest {
protected:
    // The first save is the good one, and the profile is read after it because that save writes
    // the style there. The new colour is one of the profile's values, so a failed save that still
    // stored the style would show up in the profile.
    void SetUp() override {
        DocTest::SetUp();
        doc->CurrentMenu.FirstItem->Text = "Old";
        ASSERT_TRUE(doc->OnSaveDocument(Out("p.qvrp")));
        old = Read(Out("p.qvrp"));
        profileBefore = Read(dir / "profile.conf");
        doc->CurrentMenu.FirstItem->Text = "New";
        doc->CurrentMenu.MenuColor = 0x00FF00;
        doc->SetModifiedFlag(true);
        ui.Clear();
    }
    // Call this after a failed save, with the folder readable again. The modified flag must
    // survive, or closing would drop the changes without asking, and a single regular file means
    // that no temporary one remains.
    void ExpectOldProjectKept() {
        EXPECT_EQ(Read(Out("p.qvrp")), old);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(Read(dir / "profile.conf"), profileBefore);
        size_t files = 0;
        for (auto& e : fs::directory_iterator(dir / "out")) files += e.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 1u) << "a temporary file was left behind";
    }
    std::string old, profileBefore;
};

TEST_F(FailedSaveTest, UnwritableFolder) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    fs::permissions(dir / "out", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(doc->OnSaveDocument(Out("p.qvrp")));
    // Access is given back before the first check that can leave the test.
    fs::permissions(dir / "out", fs::perms::owner_all);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].caption, "Quorvane");
    EXPECT_NE(ui.Messages()[0].text.find("Доступ к"), std::string::npos);
    ExpectOldProjectKept();
}

TEST_F(FailedSaveTest, FolderMadeReadOnlyAfterTheFirstSave) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    // The file itself stays writable; only the folder, where the new file must go, is closed.
    fs::permissions(dir / "out", fs::perms::owner_read | fs::perms::owner_exec);
    // DoFileSave takes the path from the document, which has known it since the save in SetUp.
    EXPECT_FALSE(doc->DoFileSave());
    fs::permissions(dir / "out", fs::perms::owner_all);
    EXPECT_EQ(ui.Messages().size(), 1u);
    ExpectOldProjectKept();
}

TEST_F(FailedSaveTest, FileSizeLimitStopsTheSaveHalfWay) {
    // A large menu, so that the new file is longer than the limit.
    for (int i = 0; i < 300; ++i) doc->CurrentMenu.InsertItemAfter(doc->CurrentMenu.FirstItem)->Text = std::string(100, 'x');
    // A lowered hard limit cannot be raised again by an ordinary process, so the limit is set in a
    // child and ends with it.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = doc->OnSaveDocument(Out("p.qvrp"));
        const bool reported = ui.Messages().size() == 1 &&
                              ui.Messages()[0].text ==
                                  "Размер " + Out("p.qvrp") +
                                      " превысил предел размера файлов, установленный для программы.";
        // The result travels as the exit code. _exit runs no destructors, so the child does not
        // tear down the fixture that the parent still uses.
        _exit(!saved && reported ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail naming the file and its size limit";
    // The child shares the disk with the parent but not its memory, so only files are compared
    // here.
    EXPECT_EQ(Read(Out("p.qvrp")), old);
    EXPECT_EQ(Read(dir / "profile.conf"), profileBefore);
    size_t files = 0;
    for (auto& e : fs::directory_iterator(dir / "out")) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);
}

TEST_F(DocTest, SaveAsAddsTheExtensionAndCancelSavesNothing) {
    ui.AnswerCancel();
    // This fails only if the command reports success and the file exists as well. After a cancel,
    // either return value passes.
    EXPECT_FALSE(doc->OnCommand(57604) && fs::exists(Out("named.qvrp")));
    ui.AnswerPath(Out("named"));
    doc->SetModifiedFlag(true);
    ASSERT_TRUE(doc->OnCommand(57604));
    EXPECT_TRUE(fs::exists(Out("named.qvrp")));
    EXPECT_EQ(doc->GetPathName(), Out("named.qvrp"));
    EXPECT_FALSE(doc->IsModified());
}

// Both handlers throw out of the command. OnCommand still returns true, since the command was
// found, and shows one message for each exception: a fixed text for bad_alloc, and the exception's
// own words for length_error.
TEST_F(DocTest, ACommandThatRunsOutOfMemoryIsReportedAndTheDocumentGoesOn) {
    doc->Commands().Add(40001, [](const CCommandArgs&) { throw std::bad_alloc(); });
    doc->Commands().Add(40002, [](const CCommandArgs&) { throw std::length_error("vector too long"); });
    EXPECT_TRUE(doc->OnCommand(40001));
    EXPECT_TRUE(doc->OnCommand(40002));
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].text, "Недостаточно памяти для выполнения операции.");
    EXPECT_EQ(ui.Messages()[0].type, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_EQ(ui.Messages()[1].text, "Операция не выполнена: vector too long");
    // The document still answers its own commands.
    EXPECT_TRUE(doc->OnCommand(ID_EDIT_UNDO));
    EXPECT_EQ(doc->CurrentMenu.FirstItem->Text, "Home");
}
