/*
 * Describes the fields of a menu and of an item as data, so that other code can walk them or find
 * one by name instead of naming each member. Each row joins a name, a value kind, the version the
 * field dates from, a flag and a pointer to the member that holds the value. The two tables are
 * built once, on first request, and stay constant; lookups scan them from the front and hand out
 * pointers to their rows.
 */
#include "model/CFieldTable.h"

#include "model/CMenuDef.h"
#include "model/CMenuItem.h"

namespace {
using V = CFileVersion;
using K = CFieldKind;
// These two only make the last column of the menu rows readable. FILE_ONLY is plain false, and the
// rows marked Never carry it too, so it does not by itself mean that a field is in the file.
constexpr bool REG = true;
constexpr bool FILE_ONLY = false;

// The name string and the member pointer come from the same token, so they cannot drift apart and
// a misspelt member does not compile. It also means that renaming a member changes the string that
// lookups must use. The macro does not compare kind with the type of the member, so each row has
// to get that right.
#define QV_MENU(name, kind, since, reg) CMenuField{#name, kind, since, reg, &CMenuDef::name}
// Items have no flag column; the flag is false for every one of them.
#define QV_ITEM(name, kind, since) CItemField{#name, kind, since, false, &CMenuItem::name}

// Rows run from the oldest version to the newest, with Never last, and whoever walks the table
// meets them in this order. Each PairLow row is directly followed by its PairHigh row: PositionX
// by SubmenuOffsetX, PositionY by SubmenuOffsetY. The REG rows all date from V1_0 or V2_0.
std::vector<CMenuField> MakeMenuFields() {
    return {
        QV_MENU(Font, K::Font, V::V1_0, REG),  // the profile keeps only the face name
        QV_MENU(SubmenuFont, K::Font, V::V1_0, REG),
        QV_MENU(BaseHref, K::Text, V::V1_0, REG),
        QV_MENU(OptionEditColors, K::Flags, V::V1_0, REG),
        QV_MENU(OptionEditFont, K::Flags, V::V1_0, REG),
        QV_MENU(OptionEditSeparator, K::Flags, V::V1_0, REG),
        QV_MENU(MenuColor, K::Color, V::V1_0, REG),
        QV_MENU(BorderColor, K::Color, V::V1_0, REG),
        QV_MENU(BorderSize, K::Int, V::V1_0, REG),
        QV_MENU(BorderStyle, K::Text, V::V1_0, REG),
        QV_MENU(FontColor, K::Color, V::V1_0, REG),
        QV_MENU(FontHighlight, K::Color, V::V1_0, REG),
        QV_MENU(SpaceColor, K::Color, V::V1_0, REG),
        QV_MENU(SpaceSize, K::Int, V::V1_0, REG),
        QV_MENU(Separator, K::Text, V::V1_0, REG),
        QV_MENU(SeparatorColor, K::Color, V::V1_0, REG),
        QV_MENU(ItemBorderColor, K::Color, V::V1_0, REG),
        QV_MENU(ItemBorderSize, K::Int, V::V1_0, REG),
        QV_MENU(ItemBorderStyle, K::Text, V::V1_0, REG),
        QV_MENU(SubmenuFontColor, K::Color, V::V1_0, REG),
        QV_MENU(SubmenuColor, K::Color, V::V1_0, REG),
        QV_MENU(SubmenuBorderColor, K::Color, V::V1_0, REG),
        QV_MENU(SubmenuBorderSize, K::Int, V::V1_0, REG),
        QV_MENU(SubmenuBorderStyle, K::Text, V::V1_0, REG),
        QV_MENU(SubmenuFontHighlight, K::Color, V::V1_0, REG),
        QV_MENU(SubmenuHighlight, K::Color, V::V1_0, REG),
        QV_MENU(MenuStyle, K::Int, V::V2_0, REG),
        QV_MENU(ExtraHtml, K::Text, V::V2_0, FILE_ONLY),
        QV_MENU(TopPadding, K::Int, V::V2_0, REG),
        QV_MENU(Align, K::Text, V::V2_0, REG),
        QV_MENU(MenuType, K::Int, V::V3_0, FILE_ONLY),
        QV_MENU(PositionX, K::PairLow, V::V3_0, FILE_ONLY),
        QV_MENU(SubmenuOffsetX, K::PairHigh, V::V3_0, FILE_ONLY),
        QV_MENU(PositionY, K::PairLow, V::V3_0, FILE_ONLY),
        QV_MENU(SubmenuOffsetY, K::PairHigh, V::V3_0, FILE_ONLY),
        QV_MENU(SubmenuWidth, K::Int, V::V3_0, FILE_ONLY),
        QV_MENU(MenuWidth, K::Int, V::V3_0, FILE_ONLY),
        QV_MENU(SubmenuItemHeight, K::Int, V::V3_0, FILE_ONLY),
        QV_MENU(TopItemHeight, K::Int, V::V3_0, FILE_ONLY),
        QV_MENU(ArrowStyle, K::Flags, V::V4_0, FILE_ONLY),
        QV_MENU(TopImage, K::Int, V::V4_0, FILE_ONLY),
        QV_MENU(AutoHideDelay, K::Double, V::V4_0, FILE_ONLY),
        QV_MENU(Charset, K::Int, V::V4_0, FILE_ONLY),
        QV_MENU(IconMode, K::Flags, V::V4_0, FILE_ONLY),
        QV_MENU(IconBackColor, K::Color, V::V4_0, FILE_ONLY),
        QV_MENU(IconColor, K::Color, V::V4_0, FILE_ONLY),
        QV_MENU(ImagePrefix, K::Text, V::V4_0, FILE_ONLY),
        QV_MENU(UrlPrefix, K::Text, V::V4_0, FILE_ONLY),
        QV_MENU(MenuId, K::Text, V::V4_0, FILE_ONLY),
        QV_MENU(TopItemWidth, K::Int, V::V4_0, FILE_ONLY),
        QV_MENU(BackArrow, K::Text, V::V4_0, FILE_ONLY),
        QV_MENU(ForwardArrow, K::Text, V::V4_0, FILE_ONLY),
        QV_MENU(CellBorderSize, K::Int, V::V4_03, FILE_ONLY),
        QV_MENU(CellBorderColor, K::Color, V::V4_03, FILE_ONLY),
        QV_MENU(SubmenuImage, K::Int, V::V4_03, FILE_ONLY),
        QV_MENU(Reserved1, K::Text, V::V4_03, FILE_ONLY),
        QV_MENU(Reserved2, K::Text, V::V4_03, FILE_ONLY),
        QV_MENU(Reserved3, K::Text, V::V4_03, FILE_ONLY),
        QV_MENU(Reserved4, K::Text, V::V4_03, FILE_ONLY),
        QV_MENU(JavaScript, K::Text, V::V4_03, FILE_ONLY),
        QV_MENU(SubmenuShift, K::Int, V::V4_14, FILE_ONLY),
        QV_MENU(ExportForWeb, K::Flags, V::V4_14, FILE_ONLY),
        QV_MENU(DocType, K::Int, V::V4_14, FILE_ONLY),
        // Options that live with the menu but not in its file.
        QV_MENU(AutoHide, K::Flags, V::Never, FILE_ONLY),
        QV_MENU(IconColumnWidth, K::Int, V::Never, FILE_ONLY),
        QV_MENU(SubmenuPadding, K::Int, V::Never, FILE_ONLY),
    };
}

// Also ordered by version, not by name: Spare3 stands before Spare2. Some names occur in the menu
// table as well with another meaning of the value, such as SubmenuOffsetX, which is an Int here
// and a PairHigh there, so a name is only unique together with its table.
std::vector<CItemField> MakeItemFields() {
    return {
        QV_ITEM(Text, K::Text, V::V1_0),
        QV_ITEM(Url, K::Text, V::V1_0),
        QV_ITEM(Target, K::Text, V::V2_0),
        QV_ITEM(Tooltip, K::Text, V::V2_0),
        QV_ITEM(IsHtml, K::Flags, V::V2_0),
        QV_ITEM(Html, K::Text, V::V2_0),
        QV_ITEM(Key, K::Text, V::V4_0),
        QV_ITEM(Spare1, K::Int, V::V4_0),
        QV_ITEM(TextColor, K::Color, V::V4_0),
        QV_ITEM(IconFont, K::Text, V::V4_0),
        QV_ITEM(IconChar, K::Char, V::V4_0),
        QV_ITEM(IconImage, K::Text, V::V4_0),
        QV_ITEM(Spare3, K::Int, V::V4_0),
        QV_ITEM(Spare2, K::Int, V::V4_0),
        QV_ITEM(SubmenuVertical, K::Int, V::V4_0),
        QV_ITEM(SubmenuWidth, K::Int, V::V4_0),
        QV_ITEM(SubmenuOffsetX, K::Int, V::V4_0),
        QV_ITEM(SubmenuOffsetY, K::Int, V::V4_0),
        QV_ITEM(Width, K::Int, V::V4_0),
        QV_ITEM(SubmenuFlags, K::Flags, V::V4_0),
        QV_ITEM(OnClick, K::Text, V::V4_0),
        QV_ITEM(SpareColor, K::Color, V::V4_03),
    };
}

#undef QV_MENU
#undef QV_ITEM

// Compares whole names, case included, and returns the first match, or null for an unknown name.
// The result points into the table itself, so the table passed in must outlive it.
template <class Field>
const Field* Find(const std::vector<Field>& table, const std::string& name) {
    for (const Field& f : table)
        if (name == f.name) return &f;
    return nullptr;
}
}  // namespace

// Built on first use, so that other static objects may walk the tables too.
const std::vector<CMenuField>& CFieldTable::Menu() {
    // Initialised once even if several threads arrive together. As the vector is const and static,
    // it never reallocates, and row pointers handed out earlier stay valid until static objects
    // are destroyed.
    static const std::vector<CMenuField> table = MakeMenuFields();
    return table;
}

const std::vector<CItemField>& CFieldTable::Item() {
    static const std::vector<CItemField> table = MakeItemFields();
    return table;
}

// Going through Menu() rather than a table variable makes a lookup build the table if nobody has
// asked for it yet.
const CMenuField* CFieldTable::FindMenuField(const std::string& name) { return Find(Menu(), name); }
const CItemField* CFieldTable::FindItemField(const std::string& name) { return Find(Item(), name); }
