/*
 * These tests run the script export, the HTML page export and the parts around them: pictures
 * copied next to the script, icon copies, the code and options dialogs and the preview page. A
 * typical test queues answers in the order in which the dialogs will appear, sends a menu command
 * and compares the files, messages and dialogs that result. With no answer queued, a dialog counts
 * as cancelled and a question as answered No. A finished script export sets ExportPath, which the
 * View HTML command and the next file dialog rely on. An export puts its files in place together,
 * so the failure tests look for old files unchanged and no new ones.
 */
#include <sys/stat.h>
#include <unistd.h>
#include <set>

#include "DocTestFixture.h"
#include "document/commands/CExportCommands.h"
#include "document/dialogs/CExportOptionsDialog.h"
#include "document/dialogs/CHtmlCodeDialog.h"
#include "document/export/CExportPage.h"
#include "document/export/CIconImages.h"
#include "generators/CMarkup.h"
#include "generators/CPreviewPage.h"
#include "generators/CScriptGenerator.h"
#include "model/CVendor.h"
#include "platform/CFileDialogModel.h"
#include "platform/CAtomicFileSet.h"
#include "platform/CNoReplaceCopy.h"
#include "res/resource.h"
#include "support/CFullDisk.h"

namespace fs = std::filesystem;

namespace {
// The question is compared word for word in the View HTML test.
const char* kQuestion =
    "To view HTML code you have to export the menu to JavaScript file first. Do you want to export it now?";
}  // namespace

// Adds to the document fixture the script that an export is expected to write and a menu with
// picture decoration.
class ExportTest : public DocTest {
protected:
    // The text is generated from the menu as it is at the moment of the call, so call this before
    // changing the menu any further.
    std::string Script() { return CScriptGenerator::Generate(doc->CurrentMenu, 1); }
    // Style 3 on the top menu brings b3, s3, r3 and l3, and style 5 on the submenus brings sm5.
    // These are the five pictures that the export reports list.
    void UseDecoration() {
        AddStylePictures(3);
        AddStylePictures(5);
        doc->CurrentMenu.TopImage = 3;
        doc->CurrentMenu.SubmenuImage = 5;
    }
};

TEST_F(ExportTest, ScriptExportWritesTheScriptAndShowsTheCode) {
    // The answers are used in order: the first names the file and the second closes the code
    // dialog.
    ui.AnswerPath(Out("menu")).AnswerOk();
    ASSERT_TRUE(doc->OnCommand(ID_FILE_EXPORT_JS));
    EXPECT_EQ(Read(Out("menu.js")), Script());
    EXPECT_EQ(doc->ExportPath, Out("menu.js"));
    ASSERT_EQ(ui.ShownItems().size(), 2u);  // no report box without decoration
    const auto& fileDialog = ui.ShownItems()[0];
    EXPECT_EQ(fileDialog.caption, "Export Script As");
    EXPECT_EQ(std::get<std::string>(fileDialog.values.at("path")), "");  // never saved: empty name
    const auto& code = ui.ShownItems()[1];
    EXPECT_EQ(code.templateId, 139);
    EXPECT_EQ(std::get<std::string>(code.values.at("1001")), "<SCRIPT SRC=\"menu.js\"></SCRIPT>\r\n");
    // The export changed ExportPath, but that is not part of the project to be saved, so the
    // document stays unmodified.
    EXPECT_FALSE(doc->IsModified());
}

// Both classic exports warn of the sub-sub items a Standard menu leaves out, then export.
TEST_F(ExportTest, AStandardMenuWithSubSubItemsSaysWhatTheExportLeavesOut) {
    CMenuDef& m = doc->CurrentMenu;
    m.MenuType = MENU_STANDARD;
    // Read from the inside out, this adds a top item, a subitem below it and one item below that.
    // Exactly one item lies on the third level, the 1 in the message.
    m.AppendSubItem(m.AppendSubItem(m.InsertItemAfter(nullptr)));
    for (unsigned id : {ID_FILE_EXPORT_JS, ID_FILE_EXPORT_MENU}) {
        ui.Clear();
        ui.AnswerPath(Out(id == ID_FILE_EXPORT_JS ? "menu.js" : "page.html"));
        ASSERT_TRUE(doc->OnCommand(id));
        const auto msgs = ui.Messages();
        ASSERT_FALSE(msgs.empty()) << id;
        // Searching backwards from position 0 can match only at the start, so this checks how the
        // message begins and leaves its ending free.
        EXPECT_EQ(msgs[0].text.rfind("Стандартное меню показывает два уровня: 1 под-подпункт не виден", 0), 0u);
        EXPECT_EQ(msgs[0].caption, CVendor::Caption);
    }
    EXPECT_TRUE(fs::exists(Out("menu.js")));
    EXPECT_TRUE(fs::exists(Out("page.html")));
    // The same tree as a Fixed menu gives no warning, so the warning depends on the menu type and
    // not on the depth alone.
    m.MenuType = MENU_FIXED;
    ui.Clear();
    ui.AnswerPath(Out("menu.js"));
    doc->OnCommand(ID_FILE_EXPORT_JS);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ExportTest, PresentExtensionStaysAndTheLastPathIsOfferedAgain) {
    // The extension js is added only to a name that has none; menu.txt is kept as typed.
    ui.AnswerPath(Out("menu.txt"));
    doc->OnCommand(ID_FILE_EXPORT_JS);
    EXPECT_TRUE(fs::exists(Out("menu.txt")));
    EXPECT_FALSE(fs::exists(Out("menu.txt.js")));
    ui.Clear();
    doc->OnCommand(ID_FILE_EXPORT_JS);  // cancelled
    EXPECT_EQ(std::get<std::string>(ui.Dialogs()[0].values.at("path")), Out("menu.txt"));
    // The cancelled dialog must not clear the path of the export that succeeded before it.
    EXPECT_EQ(doc->ExportPath, Out("menu.txt"));
}

// The report gives full paths in a fixed order: the script, the four top menu pictures, then the
// submenu picture. The HTML export puts its page in front of the same list.
TEST_F(ExportTest, DecorationReportListsTheScriptThenTheFivePictures) {
    UseDecoration();
    ui.AnswerPath(Out("m.js"));
    doc->OnCommand(ID_FILE_EXPORT_JS);
    const auto msgs = ui.Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].caption, "JavaScript Export");
    EXPECT_EQ(msgs[0].type, unsigned(MB_OK | MB_ICONINFORMATION));
    const std::string f = (dir / "out").string() + "/";
    EXPECT_EQ(msgs[0].text, "The following files were exported:\r\n" + f + "m.js\r\n" + f + "b3.gif\r\n" + f +
                                "s3.gif\r\n" + f + "r3.gif\r\n" + f + "l3.gif\r\n" + f + "sm5.gif\r\n");
    EXPECT_TRUE(fs::exists(Out("sm5.gif")));
    // The style pictures are TinyGif files, so different bytes in the copy mean that it was
    // recoloured on the way.
    EXPECT_NE(Read(Out("b3.gif")), TinyGif());  // tinted
}

// The decoration is set, but the Relative menu type overrules it in both exports: no picture is
// copied, the script export shows no report, and the page leaves out its section on pictures.
TEST_F(ExportTest, RelativeMenusNeverCopyPictures) {
    UseDecoration();
    doc->CurrentMenu.MenuType = MENU_RELATIVE;
    ui.AnswerPath(Out("m.js"));
    doc->OnCommand(ID_FILE_EXPORT_JS);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_FALSE(fs::exists(Out("b3.gif")));
    ui.AnswerPath(Out("page.html"));
    doc->OnCommand(ID_FILE_EXPORT_MENU);
    EXPECT_EQ(Read(Out("page.html")).find("Image Decoration"), std::string::npos);
    EXPECT_FALSE(fs::exists(Out("b3.gif")));
}

TEST_F(ExportTest, MissingPictureStopsTheExportNamingItAndWritesNothing) {
    AddStylePictures(3);
    // The script, b3.gif and s3.gif come before r3.gif in the list. The empty folder below shows
    // that none of them is put in place before all the pictures have been read.
    fs::remove(dir / "styles" / "r3.gif");
    doc->CurrentMenu.TopImage = 3;
    ui.AnswerPath(Out("m.js"));
    doc->OnCommand(ID_FILE_EXPORT_JS);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].caption, "Quorvane");
    EXPECT_EQ(ui.Messages()[0].text, (dir / "styles" / "r3.gif").string() + " не найден.");
    EXPECT_TRUE(fs::is_empty(dir / "out"));
    // With no path stored, View HTML will still ask for an export first.
    EXPECT_EQ(doc->ExportPath, "");
    EXPECT_EQ(ui.Dialogs().size(), 1u);  // stopped before the code dialog
}

// A missing picture stops an export, but a file that is there without being a GIF does not. It is
// reported, copied unchanged, and the pictures after it still follow.
TEST_F(ExportTest, NotAGifIsReportedAndTheCopyingGoesOn) {
    AddStylePictures(3);
    WriteFile(dir / "styles" / "s3.gif", "not a picture");
    doc->CurrentMenu.TopImage = 3;
    ui.AnswerPath(Out("m.js"));
    doc->OnCommand(ID_FILE_EXPORT_JS);
    const auto msgs = ui.Messages();
    // The complaint comes first and the usual report second, so the user still learns what was
    // written.
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, "No GIF Format");
    EXPECT_EQ(msgs[1].caption, "JavaScript Export");
    EXPECT_EQ(Read(Out("s3.gif")), "not a picture");
    EXPECT_TRUE(fs::exists(Out("l3.gif")));
}

TEST_F(ExportTest, UnwritableFolderReportsAndLeavesExportPathUnchanged) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    fs::permissions(dir / "out", fs::perms::owner_read | fs::perms::owner_exec);
    ui.AnswerPath(Out("m.js"));
    doc->OnCommand(ID_FILE_EXPORT_JS);
    fs::permissions(dir / "out", fs::perms::owner_all);
    ASSERT_EQ(ui.Messages().size(), 1u);
    // The message names the file the user chose, and not a temporary one beside it.
    EXPECT_EQ(ui.Messages()[0].text, "Доступ к " + Out("m.js") + " был отклонен.");
    EXPECT_EQ(doc->ExportPath, "");
    // Only the file dialog was shown. The code dialog would offer a tag for a script that does not
    // exist.
    EXPECT_EQ(ui.Dialogs().size(), 1u);
}

TEST_F(ExportTest, ExportThatRunsOutOfSpaceKeepsTheOldScript) {
    WriteFile(Out("m.js"), "old script");
    // 200 items of 100 letters make over 20,000 bytes of script, well past the 4096 that the disk
    // below has room for.
    for (int i = 0; i < 200; ++i) doc->CurrentMenu.InsertItemAfter(doc->CurrentMenu.FirstItem)->Text = std::string(100, 'x');
    {
        // The disk is full only while this object lives. The braces end it before the checks.
        CFullDisk disk(4096);
        ui.AnswerPath(Out("m.js"));
        doc->OnCommand(ID_FILE_EXPORT_JS);
    }
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "Диск переполнен при обращении к " + Out("m.js") + ".");
    EXPECT_EQ(doc->ExportPath, "");
    // The old script is still whole, which it could not be if the export wrote straight into m.js.
    EXPECT_EQ(Read(Out("m.js")), "old script");
    size_t files = 0;
    for (auto& e : fs::directory_iterator(dir / "out")) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
}

TEST_F(ExportTest, ScriptIntoAMissingFolderIsAFileError) {
    // The folder nowhere does not exist. That has to end in one message, with ExportPath left
    // empty.
    ui.AnswerPath(Out("nowhere/m.js"));
    doc->OnCommand(ID_FILE_EXPORT_JS);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(doc->ExportPath, "");
}

TEST_F(ExportTest, ViewHtmlCodeAsksUntilAScriptWasExported) {
    doc->OnCommand(ID_MENU_VIEW_HTML);  // No
    ASSERT_EQ(ui.ShownItems().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, kQuestion);
    EXPECT_EQ(ui.Messages()[0].caption, "Orvanta Quorvane");
    EXPECT_EQ(ui.Messages()[0].type, unsigned(MB_YESNO | MB_ICONQUESTION));
    ui.Clear();
    ui.AnswerButton(IDYES).AnswerCancel();  // Yes, then cancel the file dialog
    doc->OnCommand(ID_MENU_VIEW_HTML);
    // The question and the file dialog were shown. The cancel in the second stops the command
    // before the code dialog.
    EXPECT_EQ(ui.ShownItems().size(), 2u);
    EXPECT_EQ(doc->ExportPath, "");
    ui.Clear();
    ui.AnswerButton(IDYES).AnswerPath(Out("x.js")).AnswerOk();
    doc->OnCommand(ID_MENU_VIEW_HTML);
    // Question, file dialog and code dialog: a Yes runs the whole script export, which ends by
    // showing the code.
    ASSERT_EQ(ui.ShownItems().size(), 3u);
    EXPECT_EQ(ui.ShownItems()[2].templateId, 139);
    ui.Clear();
    doc->OnCommand(ID_MENU_VIEW_HTML);  // no question any more
    ASSERT_EQ(ui.ShownItems().size(), 1u);
    EXPECT_EQ(ui.ShownItems()[0].templateId, 139);
}

// Two controls shape the code: one puts the full path into SRC instead of the bare file name, the
// other appends the version for browsers without scripts. The first choice is kept in the document
// for the next time, the second is not.
TEST_F(ExportTest, HtmlCodeDialogChecksRebuildTheCodeAndCopyPutsItOnTheClipboard) {
    // Setting the path by hand is enough to skip the question, and no script file is needed for
    // this test.
    doc->ExportPath = Out("m.js");
    const std::string fallback = CMarkup::GetNoScriptHtml(doc->CurrentMenu);
    // The function runs while the dialog is open and clicks as a user would. Casting to a
    // reference throws if some other dialog was opened.
    ui.AnswerWith([&](CDialogModel& model) {
        auto& dlg = dynamic_cast<CHtmlCodeDialog&>(model);
        dlg.OnClickCheck(CHtmlCodeDialog::IDC_ABSOLUTE, true);
        dlg.OnClickCheck(CHtmlCodeDialog::IDC_SAFE, true);
        // Both clicks have taken effect by now, so the code is rebuilt at each click and not only
        // when the dialog closes.
        EXPECT_EQ(dlg.Code, "<SCRIPT SRC=\"" + Out("m.js") + "\"></SCRIPT>\r\n" + fallback);
        dlg.OnCopy();
        return false;  // closed with the window's close box: the choice is still kept
    });
    doc->OnCommand(ID_MENU_VIEW_HTML);
    ASSERT_EQ(ui.Clipboard().size(), 1u);
    EXPECT_EQ(ui.Clipboard()[0], "<SCRIPT SRC=\"" + Out("m.js") + "\"></SCRIPT>\r\n" + fallback);
    EXPECT_EQ(doc->AbsoluteScriptPath, 1u);
    ui.Clear();
    // With control 1029 set, closing with OK must also put the code on the clipboard. This time it
    // is the script tag alone.
    ui.AnswerOk({{"1029", true}});
    doc->OnCommand(ID_MENU_VIEW_HTML);  // opens with the absolute path, safe browser cleared
    EXPECT_EQ(std::get<bool>(ui.Dialogs()[0].values.at("1034")), false);
    EXPECT_EQ(ui.Clipboard().at(0), "<SCRIPT SRC=\"" + Out("m.js") + "\"></SCRIPT>\r\n");
}

TEST_F(ExportTest, HtmlPageExportWritesPageScriptAndReport) {
    // An older script with the page's base name is there already, and the export has to replace
    // it.
    WriteFile(Out("index.js"), "old script");
    ui.AnswerPath(Out("index.htm"));
    ASSERT_TRUE(doc->OnCommand(ID_FILE_EXPORT_MENU));
    EXPECT_EQ(Read(Out("index.js")), Script());
    const std::string page = Read(Out("index.htm"));
    EXPECT_NE(page.find("<script language=\"javascript\" src=\"index.js\"></script>\r\n"), std::string::npos);
    // The page also shows its own tag as text to copy, so the brackets are escaped. This second
    // form starts with a slash and works from any folder of a site.
    EXPECT_NE(page.find("<pre>&lt;script language=\"javascript\" src=\"/index.js\"&gt;&lt;/script&gt;\r\n</pre><p>"),
              std::string::npos);
    // A new project has "/" as its BaseHref, and that writes no base tag. Neither does its default
    // charset write a META line.
    EXPECT_EQ(page.find("<base"), std::string::npos);
    EXPECT_EQ(page.find("CHARSET"), std::string::npos);
    // 14 is the length of the two closing tags, so nothing may follow them.
    EXPECT_EQ(page.substr(page.size() - 14), "</body></html>");
    EXPECT_EQ(page.find("Current X"), std::string::npos);
    const auto msgs = ui.Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].caption, "HTML Export");
    EXPECT_EQ(msgs[0].text, "The following files were exported:\r\n" + Out("index.htm") + "\r\n" + Out("index.js") + "\r\n");
    // The finished page is opened for the user, and it is the page and not the script.
    ASSERT_EQ(ui.Opened().size(), 1u);
    EXPECT_EQ(ui.Opened()[0], Out("index.htm"));
    EXPECT_EQ(doc->ExportPath, "");  // only the script export sets it
    ui.Clear();
    // A name without an extension becomes plain.html, and the script takes the same base name with
    // js.
    ui.AnswerPath(Out("plain"));
    doc->OnCommand(ID_FILE_EXPORT_MENU);
    EXPECT_TRUE(fs::exists(Out("plain.html")));
    EXPECT_TRUE(fs::exists(Out("plain.js")));
}

TEST_F(ExportTest, PageHeadFollowsBaseHrefCharsetDocTypeAndFixedPosition) {
    // BaseHref goes into the page as typed, without being completed to an address.
    doc->CurrentMenu.BaseHref = "ab";
    // Charset 4 comes out as windows-1251 in the META line below.
    doc->CurrentMenu.Charset = 4;
    doc->CurrentMenu.DocType = 0;
    doc->CurrentMenu.MenuType = MENU_FIXED;
    ui.AnswerPath(Out("p.html"));
    doc->OnCommand(ID_FILE_EXPORT_MENU);
    const std::string page = Read(Out("p.html"));
    // The whole head is compared from its first character, so DocType 0 must write nothing before
    // the html tag.
    EXPECT_EQ(page.rfind("<html><head>\r\n<title>Orvanta Quorvane</title>\r\n<base href=\"ab\">\r\n"
                         "<META HTTP-EQUIV=\"Content-Type\"  CONTENT=\"text/html; CHARSET=windows-1251\">\r\n"
                         "</head><body>\r\n",
                         0),
              0u);
    // The position line belongs to the Fixed menu, and 10 and 15 are the values of a new project.
    // The page of the default menu in the test above has no such line.
    EXPECT_NE(page.find("Current X: 10, Y: 15<p>\r\n</body></html>"), std::string::npos);
    // Only the doctype changes here, so q.html must begin with the XHTML line that p.html lacks.
    doc->CurrentMenu.DocType = 1;
    ui.AnswerPath(Out("q.html"));
    doc->OnCommand(ID_FILE_EXPORT_MENU);
    EXPECT_EQ(Read(Out("q.html")).rfind("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"", 0), 0u);
}

// The decoration adds a second dialog, after the file dialog. Its answers go into the menu, yet
// they neither mark the project as modified nor add a step to undo.
TEST_F(ExportTest, HtmlExportWithDecorationAsksForOptionsAndStoresThemUnmodified) {
    UseDecoration();
    ui.AnswerPath(Out("p.html")).AnswerOk({{"1039", true}, {"1001", std::string("http://x/")}});
    doc->OnCommand(ID_FILE_EXPORT_MENU);
    ASSERT_EQ(ui.Dialogs().size(), 2u);
    EXPECT_EQ(ui.Dialogs()[1].templateId, 150);
    EXPECT_EQ(doc->CurrentMenu.ExportForWeb, 1u);
    // No image prefix was typed. Choosing the web site fills in "/", as the dialog's own test
    // shows below.
    EXPECT_EQ(doc->CurrentMenu.ImagePrefix, "/");
    EXPECT_EQ(doc->CurrentMenu.UrlPrefix, "http://x/");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->CanUndo());
    const std::string page = Read(Out("p.html"));
    const std::string f = (dir / "out").string() + "/";
    const std::string report = "The following files were exported:\r\n" + f + "p.html\r\n" + f + "p.js\r\n" + f +
                               "b3.gif\r\n" + f + "s3.gif\r\n" + f + "r3.gif\r\n" + f + "l3.gif\r\n" + f + "sm5.gif\r\n";
    EXPECT_EQ(ui.Messages().at(0).text, report);
    // The page repeats the text of the message box, so the two lists cannot name different files.
    EXPECT_NE(page.find("(with your js file):<p><pre>" + report + "</pre><p>\r\n"), std::string::npos);
    EXPECT_NE(page.find("Support Note 1045</a><p>\r\n"), std::string::npos);
}

TEST_F(ExportTest, CancelInTheOptionsDialogWritesNothing) {
    UseDecoration();
    // The path was already chosen when the options dialog is cancelled, and even then no file may
    // appear.
    ui.AnswerPath(Out("p.html")).AnswerCancel();
    doc->OnCommand(ID_FILE_EXPORT_MENU);
    EXPECT_TRUE(fs::is_empty(dir / "out"));
    EXPECT_TRUE(ui.Messages().empty());
}

// The page, its script and its pictures replace their files together: a page that
// cannot be written leaves the old script and no new picture.
TEST_F(ExportTest, FailedPageWriteReplacesNoFileOfTheExport) {
    UseDecoration();
    WriteFile(Out("p.js"), "old script");
    fs::create_directory(dir / "out" / "p.html");  // a folder where the page should go
    ui.AnswerPath(Out("p.html")).AnswerOk();
    doc->OnCommand(ID_FILE_EXPORT_MENU);
    EXPECT_EQ(Read(Out("p.js")), "old script");
    EXPECT_FALSE(fs::exists(Out("sm5.gif")));
    // Two entries, the old p.js and the folder p.html, leave no room for a temporary file or a
    // picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator()), 2);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].caption, "Quorvane");  // the file error, no report
    EXPECT_TRUE(ui.Opened().empty());
}

// The page menu.js would have a script called menu.js too, and one file would overwrite the other.
// The export stops with a single message and writes neither.
TEST_F(ExportTest, PageNamedLikeItsScriptIsRefused) {
    ui.AnswerPath(Out("menu.js"));
    doc->OnCommand(ID_FILE_EXPORT_MENU);
    EXPECT_FALSE(fs::exists(Out("menu.js")));
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(ExportTest, IconPicturesAreCopiedOnlyFromLocalPathsAndNeverOverAFile) {
    fs::create_directories(dir / "pics");
    WriteFile(dir / "pics" / "a.gif", "A");
    WriteFile(dir / "pics" / "b.gif", "B");
    WriteFile(Out("b.gif"), "existing");
    CMenuItem* home = doc->CurrentMenu.FirstItem;
    home->IconImage = (dir / "pics" / "a.gif").string();
    home->Next->IconImage = (dir / "pics" / "b.gif").string();
    home->Next->FirstChild->IconImage = "http://example.com/web.gif";
    // A path from the root is a picture of the author's computer by its text alone, there or not.
    home->Next->FirstChild->Next->IconImage = (dir / "pics" / "gone.gif").string();
    for (int i = 0; i < 2; ++i)  // reported once, for all the items that show it
        doc->CurrentMenu.AppendSubItem(home->Next->FirstChild)->IconImage =
            "file://" + (dir / "pics" / "missing.gif").string();
    // Also where the folder's file system has no hard links (FAT answers link(2) with EPERM).
    for (bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "with hard links" : "without hard links");
        // The first pass has copied a.gif, and an existing file is never replaced. Without this
        // the second pass would have nothing to copy.
        fs::remove(Out("a.gif"));
        ui.Clear();
        CNoReplaceCopy::SetPlaceFunctions(hardLinks ? nullptr : +[](const char*, const char*) {
            errno = EPERM;
            return -1;
        }, nullptr);
        CAtomicFileSet files;
        // Stage only prepares the copies in the file set; Commit puts them in place.
        CIconImages(doc->UI()).Stage(doc->CurrentMenu, (dir / "out").string() + "/", files);
        files.Commit();
        // The functions are shared by the whole program, so the real ones are put back before the
        // checks and the tests that follow.
        CNoReplaceCopy::SetPlaceFunctions(nullptr, nullptr);
        EXPECT_EQ(Read(Out("a.gif")), "A");
        EXPECT_EQ(Read(Out("b.gif")), "existing");
        EXPECT_FALSE(fs::exists(Out("web.gif")));
        EXPECT_FALSE(fs::exists(Out("missing.gif")));
        EXPECT_FALSE(fs::exists(Out("gone.gif")));
        // Each picture that is not there is said once, by its name; a kept file is no failure.
        const std::string missing = (dir / "pics" / "missing.gif").string();
        const std::string gone = (dir / "pics" / "gone.gif").string();
        std::set<std::string> said;
        for (const auto& m : ui.Messages()) {
            said.insert(m.text);
            EXPECT_EQ(m.type, unsigned(MB_OK | MB_ICONEXCLAMATION));
        }
        EXPECT_EQ(ui.Messages().size(), 2u);
        // Two messages in all and two different texts in the set: each missing picture is named
        // exactly once, in either order.
        EXPECT_EQ(said, (std::set<std::string>{missing + " не найден.", gone + " не найден."}));
        size_t n = 0;
        for (auto& e : fs::directory_iterator(dir / "out")) n += e.is_regular_file();
        EXPECT_EQ(n, 2u) << "no temporary file is left";
    }
}

TEST_F(ExportTest, PreviewPageAndRulers) {
    WriteFile(dir / "styles" / "rulers.gif", TinyGif());
    // The folder's path must end with a slash, since file names are appended to it directly.
    const std::string temp = doc->GetTempPath();
    EXPECT_EQ(temp, TempDir());
    doc->WritePreviewPage(temp + "quorvane.htm");
    std::string page = Read(temp + "quorvane.htm");
    // The builder leaves the page open at its end, and writing the file adds the closing tags.
    EXPECT_EQ(page, CPreviewPage::BuildPreviewPage(doc->CurrentMenu, false) + "</body></html>");
    EXPECT_NE(page.find("</head>\n<body>\n<script language=\"javascript\">"), std::string::npos);
    EXPECT_FALSE(fs::exists(temp + "rulers.gif"));
    // Rulers take two things, a background in the body tag and the picture next to the page. With
    // ShowRulers off, neither is written.
    doc->ShowRulers = 1;
    doc->WritePreviewPage(temp + "quorvane.htm");
    page = Read(temp + "quorvane.htm");
    EXPECT_NE(page.find("<body STYLE=\"background-image: url(rulers.gif)\">\n"), std::string::npos);
    EXPECT_EQ(Read(temp + "rulers.gif"), TinyGif());
}

TEST_F(ExportTest, DecoratedProjectOpensWithItsPicturesCheckedButNotCopied) {
    UseDecoration();
    ASSERT_TRUE(doc->OnSaveDocument(Out("d.qvrp")));
    auto opened = MakeDoc();
    ASSERT_TRUE(opened->OnOpenDocument(Out("d.qvrp")));
    // Its pictures are checked; each preview window tints copies of its own.
    for (const char* name : {"b3.gif", "s3.gif", "r3.gif", "l3.gif", "sm5.gif"})
        EXPECT_FALSE(fs::exists(TempDir() + name)) << name;
    // A missing picture is reported, but the project still opens.
    fs::remove_all(dir / "runtime" / "quorvane");
    // b5.gif is not among the five pictures an export copies, but opening the project looks for it
    // as well.
    fs::remove(dir / "styles" / "b5.gif");
    ui.Clear();
    auto again = MakeDoc();
    EXPECT_TRUE(again->OnOpenDocument(Out("d.qvrp")));
    EXPECT_EQ(ui.Messages().size(), 1u);
}

// ---- the export options dialog ----

TEST(ExportOptionsDialogTest, RadioButtonsDriveTheStyleLocationAndTheEnableRule) {
    CExportOptionsDialog dlg;
    dlg.UrlPrefix = "u/";
    dlg.ImagePrefix = "img/";
    dlg.ExportForWeb = 1;
    CControlValues c = dlg.GetControls();
    EXPECT_TRUE(CExportOptionsDialog::EditsEnabled(CExportOptionsDialog::RadioIndex(c)));
    // A click on preview empties the image prefix and disables both edits; a click on the web site
    // sets the prefix to "/" again. The old "img/" is not remembered between the two.
    CExportOptionsDialog::OnClickPreview(c);
    EXPECT_EQ(std::get<std::string>(c["1002"]), "");
    EXPECT_FALSE(CExportOptionsDialog::EditsEnabled(CExportOptionsDialog::RadioIndex(c)));
    CExportOptionsDialog::OnClickWebSite(c);
    EXPECT_EQ(std::get<std::string>(c["1002"]), "/");
    EXPECT_TRUE(std::get<bool>(c["1039"]));

    // In each case the map holds only the controls the user changed, followed by the values
    // expected after OK.
    struct Case {
        CControlValues in;
        int web;
        const char* url;
        const char* image;
    } cases[] = {
        {{}, 1, "u/", "img/"},                                                  // OK as opened
        {{{"1038", true}}, 0, "u/", ""},                                        // to preview
        {{{"1038", true}, {"1001", std::string("typed")}}, 0, "u/", ""},        // disabled edit
        {{{"1002", std::string("")}}, 1, "u/", ""},                             // empty is taken as typed
    };
    for (const Case& k : cases) {
        // Every case starts from a fresh copy, so what one case sets cannot reach the next.
        CExportOptionsDialog d = dlg;
        // An empty result means that the dialog accepts the input and may close.
        EXPECT_EQ(d.SetControls(k.in), std::nullopt);
        EXPECT_EQ(d.ExportForWeb, k.web);
        EXPECT_EQ(d.UrlPrefix, k.url);
        EXPECT_EQ(d.ImagePrefix, k.image);
    }
    // This dialog starts from its defaults. Choosing the web site without typing an image prefix
    // has to give "/", while the URL prefix is taken as typed.
    CExportOptionsDialog preview;
    EXPECT_EQ(preview.SetControls({{"1039", true}, {"1001", std::string("p/")}}), std::nullopt);
    EXPECT_EQ(preview.ExportForWeb, 1);
    EXPECT_EQ(preview.ImagePrefix, "/");
    EXPECT_EQ(preview.UrlPrefix, "p/");
}

// ---- the file dialogs and the exported page, byte for byte ----

TEST_F(ExportTest, FileDialogsOfBothExportsAndTheirInitialNames) {
    struct Seen {
        bool open;
        std::string ext, initial, filter, title;
        unsigned flags;
    };
    std::vector<Seen> seen;
    // The function notes what each file dialog was opened with, then returns false to cancel it.
    // No export gets as far as writing.
    auto record = [&](CDialogModel& m) {
        auto& f = dynamic_cast<CFileDialogModel&>(m);
        seen.push_back({f.IsOpenDialog(), f.DefaultExt(), f.InitialName(), f.Filter(), f.Title(), f.Flags()});
        return false;
    };
    // The save gives the project a file name, and its title "proj", without folder or extension,
    // is what the exports offer as a first name.
    ASSERT_TRUE(doc->OnSaveDocument(Out("proj.qvrp")));
    ui.AnswerWith(record);
    doc->OnCommand(ID_FILE_EXPORT_JS);
    ui.AnswerWith(record);
    doc->OnCommand(ID_FILE_EXPORT_MENU);
    // Now there is a last script export, and the two commands below must treat it differently.
    doc->ExportPath = Out("last.js");
    ui.AnswerWith(record);
    doc->OnCommand(ID_FILE_EXPORT_JS);
    ui.AnswerWith(record);
    doc->OnCommand(ID_FILE_EXPORT_MENU);
    ASSERT_EQ(seen.size(), 4u);
    const unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    // All four are save dialogs that ask before replacing a file, which matters because the
    // exports overwrite what they find.
    for (const Seen& s : seen) {
        EXPECT_FALSE(s.open);
        EXPECT_EQ(s.flags, flags);
    }
    EXPECT_EQ(seen[0].ext, "js");
    EXPECT_EQ(seen[0].filter, "Java Script JS (*.js)|*.js||");
    EXPECT_EQ(seen[0].title, "Export Script As");
    EXPECT_EQ(seen[0].initial, "proj");
    EXPECT_EQ(seen[1].ext, "html");
    EXPECT_EQ(seen[1].filter, "HTML Page (*.html;*.htm)|*.html;*htm||");
    EXPECT_EQ(seen[1].title, "Export HTML Page As");
    EXPECT_EQ(seen[1].initial, "proj");
    EXPECT_EQ(seen[2].initial, Out("last.js"));  // the last script export is offered again
    EXPECT_EQ(seen[3].initial, "proj");          // the page export does not use it
    EXPECT_FALSE(fs::exists(Out("proj.js")));
}

// The whole page is compared, so any change to its wording or line ends fails here. The menu is
// Fixed, decorated and has a base address, which brings in the optional parts: the base tag, the
// section on pictures and the position line.
TEST_F(ExportTest, DecoratedFixedPageIsWrittenByteForByte) {
    UseDecoration();
    CMenuDef& m = doc->CurrentMenu;
    m.MenuType = MENU_FIXED;
    m.PositionX = 7;
    // A negative position must reach the page with its sign.
    m.PositionY = -3;
    m.BaseHref = "http://site/";
    // Charset 1 comes out as windows-1256.
    m.Charset = 1;
    m.DocType = 1;
    ui.AnswerPath(Out("site.htm")).AnswerOk();
    ASSERT_TRUE(doc->OnCommand(ID_FILE_EXPORT_MENU));
    const std::string f = (dir / "out").string() + "/";
    const std::string report = "The following files were exported:\r\n" + f + "site.htm\r\n" + f + "site.js\r\n" + f +
                               "b3.gif\r\n" + f + "s3.gif\r\n" + f + "r3.gif\r\n" + f + "l3.gif\r\n" + f + "sm5.gif\r\n";
    // MenuId is taken from the menu because the script names its elements by it. The small script
    // after the menu writes an empty block as tall as the menu's lower edge, so that the text of
    // the page starts below a menu that takes up no room itself. The links come from CExportPage,
    // so a changed address does not break this test, but a link that is moved or left out does.
    const std::string expected =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
        "<html><head>\r\n"
        "<title>Orvanta Quorvane</title>\r\n"
        "<base href=\"http://site/\">\r\n"
        "<META HTTP-EQUIV=\"Content-Type\"  CONTENT=\"text/html; CHARSET=windows-1256\">\r\n"
        "</head><body>\r\n"
        "<script language=\"javascript\" src=\"site.js\"></script>\r\n"
        "<script language=\"javascript\">var bar" + m.MenuId + " = document.getElementById('DIV" + m.MenuId +
        "'); if (bar" + m.MenuId + ") document.write('<div style=\"height:' + (bar" + m.MenuId + ".offsetTop + bar" +
        m.MenuId + ".offsetHeight) + 'px\"></div>');</script>\r\n"
        "<p>To insert the menu in your Web page:<ol><li>copy js file to your web folder"
        "<li>insert the following HTML code:<p>"
        "</ol><pre>&lt;script language=\"javascript\" src=\"site.js\"&gt;&lt;/script&gt;\r\n</pre>"
        "<p>If you upload the js file to the root folder of your web site you can also use the following code:<p>"
        "<pre>&lt;script language=\"javascript\" src=\"/site.js\"&gt;&lt;/script&gt;\r\n</pre><p>"
        "You have used Image Decoration option. To integrate your menu with your web site:<p>"
        "1. Copy the following gif files to your web site folder (with your js file):<p><pre>" +
        report +
        "</pre><p>\r\n"
        "2. If you have multi-folder structure you have to copy gif files to each folder of your web site.<p>"
        "3. If you don't want to copy gif files to each folder do the following:<br>\r\n"
        "- copy gif files to your root folder only<br>\r\n"
        "- in Quorvane choose 'Menu' &gt; 'Prefixes'<br>\r\n"
        "- enter / as the 'Image Prefix'<br>\r\n"
        "- export JS file again<br>\r\n"
        "- see also <a href=\"" + CExportPage::SupportNoteUrl() +
        "\">Where should I place JS file and GIF images? Support Note 1045</a><p>\r\n"
        "<a href=\"" + CExportPage::FrontPageUrl() + "\">FrontPage Instructions</a><p>\r\n"
        "<a href=\"" + CExportPage::DreamweaverUrl() + "\">Dreamweaver Instructions</a><p>\r\n"
        "<a href=\"" + CExportPage::SupportUrl() + "\">Support Online</a><p>\r\n"
        "To position the menu choose \"Menu\" &gt; \"Menu Options\" and change X and Y position.<p>\r\n"
        "Current X: 7, Y: -3<p>\r\n"
        "</body></html>";
    EXPECT_EQ(Read(Out("site.htm")), expected);
    // The report box shows the same text that the page carries between its pre tags.
    EXPECT_EQ(ui.Messages().at(0).text, report);
    EXPECT_EQ(ui.Messages().at(0).type, unsigned(MB_OK | MB_ICONINFORMATION));
}
