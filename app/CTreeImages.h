#pragma once
#include <QCursor>
#include <QIcon>

// The pictures of the item tree, drawn in code: one per kind of node, and the cursor
// shown while an item is dragged to a new place.
class CTreeImages {
public:
    enum : int {
        SUBMENU = 0,       // blue triangle: an item with sub items
        ITEM = 1,          // blue square: an item without sub items, and every "<new>"
        HTML_ITEM = 2,     // cyan square: free HTML without sub items
        HTML_SUBMENU = 3,  // cyan triangle: free HTML with sub items
        COUNT = 4,
    };

    // The 16 by 16 picture of the given kind; ITEM for an index out of range.
    static const QIcon& Node(int index);
    static const QCursor& DragCursor();
};
