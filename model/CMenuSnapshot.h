#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/CMenuDef.h"

// An unchangeable picture of a menu: its menu-wide fields and its item tree. Pictures
// taken one after another share every item (with its sub items) and the menu-wide
// fields that did not change between them, so a long history of a large project
// costs little more than the parts its steps changed.
class CMenuSnapshot {
public:
    struct Node {
        Node() : item(nullptr, std::string()) {}
        CMenuItem item;  // the stored fields only; its links are never set
        std::vector<std::shared_ptr<const Node>> children;
    };
    using NodePtr = std::shared_ptr<const Node>;
    // Which node each item of a live menu was pictured as, for the next picture to share.
    using NodeMap = std::unordered_map<const CMenuItem*, NodePtr>;
    // An item's place: the indices of it and its parents among their siblings, from the top.
    using Path = std::vector<int>;

    // The picture of menu. Items found in shared with equal fields and equal sub items
    // are taken over from it; shared is refilled with the nodes of this picture.
    static CMenuSnapshot Take(const CMenuDef& menu, const CMenuSnapshot* previous, NodeMap& shared);

    // Makes menu what the picture shows (its old items are deleted) and refills shared
    // with the new items; the current item becomes the one at current (the nearest
    // item there is, when that place is gone).
    void Restore(CMenuDef& menu, NodeMap& shared, const Path& current) const;

    // Same picture: every part shared, which is what an unchanged menu gives.
    bool SameAs(const CMenuSnapshot& other) const { return m_menu == other.m_menu && m_top == other.m_top; }

    static Path PathOf(const CMenuDef& menu, const CMenuItem* item);
    static CMenuItem* ItemAt(const CMenuDef& menu, const Path& path);

private:
    std::shared_ptr<const CMenuDef> m_menu;  // the menu-wide fields; no items
    std::shared_ptr<const std::vector<NodePtr>> m_top;  // the top items
};
