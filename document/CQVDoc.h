#pragma once
#include <memory>
#include <string>

#include "document/CDocumentCore.h"

class CItemCommands;
class CStyleCommands;
class CMenuOptionCommands;
class CExportCommands;
class CClipboardCommands;
class CMoveCommands;

// One open project with its commands: the document the designer, qvrn and the tests open.
// The command classes work on the CDocumentCore beneath it and are registered in its
// command table here, so none of them includes this class.
class CQVDoc : public CDocumentCore {
public:
    explicit CQVDoc(CDocEnvironment env);
    ~CQVDoc() override;

    // ---- the item tree's own edits (the history and hints as every command) ----
    // The "Insert Item" flow behind the given item; the new item, or null when cancelled.
    CMenuItem* InsertNewItem(CMenuItem* after);
    // Moves item with its sub items before the other item; false when refused.
    bool MoveItem(CMenuItem* item, CMenuItem* before);
    // In-place renaming: "Edit Item", the new text, hint 3 to the views but sender.
    void RenameItem(CMenuItem* item, const std::string& text, IDocumentView* sender);
    // A "<new>" placeholder was typed over: a new last sub item of parent (a new last top
    // item for null), now current, hint 2 to the views but sender; null when none could be made.
    CMenuItem* CreateItemFromPlaceholder(CMenuItem* parent, const std::string& text, IDocumentView* sender);

    CExportCommands& ExportCommands() { return *m_exportCommands; }
    CClipboardCommands& ClipboardCommands() const { return *m_clipboardCommands; }
    CMoveCommands& MoveCommands() { return *m_moveCommands; }

private:
    std::unique_ptr<CItemCommands> m_itemCommands;
    std::unique_ptr<CStyleCommands> m_styleCommands;
    std::unique_ptr<CMenuOptionCommands> m_menuOptionCommands;
    std::unique_ptr<CExportCommands> m_exportCommands;
    std::unique_ptr<CClipboardCommands> m_clipboardCommands;
    std::unique_ptr<CMoveCommands> m_moveCommands;
};
