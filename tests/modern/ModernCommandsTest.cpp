/*
 * Drives the modern export and the switch of the modern preview on a document whose dialogs are
 * answered in advance. Answers are queued on ui, the command runs, and ui.ShownItems() then holds
 * what was shown, in order. The checks index that list, so ui.Clear() must come before a further
 * export whose entries are read.
 */
#include "document/DocTestFixture.h"
#include "document/commands/CModernCommands.h"
#include "platform/CFileException.h"
#include "res/resource.h"

namespace fs = std::filesystem;

class ModernCommandsTest : public DocTest {};

TEST_F(ModernCommandsTest, ExportAsksForThePageShowsTheReportAndOpensThePage) {
    // The answers are queued in the order the command asks: first the page's path, then the dialog
    // with the width in 1001 and the label in 1002.
    ui.AnswerPath(Out("site")).AnswerOk({{"1001", std::string("480")}, {"1002", std::string("Site")}});
    ASSERT_TRUE(CModernCommands::OnExportModern(*doc));
    ASSERT_GE(ui.ShownItems().size(), 3u);
    EXPECT_EQ(ui.ShownItems()[0].caption, "Экспортировать современное меню как");
    EXPECT_EQ(ui.ShownItems()[1].templateId, IDD_MODERN_EXPORT);
    // These are the values the dialog offered, not the answers given to it: 600 and an empty
    // label, as nothing is kept yet.
    EXPECT_EQ(std::get<std::string>(ui.ShownItems()[1].values.at("1001")), "600");
    EXPECT_EQ(std::get<std::string>(ui.ShownItems()[1].values.at("1002")), "");
    EXPECT_EQ(ui.ShownItems()[2].caption, "Современный экспорт");
    EXPECT_EQ(ui.ShownItems()[2].text.rfind("Экспортированы файлы:\r\n" + Out("site.html"), 0), 0u);
    for (const char* name : {"site.html", "site.css", "site.js"}) EXPECT_TRUE(fs::exists(Out(name))) << name;
    EXPECT_NE(Read(Out("site.html")).find("data-qvm-compact=\"480\""), std::string::npos);
    EXPECT_NE(Read(Out("site.html")).find("aria-label=\"Site\""), std::string::npos);
    // A second CProfile opened on the same file shows that the settings reached the disk and not
    // just the profile in memory.
    const CProfile kept((dir / "profile.conf").string());
    EXPECT_EQ(kept.GetProfileInt("Export", "ModernCompactBelow", 0), 480);
    EXPECT_EQ(kept.GetProfileString("Export", "ModernLabel", ""), "Site");
    EXPECT_FALSE(doc->IsModified());
    // The next export shows what was kept.
    ui.Clear();
    ui.AnswerPath(Out("site")).AnswerOk({{"1001", std::string("480")}, {"1002", std::string("")}});
    ASSERT_TRUE(CModernCommands::OnExportModern(*doc));
    // The dialog offers the kept "Site", but the answer empties it, so the page falls back to the
    // built-in name "Menu".
    EXPECT_EQ(std::get<std::string>(ui.ShownItems()[1].values.at("1002")), "Site");
    EXPECT_NE(Read(Out("site.html")).find("aria-label=\"Menu\""), std::string::npos);

    // Cancelled at the file, refused for its name, cancelled at the width, a width out of range.
    ui.Clear();
    EXPECT_FALSE(CModernCommands::OnExportModern(*doc));
    ui.AnswerPath(Out("site.css"));
    EXPECT_FALSE(CModernCommands::OnExportModern(*doc));
    // The earlier export left a style sheet under this name. A page written over it would have
    // brought a nav element along.
    EXPECT_EQ(Read(Out("site.css")).find("<nav"), std::string::npos);
    ui.AnswerPath(Out("other"));
    EXPECT_FALSE(CModernCommands::OnExportModern(*doc));
    ui.AnswerPath(Out("other")).AnswerOk({{"1001", std::string("-1")}});
    EXPECT_FALSE(CModernCommands::OnExportModern(*doc));
    EXPECT_FALSE(fs::exists(Out("other.html")));
}

TEST_F(ModernCommandsTest, PreviewCheckIsKeptInTheProfileAndSwitchesThePreviewPage) {
    EXPECT_EQ(doc->QueryCommand(ID_VIEW_MODERN_PREVIEW)->checked, false);
    doc->WritePreviewPage(Out("preview.htm"));
    // document.write marks the classic preview; the modern page carries its menu as markup and
    // must not contain it.
    EXPECT_NE(Read(Out("preview.htm")).find("document.write"), std::string::npos);

    ASSERT_TRUE(doc->OnCommand(ID_VIEW_MODERN_PREVIEW));
    EXPECT_EQ(doc->QueryCommand(ID_VIEW_MODERN_PREVIEW)->checked, true);
    EXPECT_EQ(CProfile((dir / "profile.conf").string()).GetProfileInt("Show", "ModernPreview", 0), 1);
    doc->WritePreviewPage(Out("preview.htm"));
    const std::string page = Read(Out("preview.htm"));
    EXPECT_EQ(page.find("document.write"), std::string::npos);
    EXPECT_NE(page.find("<nav id=\"qvm-"), std::string::npos);
    EXPECT_NE(page.find("<style>"), std::string::npos);

    // The same command switches back, so it is a toggle and not a setter.
    ASSERT_TRUE(doc->OnCommand(ID_VIEW_MODERN_PREVIEW));
    EXPECT_EQ(doc->QueryCommand(ID_VIEW_MODERN_PREVIEW)->checked, false);
}
