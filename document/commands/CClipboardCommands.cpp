/*
 * Carries items between the menu and the clipboard, as JSON and as an outline. Copy and Cut fill
 * both forms through ContentOf. Paste and PasteText have ItemsOf build a chain outside the tree,
 * then PasteChain finds its place, checks the level limit and links it in. Copy, Cut and Duplicate
 * ask Selected for their item, so a current "<new>" node leaves them nothing to do. Changes to the
 * tree run inside CTreeChange::Apply.
 */
#include "document/commands/CClipboardCommands.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "document/CCommandTable.h"
#include "document/CDocumentCore.h"
#include "document/IDocumentView.h"
#include "document/commands/CTreeChange.h"
#include "model/CMenuDef.h"
#include "model/COutlineText.h"
#include "model/CProjectJson.h"
#include "platform/CCodePage.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

using nlohmann::json;

namespace {
constexpr const char* kCaption = "Quorvane";

// Pasted items are new items: their keys, which become element ids, are made afresh.
void DropKeys(json& items) {
    // Values of an unexpected shape are left as they are here; judging them is up to the parser
    // that follows.
    if (!items.is_array()) return;
    for (json& item : items) {
        if (!item.is_object()) continue;
        item.erase("Key");
        if (auto sub = item.find("items"); sub != item.end()) DropKeys(*sub);
    }
}

// The top chain of a freshly parsed menu, taken out of it.
CMenuItem* TakeItems(CMenuDef& menu) {
    CMenuItem* first = menu.FirstItem;
    // Clearing both pointers detaches the items from the parsed menu, which goes out of scope in
    // the callers while the chain lives on. From here the caller owns it.
    menu.FirstItem = nullptr;
    menu.CurrentItem = nullptr;
    return first;
}
}  // namespace

CClipboardCommands::CClipboardCommands(CDocumentCore& doc) : m_doc(doc) {}

void CClipboardCommands::Register(CCommandTable& table) {
    auto selected = [this](CCommandState& s) { OnUpdateSelected(s); };
    table.Add(ID_EDIT_COPY, [this](const CCommandArgs&) { OnEditCopy(); }, selected);
    table.Add(ID_EDIT_CUT, [this](const CCommandArgs&) { OnEditCut(); }, selected);
    table.Add(ID_EDIT_DUPLICATE, [this](const CCommandArgs&) { OnEditDuplicate(); }, selected);
    table.Add(ID_EDIT_PASTE, [this](const CCommandArgs&) { OnEditPaste(); },
              [this](CCommandState& s) { OnUpdatePaste(s); });
}

// ---- the "<new>" node ----

void CClipboardCommands::SetPlaceholder(CMenuItem* parent) {
    m_onPlaceholder = true;
    m_placeholderParent = parent;
    // Remembered only to be compared later: OnPlaceholder takes a different current item as the
    // sign that the user has moved on.
    m_currentAtPlaceholder = m_doc.CurrentMenu.CurrentItem;
}

bool CClipboardCommands::OnPlaceholder() const {
    if (!m_onPlaceholder || m_doc.CurrentMenu.CurrentItem != m_currentAtPlaceholder) return false;
    // The parent may have left the tree since it was stored, so it is looked up before PasteChain
    // reads its children. Null means the top level and needs no lookup.
    return !m_placeholderParent || CTreeChange::Contains(m_doc.CurrentMenu, m_placeholderParent);
}

CMenuItem* CClipboardCommands::Selected() const {
    return OnPlaceholder() ? nullptr : m_doc.CurrentMenu.CurrentItem;
}

void CClipboardCommands::OnUpdateSelected(CCommandState& state) const { state.enabled = Selected() != nullptr; }

// Whatever the clipboard holds is only known when it is read: Paste says then.
void CClipboardCommands::OnUpdatePaste(CCommandState& state) const { state.enabled = true; }

// ---- the clipboard's two forms ----

std::string CClipboardCommands::CodePage() const { return CCodePage::ForCharset(m_doc.CurrentMenu.Charset); }

CClipboardContent CClipboardCommands::ContentOf(const CMenuItem& item) const {
    const std::string codePage = CodePage();
    CClipboardContent content;
    {
        // The scope sets the code page for the texts ItemToJson converts and ends with this block.
        CProjectJson::CodePageScope scope(codePage);
        json doc = json::object();
        doc["items"] = json::array({CProjectJson::ItemToJson(item, m_doc.CurrentMenu.LevelOf(&item))});
        content.itemsJson = doc.dump();
    }
    const std::string outline = COutlineText::Format(item);
    // Bytes that are no text of the code page go as they are, as the tree shows them.
    content.text = CCodePage::ToUtf8(outline, codePage).value_or(outline);
    return content;
}

void CClipboardCommands::Refuse(const std::string& text) const {
    m_doc.UI().MessageBox(text, kCaption, MB_OK | MB_ICONEXCLAMATION);
}

CMenuItem* CClipboardCommands::ItemsOf(const CClipboardContent& content) {
    // JSON takes precedence over the text. Unreadable JSON ends in a message and does not fall
    // back to the outline; only absent JSON, or JSON that yields no items, goes on to the text
    // below.
    if (!content.itemsJson.empty()) {
        try {
            json doc = json::parse(content.itemsJson);
            if (!doc.is_object() || !doc.contains("items"))
                throw CProjectJson::Error(QV_TR("Core", "ожидается {\"items\": [...]}"));
            DropKeys(doc["items"]);
            // Only "items" is passed on, so other members of the clipboard's object have no effect
            // on the parsed menu.
            json items = json::object();
            items["items"] = std::move(doc["items"]);
            CMenuDef parsed;
            {
                CProjectJson::CodePageScope scope(CodePage());
                CProjectJson::FromJson(items, parsed);
            }
            if (CMenuItem* first = TakeItems(parsed)) return first;
        } catch (const json::exception& e) {
            Refuse(CTranslation::Fill(QV_TR("Core", "Пункты из буфера обмена не читаются: %1"), {e.what()}));
            return nullptr;
        } catch (const CProjectJson::Error& e) {
            Refuse(CTranslation::Fill(QV_TR("Core", "Пункты из буфера обмена нельзя вставить: %1"), {e.what()}));
            return nullptr;
        }
    }
    std::string text;
    try {
        // The outline is parsed in the project's code page, so text that fails to convert is
        // refused as a whole and no part of it is pasted.
        text = CCodePage::FromUtf8(content.text, CodePage());
    } catch (const CCodePage::Error& e) {
        Refuse(CTranslation::Fill(QV_TR("Core", "Текст из буфера обмена нельзя вставить: %1"), {e.what()}));
        return nullptr;
    }
    const std::vector<COutlineText::Entry> entries = COutlineText::Parse(text);
    if (entries.empty()) {
        Refuse(QV_TR("Core", "В буфере обмена нет ни пунктов, ни текста, из которого их можно сделать."));
        return nullptr;
    }
    return COutlineText::MakeItems(entries, nullptr);
}

// ---- commands ----

void CClipboardCommands::OnEditCopy() {
    if (const CMenuItem* item = Selected()) m_doc.UI().SetClipboard(ContentOf(*item));
}

void CClipboardCommands::OnEditCut() {
    CMenuItem* item = Selected();
    if (!item) return;
    // The clipboard must be filled first, because the item is deleted in the step below.
    m_doc.UI().SetClipboard(ContentOf(*item));
    CMenuDef& menu = m_doc.CurrentMenu;
    CTreeChange::Apply(m_doc, "Cut", [&] {
        // Unlinking comes before the delete, so the tree no longer holds the item when it goes;
        // the item Unlink returns is handed on to Apply.
        CMenuItem* next = menu.Unlink(item);
        delete item;
        return next;
    });
}

void CClipboardCommands::OnEditPaste() {
    if (CMenuItem* first = ItemsOf(m_doc.UI().GetClipboard())) PasteChain(first, "Paste");
}

bool CClipboardCommands::PasteText(const std::string& text) {
    CClipboardContent content;
    content.text = text;
    // The JSON form is left empty, which sends ItemsOf straight to the outline.
    CMenuItem* first = ItemsOf(content);
    return first && PasteChain(first, "Paste");
}

void CClipboardCommands::OnEditDuplicate() {
    CMenuItem* item = Selected();
    if (!item) return;
    // The copy is made as Copy and Paste make it, through the same JSON, in the same
    // project: no code page is involved.
    json doc = json::object();
    doc["items"] = json::array({CProjectJson::ItemToJson(*item, m_doc.CurrentMenu.LevelOf(item))});
    // Without this the copy would carry the keys of the original, and two items of one menu would
    // share an element id.
    DropKeys(doc["items"]);
    CMenuDef parsed;
    CProjectJson::FromJson(doc, parsed);
    CMenuItem* copy = TakeItems(parsed);
    if (!copy) return;
    CMenuDef& menu = m_doc.CurrentMenu;
    // The copy goes directly behind its original under the same parent. It thus takes up the same
    // levels, which is why no level check is made here as there is in PasteChain.
    CTreeChange::Apply(m_doc, "Duplicate", [&] { return CTreeChange::Link(menu, copy, item->Parent, item); });
}

bool CClipboardCommands::PasteChain(CMenuItem* first, const std::string& label) {
    CMenuDef& menu = m_doc.CurrentMenu;
    CMenuItem* parent = nullptr;
    CMenuItem* after = nullptr;
    // This must be asked before the current item, since the document still holds one while the
    // "<new>" node is current.
    if (OnPlaceholder()) {
        parent = m_placeholderParent;
        // Walks to the last item of the level; an empty level leaves after null.
        for (after = parent ? parent->FirstChild : menu.FirstItem; after && after->Next;) after = after->Next;
    } else if (CMenuItem* current = menu.CurrentItem) {
        parent = current->Parent;
        after = current;
    } else {
        // An empty project, or nothing current: the end of the top level.
        for (after = menu.FirstItem; after && after->Next;) after = after->Next;
    }
    // Asked before Apply, so that a refused paste begins no step and leaves the tree alone. The
    // depth of the pasted items counts too: items with sub items may be refused where a flat one
    // would fit.
    const std::string why =
        CTreeChange::WhyNotAtLevel(menu, CTreeChange::LevelBelow(menu, parent), CMenuDef::SubtreeHeight(first));
    if (!why.empty()) {
        // The chain is not linked anywhere yet, so nothing else would free it.
        CMenuDef::DeleteItemChain(first);
        Refuse(CTranslation::Fill(QV_TR("Core", "Пункты нельзя вставить сюда: %1."), {why}));
        return false;
    }
    CTreeChange::Apply(m_doc, label, [&] { return CTreeChange::Link(menu, first, parent, after); });
    return true;
}
