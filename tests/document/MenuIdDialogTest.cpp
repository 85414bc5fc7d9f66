// The menu ID ends every name of the generated script, so the dialog takes only what
// keeps those names valid.
#include <gtest/gtest.h>

#include "document/dialogs/CDialogExchange.h"
#include "document/dialogs/CMenuIdDialog.h"
#include "res/resource.h"

namespace {

TEST(MenuIdDialog, TakesLettersDigitsAndUnderscoresOnly) {
    // An empty ID and a leading digit are accepted because the ID ends a name and does not begin
    // it. "007" must come back with its zeros, as text. "$x" is refused although JavaScript itself
    // allows a dollar sign.
    struct Case {
        const char* typed;
        bool taken;
    } const cases[] = {
        {"", true},      {"7", true},       {"007", true},     {"nav_2", true},  {"Top", true},
        {"a b", false},  {"a'b", false},    {"a-b", false},    {"a\\b", false},  {"a.b", false},
        {"a\nb", false}, {"\xd0\xbc", false}, {"$x", false},
    };
    for (const Case& c : cases) {
        CMenuIdDialog d;
        // A known earlier value makes it visible if a refused text is stored all the same.
        d.m_strMenuId = "old";
        const auto refusal = d.Apply({{CDialogExchange::Key(IDC_EDIT1), std::string(c.typed)}});
        if (c.taken) {
            EXPECT_FALSE(refusal) << c.typed;
            EXPECT_EQ(d.m_strMenuId, c.typed);
        } else {
            ASSERT_TRUE(refusal) << c.typed;
            EXPECT_EQ(refusal->controlId, IDC_EDIT1);
            EXPECT_EQ(refusal->message, CMenuIdDialog::kBadIdMessage);
            EXPECT_EQ(d.m_strMenuId, "old") << c.typed;
        }
    }
}

}  // namespace
