#pragma once
#include <QCursor>
#include <QIcon>
#include <vector>

class QPainter;
class QRect;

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

    // The dotted lines that join a row to its parent and its siblings, and its +/- box,
    // in the row's indentation: one column per level, the row's own level last.
    // goesOn[c] says whether the line of level c continues below the row.
    enum Expander { NO_BOX, COLLAPSED, EXPANDED };
    static void PaintBranches(QPainter& painter, const QRect& rect, int indentation,
                              const std::vector<bool>& goesOn, bool firstAtRoot, Expander expander);
};
