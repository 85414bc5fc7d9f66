/*
 * Exercises the copying and tinting of the GIF pictures that decorate a menu, on real files in a
 * temporary folder. Grey pictures come from a styles folder, are copied to a target folder, where
 * the submenu picture gets a name of its own, and have the greys of their colour tables replaced
 * by shades of a tint. The tests compare bytes on disk, recorded messages and thrown file
 * exceptions: a picture that is no GIF brings a message and the work goes on, while a missing one
 * brings an exception. Later tests reach the same pictures through the preview writer.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "document/decoration/CDecorationImages.h"
#include "document/export/CPreviewWriter.h"
#include "model/CMenuDef.h"
#include "platform/CFileException.h"
#include "support/CRecordingUI.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

const std::string kData = std::string(QV_TEST_DATA) + "/decoration/";
constexpr COLORREF kBlue = 0xFF0000;    // 0x00BBGGRR
constexpr COLORREF kOrange = 0x0080FF;  // red 255, green 128, blue 0

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The colour table entry i of a GIF file, as red, green, blue.
Bytes Entry(const Bytes& gif, size_t i) { return Bytes(gif.begin() + 13 + 3 * i, gif.begin() + 16 + 3 * i); }

// A fresh folder per test, with a styles folder made of the fixture pictures.
class DecorationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qv-decor-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string it is given, which is why the
        // pattern is a writable local and becomes root afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        styles = root + "/styles/";
        target = root + "/out/";
        fs::create_directories(styles);
        fs::create_directories(target);
        grey = ReadBytes(kData + "grey.gif");
        // The fixture has 13 header bytes and 8 table entries of 3 bytes, 13 + 24 = 37, followed
        // by 17 bytes of image data. The offsets used in the tests rest on this layout.
        ASSERT_EQ(grey.size(), 54u);
    }
    void TearDown() override { fs::remove_all(root); }

    // Puts the fixture into the styles folder under each name.
    void AddStyles(std::initializer_list<const char*> names) {
        for (const char* name : names) fs::copy_file(kData + "grey.gif", styles + name);
    }
    std::set<std::string> TargetFiles() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(target)) names.insert(e.path().filename().string());
        return names;
    }

    std::string root, styles, target;
    Bytes grey;
    CRecordingUI ui;
    CMenuDef menu;
};

TEST_F(DecorationTest, TintTurnsGreysIntoShadesOfTheTintAndLeavesTheRest) {
    const std::string path = target + "t.gif";
    WriteBytes(path, grey);
    CDecorationImages::TintGifPalette(path, kBlue, ui);
    const Bytes tinted = ReadBytes(path);
    ASSERT_EQ(tinted.size(), grey.size());
    // Each channel becomes tint + grey - 128, clamped to 0..255. Blue 255 with black gives 255 -
    // 128 = 127; with grey 200 it gives 327, clamped to 255, while red and green rise from 0 to
    // 72.
    EXPECT_EQ(Entry(tinted, 0), (Bytes{0, 0, 127}));      // black: the darkest shade
    EXPECT_EQ(Entry(tinted, 1), (Bytes{0, 0, 191}));      // 64: darker
    EXPECT_EQ(Entry(tinted, 2), (Bytes{0, 0, 255}));      // 128: the tint itself
    EXPECT_EQ(Entry(tinted, 3), (Bytes{72, 72, 255}));    // 200: lighter, clamped
    EXPECT_EQ(Entry(tinted, 4), (Bytes{127, 127, 255}));  // white
    EXPECT_EQ(Entry(tinted, 5), (Bytes{10, 20, 30}));     // colours stay
    EXPECT_EQ(Entry(tinted, 6), (Bytes{200, 200, 201}));  // nearly grey is not grey
    // Header and image data are untouched.
    EXPECT_TRUE(std::equal(grey.begin(), grey.begin() + 13, tinted.begin()));
    EXPECT_TRUE(std::equal(grey.begin() + 37, grey.end(), tinted.begin() + 37));
    EXPECT_TRUE(ui.Messages().empty());

    // Red lives in the low byte of a colour value.
    WriteBytes(path, grey);
    CDecorationImages::TintGifPalette(path, kOrange, ui);
    EXPECT_EQ(Entry(ReadBytes(path), 2), (Bytes{255, 128, 0}));
    // Three different channels show a mixed-up order at once. For grey 64, red is 255 - 64 = 191,
    // green is 128 - 64 = 64, and blue would be -64 and is clamped to 0.
    EXPECT_EQ(Entry(ReadBytes(path), 1), (Bytes{191, 64, 0}));
}

// The table has 2 to the power of (low three bits + 1) entries: 0x7A ends in 010, which is 2, so
// it has 2^3 = 8 entries; 0x07 and 0xFF end in 111 and give 256.
TEST_F(DecorationTest, TableSizeComesFromTheLowFlagBitsOnly) {
    struct Case {
        unsigned char flags;
        size_t entries;
    };
    // The global-table bit is ignored: the table is taken to follow the header anyway.
    for (const Case c : {Case{0x00, 2}, Case{0x80, 2}, Case{0x7A, 8}, Case{0x07, 256}, Case{0xFF, 256}}) {
        Bytes gif = {'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0, c.flags, 0, 0};
        // Four entries more than the largest table of 256 are written, so that tinting past its
        // end would show in every case.
        for (size_t i = 0; i < 256 + 4; ++i) gif.insert(gif.end(), {100, 100, 100});
        const std::string path = target + "f.gif";
        WriteBytes(path, gif);
        CDecorationImages::TintGifPalette(path, 0x000000, ui);
        const Bytes out = ReadBytes(path);
        ASSERT_EQ(out.size(), gif.size());
        for (size_t i = 0; i < 256 + 4; ++i) {
            const unsigned char want = i < c.entries ? 0 : 100;  // black tint: 100 - 128 clamps to 0
            ASSERT_EQ(Entry(out, i), (Bytes{want, want, want})) << "flags " << int(c.flags) << " entry " << i;
        }
    }
}

TEST_F(DecorationTest, NoGifAndShortFilesShowTheMessageAndStayAsTheyWere) {
    // Five entries make 13 + 15 = 28 bytes where the flags call for 37, so the shortage must be
    // noticed before any entry is written back.
    Bytes shortTable(grey.begin(), grey.begin() + 13 + 3 * 5);  // 8 entries announced, 5 there
    const std::vector<Bytes> files = {ReadBytes(kData + "notgif.gif"), Bytes{'G', 'I'}, Bytes{},
                                      Bytes(grey.begin(), grey.begin() + 10), shortTable};
    for (const Bytes& bytes : files) {
        ui.Clear();
        const std::string path = target + "n.gif";
        WriteBytes(path, bytes);
        CDecorationImages::TintGifPalette(path, kBlue, ui);
        EXPECT_EQ(ReadBytes(path), bytes);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, "No GIF Format");
        EXPECT_EQ(ui.Messages()[0].type, unsigned(MB_OK));
    }
}

TEST_F(DecorationTest, TintOfAMissingFileRaisesTheFileExceptionNamingIt) {
    try {
        CDecorationImages::TintGifPalette(target + "none.gif", kBlue, ui);
        FAIL() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e.m_lOsError, ENOENT);
        EXPECT_EQ(e.GetErrorMessage(), target + "none.gif не найден.");
    }
    EXPECT_FALSE(fs::exists(target + "none.gif"));
}

TEST_F(DecorationTest, CopiesTheChosenSetsInOrderAndListsTheTargets) {
    // s5.gif and b4.gif must stay behind: the top set takes b, s, r and l of number 3, while the
    // submenu takes just b of number 5, stored as sm5.gif.
    AddStyles({"b3.gif", "s3.gif", "r3.gif", "l3.gif", "b5.gif", "s5.gif", "b4.gif"});
    menu.TopImage = 3;
    menu.SubmenuImage = 5;
    const CDecorationImages images(styles, ui);
    const std::string list = images.CopyDecorationImages(menu, target, kBlue, kOrange);
    // The list names targets, not sources, in copying order, and ends each one with a carriage
    // return and line feed, the last included.
    EXPECT_EQ(list, target + "b3.gif\r\n" + target + "s3.gif\r\n" + target + "r3.gif\r\n" + target + "l3.gif\r\n" +
                        target + "sm5.gif\r\n");
    EXPECT_EQ(TargetFiles(), (std::set<std::string>{"b3.gif", "s3.gif", "r3.gif", "l3.gif", "sm5.gif"}));
    for (const char* name : {"b3.gif", "s3.gif", "r3.gif", "l3.gif"})
        EXPECT_EQ(Entry(ReadBytes(target + name), 2), (Bytes{0, 0, 255})) << name;
    EXPECT_EQ(Entry(ReadBytes(target + "sm5.gif"), 2), (Bytes{255, 128, 0}));
    // The styles folder keeps its grey originals.
    EXPECT_EQ(ReadBytes(styles + "b3.gif"), grey);
    EXPECT_TRUE(ui.Messages().empty());
}

// Copying the folder onto itself would tint the grey originals, and later tints start from those,
// so the call must throw before it changes a file.
TEST_F(DecorationTest, TheStylesFolderItselfIsRefusedAsTargetAndKeepsItsOriginals) {
    AddStyles({"b3.gif", "s3.gif", "r3.gif", "l3.gif"});
    menu.TopImage = 3;
    const CDecorationImages images(styles, ui);
    // The same folder spelt another way is still the styles folder.
    EXPECT_THROW(images.CopyDecorationImages(menu, root + "/out/../styles/", kBlue, kOrange), CFileException);
    for (const char* name : {"b3.gif", "s3.gif", "r3.gif", "l3.gif"}) EXPECT_EQ(ReadBytes(styles + name), grey) << name;
}

TEST_F(DecorationTest, EachHalfOfTheDecorationCopiesOnlyItsOwnPictures) {
    AddStyles({"b1.gif", "s1.gif", "r1.gif", "l1.gif", "b2.gif", "s2.gif", "r2.gif", "l2.gif"});
    struct Case {
        int top, sub;
        std::set<std::string> files;
    };
    const std::vector<Case> cases = {
        {0, 0, {}},
        {0, 2, {"sm2.gif"}},
        {1, 0, {"b1.gif", "s1.gif", "r1.gif", "l1.gif"}},
        {2, 2, {"b2.gif", "s2.gif", "r2.gif", "l2.gif", "sm2.gif"}},
    };
    const CDecorationImages images(styles, ui);
    for (const Case& c : cases) {
        fs::remove_all(target);
        fs::create_directories(target);
        menu.TopImage = c.top;
        menu.SubmenuImage = c.sub;
        const std::string list = images.CopyDecorationImages(menu, target, kBlue, kBlue);
        EXPECT_EQ(TargetFiles(), c.files) << c.top << "/" << c.sub;
        // Each listed path ends in one line feed, so counting these counts the copies: 4 + 1 = 5
        // in the last case.
        EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), long(c.files.size()));
        if (c.files.empty()) {
            EXPECT_EQ(list, "");
        }
    }
}

TEST_F(DecorationTest, ANonGifPictureIsCopiedUntintedAndTheOthersGoOn) {
    AddStyles({"s4.gif", "r4.gif", "l4.gif"});
    // The first picture of the set is the one that is no GIF, so the three after it show that the
    // loop goes on.
    fs::copy_file(kData + "notgif.gif", styles + "b4.gif");
    menu.TopImage = 4;
    const std::string list = CDecorationImages(styles, ui).CopyDecorationImages(menu, target, kBlue, kBlue);
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 4);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "No GIF Format");
    EXPECT_EQ(ReadBytes(target + "b4.gif"), ReadBytes(kData + "notgif.gif"));
    for (const char* name : {"s4.gif", "r4.gif", "l4.gif"})
        EXPECT_EQ(Entry(ReadBytes(target + name), 2), (Bytes{0, 0, 255})) << name;
}

// A picture missing from the styles folder is the failure, named; the copies replace
// their targets together, so none is made and an earlier copy is never left standing
// for the new one.
TEST_F(DecorationTest, AMissingPictureFailsNamingItAndChangesNothing) {
    AddStyles({"b6.gif", "r6.gif", "l6.gif"});  // s6.gif is missing
    menu.TopImage = 6;
    const CDecorationImages images(styles, ui);
    // The second pass puts a file at s6.gif in the target; it must survive, since no target is
    // replaced until the whole set is ready. b6.gif, which exists and comes earlier in the order,
    // must not appear in either pass.
    for (bool earlierCopy : {false, true}) {
        SCOPED_TRACE(earlierCopy ? "with an earlier copy" : "into an empty folder");
        if (earlierCopy) WriteBytes(target + "s6.gif", grey);
        try {
            images.CopyDecorationImages(menu, target, kBlue, kBlue);
            ADD_FAILURE() << "no exception";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
            EXPECT_EQ(e.GetErrorMessage(), styles + "s6.gif не найден.");
        }
        EXPECT_EQ(TargetFiles(), earlierCopy ? std::set<std::string>{"s6.gif"} : std::set<std::string>{});
        if (earlierCopy) {
            EXPECT_EQ(ReadBytes(target + "s6.gif"), grey);
        }
    }
}

TEST_F(DecorationTest, ALinkPlantedAtTheTargetIsReplacedNotWrittenThrough) {
    AddStyles({"b7.gif", "s7.gif", "r7.gif", "l7.gif"});
    const std::string victim = root + "/victim.gif";
    WriteBytes(victim, grey);
    // Writing through the link would tint victim.gif outside the target. The copy has to take the
    // place of the link itself, leaving a plain file there.
    fs::create_symlink(victim, target + "b7.gif");
    menu.TopImage = 7;
    CDecorationImages(styles, ui).CopyDecorationImages(menu, target, kBlue, kBlue);
    EXPECT_EQ(ReadBytes(victim), grey);
    EXPECT_FALSE(fs::is_symlink(target + "b7.gif"));
    EXPECT_EQ(Entry(ReadBytes(target + "b7.gif"), 2), (Bytes{0, 0, 255}));

    // Tinting alone never follows a link either.
    fs::create_symlink(victim, target + "link.gif");
    // Here there is no copy to put in the link's place, so the call throws and the file behind the
    // link stays grey.
    EXPECT_THROW(CDecorationImages::TintGifPalette(target + "link.gif", kBlue, ui), CFileException);
    EXPECT_EQ(ReadBytes(victim), grey);
}

TEST_F(DecorationTest, AFailedCopyLeavesTheOldTargetAndNoTemporaryFiles) {
    EXPECT_FALSE(CDecorationImages::CopyFileReplacing(styles + "missing.gif", target + "x.gif"));
    WriteBytes(target + "x.gif", {'o', 'l', 'd'});
    EXPECT_FALSE(CDecorationImages::CopyFileReplacing(styles, target + "x.gif"));  // a folder is no picture
    EXPECT_EQ(ReadBytes(target + "x.gif"), (Bytes{'o', 'l', 'd'}));
    // The mode is set by hand because the replacement must take over the permissions of the file
    // it displaces, not those of the source.
    fs::permissions(target + "x.gif", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(CDecorationImages::CopyFileReplacing(kData + "grey.gif", target + "x.gif"));
    EXPECT_EQ(ReadBytes(target + "x.gif"), grey);
    EXPECT_EQ(fs::status(target + "x.gif").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(TargetFiles(), (std::set<std::string>{"x.gif"}));
}

TEST_F(DecorationTest, DecorationIsInUseOnlyForStandardAndFixedMenusWithASet) {
    struct Case {
        int type, top, sub;
        bool inUse;
    };
    // Both parts are needed: a fitting menu type and at least one set above 0. A relative menu
    // with sets 3 and 5 is out, and a fixed one with just a submenu set is in.
    for (const Case c : {Case{MENU_RELATIVE, 3, 5, false}, Case{MENU_RELATIVE, 0, 0, false},
                         Case{MENU_STANDARD, 0, 0, false}, Case{MENU_FIXED, 0, 0, false},
                         Case{MENU_STANDARD, 3, 0, true}, Case{MENU_FIXED, 0, 5, true},
                         Case{MENU_FIXED, 13, 12, true}}) {
        menu.MenuType = c.type;
        menu.TopImage = c.top;
        menu.SubmenuImage = c.sub;
        EXPECT_EQ(CDecorationImages::IsDecorationInUse(menu), c.inUse) << c.type << " " << c.top << " " << c.sub;
    }
}

TEST_F(DecorationTest, ThePreviewWriterTintsItsOwnCopiesOnlyWhileInUse) {
    AddStyles({"b3.gif", "s3.gif", "r3.gif", "l3.gif", "b5.gif"});
    CPreviewWriter writer;
    const CPreviewWriter::Look look{false, false, styles, 0, {}};
    menu.TopImage = 3;
    menu.SubmenuImage = 5;
    menu.MenuColor = kBlue;
    menu.SubmenuColor = kOrange;

    // The relative menu goes first, while target is still empty; after a standard run the pictures
    // would already lie there.
    menu.MenuType = MENU_RELATIVE;
    writer.Write(menu, look, target);
    EXPECT_EQ(TargetFiles(), (std::set<std::string>{"quorvane.htm"}));

    menu.MenuType = MENU_STANDARD;
    writer.Write(menu, look, target);
    EXPECT_EQ(TargetFiles(), (std::set<std::string>{"quorvane.htm", "b3.gif", "s3.gif", "r3.gif", "l3.gif", "sm5.gif"}));
    EXPECT_EQ(Entry(ReadBytes(target + "l3.gif"), 2), (Bytes{0, 0, 255}));
    EXPECT_EQ(Entry(ReadBytes(target + "sm5.gif"), 2), (Bytes{255, 128, 0}));

    // Every new tint starts again from the grey originals: the last colours win.
    menu.MenuColor = kOrange;
    // Entry 2 of the existing copy is now 0, 0, 255 and no longer grey. Tinting that copy again
    // would leave it blue, so orange here proves that a fresh copy was taken.
    writer.Write(menu, look, target);
    EXPECT_EQ(Entry(ReadBytes(target + "b3.gif"), 2), (Bytes{255, 128, 0}));
}

// Icon pictures named relative to the project come beside the page under their names, as
// a page beside the project finds them; nothing outside the project's folder is copied.
TEST_F(DecorationTest, ThePreviewWriterCopiesThePicturesNamedRelativeToTheProject) {
    const std::string project = root + "/a/project/";
    fs::create_directories(project + "icons");
    std::ofstream(project + "icons/home.svg") << "<svg/>";
    std::ofstream(root + "/a/secret.svg") << "secret";
    CMenuItem* home = menu.InsertItemAfter(nullptr);
    home->IconImage = "icons/home.svg";
    // secret.svg does exist one level above the project, so it must be left out because of its
    // path and not because it cannot be found.
    menu.AppendSubItem(home)->IconImage = "../secret.svg";
    // A missing icon is passed over: Write does not throw and the page is still made.
    menu.InsertItemAfter(home)->IconImage = "missing.svg";
    CPreviewWriter writer;
    writer.Write(menu, {false, false, styles, 0, project}, target);
    EXPECT_EQ(TargetFiles(), (std::set<std::string>{"quorvane.htm", "icons"}));
    EXPECT_EQ(ReadBytes(target + "icons/home.svg"), ReadBytes(project + "icons/home.svg"));
    // Seen from target, ../secret.svg is root/secret.svg, the place where a copy under the given
    // name would have landed.
    EXPECT_FALSE(fs::exists(root + "/secret.svg"));
}

TEST_F(DecorationTest, TheCheckNamesAMissingPictureAndWritesNothing) {
    AddStyles({"b3.gif", "s3.gif", "l3.gif"});
    // This file exists but is no GIF, which the check reports as a message; the set is otherwise
    // complete, so no exception follows.
    std::ofstream(styles + "r3.gif") << "not a picture";
    const CDecorationImages images(styles, ui);
    menu.MenuType = MENU_STANDARD;
    menu.TopImage = 3;
    images.CheckDecorationImages(menu);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "No GIF Format");

    // Set 9 has no picture in the styles folder. The exception names the source b9.gif, since the
    // sm name is used for copies in the target.
    menu.SubmenuImage = 9;
    try {
        images.CheckDecorationImages(menu);
        ADD_FAILURE() << "no error";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e.m_strPath, styles + "b9.gif");
    }
    EXPECT_TRUE(TargetFiles().empty());
}

}  // namespace
