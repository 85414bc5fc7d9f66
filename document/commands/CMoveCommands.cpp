/*
 * Turns a key command or a drop into one target position in the menu tree, tests it and relinks
 * the item there. KeyPlace and DropPlace both produce a Place, WhyNot returns the reason against
 * it or an empty string, and MoveTo carries it out through CTreeChange. Both ways of moving share
 * the last two steps, so the same level limit holds for them.
 */
#include "document/commands/CMoveCommands.h"

#include "document/CCommandTable.h"
#include "document/CDocumentCore.h"
#include "document/commands/CClipboardCommands.h"
#include "document/commands/CTreeChange.h"
#include "model/CMenuDef.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

namespace {
// Null for an empty level, which as Place::after means the first position.
CMenuItem* LastOf(CMenuItem* first) {
    while (first && first->Next) first = first->Next;
    return first;
}

// The walk starts at the item itself, so an item counts as within itself. A null item, the parent
// of the top level, is within nothing.
bool IsWithin(const CMenuItem* item, const CMenuItem* ancestor) {
    for (const CMenuItem* i = item; i; i = i->Parent)
        if (i == ancestor) return true;
    return false;
}
}  // namespace

CMoveCommands::CMoveCommands(CDocumentCore& doc, const CClipboardCommands& clipboard)
    : m_doc(doc), m_clipboard(clipboard) {}

void CMoveCommands::Register(CCommandTable& table) {
    // The inner lambdas copy direction and label, so they stay valid after this local helper is
    // gone.
    auto add = [&](unsigned id, Direction direction, const char* label) {
        table.Add(id, [this, direction, label](const CCommandArgs&) { MoveBy(direction, label); },
                  [this, direction](CCommandState& s) { OnUpdateMove(s, direction); });
    };
    add(ID_EDIT_MOVE_UP, Up, "Move Up");
    add(ID_EDIT_MOVE_DOWN, Down, "Move Down");
    add(ID_EDIT_INDENT, Right, "Indent");
    add(ID_EDIT_OUTDENT, Left, "Outdent");
}

void CMoveCommands::OnEditMoveUp() { MoveBy(Up, "Move Up"); }
void CMoveCommands::OnEditMoveDown() { MoveBy(Down, "Move Down"); }
void CMoveCommands::OnEditIndent() { MoveBy(Right, "Indent"); }
void CMoveCommands::OnEditOutdent() { MoveBy(Left, "Outdent"); }

CMoveCommands::Place CMoveCommands::KeyPlace(const CMenuItem* item, Direction direction) const {
    const CMenuDef& menu = m_doc.CurrentMenu;
    Place p;
    if (!item) return p;
    CMenuItem* prev = menu.PrevSibling(item);
    switch (direction) {
        case Up:
            // In A, B, C, moving C up gives prev B and after A, hence A, C, B. Moving B up gives a
            // null after, so B becomes first.
            if (!prev) return p;
            p.parent = item->Parent;
            p.after = menu.PrevSibling(prev);
            break;
        case Down:
            if (!item->Next) return p;
            p.parent = item->Parent;
            p.after = item->Next;
            break;
        case Right:
            if (!prev) return p;
            p.parent = prev;
            p.after = LastOf(prev->FirstChild);
            break;
        // For an item on the second level the grandparent is null, which stands for the top level.
        case Left:
            if (!item->Parent) return p;
            p.parent = item->Parent->Parent;
            p.after = item->Parent;
            break;
    }
    p.exists = true;
    return p;
}

CMoveCommands::Place CMoveCommands::DropPlace(const CMenuItem* item, const CMenuItem* target,
                                              CDropPlace place) const {
    Place p;
    if (!item || !target) return p;
    auto* t = const_cast<CMenuItem*>(target);
    switch (place) {
        case CDropPlace::Before:
            p.parent = t->Parent;
            p.after = m_doc.CurrentMenu.PrevSibling(t);
            // Before the item's own next sibling is where it stands already.
            if (p.after == item) p.after = m_doc.CurrentMenu.PrevSibling(item);
            break;
        case CDropPlace::After:
            p.parent = t->Parent;
            p.after = t;
            break;
        case CDropPlace::Into:
            p.parent = t;
            p.after = LastOf(t->FirstChild);
            // When the item is already the last child, it would be placed behind itself. Its
            // predecessor describes the same position, and IsWhereItStands then recognises it.
            if (p.after == item) p.after = m_doc.CurrentMenu.PrevSibling(item);
            break;
    }
    p.exists = true;
    return p;
}

bool CMoveCommands::IsWhereItStands(const CMenuItem* item, const Place& place) const {
    return place.parent == item->Parent && place.after == m_doc.CurrentMenu.PrevSibling(item);
}

std::string CMoveCommands::WhyNot(const CMenuItem* item, const Place& place) const {
    if (!item || !place.exists) return QV_TR("Core", "Пункт некуда переместить.");
    if (place.after == item) return {};
    // Otherwise the item would become its own ancestor and the branch would be cut off from the
    // tree.
    if (IsWithin(place.parent, item)) return QV_TR("Core", "Пункт нельзя переместить в его собственные подпункты.");
    const CMenuDef& menu = m_doc.CurrentMenu;
    // The whole branch must fit, so the item's own level is added to the height of its sub items.
    const std::string why = CTreeChange::WhyNotAtLevel(menu, CTreeChange::LevelBelow(menu, place.parent),
                                                       CMenuDef::SubtreeHeight(item->FirstChild) + 1);
    if (!why.empty()) return CTranslation::Fill(QV_TR("Core", "Пункт нельзя переместить сюда: %1."), {why});
    return {};
}

void CMoveCommands::OnUpdateMove(CCommandState& state, Direction direction) const {
    const CMenuItem* item = m_clipboard.Selected();
    const Place p = KeyPlace(item, direction);
    // The same tests as in MoveBy, so the command is enabled just when it would act.
    state.enabled = item && p.exists && WhyNot(item, p).empty();
}

void CMoveCommands::MoveBy(Direction direction, const std::string& label) {
    CMenuItem* item = m_clipboard.Selected();
    const Place p = KeyPlace(item, direction);
    if (!item || !p.exists || !WhyNot(item, p).empty()) return;
    MoveTo(item, p, label);
}

std::string CMoveCommands::WhyNotDrop(const CMenuItem* item, const CMenuItem* target, CDropPlace place) const {
    // A drop on itself gives no message here, while Drop returns false for it.
    if (item && item == target) return {};
    return WhyNot(item, DropPlace(item, target, place));
}

bool CMoveCommands::Drop(CMenuItem* item, CMenuItem* target, CDropPlace place) {
    if (!item || item == target) return false;
    const Place p = DropPlace(item, target, place);
    if (!WhyNot(item, p).empty() || p.after == item || IsWhereItStands(item, p)) return false;
    MoveTo(item, p, "Move Item");
    return true;
}

void CMoveCommands::MoveTo(CMenuItem* item, const Place& place, const std::string& label) {
    CMenuDef& menu = m_doc.CurrentMenu;
    CTreeChange::Apply(m_doc, label, [&] {
        // Unlinking first is possible because the checks keep both parent and after outside the
        // moved branch, so they stay in the tree. In A, B, C, moving B down leaves A, C and links
        // B behind C.
        menu.Unlink(item);
        return CTreeChange::Link(menu, item, place.parent, place.after);
    });
}
