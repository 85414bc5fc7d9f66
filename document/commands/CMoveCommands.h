#pragma once
#include <string>

class CClipboardCommands;
class CDocumentCore;
class CCommandTable;
struct CCommandState;
class CMenuItem;

// Where a dragged item goes relative to the item it is dropped on.
enum class CDropPlace { Before, After, Into };

// Moving the current item with its sub items by keyboard (Move Up, Move Down, Indent:
// the last sub item of the item above, Outdent: the next item after its parent) and by
// a drop before, after or into another item. Each move is one undo step; a move the
// menu's level limit or the tree's shape forbids is disabled or refused and changes
// nothing.
class CMoveCommands {
public:
    // The moves act on the item the clipboard commands hold as selected.
    CMoveCommands(CDocumentCore& doc, const CClipboardCommands& clipboard);
    void Register(CCommandTable& table);

    void OnEditMoveUp();
    void OnEditMoveDown();
    void OnEditIndent();
    void OnEditOutdent();

    // Why item cannot be dropped at place of target, as the status bar says it; empty
    // when it can (a drop where it already stands changes nothing).
    std::string WhyNotDrop(const CMenuItem* item, const CMenuItem* target, CDropPlace place) const;
    // The drop; false when refused or when the item is already there.
    bool Drop(CMenuItem* item, CMenuItem* target, CDropPlace place);

private:
    // A place: behind after under parent (first on the level when after is null).
    struct Place {
        CMenuItem* parent = nullptr;
        CMenuItem* after = nullptr;
        bool exists = false;  // false: the tree's shape offers no such place
    };
    enum Direction { Up, Down, Right, Left };
    Place KeyPlace(const CMenuItem* item, Direction direction) const;
    Place DropPlace(const CMenuItem* item, const CMenuItem* target, CDropPlace place) const;
    std::string WhyNot(const CMenuItem* item, const Place& place) const;
    bool IsWhereItStands(const CMenuItem* item, const Place& place) const;
    void MoveBy(Direction direction, const std::string& label);
    void OnUpdateMove(CCommandState& state, Direction direction) const;
    // Moves item to place as one undo step; the place was checked.
    void MoveTo(CMenuItem* item, const Place& place, const std::string& label);

    CDocumentCore& m_doc;
    const CClipboardCommands& m_clipboard;
};
