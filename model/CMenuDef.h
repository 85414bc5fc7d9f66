#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/CMenuItem.h"
#include "platform/Colors.h"
#include "platform/LogFont.h"

class CArchive;
template <class Owner>
struct CField;

// Menu types and orientations as stored in MenuType and MenuStyle.
enum : int32_t { MENU_RELATIVE = 0, MENU_FIXED = 1, MENU_STANDARD = 2 };
enum : int32_t { STYLE_HORIZONTAL = 0, STYLE_VERTICAL = 1 };

// Everything that belongs to a menu as a whole, the root of its item tree and the
// current item. What a generation works out from it lives in the generation's own
// context (generators/CGenerationContext), never here.
class CMenuDef {
public:
    CMenuDef();
    ~CMenuDef();
    CMenuDef(const CMenuDef&) = delete;
    // Deep copy of the tree and of every stored and option field (the undo snapshot);
    // CurrentItem is left alone.
    CMenuDef& operator=(const CMenuDef& src);

    // ---- tree operations ----
    CMenuItem* InsertItemAfter(CMenuItem* after);
    CMenuItem* AppendSubItem(CMenuItem* parent);
    int IsTopItem(const CMenuItem* item) const;
    CMenuItem* PrevSibling(const CMenuItem* item) const;
    CMenuItem* Unlink(CMenuItem* item);
    static void DeleteItemChain(CMenuItem* first);
    int LevelOf(const CMenuItem* item) const;
    int MaxDepth() const;
    static int SubtreeHeight(const CMenuItem* first);
    static int CountItems(const CMenuItem* first);
    // The items of the chain and of every list below them.
    static size_t CountTree(const CMenuItem* first);
    CMenuItem* MoveItem(CMenuItem* item, CMenuItem* before);
    // The items below the levels this menu's type shows (sub-sub items of a Standard or
    // Relative menu): kept in the project, left out of the preview and the exports.
    size_t CountHiddenItems() const;
    // What to tell the user of them ("The Standard menu shows two levels: ..."); empty when none.
    std::string HiddenItemsNote() const;

    // ---- geometry ----
    // Sizes come from project files unchecked, so sums of them are taken in 64 bits
    // and wrapped to 32 as the 32-bit arithmetic of the layouts would.
    static int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
    int32_t GetTopBarWidth() const;
    // Whether the pages get a base line: the default "/" (one character) writes none.
    bool HasBaseHref() const { return BaseHref.size() > 1; }
    void SetMenuWidth(int32_t width);

    // ---- project file ----
    // The stored fields: the menu record in file order, then AutoHide, IconColumnWidth,
    // SubmenuPadding (CFieldTable walks them).
    static const std::vector<CField<CMenuDef>>& Fields();
    // Writes the newest layout: version string, menu record, items in pre-order, "EMNU".
    void Save(CArchive& ar) const;
    // Reads a project into this freshly constructed menu (an existing tree is dropped;
    // fields an older file lacks keep their values) and returns the file's version.
    // A file that is no project, or of a newer version, raises CRejectedFileException
    // (a CArchiveException of badIndex carrying the sentence the person is shown); a file
    // that ends early raises endOfFile. Nothing is shown from here.
    CFileVersion Load(CArchive& ar);
    // What the last Load has to tell without stopping: the wide (UTF-16) texts of an
    // older file that the project's code page cannot hold, kept as UTF-8. Empty when
    // there is nothing to tell. Not copied with the menu.
    std::string ReadNote() const;
    int32_t WideTextsKeptAsUtf8 = 0;

    // ---- fields, in declaration order ----
    uint32_t AutoHide = 1;
    double AutoHideDelay = 1.0;
    CMenuItem* CurrentItem = nullptr;
    std::string Align = "LEFT";
    std::string JavaScript;
    std::string ExtraHtml;
    int32_t MenuStyle = STYLE_HORIZONTAL;
    int32_t MenuType = MENU_RELATIVE;
    COLORREF ItemBorderColor = 0x808080;
    COLORREF BorderColor = 0x808080;
    COLORREF CellBorderColor = 0x808080;
    COLORREF SubmenuBorderColor = 0x808080;
    COLORREF MenuColor = 0xC0C0C0;
    COLORREF SeparatorColor = 0x000000;
    COLORREF SubmenuColor = 0xC0C0C0;
    COLORREF FontColor = 0x000000;
    COLORREF SubmenuFontColor = 0x000000;
    COLORREF SpaceColor = 0xC0C0C0;
    COLORREF FontHighlight = 0xFFFFFF;
    COLORREF SubmenuHighlight = 0x606060;
    COLORREF SubmenuFontHighlight = 0xFFFFFF;
    std::string BorderStyle = "solid";
    std::string ItemBorderStyle = "solid";
    std::string SubmenuBorderStyle = "solid";
    std::string BaseHref = "/";
    int32_t Charset = 0;
    uint32_t IconMode = 0;
    COLORREF IconBackColor = NO_COLOR;
    COLORREF IconColor = 0x000000;
    int32_t IconColumnWidth = 20;
    CMenuItem* FirstItem = nullptr;
    int32_t PositionX = 10;
    int32_t PositionY = 15;
    int32_t SubmenuOffsetX = 0;
    int32_t SubmenuOffsetY = 0;
    int32_t SubmenuWidth = 150;
    int32_t MenuWidth = 0;
    int32_t SubmenuItemHeight = 20;
    int32_t TopItemHeight = 20;
    int32_t TopItemWidth = 100;
    int32_t TopPadding = 2;
    int32_t SubmenuPadding = 2;
    int32_t SpaceSize = 0;
    int32_t BorderSize = 1;
    int32_t CellBorderSize = 0;
    int32_t ItemBorderSize = 0;
    int32_t SubmenuBorderSize = 0;
    std::string Separator = "|";
    int32_t TopImage = 0;
    int32_t SubmenuImage = 0;
    uint32_t ArrowStyle = 0;
    LOGFONT Font;
    LOGFONT SubmenuFont;
    std::string Reserved1;
    std::string Reserved2;
    std::string Reserved3;
    std::string Reserved4;
    uint32_t OptionEditColors = 0;
    uint32_t OptionEditFont = 0;
    uint32_t OptionEditSeparator = 0;
    std::string MenuId;
    std::string UrlPrefix;
    std::string ImagePrefix;
    std::string BackArrow;
    std::string ForwardArrow;
    int32_t SubmenuShift = 10;
    uint32_t ExportForWeb = 0;
    int32_t DocType = 1;

private:
    CMenuItem* LastTopItem() const;
    std::string m_strReadCodePage;  // the code page the last Load turned wide texts into
};
