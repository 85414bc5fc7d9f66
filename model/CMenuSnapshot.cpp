/*
 * Turns a live menu, whose items hang together by raw links, into a tree of shared constant nodes,
 * and builds live items back from such a tree. Take walks the item chains depth first and reuses
 * the node the map holds under an item's address when nothing in it changed; Restore creates new
 * items and enters their addresses in the map. The caller therefore hands the same map from one
 * call to the next, as its keys are pointers to the live items.
 */
#include "model/CMenuSnapshot.h"

#include <algorithm>

#include "model/CFieldTable.h"

namespace {
template <class Owner>
bool FieldsEqual(const std::vector<CField<Owner>>& table, const Owner& a, const Owner& b) {
    for (const CField<Owner>& f : table) {
        const bool same = std::visit([&](auto member) { return a.*member == b.*member; }, f.member);
        if (!same) return false;
    }
    return true;
}

using NodePtr = CMenuSnapshot::NodePtr;

// Children are pictured before their item, so comparing the children vectors compares node
// pointers and no deeper content. A changed sub item gets a new node, which makes its parent's
// vector differ, and so on up to the top, while untouched siblings keep their old nodes.
void TakeChain(const CMenuItem* first, const CMenuSnapshot::NodeMap& before, CMenuSnapshot::NodeMap& after,
               std::vector<NodePtr>& out) {
    for (const CMenuItem* item = first; item; item = item->Next) {
        std::vector<NodePtr> children;
        TakeChain(item->FirstChild, before, after, children);
        NodePtr node;
        const auto it = before.find(item);
        if (it != before.end() && it->second->children == children &&
            FieldsEqual(CMenuItem::Fields(), it->second->item, *item)) {
            node = it->second;
        } else {
            auto made = std::make_shared<CMenuSnapshot::Node>();
            CFieldTable::Copy(CMenuItem::Fields(), made->item, *item);
            made->children = std::move(children);
            node = std::move(made);
        }
        after.emplace(item, node);
        out.push_back(std::move(node));
    }
}

// Entering the new addresses in shared lets the next Take reuse these nodes instead of copying the
// restored menu again.
CMenuItem* RestoreChain(const std::vector<NodePtr>& nodes, CMenuItem* parent, CMenuSnapshot::NodeMap& shared) {
    CMenuItem* first = nullptr;
    CMenuItem* last = nullptr;
    for (const NodePtr& node : nodes) {
        auto* item = new CMenuItem(parent, std::string());
        if (last) last->Next = item; else first = item;
        last = item;
        CFieldTable::Copy(CMenuItem::Fields(), *item, node->item);
        item->FirstChild = RestoreChain(node->children, item, shared);
        shared.emplace(item, node);
    }
    return first;
}
}  // namespace

CMenuSnapshot CMenuSnapshot::Take(const CMenuDef& menu, const CMenuSnapshot* previous, NodeMap& shared) {
    CMenuSnapshot picture;
    // A default-constructed picture has null pointers, hence the check of m_menu besides previous.
    if (previous && previous->m_menu && FieldsEqual(CMenuDef::Fields(), *previous->m_menu, menu)) {
        picture.m_menu = previous->m_menu;
    } else {
        auto fields = std::make_shared<CMenuDef>();
        CFieldTable::Copy(CMenuDef::Fields(), *fields, menu);
        picture.m_menu = std::move(fields);
    }
    NodeMap taken;
    taken.reserve(shared.size() + 8);
    std::vector<NodePtr> top;
    TakeChain(menu.FirstItem, shared, taken, top);
    // The map is replaced rather than added to, so items deleted since the last picture drop out
    // of it.
    shared = std::move(taken);
    // Taking over the old vector keeps its address, which is what SameAs compares.
    if (previous && previous->m_top && *previous->m_top == top)
        picture.m_top = previous->m_top;
    else
        picture.m_top = std::make_shared<const std::vector<NodePtr>>(std::move(top));
    return picture;
}

// The picture must come from Take, as both its pointers are dereferenced here. The place is given
// as a path because a pointer to the old current item would dangle after the first line.
void CMenuSnapshot::Restore(CMenuDef& menu, NodeMap& shared, const Path& current) const {
    CMenuDef::DeleteItemChain(menu.FirstItem);
    menu.FirstItem = nullptr;
    menu.CurrentItem = nullptr;
    shared.clear();
    CFieldTable::Copy(CMenuDef::Fields(), menu, *m_menu);
    menu.FirstItem = RestoreChain(*m_top, nullptr, shared);
    menu.CurrentItem = ItemAt(menu, current);
}

// The second sub item of the third top item is collected as 1, 2 on the way up and reversed to {2,
// 1}. A null item gives an empty path.
CMenuSnapshot::Path CMenuSnapshot::PathOf(const CMenuDef& menu, const CMenuItem* item) {
    Path path;
    for (const CMenuItem* i = item; i; i = i->Parent) {
        int index = 0;
        for (const CMenuItem* s = i->Parent ? i->Parent->FirstChild : menu.FirstItem; s && s != i; s = s->Next)
            ++index;
        path.push_back(index);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

CMenuItem* CMenuSnapshot::ItemAt(const CMenuDef& menu, const Path& path) {
    // The deepest item along the path that still exists: a removed last item gives its
    // previous sibling, a removed only child its parent.
    CMenuItem* found = nullptr;
    CMenuItem* chain = menu.FirstItem;
    for (int index : path) {
        CMenuItem* item = chain;
        // An index past the end stops at the last sibling: 4 in a chain of three items gives the
        // third.
        for (int i = 0; item && item->Next && i < index; ++i) item = item->Next;
        if (!item) break;
        found = item;
        chain = item->FirstChild;
    }
    return found;
}
