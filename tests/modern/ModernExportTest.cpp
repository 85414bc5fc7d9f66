/*
 * Exports a document's menu as a page with its sheet, script and pictures, and checks the report,
 * the files and what is left after a failure. Export() takes the current menu, the folder of style
 * pictures and the UI; Write() then does the work in one call and returns the report. The tests
 * lay out the style pictures before they call it, because it copies them from that folder. The
 * static helpers for page names and the compact width are tested without a document's menu.
 */
#include "document/DocTestFixture.h"
#include "document/export/CModernExport.h"
#include "generators/CScriptGenerator.h"
#include "platform/CFileException.h"

namespace fs = std::filesystem;

class ModernExportTest : public DocTest {
protected:
    // Made anew for each call, so a test can change doc->CurrentMenu first and export it
    // afterwards.
    CModernExport Export() const {
        return CModernExport(doc->CurrentMenu, doc->Environment().stylesDir, doc->UI());
    }
};

TEST_F(ModernExportTest, WritesPageStyleScriptAndPicturesAndReportsThem) {
    AddStylePictures(3);
    AddStylePictures(5);
    CMenuDef& menu = doc->CurrentMenu;
    menu.MenuType = MENU_STANDARD;
    menu.TopImage = 3;
    menu.SubmenuImage = 5;
    // Taken before the export and compared after it: an export that altered the menu on its way
    // would show up as a different classic script.
    const std::string classicBefore = CScriptGenerator::Generate(menu, 1);
    const std::string report = Export().Write(Out("menu.html"), false, {});
    // The order of the report is part of the check: page, sheet, script, then the pictures. Set 3
    // gives four pictures for the top items, while set 5 gives only sm5.gif for this menu type.
    EXPECT_EQ(report, "Экспортированы файлы:\r\n" + Out("menu.html") + "\r\n" + Out("menu.css") + "\r\n" +
                          Out("menu.js") + "\r\n" + Out("b3.gif") + "\r\n" + Out("s3.gif") + "\r\n" + Out("r3.gif") +
                          "\r\n" + Out("l3.gif") + "\r\n" + Out("sm5.gif") + "\r\n" +
                          "Плохо читаются (контраст ниже 4.5:1):\r\n  пункты главного меню под указателем: #FFFFFF на #C0C0C0, 1.8:1\r\n");
    const std::string page = Read(Out("menu.html"));
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.find("<link rel=\"stylesheet\" href=\"menu.css\">\n<script src=\"menu.js\" defer></script>"),
              std::string::npos);
    EXPECT_NE(page.find("<nav id=\"qvm-"), std::string::npos);
    EXPECT_NE(Read(Out("menu.css")).find("url(\"b3.gif\")"), std::string::npos);
    EXPECT_FALSE(Read(Out("menu.js")).empty());
    // The modern export leaves the classic script as it was.
    EXPECT_EQ(CScriptGenerator::Generate(menu, 1), classicBefore);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(ModernExportTest, FragmentIsTheNavAlone) {
    Export().Write(Out("nav.htm"), true, {});
    const std::string nav = Read(Out("nav.htm"));
    EXPECT_EQ(nav.rfind("<nav id=", 0), 0u);
    EXPECT_EQ(nav.find("<html"), std::string::npos);
    EXPECT_TRUE(fs::exists(Out("nav.css")));
    EXPECT_TRUE(fs::exists(Out("nav.js")));
}

TEST_F(ModernExportTest, MissingPictureOrUnwritableFolderLeavesNothingHalfWritten) {
    AddStylePictures(3);  // the submenu set 5 is missing
    // For this menu type b5.gif of the submenu set is needed too, and it is the file the exception
    // names.
    doc->CurrentMenu.MenuType = MENU_FIXED;
    doc->CurrentMenu.TopImage = 3;
    doc->CurrentMenu.SubmenuImage = 5;
    WriteFile(Out("menu.html"), "old page");
    try {
        Export().Write(Out("menu.html"), false, {});
        FAIL() << "no error";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e.m_strPath, (dir / "styles" / "b5.gif").string());
    }
    // Set 3 exists, yet not even b3.gif was copied, and the old page is untouched: a missing
    // picture stops the export before it leaves a file behind.
    EXPECT_EQ(Read(Out("menu.html")), "old page");
    EXPECT_FALSE(fs::exists(Out("menu.css")));
    EXPECT_FALSE(fs::exists(Out("b3.gif")));

    EXPECT_THROW(Export().Write(Out("no-such-folder/menu.html"), false, {}), CFileException);
    // The one entry is the old menu.html. A leftover temporary file in the folder would raise the
    // count.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator{}), 1);
}

TEST_F(ModernExportTest, PageNamesAndTheCompactWidthOfTheProfile) {
    // Only a name without an extension gets .html; .htm is kept as it is.
    EXPECT_EQ(CModernExport::PagePath("/x/menu"), "/x/menu.html");
    EXPECT_EQ(CModernExport::PagePath("/x/menu.htm"), "/x/menu.htm");
    // menu.css as a page would have menu.css as its sheet, and one would overwrite the other. An
    // empty text from RefusalFor means that the name is accepted.
    EXPECT_EQ(CModernExport::RefusalFor("/x/menu.css"), "Страница не может называться так же, как её файл menu.css.");
    EXPECT_EQ(CModernExport::RefusalFor("/x/menu.js"), "Страница не может называться так же, как её файл menu.js.");
    EXPECT_EQ(CModernExport::RefusalFor("/x/"), "Странице нужно имя файла: /x/");
    EXPECT_EQ(CModernExport::RefusalFor("/x/menu.html"), "");

    EXPECT_EQ(CModernExport::CompactBelow(*profile), 600);
    CModernExport::StoreCompactBelow(*profile, 480);
    EXPECT_EQ(CModernExport::CompactBelow(CProfile((dir / "profile.conf").string())), 480);
    // A negative width can stand in a profile edited by hand; it is read as the default 600.
    profile->WriteProfileInt("Export", "ModernCompactBelow", -5);
    EXPECT_EQ(CModernExport::CompactBelow(*profile), 600);
}
