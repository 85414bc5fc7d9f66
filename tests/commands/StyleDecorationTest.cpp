/*
 * Checks that colour commands on a menu also refresh the tinted decoration pictures in the preview
 * folder. The fixture gives each test a folder helper and a document whose menu already uses
 * picture sets 3 and 5. A test queues the dialog answer first, runs the command, then calls
 * ShowPreview and looks at the picture files, because the copies are checked on disk and not in
 * the document.
 */
#include <gtest/gtest.h>

#include "support/CDecorationFolders.h"
#include "support/CStyleTestDoc.h"

namespace {

using Rgb = std::vector<unsigned char>;

class StyleDecoration : public ::testing::Test {
protected:
    // The document takes the styles path from folders, so folders must stay declared above t:
    // members are built in declaration order, whatever this list says.
    StyleDecoration() : t(folders.Styles()) {
        t.Menu().MenuType = MENU_STANDARD;
        t.Menu().TopImage = 3;
        t.Menu().SubmenuImage = 5;
        t.Menu().OptionEditColors = 1;
        t.Menu().OptionEditSeparator = 1;
        t.Menu().ArrowStyle = 2;
    }
    CDecorationFolders folders;
    CStyleTestDoc t;
};

TEST_F(StyleDecoration, BackgroundColourRetintsThePreviewPictures) {
    folders.AddPictures({"b3.gif", "s3.gif", "r3.gif", "l3.gif", "b5.gif"});
    t.ui.AnswerOk(ColorAnswer(0x0000FF));
    t.Run(ID_MENU_BACK_COLOR);
    folders.ShowPreview(t.doc);
    for (const char* name : {"b3.gif", "s3.gif", "r3.gif", "l3.gif", "sm5.gif"}) EXPECT_TRUE(folders.InPreview(name));
    // Colour values are 0x00BBGGRR, so the answer 0x0000FF is pure red and table entry 2 becomes
    // 255, 0, 0.
    EXPECT_EQ(folders.Entry("b3.gif", 2), (Rgb{255, 0, 0}));
    EXPECT_EQ(folders.Entry("sm5.gif", 2), (Rgb{0xC0, 0xC0, 0xC0}));  // own submenu colour stays
    EXPECT_TRUE(t.ChangedWith("Background Color", {HINT_LOOK}));
}

TEST_F(StyleDecoration, SubmenuColourTintsTheSubmenuPicture) {
    folders.AddPictures({"b3.gif", "s3.gif", "r3.gif", "l3.gif", "b5.gif"});
    t.ui.AnswerOk(ColorAnswer(0xFF0000));
    t.Run(ID_SUBMENU_BACK_COLOR);
    folders.ShowPreview(t.doc);
    EXPECT_EQ(folders.Entry("sm5.gif", 2), (Rgb{0, 0, 255}));
}

TEST_F(StyleDecoration, SeparatorColourPreparesThePicturesToo) {
    folders.AddPictures({"b3.gif", "s3.gif", "r3.gif", "l3.gif", "b5.gif"});
    t.ui.AnswerOk(ColorAnswer(0x00FF00));
    t.Run(ID_MENU_SEPARATOR_COLOR);
    EXPECT_TRUE(t.ui.Messages().empty());
    folders.ShowPreview(t.doc);
    EXPECT_TRUE(folders.InPreview("b3.gif"));
}

TEST_F(StyleDecoration, OtherColoursLeaveThePicturesAlone) {
    folders.AddPictures({"b3.gif", "s3.gif", "r3.gif", "l3.gif", "b5.gif"});
    folders.ShowPreview(t.doc);
    const Rgb before = folders.Entry("b3.gif", 2);
    // With the copy deleted, its absence after the next ShowPreview proves that the font colour
    // caused no new tinting.
    std::filesystem::remove(folders.Preview("b3.gif"));
    t.ui.AnswerOk(ColorAnswer(0x00FF00));
    t.Run(ID_MENU_FONT_COLOR);
    // The pictures are tinted again only when their image sets or colours change.
    folders.ShowPreview(t.doc);
    EXPECT_FALSE(folders.InPreview("b3.gif"));
    EXPECT_FALSE(before.empty());
}

TEST_F(StyleDecoration, RelativeMenuGetsNoPictures) {
    folders.AddPictures({"b3.gif", "s3.gif", "r3.gif", "l3.gif", "b5.gif"});
    t.Menu().MenuType = MENU_RELATIVE;
    t.ui.AnswerOk(ColorAnswer(0x0000FF));
    t.Run(ID_MENU_BACK_COLOR);
    folders.ShowPreview(t.doc);
    EXPECT_FALSE(folders.InPreview("b3.gif"));
    EXPECT_TRUE(t.ChangedWith("Background Color", {HINT_LOOK}));
}

TEST_F(StyleDecoration, MissingPictureStopsTheCommandButKeepsTheChangeMarked) {
    // No pictures are added here, so set 3 cannot be found. The new colour and its undo step
    // remain, while the view gets no update.
    t.ui.AnswerOk(ColorAnswer(0x0000FF));
    EXPECT_TRUE(t.Run(ID_MENU_BACK_COLOR));
    ASSERT_EQ(t.ui.Messages().size(), 1u);  // the file error, reported by the document
    EXPECT_EQ(t.ui.Messages()[0].caption, "Quorvane");
    EXPECT_EQ(t.Menu().MenuColor, 0x0000FFu);
    EXPECT_TRUE(t.doc.CanUndo());
    EXPECT_TRUE(t.doc.IsModified());
    EXPECT_TRUE(t.view.Updates().empty());
}

}  // namespace
