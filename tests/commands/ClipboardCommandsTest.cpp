/*
 * Runs the clipboard commands of a document and checks the tree, the clipboard content, the undo
 * step and the messages. A copy leaves the items in two forms, as JSON and as an indented text
 * outline, and a paste can work from either. Pasted items land behind the current item at its
 * level, or at the end of a level when a placeholder is set. Pastes that are too deep, cannot be
 * converted or cannot be read give one message and leave the document as it was.
 */
#include "ItemCommandsFixture.h"

#include <nlohmann/json.hpp>

#include "document/commands/CClipboardCommands.h"

class ClipboardCommandsTest : public ItemCommandsTest {
protected:
    CClipboardCommands& Clipboard() { return doc.ClipboardCommands(); }
};

TEST_F(ClipboardCommandsTest, CopyPutsJsonAndAnOutlineAndPasteGoesBehindTheCurrentItem) {
    item1->Url = "/one";
    doc.SetCurrentItem(item1);
    ASSERT_TRUE(Run(ID_EDIT_COPY));
    // Copying is no edit: it makes no undo step and sends nothing to the view.
    ExpectUntouched();
    const CClipboardContent content = ui.GetClipboard();
    // In the outline a tab before the text is one level, and a tab after it separates the URL.
    EXPECT_EQ(content.text, "Item 1\t/one\n\tSub A\n\tSub B\n");
    const auto json = nlohmann::json::parse(content.itemsJson);
    EXPECT_EQ(json["items"][0]["Text"], "Item 1");
    EXPECT_EQ(json["items"][0]["items"][1]["Text"], "Sub B");

    doc.SetCurrentItem(item2);
    ASSERT_TRUE(Run(ID_EDIT_PASTE));
    EXPECT_EQ(Shape(), "Home\nItem 1\n  Sub A\n  Sub B\nItem 2\nItem 1\n  Sub A\n  Sub B\n");
    CMenuItem* pasted = item2->Next;
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, pasted);
    // Pasted items need keys of their own, since the originals are still in the tree.
    EXPECT_NE(pasted->Key, item1->Key);
    EXPECT_NE(pasted->FirstChild->Key, subA->Key);
    // The copied child must point to its new parent and not back to the copied item.
    EXPECT_EQ(pasted->FirstChild->Parent, pasted);
    EXPECT_EQ(UndoText(), "Undo Paste\tCtrl+Z");
    EXPECT_TRUE(doc.IsModified());

    // One undo step takes the whole paste back.
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(Shape(), "Home\nItem 1\n  Sub A\n  Sub B\nItem 2\n");
}

TEST_F(ClipboardCommandsTest, CutTakesTheItemAwayAndDuplicatePutsACopyBehindIt) {
    doc.SetCurrentItem(subA);
    Run(ID_EDIT_DUPLICATE);
    EXPECT_EQ(Shape(), "Home\nItem 1\n  Sub A\n  Sub A\n  Sub B\nItem 2\n");
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, subA->Next);
    EXPECT_NE(subA->Next->Key, subA->Key);
    EXPECT_EQ(UndoText(), "Undo Duplicate\tCtrl+Z");

    doc.SetCurrentItem(item1);
    Run(ID_EDIT_CUT);
    EXPECT_EQ(Shape(), "Home\nItem 2\n");
    EXPECT_EQ(UndoText(), "Undo Cut\tCtrl+Z");
    doc.SetCurrentItem(home);
    Run(ID_EDIT_PASTE);
    // The cut took the whole subtree, with the duplicate made above, and the paste brings all of
    // it back behind Home.
    EXPECT_EQ(Shape(), "Home\nItem 1\n  Sub A\n  Sub A\n  Sub B\nItem 2\n");
}

TEST_F(ClipboardCommandsTest, PlainTextOfAnotherProgramBecomesItemsOnAPlaceholderAtTheEndOfItsLevel) {
    CClipboardContent text;
    // Here two blanks make the level, where the outline of a copy uses a tab. Without JSON the
    // paste has only this text to go by.
    text.text = "Tables\t/tables\n  Oak\nChairs\n";
    ui.SetClipboard(text);
    // The "<new>" node below "Item 1": the document's current item is then the first one.
    doc.SetCurrentItem(nullptr);
    Clipboard().SetPlaceholder(item1);
    // A placeholder is no item, so there is nothing to copy or move.
    EXPECT_FALSE(Enabled(ID_EDIT_COPY));
    EXPECT_FALSE(Enabled(ID_EDIT_MOVE_DOWN));

    // Below Item 1, "Oak" comes to lie on the third level, which a Standard menu would refuse.
    doc.CurrentMenu.MenuType = MENU_FIXED;
    Run(ID_EDIT_PASTE);
    EXPECT_EQ(Shape(), "Home\nItem 1\n  Sub A\n  Sub B\n  Tables\n    Oak\n  Chairs\nItem 2\n");
    EXPECT_EQ(subB->Next->Url, "/tables");
    EXPECT_EQ(subB->Next->Parent, item1);
    // The paste made an item current: the placeholder is no longer.
    EXPECT_FALSE(Clipboard().OnPlaceholder());
    EXPECT_TRUE(Enabled(ID_EDIT_COPY));
}

TEST_F(ClipboardCommandsTest, APasteBeyondTheLevelLimitIsRefusedWithAMessageAndChangesNothing) {
    // The first pasted item takes the level of the current one, and the outline's depth adds to
    // it. Behind Sub A, on the second level, X is second, Y third and Z fourth. Behind Home the
    // outline needs four levels by itself to go too far.
    const struct {
        const char* name;
        int menuType;
        CMenuItem* current;
        const char* text;
        const char* why;
    } cases[] = {
        {"a third level in a Standard menu", MENU_STANDARD, subA, "X\n\tY\n",
         "третий уровень пунктов есть только у фиксированного меню"},
        {"a fourth level in a Fixed menu", MENU_FIXED, subA, "X\n\tY\n\t\tZ\n",
         "в меню не больше трёх уровней пунктов"},
        {"four levels at the top", MENU_FIXED, home, "A\n\tB\n\t\tC\n\t\t\tD\n",
         "в меню не больше трёх уровней пунктов"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.CurrentMenu.MenuType = c.menuType;
        doc.SetCurrentItem(c.current);
        // Messages pile up over the cases, so each case is measured against the count before it.
        const size_t before = ui.Messages().size();
        EXPECT_FALSE(Clipboard().PasteText(c.text));
        ASSERT_EQ(ui.Messages().size(), before + 1);
        EXPECT_EQ(ui.Messages().back().text, std::string("Пункты нельзя вставить сюда: ") + c.why + ".");
        EXPECT_EQ(Shape(), "Home\nItem 1\n  Sub A\n  Sub B\nItem 2\n");
        ExpectUntouched();
    }
    // The same outline one level higher fits.
    doc.SetCurrentItem(item1);
    EXPECT_TRUE(Clipboard().PasteText("X\n\tY\n\t\tZ\n"));
}

TEST_F(ClipboardCommandsTest, TextsTravelThroughEachProjectsCodePage) {
    // A windows-1251 project copies "Меню".
    doc.CurrentMenu.Charset = 4;
    // The project holds the text as bytes of its own code page, one for each letter here; the
    // clipboard holds it as UTF-8.
    home->Text = "\xCC\xE5\xED\xFE";
    doc.SetCurrentItem(home);
    Run(ID_EDIT_COPY);
    const CClipboardContent content = ui.GetClipboard();
    EXPECT_EQ(content.text, "Меню\n");
    EXPECT_EQ(nlohmann::json::parse(content.itemsJson)["items"][0]["Text"], "Меню");

    // A Greek project (windows-1253) cannot hold Cyrillic: refused, named, nothing pasted.
    CRecordingUI otherUi;
    CDocEnvironment env;
    env.ui = &otherUi;
    env.profile = &profile;
    CQVDoc greek(env);
    greek.OnNewDocument();
    greek.CurrentMenu.Charset = 5;
    otherUi.SetClipboard(content);
    greek.OnCommand(ID_EDIT_PASTE);
    ASSERT_EQ(otherUi.Messages().size(), 1u);
    EXPECT_NE(otherUi.Messages()[0].text.find("нельзя вставить"), std::string::npos);
    EXPECT_FALSE(greek.IsModified());

    // A Greek text comes into the Cyrillic project the same way.
    CClipboardContent greekText;
    greekText.text = "Αρχή";
    ui.SetClipboard(greekText);
    Run(ID_EDIT_PASTE);
    // This is the first message in this user interface, so the copy above gave none. The refused
    // paste leaves Home current, which the next paste relies on.
    EXPECT_EQ(ui.Messages().size(), 1u);
    // Back into a project of the same code page the bytes are the same.
    ui.SetClipboard(content);
    Run(ID_EDIT_PASTE);
    EXPECT_EQ(home->Next->Text, "\xCC\xE5\xED\xFE");
}

TEST_F(ClipboardCommandsTest, AnEmptyOrBrokenClipboardSaysSoAndChangesNothing) {
    const struct {
        const char* name;
        CClipboardContent content;
        // Empty means that some message must come but its wording is not checked.
        const char* says = "";
    } cases[] = {
        {"empty", {}},
        {"blank text", {"", " \n\t\n"}},
        {"broken JSON", {"{\"items\": [", "Fallback"}},
        {"a wrong field", {"{\"items\": [{\"Width\": \"wide\"}]}", ""}},
        {"no items", {"{\"menu\": {}}", ""}, "Пункты из буфера обмена нельзя вставить: ожидается {\"items\": [...]}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.SetClipboard(c.content);
        const size_t before = ui.Messages().size();
        Run(ID_EDIT_PASTE);
        ASSERT_EQ(ui.Messages().size(), before + 1);
        if (*c.says) {
            EXPECT_EQ(ui.Messages().back().text, c.says);
        }
        ExpectUntouched();
    }
}
