/*
 * Carries out the commands that set options of the whole menu, along with the submenu options of
 * the current item and the ruler and refresh commands. Register binds the ids to handlers, some of
 * them row by row from constant tables. A dialog handler fills its dialog from the menu, returns
 * on Cancel and writes the values back in a lambda. That lambda goes through Change or ChangeItem,
 * which differ in the hint sent to the views, to the document's own Change. The menu id, the
 * refresh and the rulers bypass this path and so make no undo step.
 */
#include "document/commands/CMenuOptionCommands.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "document/CDocumentCore.h"
#include "document/dialogs/CArrowsDialog.h"
#include "document/dialogs/CBaseUrlDialog.h"
#include "document/dialogs/CExportOptionsDialog.h"
#include "document/dialogs/CExtraHtmlDialog.h"
#include "document/dialogs/CFixedOptionsDialog.h"
#include "document/dialogs/CIconsDialog.h"
#include "document/dialogs/CImageDecorationDialog.h"
#include "document/dialogs/CJavaScriptDialog.h"
#include "document/dialogs/CLanguageDialog.h"
#include "document/dialogs/CMenuColorsDialog.h"
#include "document/dialogs/CMenuIdDialog.h"
#include "document/dialogs/CStandardOptionsDialog.h"
#include "document/dialogs/CSubmenuOptionsDialog.h"
#include "document/dialogs/CValueDialog.h"
#include "document/dialogs/CValueListDialog.h"
#include "platform/CProfile.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"

namespace {

using O = CMenuOptionCommands;

// Limits of the top bar width when the orientation changes.
constexpr int32_t kMaxHorizontalWidth = 1200;
// The lower bound of ColumnWidth, which keeps a column visible even with a TopItemWidth of 0 and
// no borders.
constexpr int32_t kMinVerticalWidth = 16;

// The narrowest column a vertical top bar gets from a switch: one item of the automatic width with
// its borders, as a horizontal bar without a width of its own gives each item. A horizontal bar
// made from this column gets the automatic width back.
int64_t ColumnWidth(const CMenuDef& m) {
    // With a TopItemWidth of 100 and both border sizes 1 the column is 100 + 2 * (1 + 1) = 104.
    // The terms are widened before they are added, so large values cannot overflow ahead of the
    // clamp.
    const int64_t column = int64_t{m.TopItemWidth} + 2 * (int64_t{m.BorderSize} + m.CellBorderSize);
    return std::clamp<int64_t>(column, kMinVerticalWidth, kMaxHorizontalWidth);
}

bool Always(const CMenuDef&) { return true; }
bool NotRelative(const CMenuDef& m) { return m.MenuType != MENU_RELATIVE; }
// A submenu's options are stored in the item that owns it, so that item must be current and have
// at least one child.
bool CurrentHasSubmenu(const CMenuDef& m) {
    return m.MenuType != MENU_RELATIVE && m.CurrentItem && m.CurrentItem->FirstChild;
}

// The last value of a row chooses the hint: true sends the change through ChangeItem, false
// through Change. The lambdas made in Register keep references to these rows, so the table must
// keep its static lifetime.
const O::TypeCommand kTypeCommands[] = {
    {ID_MENU_TYPE_RELATIVE, MENU_RELATIVE, "Relative", false},
    {ID_MENU_TYPE_FIXED, MENU_FIXED, "Fixed Menu", false},
    {ID_MENU_TYPE_STANDARD, MENU_STANDARD, "Standard", true},
};

// One handler, OnValue, serves these rows through the pointer to member. Another 32-bit setting
// edited as a single number needs just a row here.
const O::ValueCommand kValueCommands[] = {
    {ID_SUBMENU_WIDTH, "Submenus Width", "Submenus Width", &CMenuDef::SubmenuWidth, NotRelative},
    {ID_MENU_TOP_ITEM_HEIGHT, "Top Menu Item Height", "Top Item Height", &CMenuDef::TopItemHeight, Always},
};

// The fields named here hold an index into the list that OnPadding shows.
const O::PaddingCommand kPaddingCommands[] = {
    {ID_MENU_TOP_PADDING, "Topmenu Padding", "Top Menu Padding", &CMenuDef::TopPadding},
    {ID_SUBMENU_PADDING, "Submenu Padding", "Submenu Padding", &CMenuDef::SubmenuPadding},
};

// This note and the next belong to the two directions of one rule: top pictures and a base address
// exclude each other, and the setting made last wins. OnImageDecoration empties the base,
// OnBaseUrl drops the top picture.
const char* const kDecorationOffBaseHref =
    "Image decoration can not be used with BASE HREF. BASE HREF will be switched off.";
const char* const kBaseHrefOffDecoration =
    "BASE HREF can not be used with image decoration. Image decoration will be switched off.";

// A dialog value and the menu field it shows, of one type.
template <class Dialog, class T>
using FieldPair = std::pair<T Dialog::*, T CMenuDef::*>;
// The fields a dialog shows, each beside its member: one list fills the dialog and
// writes it back.
template <class Dialog>
using FieldPairs = std::vector<std::variant<FieldPair<Dialog, int32_t>, FieldPair<Dialog, uint32_t>,
                                            FieldPair<Dialog, double>>>;

// Copies in the direction that toDialog gives: true fills the dialog from the menu, false writes
// the menu from the dialog. Both members of a pair have the same type, so no value is converted on
// the way.
template <class Dialog>
void Exchange(const FieldPairs<Dialog>& pairs, Dialog& d, CMenuDef& m, bool toDialog) {
    for (const auto& pair : pairs)
        std::visit(
            [&](const auto& p) {
                if (toDialog)
                    d.*p.first = m.*p.second;
                else
                    m.*p.second = d.*p.first;
            },
            pair);
}

using D = CMenuDef;
// A field missing from this list is neither shown nor stored. Each pair names its type, which must
// be that of both members, or the line does not compile.
const FieldPairs<CFixedOptionsDialog> kFixedOptionFields = {
    FieldPair<CFixedOptionsDialog, int32_t>{&CFixedOptionsDialog::m_nPositionX, &D::PositionX},
    FieldPair<CFixedOptionsDialog, int32_t>{&CFixedOptionsDialog::m_nPositionY, &D::PositionY},
    FieldPair<CFixedOptionsDialog, int32_t>{&CFixedOptionsDialog::m_nTopItemHeight, &D::TopItemHeight},
    FieldPair<CFixedOptionsDialog, int32_t>{&CFixedOptionsDialog::m_nMenuWidth, &D::MenuWidth},
    FieldPair<CFixedOptionsDialog, int32_t>{&CFixedOptionsDialog::m_nSubmenuWidth, &D::SubmenuWidth},
    FieldPair<CFixedOptionsDialog, int32_t>{&CFixedOptionsDialog::m_nSubmenuItemHeight, &D::SubmenuItemHeight},
    FieldPair<CFixedOptionsDialog, uint32_t>{&CFixedOptionsDialog::m_bAutoHide, &D::AutoHide},
    FieldPair<CFixedOptionsDialog, double>{&CFixedOptionsDialog::m_dAutoHideDelay, &D::AutoHideDelay},
    FieldPair<CFixedOptionsDialog, int32_t>{&CFixedOptionsDialog::m_nSubmenuOffsetX, &D::SubmenuOffsetX},
    FieldPair<CFixedOptionsDialog, int32_t>{&CFixedOptionsDialog::m_nSubmenuOffsetY, &D::SubmenuOffsetY},
    FieldPair<CFixedOptionsDialog, int32_t>{&CFixedOptionsDialog::m_nSubmenuShift, &D::SubmenuShift},
};

// The position, the bar width, the automatic hiding and the horizontal submenu offset are not in
// this list, so values set for a Fixed menu survive an edit of the Standard options. TopItemWidth
// is listed here and not for the Fixed menu.
const FieldPairs<CStandardOptionsDialog> kStandardOptionFields = {
    FieldPair<CStandardOptionsDialog, int32_t>{&CStandardOptionsDialog::m_nSubmenuOffsetY, &D::SubmenuOffsetY},
    FieldPair<CStandardOptionsDialog, int32_t>{&CStandardOptionsDialog::m_nTopItemWidth, &D::TopItemWidth},
    FieldPair<CStandardOptionsDialog, int32_t>{&CStandardOptionsDialog::m_nSubmenuWidth, &D::SubmenuWidth},
    FieldPair<CStandardOptionsDialog, int32_t>{&CStandardOptionsDialog::m_nSubmenuItemHeight, &D::SubmenuItemHeight},
    FieldPair<CStandardOptionsDialog, int32_t>{&CStandardOptionsDialog::m_nTopItemHeight, &D::TopItemHeight},
    FieldPair<CStandardOptionsDialog, int32_t>{&CStandardOptionsDialog::m_nSubmenuShift, &D::SubmenuShift},
};

using C = FieldPair<CMenuColorsDialog, uint32_t>;
// The colours and the two edit flags are all uint32_t, which lets one short alias serve the whole
// list.
const FieldPairs<CMenuColorsDialog> kMenuColorFields = {
    C{&CMenuColorsDialog::m_clrMenuColor, &D::MenuColor},
    C{&CMenuColorsDialog::m_clrBorderColor, &D::BorderColor},
    C{&CMenuColorsDialog::m_clrFontColor, &D::FontColor},
    C{&CMenuColorsDialog::m_clrFontHighlight, &D::FontHighlight},
    C{&CMenuColorsDialog::m_clrSpaceColor, &D::SpaceColor},
    C{&CMenuColorsDialog::m_bEditColors, &D::OptionEditColors},
    C{&CMenuColorsDialog::m_clrSubmenuColor, &D::SubmenuColor},
    C{&CMenuColorsDialog::m_clrSubmenuBorderColor, &D::SubmenuBorderColor},
    C{&CMenuColorsDialog::m_bEditFont, &D::OptionEditFont},
    C{&CMenuColorsDialog::m_clrSubmenuFontColor, &D::SubmenuFontColor},
    C{&CMenuColorsDialog::m_clrSubmenuFontHighlight, &D::SubmenuFontHighlight},
    C{&CMenuColorsDialog::m_clrSubmenuHighlight, &D::SubmenuHighlight},
    C{&CMenuColorsDialog::m_clrItemBorderColor, &D::ItemBorderColor},
};

}  // namespace

CMenuOptionCommands::CMenuOptionCommands(CDocumentCore& doc) : m_doc(doc) {}

void CMenuOptionCommands::Register(CCommandTable& table) {
    // The captured reference leads to the row in the static table, not to a loop variable, and
    // stays valid after Register returns. The last lambda reads the menu whenever the state is
    // asked for, so the check mark follows undo and loading as well.
    for (const TypeCommand& c : kTypeCommands)
        table.Add(c.id, Always, [this, &c](const CCommandArgs&) { OnType(c); },
            [this, &c](CCommandState& s) { s.checked = m_doc.CurrentMenu.MenuType == c.type; });
    table.Add(ID_MENU_STYLE_HORIZONTAL, Always, [this](const CCommandArgs&) { OnHorizontal(); },
        [this](CCommandState& s) { s.checked = m_doc.CurrentMenu.MenuStyle == STYLE_HORIZONTAL; });
    table.Add(ID_MENU_STYLE_VERTICAL, Always, [this](const CCommandArgs&) { OnVertical(); },
        [this](CCommandState& s) { s.checked = m_doc.CurrentMenu.MenuStyle == STYLE_VERTICAL; });

    table.Add(ID_MENU_OPTIONS, NotRelative, [this](const CCommandArgs&) { OnMenuOptions(); });
    table.Add(ID_MENU_IMAGE_DECORATION, NotRelative, [this](const CCommandArgs&) { OnImageDecoration(); });
    table.Add(ID_MENU_LANGUAGE, Always, [this](const CCommandArgs&) { OnLanguage(); });
    table.Add(ID_MENU_PREFIXES, Always, [this](const CCommandArgs&) { OnPrefixes(); });
    table.Add(ID_MENU_COLORS, Always, [this](const CCommandArgs&) { OnMenuColors(); });
    table.Add(ID_MENU_ICONS, NotRelative, [this](const CCommandArgs&) { OnIcons(); });
    table.Add(ID_MENU_ID, Always, [this](const CCommandArgs&) { OnMenuId(); });
    table.Add(ID_MENU_ARROWS, Always, [this](const CCommandArgs&) { OnArrows(); });
    table.Add(ID_MENU_EXTRA_HTML, Always, [this](const CCommandArgs&) { OnExtraHtml(); });
    table.Add(ID_MENU_JAVASCRIPT, Always, [this](const CCommandArgs&) { OnJavaScript(); });
    table.Add(ID_MENU_BASE_URL, Always, [this](const CCommandArgs&) { OnBaseUrl(); });
    table.Add(ID_EDIT_SUBMENU_OPTIONS, CurrentHasSubmenu, [this](const CCommandArgs&) { OnSubmenuOptions(); });
    table.Add(ID_MENU_TOP_BAR_WIDTH, NotRelative, [this](const CCommandArgs&) { OnTopBarWidth(); });
    for (const ValueCommand& c : kValueCommands) table.Add(c.id, c.enabled, [this, &c](const CCommandArgs&) { OnValue(c); });
    for (const PaddingCommand& c : kPaddingCommands) table.Add(c.id, Always, [this, &c](const CCommandArgs&) { OnPadding(c); });

    table.Add(ID_VIEW_REFRESH, Always, [this](const CCommandArgs&) { OnRefresh(); });
    table.Add(ID_VIEW_RULERS, Always, [this](const CCommandArgs&) { OnRulers(); },
        [this](CCommandState& s) { s.checked = m_doc.ShowRulers != 0; });
}

// For settings that alter how the menu looks but not which items it has. The lambda holds
// references to the caller's locals, so it has to run before this returns.
void CMenuOptionCommands::Change(const char* label, const std::function<void()>& change) {
    m_doc.Change(label, {HINT_LOOK}, change);
}

void CMenuOptionCommands::ChangeItem(const char* label, const std::function<void()>& change) {
    // Hint 3 with the current item; with none, only the look changed.
    CMenuItem* item = m_doc.CurrentMenu.CurrentItem;
    // The item is read before the change and goes along with the hint as a pointer, so the lambda
    // must not delete it.
    m_doc.Change(label, {item ? CViewHint(HINT_ITEM_CHANGED, item) : CViewHint(HINT_LOOK)}, change);
}

void CMenuOptionCommands::OnType(const TypeCommand& c) {
    const auto change = [&] { m_doc.CurrentMenu.MenuType = c.type; };
    if (c.itemHint)
        ChangeItem(c.label, change);
    else
        Change(c.label, change);
    // Comes after the change, when the new type is already in place.
    m_doc.SayHiddenItems();
}

void CMenuOptionCommands::OnHorizontal() {
    CMenuDef& m = m_doc.CurrentMenu;
    Change("Horizontal", [&] {
        // Widened first: a width the options dialog accepts can overflow 32 bits when multiplied.
        int64_t width = m.MenuWidth;
        const int count = CMenuDef::CountItems(m.FirstItem);
        // Only a switch from vertical converts the width. Choosing Horizontal again must not
        // multiply it a second time, and the count test keeps the division below from dividing by
        // zero.
        if (m.MenuStyle == STYLE_VERTICAL && count > 0) {
            const int64_t column = ColumnWidth(m);
            // A column of exactly the automatic width becomes 0, the automatic bar width, which
            // undoes what OnVertical made of 0. Any other width is taken per item: with a column
            // of 104 and 3 items, 104 gives 0 and 150 gives 450.
            width = width == column ? 0 : width * count;
            // Many items can make the limit too tight: 20 items at 150 ask for 3000 and get 1200,
            // which is 60 each. That is below a column of 104, so the test below falls back to the
            // automatic width.
            width = std::min<int64_t>(width, kMaxHorizontalWidth);
            // Items narrower than an automatic one stretch the bar past the places of their submenus.
            if (width / count < column) width = 0;
        }
        // A bar that was horizontal already, or has no items, comes here unconverted and is still
        // held to the upper limit. The lower bound merely keeps the cast in range.
        m.MenuWidth = static_cast<int32_t>(std::clamp<int64_t>(width, INT32_MIN, kMaxHorizontalWidth));
        m.MenuStyle = STYLE_HORIZONTAL;
    });
}

void CMenuOptionCommands::OnVertical() {
    CMenuDef& m = m_doc.CurrentMenu;
    Change("Vertical", [&] {
        int64_t width = m.MenuWidth;
        const int count = CMenuDef::CountItems(m.FirstItem);
        // The bar's width is shared among its items: 450 over 3 items gives 150. For 300 the share
        // is 100, and the next step raises it to a column of 104. An automatic width of 0 skips
        // the division and becomes 104 too. A bar that is vertical already is not divided again.
        if (m.MenuStyle == STYLE_HORIZONTAL && count > 0 && width > 0) width /= count;
        // The automatic width 0, and any narrower column, would put the submenus over the bar.
        m.MenuWidth = static_cast<int32_t>(std::max(width, ColumnWidth(m)));
        // Set last, since the test above has to see the old style.
        m.MenuStyle = STYLE_VERTICAL;
    });
}

void CMenuOptionCommands::OnMenuOptions() {
    CMenuDef& m = m_doc.CurrentMenu;
    // Each type has its own dialog and its own list of fields. A Relative menu matches neither
    // branch, so the command does nothing for it.
    if (m.MenuType == MENU_FIXED) {
        CFixedOptionsDialog d;
        Exchange(kFixedOptionFields, d, m, true);
        if (!m_doc.UI().DoModal(d)) return;
        Change("Fixed Menu Options", [&] { Exchange(kFixedOptionFields, d, m, false); });
    } else if (m.MenuType == MENU_STANDARD) {
        CStandardOptionsDialog d;
        Exchange(kStandardOptionFields, d, m, true);
        if (!m_doc.UI().DoModal(d)) return;
        Change("Menu Options", [&] { Exchange(kStandardOptionFields, d, m, false); });
    }
}

void CMenuOptionCommands::OnImageDecoration() {
    CMenuDef& m = m_doc.CurrentMenu;
    CImageDecorationDialog d;
    d.m_nTopImage = m.TopImage;
    // ArrowStyle packs two settings: the low 16 bits hold the arrow mode, the bits above them the
    // Unicode flag. 0x10003 is split into mode 3 and flag 1.
    d.m_nArrowMode = static_cast<int32_t>(m.ArrowStyle & 0xFFFFu);
    d.m_nSubmenuImage = m.SubmenuImage;
    d.m_bUnicodeArrows = m.ArrowStyle >> 16;
    d.m_strStylesDir = m_doc.Environment().stylesDir;
    if (!m_doc.UI().DoModal(d)) return;

    IUserInterface& ui = m_doc.UI();
    // A picture that cannot be tinted stops the command after the choice is stored.
    Change("Image Decoration", [&] {
        if (d.m_nTopImage > 0) {
            // The pictures are drawn for a top bar without borders and with a small padding.
            m.CellBorderSize = 0;
            m.BorderSize = 0;
            // Padding from 2 to 6 is kept. A larger one falls back to 4 and a smaller one rises to
            // 2, so 8 becomes 4 and 0 becomes 2.
            if (m.TopPadding > 6) m.TopPadding = 4;
            if (m.TopPadding < 2) m.TopPadding = 2;
        }
        // The base is emptied either way; the note only when a base line was written, not the default "/".
        if ((d.m_nTopImage > 0 || d.m_nSubmenuImage > 0) && !m.BaseHref.empty()) {
            if (m.HasBaseHref()) ui.MessageBox(kDecorationOffBaseHref, "Quorvane", MB_OK | MB_ICONINFORMATION);
            m.BaseHref.clear();
        }
        m.TopImage = d.m_nTopImage;
        // Packs the two values again: mode 3 with the flag gives 0x10003. The mask keeps a
        // negative mode from spilling into the flag, and any nonzero flag is stored as a single
        // bit.
        m.ArrowStyle = (static_cast<uint32_t>(d.m_nArrowMode) & 0xFFFFu) | (d.m_bUnicodeArrows ? 1u << 16 : 0u);
        m.SubmenuImage = d.m_nSubmenuImage;
        // Has to come after the assignments, as it works from the stored choice and may end the
        // command with an exception.
        m_doc.PrepareDecorationPreview();
    });
}

void CMenuOptionCommands::OnLanguage() {
    CMenuDef& m = m_doc.CurrentMenu;
    CLanguageDialog d;
    d.m_nCharset = m.Charset;
    d.m_nDocType = m.DocType;
    if (!m_doc.UI().DoModal(d)) return;
    Change("Language", [&] {
        m.Charset = d.m_nCharset;
        m.DocType = d.m_nDocType;
    });
}

void CMenuOptionCommands::OnPrefixes() {
    CMenuDef& m = m_doc.CurrentMenu;
    CExportOptionsDialog d;
    d.UrlPrefix = m.UrlPrefix;
    d.ImagePrefix = m.ImagePrefix;
    d.ExportForWeb = m.ExportForWeb ? 1 : 0;
    if (!m_doc.UI().DoModal(d)) return;
    // The page export asks for the same three values but stores them directly. Here they are an
    // edit of the document, with an undo step and the modified mark.
    Change("Export Options", [&] {
        m.UrlPrefix = d.UrlPrefix;
        m.ImagePrefix = d.ImagePrefix;
        m.ExportForWeb = d.ExportForWeb ? 1 : 0;
    });
}

void CMenuOptionCommands::OnMenuColors() {
    CMenuDef& m = m_doc.CurrentMenu;
    CMenuColorsDialog d;
    // The same list fills the dialog here and writes it back below, so the two directions cannot
    // drift apart.
    Exchange(kMenuColorFields, d, m, true);
    if (!m_doc.UI().DoModal(d)) return;
    // Every field takes exactly the dialog's value: no twin follows here.
    Change("Menu Colors", [&] { Exchange(kMenuColorFields, d, m, false); });
}

void CMenuOptionCommands::OnIcons() {
    CMenuDef& m = m_doc.CurrentMenu;
    CIconsDialog d;
    d.m_nColumnWidth = m.IconColumnWidth;
    d.m_nIconMode = static_cast<int32_t>(m.IconMode);
    d.m_clrBackColor = m.IconBackColor;
    d.m_clrIconColor = m.IconColor;
    if (!m_doc.UI().DoModal(d)) return;
    Change("Menu Icons", [&] {
        m.IconColumnWidth = d.m_nColumnWidth;
        // Replaces the whole mode, whereas choosing an icon for an item only adds the bit of its
        // level. Icons switched on that way can therefore be switched off here.
        m.IconMode = static_cast<uint32_t>(d.m_nIconMode);
        m.IconBackColor = d.m_clrBackColor;
        m.IconColor = d.m_clrIconColor;
    });
}

void CMenuOptionCommands::OnMenuId() {
    CMenuIdDialog d;
    d.m_strMenuId = m_doc.CurrentMenu.MenuId;
    if (!m_doc.UI().DoModal(d)) return;
    // No undo step and no refresh: the preview takes the new identifiers at its next update.
    m_doc.CurrentMenu.MenuId = d.m_strMenuId;
    // Set by hand because this command does not go through the document's Change, which would
    // otherwise do it.
    m_doc.SetModifiedFlag(true);
}

void CMenuOptionCommands::OnArrows() {
    CMenuDef& m = m_doc.CurrentMenu;
    CArrowsDialog d;
    d.BackArrow = m.BackArrow;
    d.ForwardArrow = m.ForwardArrow;
    if (!m_doc.UI().DoModal(d)) return;
    // The two arrow texts belong to the whole menu, yet the hint names the current item when there
    // is one.
    ChangeItem("Custom Arrows", [&] {
        m.BackArrow = d.BackArrow;
        m.ForwardArrow = d.ForwardArrow;
    });
}

void CMenuOptionCommands::OnExtraHtml() {
    CExtraHtmlDialog d;
    d.Html = m_doc.CurrentMenu.ExtraHtml;
    if (!m_doc.UI().DoModal(d)) return;
    Change("Add Extra HTML", [&] { m_doc.CurrentMenu.ExtraHtml = d.Html; });
}

void CMenuOptionCommands::OnJavaScript() {
    CJavaScriptDialog d;
    d.Script = m_doc.CurrentMenu.JavaScript;
    if (!m_doc.UI().DoModal(d)) return;
    ChangeItem("JavaScript", [&] { m_doc.CurrentMenu.JavaScript = d.Script; });
}

void CMenuOptionCommands::OnBaseUrl() {
    CMenuDef& m = m_doc.CurrentMenu;
    CBaseUrlDialog d;
    d.BaseUrl = m.BaseHref;
    if (!m_doc.UI().DoModal(d)) return;
    Change("Base URL", [&] {
        // Stored before the test, because HasBaseHref looks at the menu and must see the new
        // address.
        m.BaseHref = d.BaseUrl;
        // Only the top pictures clash with a base address; the submenu set stays.
        if (m.HasBaseHref() && m.MenuType != MENU_RELATIVE && m.TopImage > 0) {
            m_doc.UI().MessageBox(kBaseHrefOffDecoration, "Quorvane", MB_OK | MB_ICONINFORMATION);
            // Part of the same change as the address, so one undo brings back both the old base
            // and the picture.
            m.TopImage = 0;
        }
    });
}

void CMenuOptionCommands::OnSubmenuOptions() {
    CMenuItem* item = m_doc.CurrentMenu.CurrentItem;
    // Repeats part of the enabling test, since the item is used without further checks from here
    // on.
    if (!item || !item->FirstChild) return;
    CSubmenuOptionsDialog d;
    d.CaptionText = "Submenu Options (" + item->Text + "):";
    d.ShiftX = item->SubmenuOffsetX;
    d.ShiftY = item->SubmenuOffsetY;
    d.SubmenuWidth = item->SubmenuWidth;
    d.NoIcons = (item->SubmenuFlags & 1u) != 0;
    if (!m_doc.UI().DoModal(d)) return;
    ChangeItem("Submenu Options", [&] {
        item->SubmenuOffsetX = d.ShiftX;
        item->SubmenuOffsetY = d.ShiftY;
        item->SubmenuWidth = d.SubmenuWidth;
        // Only the lowest bit means "no icons"; the others are carried over. Flags of 6 become 7
        // with the option on, and 7 goes back to 6 with it off.
        item->SubmenuFlags = d.NoIcons ? (item->SubmenuFlags | 1u) : (item->SubmenuFlags & ~1u);
    });
}

// Gives the width to offer in the dialog. A Standard menu has no stored bar width to show, so a
// vertical one gives its item width and a horizontal one adds up its items; the other types give
// MenuWidth.
int32_t CMenuOptionCommands::ShownTopBarWidth(const CMenuDef& m) {
    if (m.MenuType == MENU_STANDARD) {
        if (m.MenuStyle == STYLE_VERTICAL) return m.TopItemWidth;
        // Summed in 64 bits; a bar wider than the value field can hold shows its limit.
        int64_t width = int64_t{m.CellBorderSize} + 2 * int64_t{m.BorderSize};
        // Follows the top items alone, and an item without a width of its own counts with
        // TopItemWidth. With a cell border of 1, a border of 2, an automatic width of 100 and
        // items of 80 and 0, the sum is 5 + 81 + 101 = 187.
        for (const CMenuItem* i = m.FirstItem; i; i = i->Next)
            width += int64_t{m.CellBorderSize} + (i->Width > 0 ? i->Width : m.TopItemWidth);
        return static_cast<int32_t>(std::clamp<int64_t>(width, INT32_MIN, INT32_MAX));
    }
    return m.MenuWidth;
}

void CMenuOptionCommands::OnTopBarWidth() {
    CMenuDef& m = m_doc.CurrentMenu;
    CValueDialog d;
    d.CaptionText = "Top Bar Width";
    d.Value = ShownTopBarWidth(m);
    if (!m_doc.UI().DoModal(d)) return;
    // The number shown may have been computed from the items, so the new one is handed to
    // SetMenuWidth and not written straight to the MenuWidth field.
    ChangeItem("Top Bar Width", [&] { m.SetMenuWidth(d.Value); });
}

void CMenuOptionCommands::OnValue(const ValueCommand& c) {
    CValueDialog d;
    d.CaptionText = c.caption;
    // The pointer to member picks the field, and the lambda below writes to the same one.
    d.Value = m_doc.CurrentMenu.*c.field;
    if (!m_doc.UI().DoModal(d)) return;
    ChangeItem(c.label, [&] { m_doc.CurrentMenu.*c.field = d.Value; });
}

void CMenuOptionCommands::OnPadding(const PaddingCommand& c) {
    CValueListDialog d;
    d.CaptionText = c.caption;
    // The stored padding is used as the list position without conversion, and the chosen position
    // is stored the same way.
    d.Index = m_doc.CurrentMenu.*c.field;
    if (!m_doc.UI().DoModal(d)) return;
    // A padding outside the list that the user left unselected stays as it was.
    if (d.Index < 0) return;
    ChangeItem(c.label, [&] { m_doc.CurrentMenu.*c.field = d.Index; });
}

void CMenuOptionCommands::OnRefresh() {
    // The null sender leaves no view out. Nothing in the menu changes, so there is no undo step
    // and no modified mark.
    m_doc.UpdateAllViews(nullptr, HINT_REBUILD);
    m_doc.PrepareDecorationPreview();
}

void CMenuOptionCommands::OnRulers() {
    // Any nonzero state turns to 0, and 0 turns to 1.
    m_doc.ShowRulers = m_doc.ShowRulers ? 0 : 1;
    // The rulers are a setting of the program, not of the menu. They are kept in the profile, and
    // the document is not marked as modified.
    m_doc.Profile().WriteProfileInt("Show", "Rulers", static_cast<int>(m_doc.ShowRulers));
    m_doc.UpdateAllViews(nullptr, HINT_LOOK);
}
