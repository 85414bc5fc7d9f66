/*
 * Checks that a CTextBuilder::Template, split once from a text, appends the same characters as the
 * raw text, and that bad templates or arguments throw std::logic_error.
 */
#include <gtest/gtest.h>

#include "generators/CTextBuilder.h"

// A split template fills exactly like the same template given as text, pieces included.
TEST(TextTemplate, FillsLikeTheTextTemplate) {
    const std::string big(70000, 'a');
    // The callback writes its text twice, so "ab" becomes "abab", and returns the position after
    // the last character written.
    const CTextBuilder::Piece twice{8, [](char* p, const void* s, const void*) {
                                        const char* text = static_cast<const char*>(s);
                                        for (int k = 0; k < 2; ++k)
                                            for (const char* c = text; *c; ++c) *p++ = *c;
                                        return p;
                                    },
                                    "ab", nullptr};
    // The three texts take the same four arguments in the same order; %% takes none and may stand
    // next to a field.
    for (const char* text : {"<%s %d%c%%>\r\n[%s]", "%s%d%c%%%s", "x%%y %s|%d|%c %s end"}) {
        std::string split = "x", plain = "x";
        CTextBuilder{split}(CTextBuilder::Template(text), big, -12, 'z', twice);
        CTextBuilder{plain}(text, big, -12, 'z', twice);
        EXPECT_EQ(split, plain) << text;
    }
    std::string out = "kept";
    CTextBuilder add(out);
    const CTextBuilder::Template two("%s %s");
    EXPECT_THROW(add(two, "one"), std::logic_error);
    EXPECT_THROW(add(two, "one", 2), std::logic_error);
    EXPECT_EQ(out, "kept");  // a failed fill leaves the text as it was
    EXPECT_THROW(CTextBuilder::Template("lone %"), std::logic_error);
    EXPECT_THROW(CTextBuilder::Template("%x"), std::logic_error);
}
