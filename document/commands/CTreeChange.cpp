/*
 * Tests how deep a subtree may stand, splices sibling chains into the item tree, and wraps an edit
 * in one document change. Link checks no depth, so LevelBelow and WhyNotAtLevel have to be
 * consulted before it.
 */
#include "document/commands/CTreeChange.h"

#include "document/CDocumentCore.h"
#include "document/IDocumentView.h"
#include "model/CMenuDef.h"
#include "platform/CTranslation.h"

namespace {
bool ChainContains(const CMenuItem* first, const CMenuItem* item) {
    // Compares addresses without dereferencing item, so even a pointer to a deleted item can be
    // tested.
    for (const CMenuItem* i = first; i; i = i->Next)
        if (i == item || ChainContains(i->FirstChild, item)) return true;
    return false;
}
}  // namespace

void CTreeChange::Apply(CDocumentCore& doc, const std::string& label,
                        const std::function<CMenuItem*()>& change) {
    doc.Change(label, {HINT_REBUILD}, [&] { doc.SetCurrentItem(change()); });
}

std::string CTreeChange::WhyNotAtLevel(const CMenuDef& menu, int level, int height) {
    // Levels count from 0: height 2 at level 1 needs three levels, so a MaxDepth() of 2 refuses it
    // with the first message.
    if (level + height <= menu.MaxDepth()) return {};
    if (level + height <= 3) return QV_TR("Core", "третий уровень пунктов есть только у фиксированного меню");
    return QV_TR("Core", "в меню не больше трёх уровней пунктов");
}

int CTreeChange::LevelBelow(const CMenuDef& menu, const CMenuItem* parent) {
    return parent ? menu.LevelOf(parent) + 1 : 0;
}

CMenuItem* CTreeChange::Link(CMenuDef& menu, CMenuItem* first, CMenuItem* parent, CMenuItem* after) {
    CMenuItem* last = first;
    for (CMenuItem* i = first; i; i = i->Next) {
        i->Parent = parent;
        last = i;
    }
    CMenuItem*& head = parent ? parent->FirstChild : menu.FirstItem;
    CMenuItem*& slot = after ? after->Next : head;
    // Must precede the slot's overwrite, or the rest of the level is lost; first must not be null.
    last->Next = slot;
    slot = first;
    return last;
}

bool CTreeChange::Contains(const CMenuDef& menu, const CMenuItem* item) {
    return item && ChainContains(menu.FirstItem, item);
}
