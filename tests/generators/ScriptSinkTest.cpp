// A script handed on piece by piece is the script held whole, and no piece grows far
// beyond the spill size however large the script is.
#include <gtest/gtest.h>

#include <algorithm>

#include "GeneratedScriptGolden.h"
#include "generators/CPreviewPage.h"
#include "generators/CScriptSink.h"

using namespace golden;

namespace {

struct Collect : CScriptSink {
    std::string text;
    size_t pieces = 0;
    size_t largest = 0;
    void Write(std::string_view piece) override {
        text.append(piece);
        ++pieces;
        largest = std::max(largest, piece.size());
    }
};

TEST(ScriptSink, PiecesJoinToTheWholeScript) {
    for (const int32_t type : {MENU_STANDARD, MENU_FIXED, MENU_RELATIVE}) {
        CMenuDef m;
        Reset(m, type, STYLE_HORIZONTAL);
        m.JavaScript = "var a = 1;\r\n";
        // Fixed: 660 lists, some 13 MB of open functions; the others some 2 MB.
        const int tops = type == MENU_FIXED ? 60 : 1500;
        for (int t = 0; t < tops; ++t) {
            CMenuItem* top = Top(m, "Top " + std::to_string(t), std::to_string(t));
            for (int s = 0; s < 10; ++s) {
                CMenuItem* sub = Sub(m, top, "Sub", std::to_string(t) + "_" + std::to_string(s));
                if (type == MENU_FIXED)
                    for (int x = 0; x < 5; ++x) Sub(m, sub, "Leaf", std::to_string(t) + "_" + std::to_string(s) + "_" + std::to_string(x));
            }
        }
        const std::string whole = CScriptGenerator::Generate(m, 1);
        // Held whole, the Fixed script gets its room once and is never moved into a
        // twice larger buffer (the others' room is a generous guess never touched).
        if (type == MENU_FIXED) {
            EXPECT_LE(whole.capacity(), whole.size() / 2 * 3);
        }
        Collect sink;
        CScriptGenerator::Generate(m, 1, sink);
        EXPECT_TRUE(sink.text == whole) << "type " << type;
        EXPECT_GT(sink.pieces, 1u) << "type " << type;
        EXPECT_LT(sink.largest, CScriptSink::kSpillSize + 64 * 1024) << "type " << type;
    }
}

TEST(ScriptSink, APageInPiecesIsThePageWhole) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_VERTICAL);
    // Script ends in the texts must be escaped in whichever piece they arrive.
    for (int t = 0; t < 3000; ++t) {
        CMenuItem* top = Top(m, "</SCRIPT> " + std::to_string(t), std::to_string(t));
        Sub(m, top, "a</script", std::to_string(t) + "_1");
    }
    const std::string whole = CPreviewPage::BuildPreviewPage(m, true) + CPreviewPage::ClosingTags();
    Collect sink;
    CPreviewPage::WritePreviewPage(m, true, true, sink);
    EXPECT_GT(sink.pieces, 3u);
    EXPECT_TRUE(sink.text == whole);
    const std::string script = whole.substr(0, whole.find("<NOSCRIPT>"));
    EXPECT_EQ(script.find("</SCRIPT> 2999"), std::string::npos);
    EXPECT_NE(script.find("<\\/SCRIPT> 2999"), std::string::npos);
}

}  // namespace
