#pragma once
#include <QMenu>
#include <memory>

class CQVDoc;
class CMenuItem;

// The context menu of the item tree (resource 166): three popups, chosen by the level
// of the clicked item, each entry enabled and checked as the document says.
class CTreeContextMenu {
public:
    enum : int {
        TOP_ITEM = 0,     // "Меню": a top item without sub items
        SUB_ITEM = 1,     // "Подменю": any item below the top level
        TOP_SUBMENU = 2,  // "Меню/Подменю": a top item with sub items
    };

    static int PopupOf(const CQVDoc& doc, const CMenuItem& item);
    // The popup for the item; each entry carries its command ID as data.
    static std::unique_ptr<QMenu> Create(const CQVDoc& doc, const CMenuItem& item, QWidget* parent);
};
