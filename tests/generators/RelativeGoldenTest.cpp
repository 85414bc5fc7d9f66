// Whole scripts of representative relative menus against their expected bytes.
#include "GeneratedScriptGolden.h"

using namespace golden;

namespace {

// A plain top item, one with sub items (a free-HTML one among them and a
// sub-sub item that is not written), a free-HTML top item with a sub item, and
// extra HTML.
void BuildTree(CMenuDef& m, int32_t style) {
    Reset(m, MENU_RELATIVE, style);
    m.UrlPrefix = "/r/";
    m.ExtraHtml = "<b>Phone</b> 'x'";
    m.Separator = "&gt;";
    m.TopPadding = 3;
    m.SpaceSize = 1;
    m.Align = "RIGHT";
    CMenuItem* home = Top(m, "Home", "101");
    home->Tooltip = "Start";
    CMenuItem* prod = Top(m, "Products", "102");
    prod->Target = "_blank";
    CMenuItem* p1 = Sub(m, prod, "Rock'n'roll", "201");
    p1->Tooltip = "a \"b\"";
    Sub(m, p1, "Deep", "301");
    CMenuItem* p2 = Sub(m, prod, "P2", "202");
    p2->IsHtml = 1;
    p2->Html = "<i>two</i>\r\n\tlines";
    CMenuItem* news = Top(m, "News", "103");
    news->IsHtml = 1;
    news->Html = "<u>News</u>";
    Sub(m, news, "N1", "203");
}

struct GoldenCase {
    const char* dir;
    void (*build)(CMenuDef&);
};

class RelativeGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(RelativeGolden, WritesTheExpectedBytes) {
    CMenuDef m;
    GetParam().build(m);
    ExpectGolden(GetParam().dir, Script(m));
}

INSTANTIATE_TEST_SUITE_P(
    Menus, RelativeGolden,
    ::testing::Values(GoldenCase{"gen-relative-vertical", [](CMenuDef& m) { BuildTree(m, STYLE_VERTICAL); }},
                      GoldenCase{"gen-relative-horizontal",
                                 [](CMenuDef& m) { BuildTree(m, STYLE_HORIZONTAL); }},
                      GoldenCase{"gen-relative-vertical-empty",
                                 [](CMenuDef& m) { Reset(m, MENU_RELATIVE, STYLE_VERTICAL); }},
                      GoldenCase{"gen-relative-horizontal-empty",
                                 [](CMenuDef& m) { Reset(m, MENU_RELATIVE, STYLE_HORIZONTAL); }}),
    [](const auto& testCase) {
        std::string name = testCase.param.dir + 4;
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

}  // namespace
