#include "document/commands/CMenuOptionCommands.h"

#include <algorithm>
#include <cstdint>

#include "document/CQVDoc.h"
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
constexpr int32_t kMinVerticalWidth = 16;

// The narrowest column a vertical top bar gets from a switch: one item of the automatic width with
// its borders, as a horizontal bar without a width of its own gives each item. A horizontal bar
// made from this column gets the automatic width back.
int64_t ColumnWidth(const CMenuDef& m) {
    const int64_t column = int64_t{m.TopItemWidth} + 2 * (int64_t{m.BorderSize} + m.CellBorderSize);
    return std::clamp<int64_t>(column, kMinVerticalWidth, kMaxHorizontalWidth);
}

bool Always(const CMenuDef&) { return true; }
bool NotRelative(const CMenuDef& m) { return m.MenuType != MENU_RELATIVE; }
bool CurrentHasSubmenu(const CMenuDef& m) {
    return m.MenuType != MENU_RELATIVE && m.CurrentItem && m.CurrentItem->FirstChild;
}

const O::TypeCommand kTypeCommands[] = {
    {ID_MENU_TYPE_RELATIVE, MENU_RELATIVE, "Relative", false},
    {ID_MENU_TYPE_FIXED, MENU_FIXED, "Fixed Menu", false},
    {ID_MENU_TYPE_STANDARD, MENU_STANDARD, "Standard", true},
};

const O::ValueCommand kValueCommands[] = {
    {ID_SUBMENU_WIDTH, "Submenus Width", "Submenus Width", &CMenuDef::SubmenuWidth, NotRelative},
    {ID_MENU_TOP_ITEM_HEIGHT, "Top Menu Item Height", "Top Item Height", &CMenuDef::TopItemHeight, Always},
};

const O::PaddingCommand kPaddingCommands[] = {
    {ID_MENU_TOP_PADDING, "Topmenu Padding", "Top Menu Padding", &CMenuDef::TopPadding},
    {ID_SUBMENU_PADDING, "Submenu Padding", "Submenu Padding", &CMenuDef::SubmenuPadding},
};

const char* const kDecorationOffBaseHref =
    "Image decoration can not be used with BASE HREF. BASE HREF will be switched off.";
const char* const kBaseHrefOffDecoration =
    "BASE HREF can not be used with image decoration. Image decoration will be switched off.";

// Fills a dialog from the menu (toDialog) or writes it back, one line per field.
template <class T>
void Copy(bool toDialog, T& dialogValue, T& menuValue) {
    if (toDialog)
        dialogValue = menuValue;
    else
        menuValue = dialogValue;
}

void ExchangeFixedOptions(CFixedOptionsDialog& d, CMenuDef& m, bool toDialog) {
    Copy(toDialog, d.m_nPositionX, m.PositionX);
    Copy(toDialog, d.m_nPositionY, m.PositionY);
    Copy(toDialog, d.m_nTopItemHeight, m.TopItemHeight);
    Copy(toDialog, d.m_nMenuWidth, m.MenuWidth);
    Copy(toDialog, d.m_nSubmenuWidth, m.SubmenuWidth);
    Copy(toDialog, d.m_nSubmenuItemHeight, m.SubmenuItemHeight);
    Copy(toDialog, d.m_bAutoHide, m.AutoHide);
    Copy(toDialog, d.m_dAutoHideDelay, m.AutoHideDelay);
    Copy(toDialog, d.m_nSubmenuOffsetX, m.SubmenuOffsetX);
    Copy(toDialog, d.m_nSubmenuOffsetY, m.SubmenuOffsetY);
    Copy(toDialog, d.m_nSubmenuShift, m.SubmenuShift);
}

void ExchangeStandardOptions(CStandardOptionsDialog& d, CMenuDef& m, bool toDialog) {
    Copy(toDialog, d.m_nSubmenuOffsetY, m.SubmenuOffsetY);
    Copy(toDialog, d.m_nTopItemWidth, m.TopItemWidth);
    Copy(toDialog, d.m_nSubmenuWidth, m.SubmenuWidth);
    Copy(toDialog, d.m_nSubmenuItemHeight, m.SubmenuItemHeight);
    Copy(toDialog, d.m_nTopItemHeight, m.TopItemHeight);
    Copy(toDialog, d.m_nSubmenuShift, m.SubmenuShift);
}

void ExchangeMenuColors(CMenuColorsDialog& d, CMenuDef& m, bool toDialog) {
    Copy(toDialog, d.m_clrMenuColor, m.MenuColor);
    Copy(toDialog, d.m_clrBorderColor, m.BorderColor);
    Copy(toDialog, d.m_clrFontColor, m.FontColor);
    Copy(toDialog, d.m_clrFontHighlight, m.FontHighlight);
    Copy(toDialog, d.m_clrSpaceColor, m.SpaceColor);
    Copy(toDialog, d.m_bEditColors, m.OptionEditColors);
    Copy(toDialog, d.m_clrSubmenuColor, m.SubmenuColor);
    Copy(toDialog, d.m_clrSubmenuBorderColor, m.SubmenuBorderColor);
    Copy(toDialog, d.m_bEditFont, m.OptionEditFont);
    Copy(toDialog, d.m_clrSubmenuFontColor, m.SubmenuFontColor);
    Copy(toDialog, d.m_clrSubmenuFontHighlight, m.SubmenuFontHighlight);
    Copy(toDialog, d.m_clrSubmenuHighlight, m.SubmenuHighlight);
    Copy(toDialog, d.m_clrItemBorderColor, m.ItemBorderColor);
}

}  // namespace

CMenuOptionCommands::CMenuOptionCommands(CQVDoc& doc) : m_doc(doc) {}

void CMenuOptionCommands::Add(CCommandTable& table, unsigned id, Rule enabled, Handler handler, Updater extra) {
    table.Add(
        id,
        [this, enabled, handler = std::move(handler)](const CCommandArgs&) {
            if (enabled(m_doc.CurrentMenu)) handler();
        },
        [this, enabled, extra = std::move(extra)](CCommandState& state) {
            state.enabled = enabled(m_doc.CurrentMenu);
            if (extra) extra(state);
        });
}

void CMenuOptionCommands::Register(CCommandTable& table) {
    for (const TypeCommand& c : kTypeCommands)
        Add(table, c.id, Always, [this, &c] { OnType(c); },
            [this, &c](CCommandState& s) { s.checked = m_doc.CurrentMenu.MenuType == c.type; });
    Add(table, ID_MENU_STYLE_HORIZONTAL, Always, [this] { OnHorizontal(); },
        [this](CCommandState& s) { s.checked = m_doc.CurrentMenu.MenuStyle == STYLE_HORIZONTAL; });
    Add(table, ID_MENU_STYLE_VERTICAL, Always, [this] { OnVertical(); },
        [this](CCommandState& s) { s.checked = m_doc.CurrentMenu.MenuStyle == STYLE_VERTICAL; });

    Add(table, ID_MENU_OPTIONS, NotRelative, [this] { OnMenuOptions(); });
    Add(table, ID_MENU_IMAGE_DECORATION, NotRelative, [this] { OnImageDecoration(); });
    Add(table, ID_MENU_LANGUAGE, Always, [this] { OnLanguage(); });
    Add(table, ID_MENU_PREFIXES, Always, [this] { OnPrefixes(); });
    Add(table, ID_MENU_COLORS, Always, [this] { OnMenuColors(); });
    Add(table, ID_MENU_ICONS, NotRelative, [this] { OnIcons(); });
    Add(table, ID_MENU_ID, Always, [this] { OnMenuId(); });
    Add(table, ID_MENU_ARROWS, Always, [this] { OnArrows(); });
    Add(table, ID_MENU_EXTRA_HTML, Always, [this] { OnExtraHtml(); });
    Add(table, ID_MENU_JAVASCRIPT, Always, [this] { OnJavaScript(); });
    Add(table, ID_MENU_BASE_URL, Always, [this] { OnBaseUrl(); });
    Add(table, ID_EDIT_SUBMENU_OPTIONS, CurrentHasSubmenu, [this] { OnSubmenuOptions(); });
    Add(table, ID_MENU_TOP_BAR_WIDTH, NotRelative, [this] { OnTopBarWidth(); });
    for (const ValueCommand& c : kValueCommands) Add(table, c.id, c.enabled, [this, &c] { OnValue(c); });
    for (const PaddingCommand& c : kPaddingCommands) Add(table, c.id, Always, [this, &c] { OnPadding(c); });

    Add(table, ID_VIEW_REFRESH, Always, [this] { OnRefresh(); });
    Add(table, ID_VIEW_RULERS, Always, [this] { OnRulers(); },
        [this](CCommandState& s) { s.checked = m_doc.ShowRulers != 0; });
}

bool CMenuOptionCommands::Confirm(CDialogModel& dialog, const char* label) {
    if (!m_doc.UI().DoModal(dialog)) return false;
    m_doc.SaveUndo(label);
    return true;
}

void CMenuOptionCommands::Changed(int hint) {
    m_doc.UpdateAllViews(nullptr, hint);
    m_doc.SetModifiedFlag(true);
}

void CMenuOptionCommands::ChangedItem() {
    CMenuItem* item = m_doc.CurrentMenu.CurrentItem;
    m_doc.UpdateAllViews(nullptr, item ? HINT_ITEM_CHANGED : HINT_LOOK, item);
    m_doc.SetModifiedFlag(true);
}

void CMenuOptionCommands::OnType(const TypeCommand& c) {
    m_doc.SaveUndo(c.label);
    m_doc.CurrentMenu.MenuType = c.type;
    if (c.itemHint)
        ChangedItem();
    else
        Changed(HINT_LOOK);
}

void CMenuOptionCommands::OnHorizontal() {
    CMenuDef& m = m_doc.CurrentMenu;
    m_doc.SaveUndo("Horizontal");
    // Widened first: a width the options dialog accepts can overflow 32 bits when multiplied.
    int64_t width = m.MenuWidth;
    const int count = CMenuDef::CountItems(m.FirstItem);
    if (m.MenuStyle == STYLE_VERTICAL && count > 0) {
        const int64_t column = ColumnWidth(m);
        width = width == column ? 0 : width * count;
        width = std::min<int64_t>(width, kMaxHorizontalWidth);
        // Items narrower than an automatic one stretch the bar past the places of their submenus.
        if (width / count < column) width = 0;
    }
    m.MenuWidth = static_cast<int32_t>(std::clamp<int64_t>(width, INT32_MIN, kMaxHorizontalWidth));
    m.MenuStyle = STYLE_HORIZONTAL;
    Changed(HINT_LOOK);
}

void CMenuOptionCommands::OnVertical() {
    CMenuDef& m = m_doc.CurrentMenu;
    m_doc.SaveUndo("Vertical");
    int64_t width = m.MenuWidth;
    const int count = CMenuDef::CountItems(m.FirstItem);
    if (m.MenuStyle == STYLE_HORIZONTAL && count > 0 && width > 0) width /= count;
    // The automatic width 0, and any narrower column, would put the submenus over the bar.
    m.MenuWidth = static_cast<int32_t>(std::max(width, ColumnWidth(m)));
    m.MenuStyle = STYLE_VERTICAL;
    Changed(HINT_LOOK);
}

void CMenuOptionCommands::OnMenuOptions() {
    CMenuDef& m = m_doc.CurrentMenu;
    if (m.MenuType == MENU_FIXED) {
        CFixedOptionsDialog d;
        ExchangeFixedOptions(d, m, true);
        if (!Confirm(d, "Fixed Menu Options")) return;
        ExchangeFixedOptions(d, m, false);
    } else if (m.MenuType == MENU_STANDARD) {
        CStandardOptionsDialog d;
        ExchangeStandardOptions(d, m, true);
        if (!Confirm(d, "Menu Options")) return;
        ExchangeStandardOptions(d, m, false);
    } else {
        return;
    }
    m_doc.SetModifiedFlag(true);
    m_doc.UpdateAllViews(nullptr, HINT_LOOK);
}

void CMenuOptionCommands::OnImageDecoration() {
    CMenuDef& m = m_doc.CurrentMenu;
    CImageDecorationDialog d;
    d.m_nTopImage = m.TopImage;
    d.m_nArrowMode = static_cast<int32_t>(m.ArrowStyle & 0xFFFFu);
    d.m_nSubmenuImage = m.SubmenuImage;
    d.m_bUnicodeArrows = m.ArrowStyle >> 16;
    d.m_strStylesDir = m_doc.Environment().stylesDir;
    if (!Confirm(d, "Image Decoration")) return;

    IUserInterface& ui = m_doc.UI();
    if (d.m_nTopImage > 0) {
        // The pictures are drawn for a top bar without borders and with a small padding.
        m.CellBorderSize = 0;
        m.BorderSize = 0;
        if (m.TopPadding > 6) m.TopPadding = 4;
        if (m.TopPadding < 2) m.TopPadding = 2;
        if (!m.BaseHref.empty()) {
            ui.MessageBox(kDecorationOffBaseHref, "Quorvane", MB_OK | MB_ICONINFORMATION);
            m.BaseHref.clear();
        }
    }
    if (d.m_nSubmenuImage > 0 && !m.BaseHref.empty()) {
        ui.MessageBox(kDecorationOffBaseHref, "Quorvane", MB_OK | MB_ICONINFORMATION);
        m.BaseHref.clear();
    }
    m.TopImage = d.m_nTopImage;
    m.ArrowStyle = (static_cast<uint32_t>(d.m_nArrowMode) & 0xFFFFu) | (d.m_bUnicodeArrows ? 1u << 16 : 0u);
    m.SubmenuImage = d.m_nSubmenuImage;
    try {
        m_doc.PrepareDecorationPreview();
    } catch (...) {
        // The command stops here, but what it stored must not be lost on closing.
        m_doc.SetModifiedFlag(true);
        throw;
    }
    Changed(HINT_LOOK);
}

void CMenuOptionCommands::OnLanguage() {
    CMenuDef& m = m_doc.CurrentMenu;
    CLanguageDialog d;
    d.m_nCharset = m.Charset;
    d.m_nDocType = m.DocType;
    if (!Confirm(d, "Language")) return;
    m.Charset = d.m_nCharset;
    m.DocType = d.m_nDocType;
    Changed(HINT_LOOK);
}

void CMenuOptionCommands::OnPrefixes() {
    CMenuDef& m = m_doc.CurrentMenu;
    CExportOptionsDialog d;
    d.UrlPrefix = m.UrlPrefix;
    d.ImagePrefix = m.ImagePrefix;
    d.ExportForWeb = m.ExportForWeb ? 1 : 0;
    if (!Confirm(d, "Export Options")) return;
    m.UrlPrefix = d.UrlPrefix;
    m.ImagePrefix = d.ImagePrefix;
    m.ExportForWeb = d.ExportForWeb ? 1 : 0;
    Changed(HINT_LOOK);
}

void CMenuOptionCommands::OnMenuColors() {
    CMenuDef& m = m_doc.CurrentMenu;
    CMenuColorsDialog d;
    ExchangeMenuColors(d, m, true);
    if (!Confirm(d, "Menu Colors")) return;
    // Every field takes exactly the dialog's value: no twin follows here.
    ExchangeMenuColors(d, m, false);
    Changed(HINT_LOOK);
}

void CMenuOptionCommands::OnIcons() {
    CMenuDef& m = m_doc.CurrentMenu;
    CIconsDialog d;
    d.m_nColumnWidth = m.IconColumnWidth;
    d.m_nIconMode = static_cast<int32_t>(m.IconMode);
    d.m_clrBackColor = m.IconBackColor;
    d.m_clrIconColor = m.IconColor;
    if (!Confirm(d, "Menu Icons")) return;
    m.IconColumnWidth = d.m_nColumnWidth;
    m.IconMode = static_cast<uint32_t>(d.m_nIconMode);
    m.IconBackColor = d.m_clrBackColor;
    m.IconColor = d.m_clrIconColor;
    Changed(HINT_LOOK);
}

void CMenuOptionCommands::OnMenuId() {
    CMenuIdDialog d;
    d.m_strMenuId = m_doc.CurrentMenu.MenuId;
    if (!m_doc.UI().DoModal(d)) return;
    // No undo step and no refresh: the preview takes the new identifiers at its next update.
    m_doc.CurrentMenu.MenuId = d.m_strMenuId;
    m_doc.SetModifiedFlag(true);
}

void CMenuOptionCommands::OnArrows() {
    CMenuDef& m = m_doc.CurrentMenu;
    CArrowsDialog d;
    d.BackArrow = m.BackArrow;
    d.ForwardArrow = m.ForwardArrow;
    if (!Confirm(d, "Custom Arrows")) return;
    m.BackArrow = d.BackArrow;
    m.ForwardArrow = d.ForwardArrow;
    ChangedItem();
}

void CMenuOptionCommands::OnExtraHtml() {
    CExtraHtmlDialog d;
    d.Html = m_doc.CurrentMenu.ExtraHtml;
    if (!Confirm(d, "Add Extra HTML")) return;
    m_doc.CurrentMenu.ExtraHtml = d.Html;
    Changed(HINT_LOOK);
}

void CMenuOptionCommands::OnJavaScript() {
    CJavaScriptDialog d;
    d.Script = m_doc.CurrentMenu.JavaScript;
    if (!Confirm(d, "JavaScript")) return;
    m_doc.CurrentMenu.JavaScript = d.Script;
    ChangedItem();
}

void CMenuOptionCommands::OnBaseUrl() {
    CMenuDef& m = m_doc.CurrentMenu;
    CBaseUrlDialog d;
    d.BaseUrl = m.BaseHref;
    if (!Confirm(d, "Base URL")) return;
    m.BaseHref = d.BaseUrl;
    // Only the top pictures clash with a base address; the submenu set stays.
    if (!m.BaseHref.empty() && m.MenuType != MENU_RELATIVE && m.TopImage > 0) {
        m_doc.UI().MessageBox(kBaseHrefOffDecoration, "Quorvane", MB_OK | MB_ICONINFORMATION);
        m.TopImage = 0;
    }
    Changed(HINT_LOOK);
}

void CMenuOptionCommands::OnSubmenuOptions() {
    CMenuItem* item = m_doc.CurrentMenu.CurrentItem;
    if (!item || !item->FirstChild) return;
    CSubmenuOptionsDialog d;
    d.CaptionText = "Submenu Options (" + item->Text + "):";
    d.ShiftX = item->SubmenuOffsetX;
    d.ShiftY = item->SubmenuOffsetY;
    d.SubmenuWidth = item->SubmenuWidth;
    d.NoIcons = (item->SubmenuFlags & 1u) != 0;
    if (!Confirm(d, "Submenu Options")) return;
    item->SubmenuOffsetX = d.ShiftX;
    item->SubmenuOffsetY = d.ShiftY;
    item->SubmenuWidth = d.SubmenuWidth;
    item->SubmenuFlags = d.NoIcons ? (item->SubmenuFlags | 1u) : (item->SubmenuFlags & ~1u);
    ChangedItem();
}

int32_t CMenuOptionCommands::ShownTopBarWidth(const CMenuDef& m) {
    if (m.MenuType == MENU_STANDARD) {
        if (m.MenuStyle == STYLE_VERTICAL) return m.TopItemWidth;
        // Summed in 64 bits; a bar wider than the value field can hold shows its limit.
        int64_t width = int64_t{m.CellBorderSize} + 2 * int64_t{m.BorderSize};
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
    if (!Confirm(d, "Top Bar Width")) return;
    m.SetMenuWidth(d.Value);
    ChangedItem();
}

void CMenuOptionCommands::OnValue(const ValueCommand& c) {
    CValueDialog d;
    d.CaptionText = c.caption;
    d.Value = m_doc.CurrentMenu.*c.field;
    if (!Confirm(d, c.label)) return;
    m_doc.CurrentMenu.*c.field = d.Value;
    ChangedItem();
}

void CMenuOptionCommands::OnPadding(const PaddingCommand& c) {
    CValueListDialog d;
    d.CaptionText = c.caption;
    d.Index = m_doc.CurrentMenu.*c.field;
    if (!m_doc.UI().DoModal(d)) return;
    // A padding outside the list that the user left unselected stays as it was.
    if (d.Index < 0) return;
    m_doc.SaveUndo(c.label);
    m_doc.CurrentMenu.*c.field = d.Index;
    ChangedItem();
}

void CMenuOptionCommands::OnRefresh() {
    m_doc.UpdateAllViews(nullptr, HINT_REBUILD);
    m_doc.PrepareDecorationPreview();
}

void CMenuOptionCommands::OnRulers() {
    m_doc.ShowRulers = m_doc.ShowRulers ? 0 : 1;
    m_doc.Profile().WriteProfileInt("Show", "Rulers", static_cast<int>(m_doc.ShowRulers));
    m_doc.UpdateAllViews(nullptr, HINT_LOOK);
}
