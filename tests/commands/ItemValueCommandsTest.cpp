/*
 * Runs the commands that change values of the current item or, for find and replace, of the whole
 * tree. A test picks the current item, queues answers in ui, runs the command by its id, then
 * compares the item, the undo text and the hints sent to the view. Answers are used in the order
 * they were queued, and a refused OK uses one up while the dialog stays open. Dialogs and messages
 * pile up in ui until Clear, so tests that run several commands clear it before they read index 0
 * again.
 */
#include "ItemCommandsFixture.h"

#include <vector>

#include "document/commands/CItemCommands.h"

TEST(ItemReplaceAllTest, ReplacesWithoutSearchingInsertedText) {
    struct Case {
        std::string text, find, replacement, expected;
        int count;
    };
    // In the first case each of the three letters becomes two, which makes six. The search has to
    // go on behind the inserted text, since starting again at its beginning would find the new
    // letters for ever. Equal find and replacement texts count as 0 although there is a match.
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa", 3},
        {"abcabc", "bc", "", "aa", 2},
        {"Home", "Home", "Home", "Home", 0},
        {"Home", "", "x", "Home", 0},  // an empty find text would never end
        {"Главная", "лав", "-", "Г-ная", 1},
        {"none", "x", "y", "none", 0},
        {"aAa", "a", "b", "bAb", 2},  // case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + "/" + c.find);
        std::string text = c.text;
        EXPECT_EQ(CItemCommands::ReplaceAll(text, c.find, c.replacement), c.count);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(ItemCommandsTest, FindAndReplaceSearchesOnlyTheTickedFields) {
    home->Url = "Item.html";
    subA->Url = "sub/Item.html";
    subA->Tooltip = "Item";
    // Box 1033 for labels is off and 1034 for links is on. "Item" also occurs in the labels and in
    // a tooltip, so the count of 2 shows that just the two links were searched.
    ui.AnswerOk({{"1001", std::string("Item")}, {"1002", std::string("Page")}, {"1033", false}, {"1034", true}});
    Run(ID_EDIT_FIND_REPLACE);
    EXPECT_EQ(home->Url, "Page.html");
    EXPECT_EQ(subA->Url, "sub/Page.html");
    EXPECT_EQ(item1->Text, "Item 1");
    EXPECT_EQ(subA->Tooltip, "Item");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "2 replacements made.");
    EXPECT_EQ(ui.Messages()[0].caption, "Find & Replace");
    EXPECT_EQ(ui.Messages()[0].type, unsigned(MB_OK));
    // One rebuild covers the whole command, however many items it changed.
    EXPECT_EQ(view.Hints(), std::vector<int>{HINT_REBUILD});
}

TEST_F(ItemCommandsTest, FindAndReplaceCoversAllLevelsAndDefaultsToLabels) {
    doc.CurrentMenu.MenuType = MENU_FIXED;
    doc.CurrentMenu.AppendSubItem(subA)->Text = "Sub A deep";
    // No box is answered, so the dialog's defaults apply and labels are searched. The hits are
    // "Sub A", "Sub B" and "Sub A deep", one on the third level, which makes 3.
    ui.AnswerOk({{"1001", std::string("Sub")}, {"1002", std::string("S")}});
    Run(ID_EDIT_FIND_REPLACE);
    EXPECT_EQ(subA->Text, "S A");
    EXPECT_EQ(subA->FirstChild->Text, "S A deep");
    EXPECT_EQ(ui.Messages()[0].text, "3 replacements made.");
}

TEST_F(ItemCommandsTest, FindEqualToReplacementStillMakesAnUndoStep) {
    ui.AnswerOk({{"1001", std::string("Home")}, {"1002", std::string("Home")}});
    Run(ID_EDIT_FIND_REPLACE);
    EXPECT_EQ(ui.Messages()[0].text, "0 replacements made.");
    EXPECT_TRUE(doc.IsModified());
    // The ampersand is doubled because a single one in a menu text marks the next character as the
    // shortcut key. The dialog's caption has just one.
    EXPECT_EQ(UndoText(), "Undo Find && Replace\tCtrl+Z");
}

TEST_F(ItemCommandsTest, AnEmptyFindTextCannotConfirmTheDialog) {
    // Two answers are needed: the OK is refused without a message and the dialog stays open until
    // the Cancel.
    ui.AnswerOk({{"1001", std::string("")}}).AnswerCancel();
    Run(ID_EDIT_FIND_REPLACE);
    ExpectUntouched();
    // Nothing left in the queue proves that the refused OK did not close the dialog.
    EXPECT_EQ(ui.AnswersLeft(), 0u);
}

TEST_F(ItemCommandsTest, ItemWidthOfAStandardMenuSetsTheWidth) {
    doc.SetCurrentItem(item1);
    ui.AnswerOk({{"1001", std::string("-40")}});
    Run(ID_EDIT_TOP_ITEM_WIDTH);
    EXPECT_EQ(ui.Dialogs()[0].caption, "\"Item 1\" Width");
    EXPECT_EQ(ui.Dialogs()[0].templateId, 163);
    EXPECT_EQ(item1->Width, -40);  // any sign is accepted
    EXPECT_EQ(UndoText(), "Undo Top Item Width\tCtrl+Z");
    EXPECT_EQ(view.Hints(), std::vector<int>{HINT_REBUILD});
}

TEST_F(ItemCommandsTest, ARefusedWidthKeepsTheDialogOpen) {
    doc.SetCurrentItem(item1);
    ui.AnswerOk({{"1001", std::string("wide")}}).AnswerOk({{"1001", 250LL}});
    Run(ID_EDIT_TOP_ITEM_WIDTH);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "Пожалуйста, введите целое число.");
    // Both answers went to the same dialog: it was opened once and stayed open behind the message.
    EXPECT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(item1->Width, 250);
}

TEST_F(ItemCommandsTest, ItemWidthOfAFixedMenuAsksWhenTheBarIsTooNarrow) {
    struct Case {
        int32_t menuWidth;
        int answer;  // 0: no question expected
        int32_t expectMenuWidth, expectWidth;
    };
    // With a bar of 300 and an item of 400, Yes widens the bar by 400 to 700, not merely up to
    // 400. No drops the new item width too, so it stays 0. A bar width of 0 or below raises no
    // question, and neither does 400, as the item is then not wider than the bar.
    const Case cases[] = {
        {300, IDYES, 700, 400},
        {300, IDNO, 300, 0},
        {0, 0, 0, 400},
        {-5, 0, -5, 400},
        {400, 0, 400, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuWidth);
        doc.CurrentMenu.MenuType = MENU_FIXED;
        doc.CurrentMenu.MenuWidth = c.menuWidth;
        // The same document serves all cases, so the width set by the last one has to go. Starting
        // at 0 also makes the No case visible.
        item1->Width = 0;
        doc.SetCurrentItem(item1);
        // Messages and hints are counted per case, so both records start empty.
        ui.Clear();
        view.Clear();
        ui.AnswerOk({{"1001", 400LL}});
        if (c.answer) ui.AnswerButton(c.answer);
        Run(ID_EDIT_TOP_ITEM_WIDTH);
        EXPECT_EQ(ui.Messages().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(ui.Messages()[0].text,
                      "Item width is greater than top bar width. Increase top bar width automatically?");
            EXPECT_EQ(ui.Messages()[0].caption, "Quorvane");
            EXPECT_EQ(ui.Messages()[0].type, unsigned(MB_ICONQUESTION | MB_YESNO));
        }
        EXPECT_EQ(doc.CurrentMenu.MenuWidth, c.expectMenuWidth);
        EXPECT_EQ(item1->Width, c.expectWidth);
        EXPECT_EQ(view.Hints(), std::vector<int>{HINT_REBUILD});  // also after No
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(ItemCommandsTest, ItemWidthIsOnlyForTopItemsOfHorizontalStandardOrFixedMenus) {
    doc.SetCurrentItem(item1);
    EXPECT_TRUE(Enabled(ID_EDIT_TOP_ITEM_WIDTH));
    doc.SetCurrentItem(subA);
    EXPECT_FALSE(Enabled(ID_EDIT_TOP_ITEM_WIDTH));
    // Each condition is broken alone: the top item is current again before the style changes, and
    // the style is put back before the type changes. Otherwise a disabled command could have two
    // causes.
    doc.SetCurrentItem(item1);
    doc.CurrentMenu.MenuStyle = STYLE_VERTICAL;
    EXPECT_FALSE(Enabled(ID_EDIT_TOP_ITEM_WIDTH));
    doc.CurrentMenu.MenuStyle = STYLE_HORIZONTAL;
    doc.CurrentMenu.MenuType = MENU_RELATIVE;
    EXPECT_FALSE(Enabled(ID_EDIT_TOP_ITEM_WIDTH));
    // A relative menu also has no icon, picture or script commands, while the colour and find
    // commands below stay enabled.
    for (unsigned id : {ID_EDIT_ITEM_ICON, ID_EDIT_ICON_IMAGE, ID_EDIT_ITEM_ONCLICK})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_EDIT_ITEM_COLOR));
    EXPECT_TRUE(Enabled(ID_EDIT_FIND_REPLACE));
}

TEST_F(ItemCommandsTest, ItemIconSetsTheSymbolAndSwitchesIconsOnForTheLevel) {
    doc.CurrentMenu.IconMode = 0;
    doc.SetCurrentItem(subA);
    ui.AnswerOk({{"1032", std::string("Wingdings")}, {"code", 74LL}});
    Run(ID_EDIT_ITEM_ICON);
    // The recorded values are those the dialog opened with, not the answer: an item without a font
    // of its own starts with Webdings.
    EXPECT_EQ(std::get<std::string>(ui.Dialogs()[0].values.at("1032")), "Webdings");
    EXPECT_EQ(subA->IconFont, "Wingdings");
    EXPECT_EQ(subA->IconChar, 74);
    // A sub item switches the mode to 2; a top item switches it to 1.
    EXPECT_EQ(doc.CurrentMenu.IconMode, 2u);
    ASSERT_EQ(view.Updates().size(), 1u);
    EXPECT_EQ(view.Updates()[0].hint, HINT_ITEM_CHANGED);
    EXPECT_EQ(view.Updates()[0].item, subA);
    EXPECT_EQ(UndoText(), "Undo Item Icon\tCtrl+Z");

    // The picker opens on the item's own font; "Без значков" removes the symbol only.
    ui.Clear();
    ui.AnswerOk({{"1033", true}});
    Run(ID_EDIT_ITEM_ICON);
    EXPECT_EQ(std::get<std::string>(ui.Dialogs()[0].values.at("1032")), "Wingdings");
    // The mode stays 2 below, because other items of the level may still have icons.
    EXPECT_EQ(subA->IconChar, 0);
    EXPECT_EQ(doc.CurrentMenu.IconMode, 2u);
}

TEST_F(ItemCommandsTest, TheBlankLastCellOfTheSymbolGridMeansNoSymbol) {
    doc.CurrentMenu.IconMode = 0;
    doc.SetCurrentItem(home);
    // Code 256 is the last cell of the grid, and the dialog itself accepts and returns it. It is
    // the command that stores it as 0, and as no symbol results, the icon mode stays 0.
    ui.AnswerOk({{"code", 256LL}});
    Run(ID_EDIT_ITEM_ICON);
    EXPECT_EQ(home->IconChar, 0);
    EXPECT_EQ(doc.CurrentMenu.IconMode, 0u);
    ui.AnswerOk({{"code", 33LL}});
    Run(ID_EDIT_ITEM_ICON);
    EXPECT_EQ(home->IconChar, 33);
    EXPECT_EQ(doc.CurrentMenu.IconMode, 1u);
}

TEST_F(ItemCommandsTest, IconImageSwitchesIconsOnOnlyForAPicture) {
    doc.CurrentMenu.IconMode = 0;
    doc.SetCurrentItem(home);
    home->IconImage = "old.gif";
    // An empty name removes the old picture but is no reason to switch icons on.
    ui.AnswerOk({{"1001", std::string("")}});
    Run(ID_EDIT_ICON_IMAGE);
    EXPECT_EQ(std::get<std::string>(ui.Dialogs()[0].values.at("1001")), "old.gif");
    EXPECT_EQ(home->IconImage, "");
    EXPECT_EQ(doc.CurrentMenu.IconMode, 0u);
    EXPECT_EQ(UndoText(), "Undo Icon Image\tCtrl+Z");

    ui.AnswerOk({{"1001", std::string("http://x/i.gif")}});
    Run(ID_EDIT_ICON_IMAGE);
    EXPECT_EQ(doc.CurrentMenu.IconMode, 1u);
    // One rebuild comes from each run, the first included, which only cleared the picture.
    EXPECT_EQ(view.Hints(), (std::vector<int>{HINT_REBUILD, HINT_REBUILD}));
}

TEST_F(ItemCommandsTest, ItemColorCancelKeepsThePreviousUndoStepAndModifiedFlag) {
    // Gives the undo text something to keep. If the command recorded its step before the dialog
    // was confirmed, Cancel would leave a different text here.
    doc.Change("Background Color", {}, [&] { doc.CurrentMenu.MenuColor = 0x123456; });
    doc.SetModifiedFlag(false);
    ui.AnswerCancel();
    Run(ID_EDIT_ITEM_COLOR);
    EXPECT_EQ(UndoText(), "Undo Background Color\tCtrl+Z");
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].caption, "Select Text Color");

    ui.AnswerOk({{"color", 0x0000FFLL}});
    // No item was chosen in this test, so the command works on home, the item current from the
    // start.
    Run(ID_EDIT_ITEM_COLOR);
    EXPECT_EQ(home->TextColor, 0x0000FFu);
    EXPECT_EQ(UndoText(), "Undo Item Color\tCtrl+Z");
    // Just one hint although the command ran twice: the cancelled run sent none.
    EXPECT_EQ(view.Hints(), std::vector<int>{HINT_LOOK});
}

TEST_F(ItemCommandsTest, OnClickEditsTheItemScript) {
    doc.SetCurrentItem(item2);
    item2->OnClick = "go()";
    ui.AnswerOk({{"1001", std::string("alert(1)")}});
    Run(ID_EDIT_ITEM_ONCLICK);
    EXPECT_EQ(ui.Dialogs()[0].caption, "OnClick for \"Item 2\"");
    // The dialog opens with the script the item already has, so confirming it unchanged would lose
    // nothing.
    EXPECT_EQ(std::get<std::string>(ui.Dialogs()[0].values.at("1001")), "go()");
    EXPECT_EQ(item2->OnClick, "alert(1)");
    EXPECT_EQ(UndoText(), "Undo JavaScript\tCtrl+Z");
    EXPECT_EQ(view.Hints(), std::vector<int>{HINT_REBUILD});
}

TEST_F(ItemCommandsTest, EachFindAndReplaceBoxSearchesItsOwnField) {
    struct Case {
        const char* box;
        // A pointer to member ties each box to its field, so the one table drives both the answers
        // and the checks.
        std::string CMenuItem::*field;
    };
    const Case cases[] = {
        {"1033", &CMenuItem::Text},
        {"1034", &CMenuItem::Url},
        {"1035", &CMenuItem::Target},
        {"1036", &CMenuItem::Tooltip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Puts all four fields back to the same text, as the previous case changed one of them to
        // "r".
        subA->Text = subA->Url = subA->Target = subA->Tooltip = "q";
        ui.Clear();
        // All four boxes are given explicitly. Leaving out 1033 would search labels in every case,
        // since it is ticked by default.
        CControlValues answer = {{"1001", std::string("q")}, {"1002", std::string("r")}, {"1033", false},
                                 {"1034", false},           {"1035", false},           {"1036", false}};
        answer[c.box] = true;
        ui.AnswerOk(answer);
        Run(ID_EDIT_FIND_REPLACE);
        // Looks at all four fields each time, so a box that searched a second field as well would
        // show up.
        for (const Case& other : cases) EXPECT_EQ(subA->*other.field, other.field == c.field ? "r" : "q") << other.box;
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, "1 replacements made.");
    }
}

TEST_F(ItemCommandsTest, EachItemCommandOpensItsOwnDialog) {
    struct Case {
        unsigned command;
        CMenuItem* current;
        int templateId;
        std::string caption;
    };
    // The width case needs item1, as that command is enabled for top items only. The width and
    // script captions contain the current item's text, so they depend on the item chosen in the
    // row.
    const Case cases[] = {
        {ID_EDIT_INSERT_ITEM, subA, 131, "Пункт меню"},
        {ID_EDIT_INSERT_SUBITEM, home, 131, "Пункт меню"},
        {ID_EDIT_ITEM_PROPERTIES, subA, 131, "Пункт меню"},
        {ID_EDIT_FIND_REPLACE, home, 167, "Поиск & Замена"},
        {ID_EDIT_TOP_ITEM_WIDTH, item1, 163, "\"Item 1\" Width"},
        {ID_EDIT_ITEM_ICON, subA, 153, "Выбор символа"},
        {ID_EDIT_ICON_IMAGE, subA, 168, "Значок изображения"},
        {ID_EDIT_ITEM_COLOR, subA, 302, "Select Text Color"},
        {ID_EDIT_ITEM_ONCLICK, subA, 171, "OnClick for \"Sub A\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        doc.SetCurrentItem(c.current);
        ui.Clear();
        // Cancel still leaves the opened dialog in the record, and no case changes the tree for
        // the next one.
        ui.AnswerCancel();
        Run(c.command);
        ASSERT_EQ(ui.Dialogs().size(), 1u);
        EXPECT_EQ(ui.Dialogs()[0].templateId, c.templateId);
        EXPECT_EQ(ui.Dialogs()[0].caption, c.caption);
    }
}
