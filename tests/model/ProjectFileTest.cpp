/*
 * Checks how project files are read and written. Sample files of the versions 1.0 to 4.14 are read
 * and compared field by field, then saved and compared as bytes; menus built in memory are saved
 * and loaded the same way. Whole menus are compared by their saved bytes, so whatever a file does
 * not store has to be checked by itself. The later tests read damaged files and expect a given
 * exception, a given sentence or a given tree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/CRecordingUI.h"
#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "model/CRejectedFileException.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/CFileException.h"

namespace {
// QV_TEST_DATA has to be a string literal, as it is joined to the path after it at compile time.
const std::string kFiles = QV_TEST_DATA "/files/";
const std::string kBroken = QV_TEST_DATA "/broken/";
const char kInvalid[] = "This file is not valid Quorvane project.";
const char kNewer[] = "This file was created using newer version of the program. Check http://www.orvanta.com for newer version.";

std::vector<uint8_t> Bytes(const CMenuDef& m) { return CProjectFile::ToBytes(m); }

// Loads bytes into a fresh menu; the test fails on any exception.
CFileVersion LoadBytes(const std::vector<uint8_t>& bytes, CMenuDef& m) {
    return CProjectFile::Parse(bytes.data(), bytes.size(), m);
}

// The file's version does not survive this: saving writes 4.14 whatever was read.
std::vector<uint8_t> Resaved(const std::string& path) {
    auto m = CProjectFile::Read(path);
    return Bytes(*m);
}

// Counts from 0 along Next, so 1 is the second item. A null first, or a chain that ends sooner,
// gives null.
const CMenuItem* Nth(const CMenuItem* first, int n) {
    while (first && n-- > 0) first = first->Next;
    return first;
}
}  // namespace

TEST(ProjectFile, EveryVersionReadsItsValues) {
    struct Case {
        const char* file;
        CFileVersion version;
    } cases[] = {
        {"v1_0.qvrp", CFileVersion::V1_0},   {"v2_0.qvrp", CFileVersion::V2_0},
        {"v3_0.qvrp", CFileVersion::V3_0},   {"v4_0.qvrp", CFileVersion::V4_0},
        {"v4_03.qvrp", CFileVersion::V4_03}, {"v4_14.qvrp", CFileVersion::V4_14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CMenuDef m;
        // An ASSERT, as each expectation below is chosen by the version; with a wrong one they
        // would all be noise.
        ASSERT_EQ(CProjectFile::Read(kFiles + c.file, m), c.version);
        // Holds the constructor's values. A 1.0 file has no MenuStyle, so m must come out with the
        // one fresh has.
        const CMenuDef fresh;
        const auto v = c.version;

        // 1.0 values are in every file.
        EXPECT_EQ(m.Font.lfHeight, -13);
        EXPECT_EQ(m.Font.lfItalic, 1);
        EXPECT_STREQ(m.Font.lfFaceName, "Arial");
        EXPECT_STREQ(m.SubmenuFont.lfFaceName, "Tahoma");
        // "Tahoma" and its zero take bytes 0 to 6, so 7 is the first byte after the text. Those
        // bytes must be kept for a resaved file to equal the one read.
        EXPECT_EQ(std::memcmp(m.SubmenuFont.lfFaceName + 7, "XYZ", 3), 0) << "bytes after the face's zero are kept";
        EXPECT_EQ(m.BaseHref, "http://example.org/");
        EXPECT_EQ(m.MenuColor, 0x00336699u);
        EXPECT_EQ(m.SpaceColor, NO_COLOR);
        EXPECT_EQ(m.Separator, "::");
        EXPECT_EQ(m.SubmenuHighlight, 0x00101112u);

        // Later values, or the constructor's where the file is older.
        EXPECT_EQ(m.MenuStyle, v >= CFileVersion::V2_0 ? 1 : fresh.MenuStyle);
        EXPECT_EQ(m.Align, v >= CFileVersion::V2_0 ? "CENTER" : "LEFT");
        EXPECT_EQ(m.MenuType, v >= CFileVersion::V3_0 ? MENU_FIXED : MENU_RELATIVE);
        // Positions load as unsigned 16-bit numbers and the submenu offsets as signed ones. 40000
        // is above 32767, so a signed read would give -25536 here, while an unsigned read of the
        // offset -5 would give 65531.
        EXPECT_EQ(m.PositionX, v >= CFileVersion::V3_0 ? 40000 : 10);
        EXPECT_EQ(m.SubmenuOffsetX, v >= CFileVersion::V3_0 ? -5 : 0);
        EXPECT_EQ(m.SubmenuOffsetY, v >= CFileVersion::V3_0 ? 7 : 0);
        // There are three outcomes: 100 for a 1.0 file, 640 from 3.0 on, and 0 for 2.0, the one
        // version left between them.
        EXPECT_EQ(m.MenuWidth, v == CFileVersion::V1_0 ? 100 : v >= CFileVersion::V3_0 ? 640 : 0);
        EXPECT_EQ(m.ArrowStyle, v >= CFileVersion::V4_0 ? 0x00010002u : 0u);
        // 2.5 and 1.0 have exact binary forms, so they can be compared without a tolerance.
        EXPECT_EQ(m.AutoHideDelay, v >= CFileVersion::V4_0 ? 2.5 : 1.0);
        if (v >= CFileVersion::V4_0) {
            EXPECT_EQ(m.MenuId, "417");
        }
        EXPECT_EQ(m.CellBorderSize, v >= CFileVersion::V4_03 ? 2 : 0);
        EXPECT_EQ(m.JavaScript, v >= CFileVersion::V4_03 ? "function f(){}" : "");
        EXPECT_EQ(m.SubmenuShift, v >= CFileVersion::V4_14 ? 25 : 10);
        // Older files: a non-empty image prefix means a web export, and no DOCTYPE.
        EXPECT_EQ(m.ExportForWeb, v >= CFileVersion::V4_0 && v < CFileVersion::V4_14 ? 1u : 0u);
        EXPECT_EQ(m.DocType, v >= CFileVersion::V4_14 ? 1 : 0);

        // The tree: two top items, the first with two sub items, the first of those with one.
        ASSERT_NE(m.FirstItem, nullptr);
        EXPECT_EQ(m.CurrentItem, m.FirstItem);
        EXPECT_EQ(CMenuDef::CountItems(m.FirstItem), 2);
        const CMenuItem* home = m.FirstItem;
        EXPECT_EQ(home->Text, "Главная");
        EXPECT_EQ(CMenuDef::CountItems(home->FirstChild), 2);
        EXPECT_EQ(home->FirstChild->FirstChild->Text, "Archive");
        EXPECT_EQ(home->FirstChild->FirstChild->Parent, home->FirstChild);
        // 254 and 255 lie on either side of a limit in the stored length: 254 still fits the
        // one-byte prefix, while 255 needs the 0xFF mark and two more bytes.
        EXPECT_EQ(Nth(home->FirstChild, 1)->Text, std::string(254, 'T'));
        EXPECT_EQ(Nth(home->FirstChild, 1)->Url, std::string(255, 'u'));
        EXPECT_EQ(home->Target, v >= CFileVersion::V2_0 ? "_blank" : "_self");
        EXPECT_EQ(home->FirstChild->Html.size(), v >= CFileVersion::V2_0 ? 300u : 0u);
        if (v >= CFileVersion::V4_0) {
            EXPECT_EQ(home->Key, "1001");
        } else {
            EXPECT_FALSE(home->Key.empty()) << "older items get a fresh key";
        }
        EXPECT_EQ(home->SubmenuOffsetX, v >= CFileVersion::V4_0 ? -3 : 0);
        // 0xE8 is above 127: read as a signed char it would compare as -24 instead of 232.
        EXPECT_EQ(home->IconChar, v >= CFileVersion::V4_0 ? 0xE8 : 0);
        // Item text colours are dropped up to 4.0, even where stored.
        EXPECT_EQ(home->TextColor, v >= CFileVersion::V4_03 ? 0x000000FFu : NO_COLOR);
        EXPECT_EQ(home->SpareColor, v >= CFileVersion::V4_03 ? 0x00FEDCBAu : NO_COLOR);
        EXPECT_EQ(home->Next->TextColor, v >= CFileVersion::V4_03 ? 0x0000FF00u : NO_COLOR);
    }
}

TEST(ProjectFile, WideTextIsConvertedToTheProjectsCodePage) {
    // The file's Charset 4 is windows-1251: the wide "Вход" joins its 8-bit texts there.
    auto m = CProjectFile::Read(kFiles + "v4_03.qvrp");
    // One byte a letter, four in all; left in UTF-8 the word would take eight. The note below is
    // empty because every letter has a place in the code page.
    EXPECT_EQ(m->Reserved2, "\xC2\xF5\xEE\xE4");
    EXPECT_EQ(m->ReadNote(), "");
}

// Projects written on machines of other code pages: every text, 8-bit or wide, ends up
// as bytes of the code page of the project's Charset.
TEST(ProjectFile, LegacyTextsAreBytesOfTheProjectsCodePage) {
    struct Case {
        const char* file;
        const char* label;    // 8-bit in the file
        const char* sub;      // wide in the files named so
        const char* tooltip;  // wide in the files named so
    } cases[] = {
        {"cp1251-8bit.qvrp", "\xC3\xEB\xE0\xE2\xED\xE0\xFF", "\xCD\xEE\xE2\xEE\xF1\xF2\xE8",
         "\xC4\xEE\xEC\xE0\xF8\xED\xFF\xFF \xF1\xF2\xF0\xE0\xED\xE8\xF6\xE0"},
        {"cp1251-wide.qvrp", "\xC3\xEB\xE0\xE2\xED\xE0\xFF", "\xCD\xEE\xE2\xEE\xF1\xF2\xE8",
         "\xC4\xEE\xEC\xE0\xF8\xED\xFF\xFF \xF1\xF2\xF0\xE0\xED\xE8\xF6\xE0"},
        {"cp1250-8bit.qvrp", "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2", "\xDAvod", "Dom\xF9"},
        {"cp1256-wide.qvrp", "\xE3\xD1\xCD\xC8\xC7", "\xC3\xCE\xC8\xC7\xD1",
         "\xC7\xE1\xD5\xDD\xCD\xC9 \xC7\xE1\xD1\xC6\xED\xD3\xED\xC9"},
    };
    // The two windows-1251 cases expect the same bytes, though one file stores its sub item and
    // tooltip wide: once loaded, the stored form of a text must no longer show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto m = CProjectFile::Read(std::string(QV_TEST_DATA) + "/codepages/" + c.file);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->FirstItem->Text, c.label);
        EXPECT_EQ(m->FirstItem->FirstChild->Text, c.sub);
        EXPECT_EQ(m->FirstItem->Tooltip, c.tooltip);
    }
}

TEST(ProjectFile, AWideTextTheCodePageCannotHoldStaysUtf8AndIsToldOnce) {
    auto m = CProjectFile::Read(std::string(QV_TEST_DATA) + "/codepages/cp1251-wide.qvrp");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Reserved2, "\xC2\xF5\xEE\xE4");
    // The choice is made text by text. Reserved2 of the same project is converted, and this one
    // alone stays in UTF-8, which is why the note counts 1.
    EXPECT_EQ(m->Reserved3, "漢字");
    EXPECT_EQ(m->ReadNote(), "1 текст этого проекта нельзя записать в кодировке windows-1251, он сохранён в UTF-8.");
}

// A tag in the wide form ends the items like any unknown tag; it is no text of the
// project, so it is neither converted nor counted (nor left for the converter to find
// after it is gone).
TEST(ProjectFile, AWideTagIsNoTextOfTheProject) {
    // Charset 4: windows-1251, which cannot hold the tag's characters.
    std::vector<uint8_t> bytes = CProjectFile::ReadAll(kFiles + "v4_03.qvrp");
    // With fewer than five bytes the subtraction below would wrap round to a huge size. The five
    // are the length byte 4 and the four letters of the tag.
    ASSERT_GE(bytes.size(), 5u);
    bytes.resize(bytes.size() - 5);  // the closing "EMNU"
    // FF FE FF opens a wide text and 02 counts its 16-bit units, which follow low byte first: 22
    // 6F is U+6F22 and 57 5B is U+5B57.
    for (uint8_t b : {0xFF, 0xFE, 0xFF, 0x02, 0x22, 0x6F, 0x57, 0x5B}) bytes.push_back(b);  // wide "漢字"
    CMenuDef m;
    LoadBytes(bytes, m);
    EXPECT_EQ(m.ReadNote(), "");
    EXPECT_EQ(Bytes(m), Resaved(kFiles + "v4_03.qvrp"));
}

TEST(ProjectFile, NewestFileResavesToTheSameBytes) {
    // The 4.14 file is the one that can come back byte for byte, as every save is written in that
    // version; the older ones are held to a stable second save instead.
    const std::vector<uint8_t> saved = Resaved(kFiles + "v4_14.qvrp");
    EXPECT_EQ(saved, CProjectFile::ReadAll(kFiles + "v4_14.qvrp"));
    EXPECT_EQ(saved.capacity(), saved.size()) << "the size reserved before saving must be exact";
}

TEST(ProjectFile, EveryVersionResavesStably) {
    for (const char* f : {"v1_0.qvrp", "v2_0.qvrp", "v3_0.qvrp", "v4_0.qvrp", "v4_03.qvrp", "v4_14.qvrp"}) {
        SCOPED_TRACE(f);
        // The first save turns an old file into a 4.14 one and stores the fresh keys its items got
        // on loading. From then on nothing is left to fill in, so the second save must equal the
        // first.
        const std::vector<uint8_t> once = Resaved(kFiles + f);
        CMenuDef again;
        EXPECT_EQ(LoadBytes(once, again), CFileVersion::V4_14);
        EXPECT_EQ(Bytes(again), once);
    }
}

TEST(ProjectFile, DefaultProjectSurvivesSaveAndLoad) {
    CMenuDef m;
    CMenuItem* a = m.InsertItemAfter(nullptr);
    a->Text = "Home";
    CMenuItem* s = m.AppendSubItem(a);
    s->Text = "Sub";
    m.AppendSubItem(s)->Text = "SubSub";
    m.InsertItemAfter(a)->Text = "Second";
    // Options that no file holds return to the constructor's values.
    m.SubmenuPadding = 9;
    m.IconColumnWidth = 44;
    m.AutoHide = 0;

    CMenuDef back;
    LoadBytes(Bytes(m), back);
    // Equal bytes: every stored field and the whole tree came back.
    EXPECT_EQ(Bytes(back), Bytes(m));
    EXPECT_EQ(back.MenuId, m.MenuId);
    // Equal bytes cannot vouch for these three, as they are not in the bytes. m had 9, 44 and 0,
    // so the values here can come only from the constructor of back.
    EXPECT_EQ(back.SubmenuPadding, 2);
    EXPECT_EQ(back.IconColumnWidth, 20);
    EXPECT_EQ(back.AutoHide, 1u);
    EXPECT_EQ(back.FirstItem->Key, a->Key);
    EXPECT_EQ(back.FirstItem->FirstChild->FirstChild->Text, "SubSub");
    EXPECT_EQ(back.FirstItem->Next->Text, "Second");
}

TEST(ProjectFile, TextPrefixesAreTheShortest) {
    // Lengths up to 254 take one byte; up to 65533, 0xFF and 16 bits; beyond that, three 0xFF
    // bytes and 32 bits, low byte first. 65534 is 0xFFFE and would give FF FE FF in the 16-bit
    // form, the very bytes that open a wide text, so it already takes the long form. 70000 is
    // 0x11170, hence 70 11 01 00.
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        CArchive store(out);
        store.WriteString(std::string(c.length, 'a'));
        // An ASSERT, because the next line copies prefix.size() bytes and would run past the end
        // of a shorter output.
        ASSERT_EQ(out.size(), c.prefix.size() + c.length);
        EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + c.prefix.size()), c.prefix) << c.length;
        CArchive load(out.data(), out.size());
        EXPECT_EQ(load.ReadString().size(), c.length);
        EXPECT_EQ(load.Remaining(), 0u);
    }
}

TEST(ProjectFile, PositionsKeepTheirLow16Bits) {
    CMenuDef m;
    m.PositionX = 70000;
    m.SubmenuOffsetX = -5;
    m.PositionY = -1;
    m.SubmenuOffsetY = 40000;
    CMenuDef back;
    LoadBytes(Bytes(m), back);
    // 70000 - 65536 leaves 4464. -1 is stored as 0xFFFF and comes back as 65535, since positions
    // are unsigned, while the offset 40000 has its top bit set and comes back negative.
    EXPECT_EQ(back.PositionX, 4464);
    EXPECT_EQ(back.SubmenuOffsetX, -5);
    EXPECT_EQ(back.PositionY, 65535);
    EXPECT_EQ(back.SubmenuOffsetY, 40000 - 65536);
}

TEST(ProjectFile, UnterminatedFaceNameIsCut) {
    auto m = CProjectFile::Read(kBroken + "face-unterminated.qvrp");
    // lfFaceName has room for 32 characters. The last must be the zero, or building the string
    // would read on past the array, so 31 letters remain.
    EXPECT_EQ(std::string(m->Font.lfFaceName), std::string(31, 'B'));
}

TEST(ProjectFile, BrokenFilesFailWithTheirCause) {
    struct Case {
        const char* file;
        CArchiveException::Cause cause;
        const char* message;  // shown before the exception, or null
    } cases[] = {
        {"empty.qvrp", CArchiveException::endOfFile, nullptr},
        {"version-only.qvrp", CArchiveException::endOfFile, nullptr},
        {"cut-in-menu.qvrp", CArchiveException::endOfFile, nullptr},
        {"no-emnu.qvrp", CArchiveException::endOfFile, nullptr},
        {"cut-in-item.qvrp", CArchiveException::endOfFile, nullptr},
        {"cut-in-tag.qvrp", CArchiveException::endOfFile, nullptr},
        {"huge-length.qvrp", CArchiveException::endOfFile, nullptr},
        {"huge-wide-length.qvrp", CArchiveException::endOfFile, nullptr},
        {"odd-wide-length.qvrp", CArchiveException::endOfFile, nullptr},
        {"not-a-project.qvrp", CArchiveException::badIndex, kInvalid},
        {"short-version.qvrp", CArchiveException::badIndex, kInvalid},
        {"sub-before-top.qvrp", CArchiveException::badIndex, kInvalid},
        {"subsub-first.qvrp", CArchiveException::badIndex, kInvalid},
        {"newer-5_00.qvrp", CArchiveException::badIndex, kNewer},
        {"newer-4_1.qvrp", CArchiveException::badIndex, kNewer},
    };
    // Two kinds of failure: data that ends too early gives endOfFile and no sentence, while
    // content that is refused gives badIndex with the sentence for its reader.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            CProjectFile::Read(kBroken + c.file);
            // Reached only if Read returns. It records the failure without throwing, so the loop
            // goes on to the next file.
            ADD_FAILURE() << "read without error";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
            EXPECT_EQ(e.GetErrorMessage(), c.cause == CArchiveException::endOfFile
                                               ? "Файл повреждён: проект в нём обрывается раньше своего конца."
                                               : "Неподдерживаемый формат файла.");
            // The reader shows nothing; a refusal carries the sentence its reader shows.
            const auto* rejected = dynamic_cast<const CRejectedFileException*>(&e);
            // This works because the exception is caught by reference: a copy would be cut down to
            // CArchiveException and the cast would give null for refusals too.
            ASSERT_EQ(rejected != nullptr, c.message != nullptr);
            // The endOfFile cases are done here, as they have no sentence to show.
            if (!rejected) continue;
            EXPECT_EQ(rejected->Text(), c.message);
            CRecordingUI ui;
            rejected->ShowText(ui);
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_EQ(ui.Messages()[0].text, c.message);
            EXPECT_EQ(ui.Messages()[0].caption, "Orvanta Quorvane");
            EXPECT_EQ(ui.Messages()[0].type, MB_OK | MB_ICONINFORMATION);
        }
    }
}

TEST(ProjectFile, HostileButReadableFiles) {
    // Nothing may throw in this test. Bytes after the end, or a tag that is not known, cost none
    // of the items read before them.
    auto garbage = CProjectFile::Read(kBroken + "garbage-after-end.qvrp");
    EXPECT_EQ(CMenuDef::CountItems(garbage->FirstItem), 2);

    auto unknownTag = CProjectFile::Read(kBroken + "unknown-tag-ends.qvrp");
    EXPECT_EQ(CMenuDef::CountItems(unknownTag->FirstItem), 1);

    // A sub-sub item before any sub item hangs under the first top item.
    auto odd = CProjectFile::Read(kBroken + "subsub-without-sub.qvrp");
    // An ASSERT, as the next lines go through this pointer.
    ASSERT_NE(odd->FirstItem->FirstChild, nullptr);
    EXPECT_EQ(odd->FirstItem->FirstChild->Text, "c");
    EXPECT_EQ(odd->FirstItem->FirstChild->Parent, odd->FirstItem);
    EXPECT_EQ(odd->FirstItem->Next->FirstChild, nullptr);

    // A sub-sub item belongs to the last sub item read, even under an earlier top item.
    auto late = CProjectFile::Read(kBroken + "subsub-after-new-top.qvrp");
    EXPECT_EQ(late->FirstItem->FirstChild->FirstChild->Text, "d");
    EXPECT_EQ(late->FirstItem->Next->FirstChild, nullptr);

    // Unpaired surrogates become U+FFFD; a proper pair one character.
    auto wide = CProjectFile::Read(kBroken + "bad-surrogates.qvrp");
    // The literal is split before "B" because B is a hex digit: written together, \xBDB would be
    // read as one escape. EF BF BD is U+FFFD in UTF-8, and the last four bytes are the single
    // character made from the proper pair.
    EXPECT_EQ(wide->FirstItem->Text, "A\xEF\xBF\xBD" "B\xEF\xBF\xBD\xF0\x9F\x98\x80");
    EXPECT_EQ(wide->FirstItem->Url, "\xEF\xBF\xBD");
}

TEST(ProjectFile, UnreadableFileRaisesFileException) {
    EXPECT_THROW(CProjectFile::Read(kFiles + "no-such-file.qvrp"), CFileException);
    // kFiles is the directory itself. It must fail as a file error like the missing file above,
    // and not as an empty project with CArchiveException.
    EXPECT_THROW(CProjectFile::Read(kFiles), CFileException);
}
