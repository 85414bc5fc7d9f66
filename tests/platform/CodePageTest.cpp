/*
 * Checks conversion between UTF-8 and Windows code pages, the choice of a page from a project
 * charset number, and the program's default page taken from the profile. Text that does not fit a
 * page and bytes that are not valid text must be reported, by an exception or an empty optional,
 * and not replaced silently.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/CCodePage.h"
#include "platform/CProfile.h"

TEST(CodePageTest, TextsGoBothWaysInEveryWindowsCodePageOfTheCharsets) {
    struct Case {
        int charset;
        const char* codePage;
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {1, "windows-1256", "مرحبا", "\xE3\xD1\xCD\xC8\xC7"},
        {2, "windows-1257", "Ąžuolas", "\xC0\xFEuolas"},
        {3, "windows-1250", "Žluťoučký", "\x8Elu\x9Dou\xE8k\xFD"},
        {4, "windows-1251", "Главная", "\xC3\xEB\xE0\xE2\xED\xE0\xFF"},
        {5, "windows-1253", "Αρχή", "\xC1\xF1\xF7\xDE"},
        {6, "windows-1255", "בית", "\xE1\xE9\xFA"},
        {7, "windows-1254", "Ağaç", "A\xF0\x61\xE7"},
    };
    // Each row is converted both ways, so a wrong table shows even if the two directions agree
    // with each other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(CCodePage::ForCharset(c.charset), c.codePage);
        EXPECT_EQ(CCodePage::FromUtf8(c.utf8, c.codePage), c.bytes);
        EXPECT_EQ(CCodePage::ToUtf8(c.bytes, c.codePage), std::optional<std::string>(c.utf8));
    }
    // Charset 0 (and anything unknown) is the program's default code page.
    for (const int none : {-1, 0, 8}) EXPECT_EQ(CCodePage::WindowsCodePage(none), 0) << none;
    // WindowsCodePage gives 0 for these numbers, and ForCharset then gives the default page's
    // name.
    EXPECT_EQ(CCodePage::ForCharset(0), CCodePage::ProgramDefault());
    EXPECT_EQ(CCodePage::ForCharset(8), CCodePage::ProgramDefault());
}

TEST(CodePageTest, ACharacterTheCodePageCannotHoldIsAnErrorNamingIt) {
    try {
        // One character that does not fit fails the whole text, although "Дом " could be written;
        // the message quotes both the character and the text.
        CCodePage::FromUtf8("Дом 漢", "windows-1251");
        FAIL() << "no error";
    } catch (const CCodePage::Error& e) {
        EXPECT_STREQ(e.what(),
                     "Символ «漢» (U+6F22) текста «Дом 漢» нельзя записать в кодировке windows-1251.");
    }
    // The Try form reports the same failure as an empty optional instead of throwing.
    EXPECT_EQ(CCodePage::TryFromUtf8("漢", "windows-1251"), std::nullopt);
    // Bytes that are no text of the code page (0x98 is unassigned in windows-1251), and
    // bytes that are not UTF-8.
    EXPECT_EQ(CCodePage::ToUtf8("\x98", "windows-1251"), std::nullopt);
    // 0xC3 opens a two-byte sequence, but 0x28 is '(' and not a continuation byte (0x80 to 0xBF).
    EXPECT_EQ(CCodePage::ToUtf8("\xC3\x28", "UTF-8"), std::nullopt);
    EXPECT_THROW(CCodePage::FromUtf8("ab\xFF", "windows-1251"), CCodePage::Error);
    // ED A0 80 would decode to U+D800, and C0 AF to '/' (U+002F), which must be written as the
    // single byte 2F.
    EXPECT_FALSE(CCodePage::IsValidUtf8("\xED\xA0\x80"));  // a surrogate
    EXPECT_FALSE(CCodePage::IsValidUtf8("\xC0\xAF"));      // an overlong slash
}

TEST(CodePageTest, TheProgramDefaultComesFromTheProfileAndFallsBackToWindows1251) {
    const std::string path = (std::filesystem::temp_directory_path() / "qv-codepage-profile.conf").string();
    // A file left by an earlier run could hold a CodePage setting, while the first check needs
    // none.
    std::filesystem::remove(path);
    CProfile profile(path);
    EXPECT_EQ(CCodePage::FromProfile(profile), "windows-1251");
    profile.WriteProfileString("Settings", "CodePage", "UTF-8");
    EXPECT_EQ(CCodePage::FromProfile(profile), "UTF-8");
    // A page name that does not exist counts as no setting, so the result is windows-1251 again
    // and not the UTF-8 written before.
    profile.WriteProfileString("Settings", "CodePage", "no-such-page");
    EXPECT_EQ(CCodePage::FromProfile(profile), "windows-1251");
    std::filesystem::remove(path);
    EXPECT_FALSE(CCodePage::Exists("auto"));
    EXPECT_TRUE(CCodePage::Exists("utf8"));
}
