/*
 * Checks that CTextBuilder appends filled fields to the caller's string, however long, and throws
 * std::logic_error when arguments are too few or of the wrong type.
 */
#include <gtest/gtest.h>

#include "generators/CTextBuilder.h"

TEST(TextBuilder, FillsFieldsAndKeepsLongTextsWhole) {
    std::string out = "x";
    const std::string big(70000, 'a');
    CTextBuilder add(out);
    add("<%s %d%c%%>\r\n", big, -12, 'z');
    EXPECT_EQ(out, "x<" + big + " -12z%>\r\n");
    EXPECT_EQ(CTextBuilder::Format("%d/%d", 0, 2147483647), "0/2147483647");
    EXPECT_THROW(CTextBuilder::Format("%s %s", "one"), std::logic_error);
    EXPECT_THROW(CTextBuilder::Format("%d", "text"), std::logic_error);
}
