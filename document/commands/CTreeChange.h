#pragma once
#include <functional>
#include <string>

class CDocumentCore;
class CMenuDef;
class CMenuItem;

// The one way the clipboard and move commands change the item tree, and the rules of
// where a subtree may stand, which they share.
class CTreeChange {
public:
    // One undo step named label around change, which returns the item to make current;
    // then every view is rebuilt and the project is modified. Called only once the
    // change is known to go through: a refused command takes no step.
    static void Apply(CDocumentCore& doc, const std::string& label,
                      const std::function<CMenuItem*()>& change);

    // Why a subtree of the given height (1: an item without sub items) cannot stand at
    // level (0: the top): the menu's level limit; empty when it can.
    static std::string WhyNotAtLevel(const CMenuDef& menu, int level, int height);
    // The level a sub item of parent stands at (0 for a null parent, the top).
    static int LevelBelow(const CMenuDef& menu, const CMenuItem* parent);
    // Links the chain starting at first (parents set here) into the menu under parent
    // (null: the top), behind after, or first on the level when after is null. Returns
    // the last item of the chain.
    static CMenuItem* Link(CMenuDef& menu, CMenuItem* first, CMenuItem* parent, CMenuItem* after);
    // Whether item is one of the menu's items now (a pointer kept across changes).
    static bool Contains(const CMenuDef& menu, const CMenuItem* item);
};
