/*
 * Builds the context menu for one item of the tree. Create asks PopupOf which of three popups fits
 * the item, walks that popup's table and then the shared table of edit commands, and turns each
 * entry into a separator or an action. The tables hold only IDs and texts; whether an action is
 * enabled or checked is asked of the document during the build, so a menu shows the state of that
 * moment and must be created anew to show a later one.
 */
#include "app/CTreeContextMenu.h"

#include <QCoreApplication>
#include <iterator>

#include "app/CCommandCatalog.h"
#include "document/CQVDoc.h"
#include "res/resource.h"

namespace {

struct PopupEntry {
    unsigned id;       // 0: a separator
    const char* text;  // nullptr: the command's text in the Edit menu
};

const PopupEntry kTopItemPopup[] = {
    {ID_EDIT_INSERT_SUBITEM, QT_TRANSLATE_NOOP("CTreeContextMenu", "Создать &подменю...")},
    {ID_EDIT_ITEM_PROPERTIES, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Параметры элемента...\tCtrl+Enter")},
    {ID_EDIT_ITEM_COLOR, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Цвет элемента...")},
    {0, nullptr},
    {ID_MENU_FONT, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Выбор шрифта...")},
    {ID_MENU_FONT_COLOR, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Цвет шрифта...")},
    {ID_MENU_FONT_HIGHLIGHT, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Цвет подсветки...")},
    {ID_EDIT_TOP_ITEM_WIDTH, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Ширина элемента...")},
};
const PopupEntry kSubItemPopup[] = {
    {ID_EDIT_ITEM_PROPERTIES, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Параметры элемента...\tCtrl+Enter")},
    {ID_SUBMENU_HIGHLIGHT, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Выделение элемента")},
};
const PopupEntry kTopSubmenuPopup[] = {
    {ID_EDIT_ITEM_PROPERTIES, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Параметры элемента...\tCtrl+Enter")},
    {ID_EDIT_SUBMENU_OPTIONS, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Параметры подменю...")},
    {0, nullptr},
    {ID_MENU_FONT, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Выбор шрифта...")},
    {ID_MENU_FONT_COLOR, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Цвет шрифта...")},
    {ID_MENU_FONT_HIGHLIGHT, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Цвет подсветки...")},
    {ID_EDIT_TOP_ITEM_WIDTH, QT_TRANSLATE_NOOP("CTreeContextMenu", "&Ширина элемента...")},
};
// What every popup ends with: the clipboard and the moves, as the Edit menu names them.
const PopupEntry kEditEntries[] = {
    {0, nullptr},
    {ID_EDIT_CUT, nullptr},
    {ID_EDIT_COPY, nullptr},
    {ID_EDIT_PASTE, nullptr},
    {ID_EDIT_DUPLICATE, nullptr},
    {0, nullptr},
    {ID_EDIT_MOVE_UP, nullptr},
    {ID_EDIT_MOVE_DOWN, nullptr},
    {ID_EDIT_INDENT, nullptr},
    {ID_EDIT_OUTDENT, nullptr},
};
// Indexed by the value PopupOf returns, so the order must follow TOP_ITEM, SUB_ITEM, TOP_SUBMENU.
const char* const kPopupTitles[] = {
    QT_TRANSLATE_NOOP("CTreeContextMenu", "Меню"),
    QT_TRANSLATE_NOOP("CTreeContextMenu", "Подменю"),
    QT_TRANSLATE_NOOP("CTreeContextMenu", "Меню/Подменю"),
};

// The context must match the one in the QT_TRANSLATE_NOOP marks above; under another name the
// lookup would miss their translations and return the text as written.
QString Tr(const char* text) {
    return QCoreApplication::translate("CTreeContextMenu", text);
}

}  // namespace

// The level is tested first, so an item below the top is SUB_ITEM even when it has children of its
// own.
int CTreeContextMenu::PopupOf(const CQVDoc& doc, const CMenuItem& item) {
    if (!doc.CurrentMenu.IsTopItem(&item)) return SUB_ITEM;
    return item.FirstChild ? TOP_SUBMENU : TOP_ITEM;
}

std::unique_ptr<QMenu> CTreeContextMenu::Create(const CQVDoc& doc, const CMenuItem& item, QWidget* parent) {
    const int popup = PopupOf(doc, item);
    // TOP_ITEM is the default. The tables differ in length, so begin and end must be changed
    // together.
    const PopupEntry* begin = kTopItemPopup;
    const PopupEntry* end = std::end(kTopItemPopup);
    if (popup == SUB_ITEM) {
        begin = kSubItemPopup;
        end = std::end(kSubItemPopup);
    } else if (popup == TOP_SUBMENU) {
        begin = kTopSubmenuPopup;
        end = std::end(kTopSubmenuPopup);
    }
    auto menu = std::make_unique<QMenu>(Tr(kPopupTitles[popup]), parent);
    auto add = [&](const PopupEntry* from, const PopupEntry* to) {
        for (const PopupEntry* e = from; e != to; ++e) {
            if (!e->id) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(e->text ? Tr(e->text) : CCommandCatalog::MenuText(e->id));
            action->setData(e->id);
            // A command nobody answers cannot be chosen.
            const std::optional<CCommandState> state = doc.QueryCommand(e->id);
            action->setEnabled(state && state->enabled);
            // Presence is tested first and the value read second: a state holding false still
            // makes the action checkable, shown unticked, while one without a value leaves a plain
            // entry.
            if (state && state->checked) {
                action->setCheckable(true);
                action->setChecked(*state->checked);
            }
        }
    };
    add(begin, end);
    // This table opens with a separator, so the popup tables need none at their end.
    add(std::begin(kEditEntries), std::end(kEditEntries));
    return menu;
}
