#pragma once
#include <string>

#include "platform/CClipboardContent.h"

class CDocumentCore;
class CCommandTable;
struct CCommandState;
class CMenuItem;

// Copy, Cut, Paste and Duplicate of the current item with its sub items. The clipboard
// carries the items twice: as the JSON of qvrn dump's items, {"items": [...]}, and as
// an outline (COutlineText); texts go through the project's code page both ways, so
// items travel between projects of different code pages. Plain text of another program
// is read as an outline. A paste goes behind the current item on its level, or at the
// end of a level whose "<new>" node is current; one that would break the menu's level
// limit is refused with a message and changes nothing.
class CClipboardCommands {
public:
    explicit CClipboardCommands(CDocumentCore& doc);
    void Register(CCommandTable& table);

    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditDuplicate();
    // Pastes text (UTF-8) as Paste pastes plain text from another program; false when
    // nothing was pasted (after the message saying why).
    bool PasteText(const std::string& text);

    // The tree's "<new>" node of parent's level (null: the top level) is current, and
    // with it the item the document then holds as current: until the current item
    // changes, a paste goes at the end of that level and there is no item to copy or
    // move. ClearPlaceholder: an item's node is current again.
    void SetPlaceholder(CMenuItem* parent);
    void ClearPlaceholder() { m_onPlaceholder = false; }
    bool OnPlaceholder() const;
    // The item the commands act on: the current item, none while a "<new>" node is current.
    CMenuItem* Selected() const;

    // What Copy puts on the clipboard for item.
    CClipboardContent ContentOf(const CMenuItem& item) const;

private:
    void OnUpdateSelected(CCommandState& state) const;
    void OnUpdatePaste(CCommandState& state) const;
    // Parses the clipboard's items (fresh keys, texts into the project's code page) or,
    // without them, its text; null after the message when there is nothing to paste.
    CMenuItem* ItemsOf(const CClipboardContent& content);
    // Puts the chain where a paste goes, as the step label; false (the chain deleted)
    // when the level limit refuses it.
    bool PasteChain(CMenuItem* first, const std::string& label);
    void Refuse(const std::string& text) const;
    std::string CodePage() const;

    CDocumentCore& m_doc;
    bool m_onPlaceholder = false;
    CMenuItem* m_placeholderParent = nullptr;
    const CMenuItem* m_currentAtPlaceholder = nullptr;
};
