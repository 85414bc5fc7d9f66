// Menu-wide texts that a person types (or a file brings) land inside single-quoted
// script strings in every menu type: each must arrive escaped, never raw.
#include <gtest/gtest.h>

#include <functional>

#include "GeneratedScriptGolden.h"

using namespace golden;

namespace {

// An apostrophe, a backslash and a line break: each ends or breaks a script string raw.
const std::string kTyped = "x'y\\z\r\n";
// In a script string and in an attribute or address inside one.
const std::string kEscaped = "x\\'y\\\\z\\r\\n";
// In style text inside a script string: CSS escapes, their backslashes doubled.
const std::string kStyleEscaped = "x\\\\27 y\\\\5c z\\\\d \\\\a ";

struct TypedText {
    const char* name;
    std::function<void(CMenuDef&)> set;
    const std::string& escaped;  // a form the text must be found in
};

const TypedText kTexts[] = {
    {"BackArrow", [](CMenuDef& m) { m.BackArrow = kTyped; }, kEscaped},
    {"ForwardArrow", [](CMenuDef& m) { m.ForwardArrow = kTyped; }, kEscaped},
    {"Font", [](CMenuDef& m) { SetFaceName(m.Font, kTyped); }, kStyleEscaped},
    {"SubmenuFont", [](CMenuDef& m) { m.OptionEditFont = 1, SetFaceName(m.SubmenuFont, kTyped); }, kStyleEscaped},
    {"Align", [](CMenuDef& m) { m.Align = kTyped; }, kEscaped},
    {"BorderStyle", [](CMenuDef& m) { m.BorderStyle = kTyped; }, kStyleEscaped},
    {"ItemBorderStyle", [](CMenuDef& m) { m.ItemBorderStyle = kTyped; }, kStyleEscaped},
    {"SubmenuBorderStyle", [](CMenuDef& m) { m.OptionEditColors = 1, m.SubmenuBorderStyle = kTyped; },
     kStyleEscaped},
    {"ImagePrefix", [](CMenuDef& m) { m.ImagePrefix = kTyped, m.TopImage = 1, m.SubmenuImage = 2; }, kEscaped},
};

TEST(TypedTextEscape, EveryMenuWideTextIsEscapedInEveryType) {
    for (const int32_t type : {MENU_STANDARD, MENU_FIXED, MENU_RELATIVE}) {
        for (const int32_t style : {STYLE_HORIZONTAL, STYLE_VERTICAL}) {
            for (const TypedText& t : kTexts) {
                CMenuDef m;
                Reset(m, type, style);
                m.ArrowStyle = 2;  // arrows on the top bar and in the layers
                m.ExtraHtml = "<i>extra</i>";
                CMenuItem* top = Top(m, "A", "1");
                CMenuItem* sub = Sub(m, top, "A1", "11");
                Sub(m, sub, "A1a", "111");
                Top(m, "B", "2");
                t.set(m);
                const std::string script = Script(m, 1);
                const std::string where = std::string(t.name) + " in type " + std::to_string(type) + " style " +
                                          std::to_string(style);
                EXPECT_EQ(script.find("x'y"), std::string::npos) << where;
                EXPECT_EQ(script.find('\n' + std::string("y")), std::string::npos) << where;
                // The Relative menu writes no decoration pictures and no arrows; the down
                // arrow shows on a horizontal top bar only, and Standard sub items have none.
                const std::string name = t.name;
                const bool unused = (type == MENU_RELATIVE && (name == "ImagePrefix" || name.ends_with("Arrow"))) ||
                                    (name == "BackArrow" && style != STYLE_HORIZONTAL) ||
                                    (name == "ForwardArrow" && type == MENU_STANDARD && style == STYLE_HORIZONTAL);
                if (!unused) {
                    EXPECT_NE(script.find(t.escaped), std::string::npos) << where;
                }
            }
        }
    }
}

}  // namespace
