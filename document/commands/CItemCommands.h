#pragma once
#include <string>

class CDocumentCore;
class CCommandTable;
struct CCommandState;
class CMenuItem;
class IDocumentView;
class CItemPropertiesDialog;

// The commands that change the item tree or one item, and what the item tree view asks
// of the document (insert over a placeholder, move by dragging, rename in place). Each
// runs its dialog first (Cancel changes nothing), then makes its change through
// CDocumentCore::Change, which takes the undo step, updates the views and sets the modified flag.
class CItemCommands {
public:
    explicit CItemCommands(CDocumentCore& doc);
    void Register(CCommandTable& table);

    // ---- commands ----
    void OnEditInsertItem();
    void OnEditInsertSubItem();
    void OnEditDeleteItem();
    void OnEditItemProperties();
    void OnEditFindReplace();
    void OnEditItemWidth();
    void OnEditItemIcon();
    void OnEditIconImage();
    void OnEditItemColor();
    void OnEditOnClick();

    // ---- for the item tree view ----
    // The "Insert Item" flow behind the given item (a new last top item for null);
    // returns the new item, or null when the dialog was cancelled.
    CMenuItem* InsertNewItem(CMenuItem* after);
    // Moves item with its sub items before the other item; false when the move is
    // refused, which keeps the undo step there was.
    bool MoveDraggedItem(CMenuItem* item, CMenuItem* before);
    // The label of an item's node was edited: "Edit Item", the new text, hint 3 to
    // the other views.
    void RenameItem(CMenuItem* item, const std::string& text, IDocumentView* sender);
    // A "<new>" placeholder was typed over: a new last sub item of parent, or a new
    // last top item when the placeholder is at the top level (parent null). Returns
    // the new item, now current; null when none could be made.
    CMenuItem* CreateItemFromPlaceholder(CMenuItem* parent, const std::string& text, IDocumentView* sender);

    // Replaces every occurrence of find in text; inserted text is not searched again.
    // Returns the number of replacements (0 when find is empty or equals replacement).
    static int ReplaceAll(std::string& text, const std::string& find, const std::string& replacement);

private:
    bool IsRelative() const;
    bool RunItemDialog(CItemPropertiesDialog& dialog);
    // Writes the dialog's six values into the item.
    void Apply(const CItemPropertiesDialog& dialog, CMenuItem& item);
    // The icon bit of the item's level.
    void SwitchIconsOn(const CMenuItem& item);

    CDocumentCore& m_doc;
};
