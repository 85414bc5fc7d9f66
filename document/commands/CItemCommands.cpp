/*
 * Carries out the commands that add, delete, move and edit menu items, and serves the tree view's
 * in-place editing. Register ties each command id to a handler and to a test that enables it. A
 * typical handler copies the current item into a dialog, stops on Cancel, and then passes a lambda
 * to the document's Change together with the hints for the views. A lambda that returns false
 * reports that nothing was changed. The handlers share the menu's CurrentItem and the document's
 * LastTarget, which carries the link target of one accepted item dialog into the next new item.
 */
#include "document/commands/CItemCommands.h"

#include <climits>
#include <cstdint>
#include <memory>

#include "document/CDocumentCore.h"
#include "document/dialogs/CColorPickerDialog.h"
#include "document/dialogs/CFindAndReplaceDialog.h"
#include "document/dialogs/CIconImageDialog.h"
#include "document/dialogs/CItemPropertiesDialog.h"
#include "document/dialogs/CSymbolDialog.h"
#include "document/dialogs/CTextValueDialog.h"
#include "document/dialogs/CValueDialog.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

namespace {
constexpr const char* kAppTitle = "Quorvane";
// String 134 of the string table, with its trailing blank.
const char* const kSwitchToFixedQuestion = QV_TR_NOOP("Core", "Фиксированное меню изменено для добавления под-подпунктов. ");

}  // namespace

CItemCommands::CItemCommands(CDocumentCore& doc) : m_doc(doc) {}

namespace {
// These tests are handed to the command table as plain function pointers, so they can look at
// nothing but the menu. Two of the later ones are also called by the handlers themselves.
bool HasCurrent(const CMenuDef& m) { return m.CurrentItem != nullptr; }
bool NotRelative(const CMenuDef& m) { return m.MenuType != MENU_RELATIVE; }
bool Always(const CMenuDef&) { return true; }

// Levels count from 0 at the top. A parent on level 0 or 1 gives a new item on level 1 or 2, so
// this command makes no fourth level. Level 1 also needs a Fixed menu, which OnEditInsertSubItem
// settles with the user.
bool CanInsertSubItem(const CMenuDef& m) {
    if (!m.CurrentItem) return false;
    const int level = m.LevelOf(m.CurrentItem);
    return level == 0 || level == 1;
}

// An item's own width matters along a horizontal bar, hence top items of that style only.
// OnEditItemWidth repeats the test before it uses CurrentItem.
bool CanSetItemWidth(const CMenuDef& m) {
    return m.CurrentItem && m.IsTopItem(m.CurrentItem) && m.MenuType != MENU_RELATIVE &&
           m.MenuStyle == STYLE_HORIZONTAL;
}
}  // namespace

void CItemCommands::Register(CCommandTable& table) {
    struct Command {
        unsigned id;
        void (CItemCommands::*handler)();
        bool (*enabled)(const CMenuDef&);
    };
    // NotRelative and Always do not ask for a current item, so the handlers in those rows that
    // need one return early when there is none.
    const Command commands[] = {
        {ID_EDIT_INSERT_ITEM, &CItemCommands::OnEditInsertItem, HasCurrent},
        {ID_EDIT_INSERT_SUBITEM, &CItemCommands::OnEditInsertSubItem, CanInsertSubItem},
        {ID_EDIT_DELETE_ITEM, &CItemCommands::OnEditDeleteItem, HasCurrent},
        {ID_EDIT_ITEM_PROPERTIES, &CItemCommands::OnEditItemProperties, HasCurrent},
        {ID_EDIT_FIND_REPLACE, &CItemCommands::OnEditFindReplace, Always},
        {ID_EDIT_TOP_ITEM_WIDTH, &CItemCommands::OnEditItemWidth, CanSetItemWidth},
        {ID_EDIT_ITEM_ICON, &CItemCommands::OnEditItemIcon, NotRelative},
        {ID_EDIT_ICON_IMAGE, &CItemCommands::OnEditIconImage, NotRelative},
        {ID_EDIT_ITEM_COLOR, &CItemCommands::OnEditItemColor, Always},
        {ID_EDIT_ITEM_ONCLICK, &CItemCommands::OnEditOnClick, NotRelative},
    };
    // The array is local to this call while the lambdas live on in the table, so the member
    // pointer is copied into each lambda instead of holding a reference to the row.
    for (const Command& c : commands)
        table.Add(c.id, c.enabled, [this, handler = c.handler](const CCommandArgs&) { (this->*handler)(); });
}

bool CItemCommands::IsRelative() const { return m_doc.CurrentMenu.MenuType == MENU_RELATIVE; }

// ---- the item dialog ----

bool CItemCommands::RunItemDialog(CItemPropertiesDialog& dialog) { return m_doc.UI().DoModal(dialog); }

// Leaves the other item fields alone, so editing the properties keeps the item's icon, colour,
// width and script.
void CItemCommands::Apply(const CItemPropertiesDialog& d, CMenuItem& item) {
    item.Text = d.Name;
    item.Url = d.Link;
    item.Tooltip = d.Tooltip;
    item.Target = d.Target;
    item.IsHtml = d.IsHtml ? 1 : 0;
    item.Html = d.Html;
}

// Bit 1 stands for the top items, bit 2 for the deeper ones. The bit is added and the other kept:
// mode 1 becomes 3 when a sub item gets an icon. Without this a newly chosen icon could belong to
// a level whose icons are off.
void CItemCommands::SwitchIconsOn(const CMenuItem& item) {
    m_doc.CurrentMenu.IconMode |= m_doc.CurrentMenu.IsTopItem(&item) ? 1u : 2u;
}

// ---- commands ----

void CItemCommands::OnEditInsertItem() {
    if (!m_doc.CurrentMenu.CurrentItem) return;
    InsertNewItem(m_doc.CurrentMenu.CurrentItem);
}

CMenuItem* CItemCommands::InsertNewItem(CMenuItem* after) {
    CItemPropertiesDialog dialog;
    // A new item starts with the target accepted last, which saves typing the same frame name for
    // a run of items.
    dialog.Target = m_doc.LastTarget;
    if (!RunItemDialog(dialog)) return nullptr;
    CMenuItem* item = nullptr;
    // The item is made inside the change, so a cancelled dialog leaves neither an item nor an undo
    // step.
    m_doc.Change("Insert Item", {HINT_ITEMS_ADDED}, [&] {
        item = m_doc.CurrentMenu.InsertItemAfter(after);
        Apply(dialog, *item);
        m_doc.SetCurrentItem(item);
    });
    m_doc.LastTarget = dialog.Target;
    return item;
}

void CItemCommands::OnEditInsertSubItem() {
    CMenuDef& menu = m_doc.CurrentMenu;
    if (!CanInsertSubItem(menu)) return;
    // The parent is on level 1, so the new item would be on the third level.
    if (menu.LevelOf(menu.CurrentItem) == 1 && menu.MenuType != MENU_FIXED) {
        if (m_doc.UI().MessageBox(CTranslation::Text(kSwitchToFixedQuestion), kAppTitle, MB_YESNO) != IDYES) return;
        // The registered type command is tried first, so the switch behaves as if chosen from the
        // menu. The direct change below is for the case that the command was not carried out.
        // Either way the switch is a change of its own, made before the item dialog opens.
        if (!m_doc.OnCommand(ID_MENU_TYPE_FIXED))
            m_doc.Change("Fixed Menu", {HINT_LOOK}, [&] { menu.MenuType = MENU_FIXED; });
        // Only a Fixed menu has room for a third level.
        if (menu.MenuType != MENU_FIXED) return;
    }
    CItemPropertiesDialog dialog;
    dialog.Target = m_doc.LastTarget;
    if (!RunItemDialog(dialog)) return;
    const bool made = m_doc.Change("Insert Sub Item", {HINT_REBUILD}, [&] {
        CMenuItem* item = menu.AppendSubItem(menu.CurrentItem);
        // Returning false makes Change report false, and LastTarget then keeps its old value.
        if (!item) return false;
        Apply(dialog, *item);
        m_doc.SetCurrentItem(item);
        return true;
    });
    if (made) m_doc.LastTarget = dialog.Target;
}

void CItemCommands::OnEditDeleteItem() {
    CMenuDef& menu = m_doc.CurrentMenu;
    // Kept in a local because the lambda below makes another item current.
    CMenuItem* item = menu.CurrentItem;
    if (!item) return;
    // Only an item with a submenu is asked about; a single item goes at once.
    if (item->FirstChild &&
        m_doc.UI().MessageBox("Do you want to delete this item and its submenu?", "Orvanta Quorvane", MB_YESNO) !=
            IDYES)
        return;
    // The tree drops the node while the item still exists: it goes once the views know.
    std::unique_ptr<CMenuItem> removed;
    m_doc.Change("Delete Item", {{HINT_ITEM_REMOVED, item}}, [&] {
        // Unlink takes the item out of the tree without freeing it, and its result becomes the
        // current item.
        m_doc.SetCurrentItem(menu.Unlink(item));
        // From here the pointer owns the item. It was declared outside the lambda so that the item
        // is freed when this function ends, after Change has returned.
        removed.reset(item);
    });
}

void CItemCommands::OnEditItemProperties() {
    CMenuItem* item = m_doc.CurrentMenu.CurrentItem;
    if (!item) return;
    CItemPropertiesDialog d;
    // These are the same six values that Apply writes back. A value added to one side has to be
    // added to the other, or an accepted dialog would overwrite it with a default.
    d.Name = item->Text;
    d.Link = item->Url;
    d.Tooltip = item->Tooltip;
    d.Target = item->Target;
    d.IsHtml = item->IsHtml != 0;
    d.Html = item->Html;
    if (!RunItemDialog(d)) return;
    m_doc.Change("Item Properties", {{HINT_ITEM_CHANGED, item}}, [&] { Apply(d, *item); });
    m_doc.LastTarget = d.Target;
}

bool CItemCommands::MoveDraggedItem(CMenuItem* item, CMenuItem* before) {
    // The move is checked as it is made; a refused one changes nothing.
    // A tree drops the nodes of the moved subtree and makes new ones where it now stands.
    return m_doc.Change("Move Item", {{HINT_ITEM_REMOVED, item}, {HINT_ITEMS_ADDED}},
                        [&] { return m_doc.CurrentMenu.MoveItem(item, before) != nullptr; });
}

int CItemCommands::ReplaceAll(std::string& text, const std::string& find, const std::string& replacement) {
    // An empty find text would match between every two bytes forever.
    if (find.empty() || find == replacement) return 0;
    int count = 0;
    size_t pos = 0;
    while ((pos = text.find(find, pos)) != std::string::npos) {
        ++count;
        text.replace(pos, find.size(), replacement);
        // Steps over the inserted text, so replacing "a" by "aa" in "aaa" ends with six letters
        // and a count of 3 instead of running on. With an empty replacement the position stays:
        // removing "ab" from "aabb" leaves "ab", whose first letter lies before the position and
        // is not matched again.
        pos += replacement.size();
    }
    return count;
}

namespace {
// Holds a reference to the dialog, which must outlive the run, and adds up the replacements of all
// the fields searched.
struct FindReplaceRun {
    const CFindAndReplaceDialog& d;
    int total = 0;
    // Walks one chain of siblings and calls itself for each submenu. A null chain ends at once, so
    // an empty menu or an item without children needs no test.
    void Visit(CMenuItem* first) {
        for (CMenuItem* i = first; i; i = i->Next) {
            if (d.InLabels) total += CItemCommands::ReplaceAll(i->Text, d.FindText, d.ReplaceText);
            if (d.InTooltips) total += CItemCommands::ReplaceAll(i->Tooltip, d.FindText, d.ReplaceText);
            if (d.InUrls) total += CItemCommands::ReplaceAll(i->Url, d.FindText, d.ReplaceText);
            if (d.InTargets) total += CItemCommands::ReplaceAll(i->Target, d.FindText, d.ReplaceText);
            Visit(i->FirstChild);
        }
    }
};
}  // namespace

void CItemCommands::OnEditFindReplace() {
    CFindAndReplaceDialog dialog;
    if (!m_doc.UI().DoModal(dialog)) return;
    // The whole run is a single change, so one undo takes back all its replacements.
    m_doc.Change("Find && Replace", {HINT_REBUILD}, [&] {
        FindReplaceRun run{dialog};
        run.Visit(m_doc.CurrentMenu.FirstItem);
        m_doc.UI().MessageBox(std::to_string(run.total) + " replacements made.", "Find & Replace", MB_OK);
    });
}

void CItemCommands::OnEditItemWidth() {
    CMenuDef& menu = m_doc.CurrentMenu;
    if (!CanSetItemWidth(menu)) return;
    CMenuItem* item = menu.CurrentItem;
    CValueDialog dialog;
    dialog.CaptionText = "\"" + item->Text + "\" Width";
    dialog.Value = item->Width;
    if (!m_doc.UI().DoModal(dialog)) return;
    const int32_t value = dialog.Value;
    m_doc.Change("Top Item Width", {HINT_REBUILD}, [&] {
        if (menu.MenuType == MENU_STANDARD) {
            item->Width = value;
        } else if (menu.MenuType == MENU_FIXED) {
            // A bar width of 0 or less sets no limit, so the item's width is stored as it is. With
            // a bar of 600, a value of 500 is stored too, while 700 brings up the question. Yes
            // gives a bar of 1300 and an item of 700; any other answer leaves both widths
            // unchanged.
            if (menu.MenuWidth <= 0 || menu.MenuWidth >= value) {
                item->Width = value;
            } else if (m_doc.UI().MessageBox(
                           "Item width is greater than top bar width. Increase top bar width automatically?",
                           kAppTitle, MB_ICONQUESTION | MB_YESNO) == IDYES) {
                // The bar grows by the item's width; kept within the field's range.
                const int64_t grown = static_cast<int64_t>(menu.MenuWidth) + value;
                // Only the upper end needs a limit, since both terms are positive here. 1500000000
                // plus 2000000000 would not fit 32 bits and is stored as 2147483647.
                menu.MenuWidth = grown > INT32_MAX ? INT32_MAX : static_cast<int32_t>(grown);
                item->Width = value;
            }
        }
    });
}

void CItemCommands::OnEditItemIcon() {
    CMenuItem* item = m_doc.CurrentMenu.CurrentItem;
    if (!item || IsRelative()) return;
    CSymbolDialog dialog;
    // Without a symbol the item's font is not passed on, and the dialog keeps its own starting
    // font.
    if (item->IconChar != 0) dialog.InitialFont = item->IconFont;
    dialog.InitialCode = item->IconChar;
    if (!m_doc.UI().DoModal(dialog)) return;
    m_doc.Change("Item Icon", {{HINT_ITEM_CHANGED, item}}, [&] {
        item->IconFont = dialog.FontName();
        // Code 256, the blank last cell, keeps no symbol like "Без значков".
        item->IconChar = static_cast<unsigned char>(dialog.Code() & 0xFF);
        // 256 & 0xFF is 0, so the blank cell ends here without switching icons on. Clearing a
        // symbol does not switch them off either, as other items of the level may still have one.
        if (item->IconChar != 0) SwitchIconsOn(*item);
    });
}

void CItemCommands::OnEditIconImage() {
    CMenuItem* item = m_doc.CurrentMenu.CurrentItem;
    if (!item || IsRelative()) return;
    CIconImageDialog dialog;
    dialog.Location = item->IconImage;
    if (!m_doc.UI().DoModal(dialog)) return;
    m_doc.Change("Icon Image", {HINT_REBUILD}, [&] {
        item->IconImage = dialog.Location;
        // An empty location removes the picture and leaves the icon mode as it is.
        if (!item->IconImage.empty()) SwitchIconsOn(*item);
    });
}

void CItemCommands::OnEditItemColor() {
    CMenuItem* item = m_doc.CurrentMenu.CurrentItem;
    if (!item) return;
    // A local copy takes the picked colour, so the item itself changes only inside Change.
    COLORREF color = item->TextColor;
    if (!CColorPickerDialog::PickColor(m_doc.UI(), color, "Select Text Color", true)) return;
    m_doc.Change("Item Color", {HINT_LOOK}, [&] { item->TextColor = color; });
}

void CItemCommands::OnEditOnClick() {
    CMenuItem* item = m_doc.CurrentMenu.CurrentItem;
    if (!item || IsRelative()) return;
    CTextValueDialog dialog;
    dialog.CaptionText = "OnClick for \"" + item->Text + "\"";
    dialog.Value = item->OnClick;
    if (!m_doc.UI().DoModal(dialog)) return;
    m_doc.Change("JavaScript", {HINT_REBUILD}, [&] { item->OnClick = dialog.Value; });
}

// ---- the tree view's label editing ----

void CItemCommands::RenameItem(CMenuItem* item, const std::string& text, IDocumentView* sender) {
    if (!item) return;
    // Makes the renamed item current before the change begins. The sender is passed on to Change
    // because that view already shows the new text.
    m_doc.SetCurrentItem(item);
    m_doc.Change("Edit Item", {{HINT_ITEM_CHANGED, item}}, [&] { item->Text = text; }, sender);
}

CMenuItem* CItemCommands::CreateItemFromPlaceholder(CMenuItem* parent, const std::string& text,
                                                    IDocumentView* sender) {
    CMenuDef& menu = m_doc.CurrentMenu;
    CMenuItem* item = nullptr;
    // Without a new item the typed text belongs to nothing; the current item keeps its own.
    m_doc.Change("Edit Item", {HINT_ITEMS_ADDED}, [&] {
        // A null parent stands for the top level, where a null "after" puts the item last.
        item = parent ? menu.AppendSubItem(parent) : menu.InsertItemAfter(nullptr);
        if (!item) return false;
        m_doc.SetCurrentItem(item);
        item->Text = text;
        return true;
    }, sender);
    // Still null when AppendSubItem refused the parent, so the caller has to test it.
    return item;
}
