/*
 * Runs the font commands of a menu against a scripted font dialog and checks the stored fonts, the
 * undo step and the messages. Answers are queued before the command runs, since the dialog takes
 * them while the command is in progress. While OptionEditFont is not set, the submenu font follows
 * the top one and its command is disabled; set to 1, the two are edited apart.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "support/CStyleTestDoc.h"

namespace {

LOGFONT Arial() {
    LOGFONT f;
    f.lfHeight = -14;
    f.lfWeight = 400;
    f.lfItalic = 1;
    f.lfUnderline = 1;
    std::strcpy(f.lfFaceName, "Arial");
    return f;
}

CControlValues FontAnswer(const LOGFONT& f) { return {{"font", f}}; }

TEST(FontCommand, OkWritesTheFontAndItsSubmenuTwin) {
    CStyleTestDoc t;
    const LOGFONT before = t.Menu().Font;
    t.ui.AnswerOk(FontAnswer(Arial()));
    t.Run(ID_MENU_FONT);
    ASSERT_EQ(t.ui.Dialogs().size(), 1u);
    EXPECT_EQ(t.ui.Dialogs()[0].templateId, IDD_FONT);
    // The dialog must open with the font the menu had, which is why that font was copied before
    // the command.
    EXPECT_TRUE(std::get<LOGFONT>(t.ui.Dialogs()[0].values.at("font")) == before);
    EXPECT_TRUE(t.Menu().Font == Arial());
    EXPECT_TRUE(t.Menu().SubmenuFont == Arial());
    EXPECT_TRUE(t.ChangedWith("Font", {HINT_LOOK}));
    t.Run(ID_EDIT_UNDO);
    EXPECT_TRUE(t.Menu().Font == before);
}

TEST(FontCommand, OwnSubmenuFontStaysWhenTheTopFontChanges) {
    CStyleTestDoc t;
    t.Menu().OptionEditFont = 1;
    const LOGFONT submenu = t.Menu().SubmenuFont;
    t.ui.AnswerOk(FontAnswer(Arial()));
    t.Run(ID_MENU_FONT);
    EXPECT_TRUE(t.Menu().SubmenuFont == submenu);
}

TEST(FontCommand, SubmenuFontSetsItsFlagAndLeavesTheTopFont) {
    CStyleTestDoc t;
    t.Menu().OptionEditFont = 1;
    const LOGFONT top = t.Menu().Font;
    t.ui.AnswerOk(FontAnswer(Arial()));
    t.Run(ID_SUBMENU_FONT);
    EXPECT_TRUE(t.Menu().SubmenuFont == Arial());
    EXPECT_TRUE(t.Menu().Font == top);
    EXPECT_EQ(t.Menu().OptionEditFont, 1u);
    EXPECT_TRUE(t.ChangedWith("Submenu Font", {HINT_LOOK}));
}

TEST(FontCommand, SubmenuFontIsDisabledWhileItFollows) {
    CStyleTestDoc t;
    EXPECT_FALSE(t.Query(ID_SUBMENU_FONT).enabled);
    EXPECT_TRUE(t.Query(ID_MENU_FONT).enabled);
    // The queued answer would change the font if the dialog opened; a disabled command must return
    // before asking.
    t.ui.AnswerOk(FontAnswer(Arial()));
    t.Run(ID_SUBMENU_FONT);
    EXPECT_TRUE(t.ui.Dialogs().empty());
}

// The font dialog edits the font in place, so its snapshot is taken first; a Cancel puts
// back the undo step of the earlier change instead of leaving nothing to undo.
TEST(FontCommand, CancelKeepsTheUndoStepOfTheEarlierChange) {
    CStyleTestDoc t;
    t.Run(ID_MENU_ALIGN_CENTER);
    ASSERT_TRUE(t.doc.CanUndo());
    const std::string earlier = t.UndoText();
    // The alignment has already updated the view, so its records are cleared to let the empty
    // check below speak for the cancelled dialog alone.
    t.view.Clear();
    const LOGFONT before = t.Menu().Font;
    t.ui.AnswerCancel();
    t.Run(ID_MENU_FONT);
    EXPECT_TRUE(t.Menu().Font == before);
    EXPECT_TRUE(t.doc.CanUndo());
    EXPECT_EQ(t.UndoText(), earlier);
    EXPECT_TRUE(t.view.Updates().empty());
    // Undo still takes back the alignment.
    t.Run(ID_EDIT_UNDO);
    EXPECT_EQ(t.Menu().Align, "LEFT");
}

TEST(FontCommand, FontWithoutFaceIsRefusedAndTheDialogStaysOpen) {
    CStyleTestDoc t;
    LOGFONT empty = Arial();
    empty.lfFaceName[0] = '\0';
    // Two answers are queued because a refusal asks again: the first, without a face name, costs
    // one message, and the second is accepted in the same run.
    t.ui.AnswerOk(FontAnswer(empty)).AnswerOk(FontAnswer(Arial()));
    t.Run(ID_MENU_FONT);
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_TRUE(t.Menu().Font == Arial());
}

TEST(FontCommand, FaceIsAlwaysTerminated) {
    CStyleTestDoc t;
    LOGFONT full = Arial();
    // Fills the whole array and leaves no zero byte. Of the 32 characters the stored name keeps
    // 31, the last giving way to the terminator.
    std::memset(full.lfFaceName, 'A', sizeof full.lfFaceName);
    t.ui.AnswerOk(FontAnswer(full));
    t.Run(ID_MENU_FONT);
    EXPECT_EQ(std::strlen(t.Menu().Font.lfFaceName), 31u);
}

}  // namespace
