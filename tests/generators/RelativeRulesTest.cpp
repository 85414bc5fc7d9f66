// The rules of the relative menu that the expected scripts do not show on their own.
#include <gmock/gmock.h>

#include "GeneratedScriptGolden.h"

using namespace golden;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

TEST(RelativeSeparator, OnlyBetweenHorizontalTopItemsAndEscaped) {
    CMenuDef m;
    Reset(m, MENU_RELATIVE, STYLE_HORIZONTAL);
    m.FontColor = 0x00FF00;
    m.SeparatorColor = 0x0000FF;
    Top(m, "A", "1");
    Top(m, "B", "2");
    Top(m, "C", "3");
    EXPECT_EQ(Count(Script(m), "document.write('&nbsp;<font color=#00FF00>|</font>');\n"), 2u);

    m.OptionEditSeparator = 1;  // now it has a colour of its own
    m.Separator = "it's \\";
    EXPECT_EQ(Count(Script(m), "document.write('&nbsp;<font color=#FF0000>it\\'s \\\\</font>');\n"), 2u);

    m.MenuStyle = STYLE_VERTICAL;
    EXPECT_THAT(Script(m), Not(HasSubstr("&nbsp;<font color=")));
}

TEST(RelativeColors, NoMenuColorLeavesBackgroundsEmpty) {
    CMenuDef m;
    Reset(m, MENU_RELATIVE, STYLE_VERTICAL);
    m.MenuColor = NO_COLOR;
    Top(m, "A", "1");
    const std::string s = Script(m);
    EXPECT_THAT(s, HasSubstr("function TUHLT7(TDId,AId){\tTDId.style.background = '';"));
    EXPECT_THAT(s, HasSubstr("visibility:visible; background-color:; border:1px solid"));
    EXPECT_THAT(s, HasSubstr("<TABLE cellspacing=0 cellpadding=2 border=0 ><TR>"));
    // Submenus fall back to the low 24 bits of the missing colour.
    EXPECT_THAT(s, HasSubstr("function UHLT7(TDId,AId){\tTDId.style.background = '#000000';"));
}

TEST(RelativeModel, WritesNoDecorationPictures) {
    CMenuDef m;
    Reset(m, MENU_RELATIVE, STYLE_HORIZONTAL);
    m.ImagePrefix = "img/";
    m.TopImage = 2;
    CMenuItem* a = Top(m, "A", "1");
    Sub(m, a, "A1", "11");
    const std::string s = Script(m, 1);
    EXPECT_THAT(s, Not(HasSubstr(".gif")));
}

TEST(RelativeSafety, LineBreaksInTextsStayEscaped) {
    CMenuDef m;
    Reset(m, MENU_RELATIVE, STYLE_VERTICAL);
    m.ExtraHtml = "one\r\ntwo";
    CMenuItem* a = Top(m, "Two\nlines", "1");
    a->Tooltip = "tip\r\n";
    Sub(m, a, "S", "11");
    const std::string s = Script(m);
    EXPECT_THAT(s, HasSubstr("WTIV7('MI_7_1','Two\\nlines','Two\\nlines.htm','tip\\r\\n','_self');\n"));
    EXPECT_THAT(s, HasSubstr("class=\"MTI7\">one\\r\\ntwo</span>"));
}

// Texts longer than a 16-bit length reach the script whole, in both generators.
TEST(LongTexts, ReachTheScriptWhole) {
    const std::string big(70000, 'x');
    for (const int32_t type : {MENU_RELATIVE, MENU_FIXED}) {
        CMenuDef m;
        Reset(m, type, STYLE_HORIZONTAL);
        m.ExtraHtml = big;
        CMenuItem* a = Top(m, "A", "1");
        Sub(m, a, big, "11");
        const std::string s = Script(m);
        EXPECT_EQ(Count(s, big), 3u) << type;  // extra HTML, label and link
    }
}

}  // namespace
