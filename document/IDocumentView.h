#pragma once

class CMenuItem;

// View update hints sent with UpdateAllViews.
enum : int {
    HINT_REBUILD = 0,       // the whole tree may have changed
    HINT_LOOK = 1,          // only menu-wide properties changed
    HINT_ITEMS_ADDED = 2,   // items were added or relinked
    HINT_ITEM_CHANGED = 3,  // one item changed its label or look (item given)
    HINT_ITEM_REMOVED = 4,  // one item with its sub items leaves the tree (item given)
};

// A view registered with a document: the item tree, the preview, or a test recorder.
class IDocumentView {
public:
    virtual ~IDocumentView() = default;
    virtual void OnUpdate(IDocumentView* sender, int hint, CMenuItem* item) = 0;
};
