/*
 * Runs the image decoration and refresh commands against a document whose styles folder holds a
 * small set of pictures. A test queues the dialog's answer first, since the command takes it while
 * it runs, and then compares menu fields, messages and view updates. Which picture sets were
 * copied is asked of the preview folder, and only after ShowPreview.
 */
#include <gtest/gtest.h>

#include "support/CDecorationFolders.h"
#include "support/CStyleTestDoc.h"

namespace {

const char* const kDecorationOffBaseHref =
    "Image decoration can not be used with BASE HREF. BASE HREF will be switched off.";

CControlValues Decoration(long long top, long long arrows, long long submenu, bool unicode) {
    return {{"1032", top}, {"1036", arrows}, {"1033", submenu}, {"1034", unicode}};
}

class OptionDecoration : public ::testing::Test {
protected:
    OptionDecoration() : t(folders.Styles()) {
        t.Menu().MenuType = MENU_FIXED;
        folders.AddPictures({"b4.gif", "s4.gif", "r4.gif", "l4.gif", "b5.gif"});
    }
    // Must stay above t: members are built in declaration order, and t's constructor already takes
    // folders.Styles().
    CDecorationFolders folders;
    CStyleTestDoc t;
};

TEST_F(OptionDecoration, TopSetShapesTheBarAndSwitchesTheBaseAddressOffOnce) {
    struct Case {
        int32_t padding;
        int32_t expected;
    };
    // Padding is limited only where it falls outside 2 to 6: 8 and 7 become 4, 1 becomes 2, while
    // 6, 5 and 2 stay.
    for (Case c : {Case{8, 4}, Case{7, 4}, Case{6, 6}, Case{5, 5}, Case{2, 2}, Case{1, 2}}) {
        CStyleTestDoc u(folders.Styles());
        CMenuDef& m = u.Menu();
        m.MenuType = MENU_FIXED;
        m.TopPadding = c.padding;
        m.BorderSize = 3;
        m.CellBorderSize = 2;
        m.BaseHref = "http://example.org/";
        u.ui.AnswerOk(Decoration(4, 2, 5, true));
        u.Run(ID_MENU_IMAGE_DECORATION);
        EXPECT_EQ(m.TopPadding, c.expected) << c.padding;
        EXPECT_EQ(m.BorderSize, 0);
        EXPECT_EQ(m.CellBorderSize, 0);
        EXPECT_EQ(m.TopImage, 4);
        EXPECT_EQ(m.SubmenuImage, 5);
        // The arrow choice sits in the low half and the unicode flag in bit 16, so 2 with the flag
        // gives 0x10002.
        EXPECT_EQ(m.ArrowStyle, 2u | (1u << 16));
        EXPECT_EQ(m.BaseHref, "");
        ASSERT_EQ(u.ui.Messages().size(), 1u);
        EXPECT_EQ(u.ui.Messages()[0].text, kDecorationOffBaseHref);
        EXPECT_EQ(u.ui.Messages()[0].caption, "Quorvane");
        EXPECT_EQ(u.ui.Messages()[0].type, unsigned(MB_OK | MB_ICONINFORMATION));
        EXPECT_TRUE(u.ChangedWith("Image Decoration", {HINT_LOOK}));
        folders.ShowPreview(u.doc);
    }
    for (const char* name : {"b4.gif", "s4.gif", "r4.gif", "l4.gif", "sm5.gif"}) EXPECT_TRUE(folders.InPreview(name));
}

// With a top index of 0 the border of 3 and the padding of 9 survive; the submenu set alone is
// enough to clear the base address.
TEST_F(OptionDecoration, SubmenuSetAloneSwitchesTheBaseAddressOffButKeepsTheBar) {
    t.Menu().BorderSize = 3;
    t.Menu().TopPadding = 9;
    t.Menu().BaseHref = "/site/";
    t.ui.AnswerOk(Decoration(0, 0, 5, false));
    t.Run(ID_MENU_IMAGE_DECORATION);
    folders.ShowPreview(t.doc);
    EXPECT_EQ(t.Menu().BorderSize, 3);
    EXPECT_EQ(t.Menu().TopPadding, 9);
    EXPECT_EQ(t.Menu().BaseHref, "");
    EXPECT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_TRUE(folders.InPreview("sm5.gif"));
    EXPECT_FALSE(folders.InPreview("b4.gif"));
}

// The default "/" writes no base line, so there is nothing to switch off to tell of.
TEST_F(OptionDecoration, NoMessageWithoutABaseAddressThatIsWritten) {
    for (const char* base : {"", "/"}) {
        CStyleTestDoc u(folders.Styles());
        u.Menu().MenuType = MENU_FIXED;
        u.Menu().BaseHref = base;
        u.ui.AnswerOk(Decoration(4, 0, 0, false));
        u.Run(ID_MENU_IMAGE_DECORATION);
        EXPECT_TRUE(u.ui.Messages().empty()) << base;
        // Even "/" ends up empty here, although no message was shown for it.
        EXPECT_EQ(u.Menu().BaseHref, "");
        EXPECT_EQ(u.Menu().TopImage, 4);
    }
}

// Set 7 has no pictures in the folder, so copying fails after the fields are stored. The undo step
// and the modified flag exist by then, but the view gets no update.
TEST_F(OptionDecoration, MissingPictureStopsAfterTheValuesWereStored) {
    t.Menu().BaseHref.clear();
    t.ui.AnswerOk(Decoration(7, 1, 0, false));
    EXPECT_TRUE(t.Run(ID_MENU_IMAGE_DECORATION));
    ASSERT_EQ(t.ui.Messages().size(), 1u);  // the file error, reported by the document
    EXPECT_EQ(t.ui.Messages()[0].caption, "Quorvane");
    EXPECT_EQ(t.Menu().TopImage, 7);
    EXPECT_EQ(t.Menu().ArrowStyle, 1u);
    EXPECT_TRUE(t.view.Updates().empty());
    EXPECT_TRUE(t.doc.IsModified());
    EXPECT_EQ(t.doc.UndoLabel(), "Image Decoration");
}

// TopImage is set directly, so the picture can only arrive through the refresh, which must not
// mark the document as modified.
TEST_F(OptionDecoration, RefreshCopiesThePicturesAfterTheUpdate) {
    t.Menu().TopImage = 4;
    t.Run(ID_VIEW_REFRESH);
    folders.ShowPreview(t.doc);
    EXPECT_TRUE(folders.InPreview("b4.gif"));
    EXPECT_EQ(t.view.Hints(), std::vector<int>{HINT_REBUILD});
    EXPECT_FALSE(t.doc.IsModified());
}

}  // namespace
