/*
 * Checks ASCII-only text handling: lower-casing, a prefix test that ignores case, and trimming a
 * given set of blanks. Bytes of 0x80 and above must pass through unchanged.
 */
#include <gtest/gtest.h>

#include "platform/CAsciiText.h"

TEST(AsciiText, ChangesOnlyAsciiLetters) {
    // Bytes of a code page (Cyrillic "АБ" in windows-1251) and of UTF-8 stay as they are.
    const std::string cyrillic = "\xC0\xC1 \xD0\x90";
    // The signs at the end border the letter ranges: '@' is just before 'A', '[' just after 'Z'
    // and '`' just before 'a'. A range one too wide changes one of them.
    EXPECT_EQ(CAsciiText::Lower("Content-TYPE: " + cyrillic + " Z@[`"), "content-type: " + cyrillic + " z@[`");
    EXPECT_TRUE(CAsciiText::StartsWithNoCase("FiLe:///a", "file:"));
    EXPECT_TRUE(CAsciiText::StartsWithNoCase("</SCRIPT>", "</script"));
    EXPECT_FALSE(CAsciiText::StartsWithNoCase("fil", "file:"));
    // 0xC6 is 'F' (0x46) with the top bit set, so a comparison of seven bits would match here.
    EXPECT_FALSE(CAsciiText::StartsWithNoCase("\xC6ile:", "file:"));
    EXPECT_TRUE(CAsciiText::StartsWithNoCase("anything", ""));
}

TEST(AsciiText, TrimsTheBlanksItIsTold) {
    struct Case {
        const char* text;
        const char* blanks;
        const char* trimmed;
    } cases[] = {
        {" \t a b \t ", " \t", "a b"},
        {"\r\n a\r\n", " \t", "\r\n a\r\n"},  // line ends are text unless named
        {"\r\n a\r\n", " \t\r\n", "a"},
        {" \t ", " \t", ""},
        {"", " \t", ""},
        {"x", " \t", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CAsciiText::Trim(c.text, c.blanks), c.trimmed);
    }
    EXPECT_EQ(CAsciiText::Trim(" default "), "default");
}
