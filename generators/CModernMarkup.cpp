#include "generators/CModernMarkup.h"

#include "generators/CMarkup.h"
#include "generators/CModernText.h"
#include "model/CMenuDef.h"
#include "model/CMenuItem.h"
#include "platform/CCodePage.h"

namespace {
bool HasNonAscii(const CMenuItem* first) {
    for (const CMenuItem* item = first; item; item = item->Next) {
        for (unsigned char c : item->Text)
            if (c >= 0x80) return true;
        if (HasNonAscii(item->FirstChild)) return true;
    }
    return false;
}

// Charset 1 is Arabic (1256), 6 Hebrew (1255).
constexpr int32_t kArabic = 1;
constexpr int32_t kHebrew = 6;

// Icon mode 1 covers the bar, 2 the submenus and 3 both. Below the bar the parent item decides,
// because it can switch off the icon column of its own submenu.
bool IconsOnLevel(const CMenuDef& menu, const CMenuItem& item, int level) {
    if (level == 0) return menu.IconMode == 1 || menu.IconMode == 3;
    return item.Parent && CMarkup::HasIconColumn(menu, *item.Parent);
}

// A custom arrow is the author's HTML; the built-in ones are drawn by the style.
std::string CustomArrow(const CMenuDef& menu, const CMenuItem& item, int level) {
    const uint32_t mode = CMarkup::ArrowMode(menu);
    if (!item.FirstChild || level >= 2 || !(mode == 2 || (mode == 1 && level > 0))) return {};
    const bool down = level == 0 && menu.MenuStyle == STYLE_HORIZONTAL;
    const std::string& custom = down ? menu.BackArrow : menu.ForwardArrow;
    if (custom.empty()) return {};
    return "<span class=\"qvm-arrow\" aria-hidden=\"true\">" + custom + "</span>";
}
// The program's word in the menu's language and code page: Russian for a Russian menu, else English.
std::string Word(const CMenuDef& menu, const char* russian, const char* english) {
    if (CModernMarkup::Language(menu) != "ru") return english;
    return CCodePage::TryFromUtf8(russian, CCodePage::ForCharset(menu.Charset)).value_or(english);
}
}  // namespace

std::string CModernMarkup::Language(const CMenuDef& menu) {
    switch (menu.Charset) {
        case 1:
            return "ar";
        case 2:
            return "lt";
        case 3:
            return "pl";
        case 4:
            return "ru";
        case 5:
            return "el";
        case 6:
            return "he";
        case 7:
            return "tr";
        default:
            break;
    }
    // The program's default code page is Cyrillic; a menu of plain ASCII reads as English.
    return HasNonAscii(menu.FirstItem) ? "ru" : "en";
}

std::string CModernMarkup::NavId(const CMenuDef& menu) {
    return "qvm-" + CModernText::IdSuffix(menu.MenuId);
}

bool CModernMarkup::IsRightToLeft(const CMenuDef& menu) {
    return menu.Charset == kArabic || menu.Charset == kHebrew;
}

int CModernMarkup::HideDelay(const CMenuDef& menu) {
    // The Standard menu always hides by its timer; the others only with AutoHide.
    if (menu.MenuType != MENU_STANDARD && !menu.AutoHide) return -1;
    const int32_t ms = CMarkup::HideDelayMs(menu);
    // A negative delay becomes 0, so that it cannot be mistaken for the -1 that means no timer.
    return ms < 0 ? 0 : ms;
}

std::string CModernMarkup::Label(const CMenuDef& menu, const CModernOptions& options) {
    return options.label.empty() ? Word(menu, "Меню", "Menu") : options.label;
}

std::string CModernMarkup::SubmenuLabel(const CMenuDef& menu) {
    return Word(menu, "Подменю «%»", "% submenu");
}

std::string CModernMarkup::Build(const CMenuDef& menu, const CModernOptions& options) {
    const std::string navId = NavId(menu);
    const bool vertical = menu.MenuStyle == STYLE_VERTICAL;
    const char* type = menu.MenuType == MENU_FIXED      ? "fixed"
                       : menu.MenuType == MENU_STANDARD ? "standard"
                                                        : "relative";
    std::string out;
    out.reserve(256 + 64 * size_t(CMenuDef::CountItems(menu.FirstItem)));
    out += "<nav id=\"" + navId + "\" class=\"qvm qvm-" + type + (vertical ? " qvm-v" : " qvm-h") + "\"";
    if (IsRightToLeft(menu)) out += " dir=\"rtl\"";
    out += " aria-label=\"" + CModernText::Attribute(Label(menu, options)) + "\"";
    out += " data-qvm-sub=\"" + CModernText::Attribute(SubmenuLabel(menu)) + "\"";
    out += " data-qvm-hide=\"" + std::to_string(HideDelay(menu)) + "\"";
    out += " data-qvm-compact=\"" + std::to_string(options.compactBelow > 0 ? options.compactBelow : 0) +
           "\">\n";
    AppendList(menu, options, menu.FirstItem, 0, out);
    if (!menu.ExtraHtml.empty()) out += "<div class=\"qvm-extra\">" + menu.ExtraHtml + "</div>\n";
    out += "</nav>\n";
    return out;
}

void CModernMarkup::AppendList(const CMenuDef& menu, const CModernOptions& options, const CMenuItem* first,
                               int level, std::string& out) {
    if (level == 0) {
        out += "<ul class=\"qvm-bar\">\n";
    } else {
        const CMenuItem& parent = *first->Parent;
        out += "<ul";
        if (parent.SubmenuVertical == 0) out += " class=\"qvm-row\"";
        // The item's own submenu width and offsets over the menu's.
        std::string style;
        if (parent.SubmenuWidth != 0) style += "width:" + std::to_string(parent.SubmenuWidth) + "px;";
        if (parent.SubmenuOffsetX != 0)
            style += "margin-inline-start:" + std::to_string(parent.SubmenuOffsetX) + "px;";
        if (parent.SubmenuOffsetY != 0)
            style += "margin-top:" + std::to_string(parent.SubmenuOffsetY) + "px;";
        if (!style.empty()) out += " style=\"" + style + "\"";
        out += ">";
    }
    for (const CMenuItem* item = first; item; item = item->Next) AppendItem(menu, options, *item, level, out);
    out += "</ul>";
}

void CModernMarkup::AppendItem(const CMenuDef& menu, const CModernOptions& options, const CMenuItem& item,
                               int level, std::string& out) {
    out += "<li";
    // Marks an item with a submenu for its arrow (browsers of the designer's time lack :has).
    if (item.FirstChild && level < 2) out += " class=\"qvm-p\"";
    if (level == 0 && menu.MenuStyle == STYLE_HORIZONTAL && item.Width > 0)
        out += " style=\"width:" + std::to_string(item.Width) + "px\"";
    out += ">";
    const std::string icon = IconHtml(menu, options, item, level);
    if (item.IsHtml) {
        // Free HTML is the author's markup and goes in as written.
        out += "<div class=\"qvm-html\">" + icon + item.Html + "</div>";
    } else {
        out += "<a href=\"" + CModernText::Url(menu.UrlPrefix + item.Url) + "\"";
        if (!item.Target.empty() && item.Target != "_self")
            out += " target=\"" + CModernText::Attribute(item.Target) + "\"";
        if (!item.Tooltip.empty()) out += " title=\"" + CModernText::Attribute(item.Tooltip) + "\"";
        if (!item.OnClick.empty()) out += " onclick=\"" + CModernText::Attribute(item.OnClick) + "\"";
        if (!IsNoColor(item.TextColor))
            out += " style=\"color:" + CMarkup::ColorToText(item.TextColor) + "\"";
        out += ">" + icon + CModernText::Html(item.Text) + CustomArrow(menu, item, level) + "</a>";
    }
    if (item.FirstChild && level < 2) AppendList(menu, options, item.FirstChild, level + 1, out);
    // A line for each top item; the items of its submenus follow one another on it (what
    // lies between list items never shows, and a long menu is the lighter for it).
    out += level == 0 ? "</li>\n" : "</li>";
}

std::string CModernMarkup::IconHtml(const CMenuDef& menu, const CModernOptions& options,
                                    const CMenuItem& item, int level) {
    if (!IconsOnLevel(menu, item, level)) return {};
    if (!item.IconImage.empty()) {
        // Exported pages need the picture's address on the site, while the preview uses the name
        // as stored. The empty alt marks the picture as decoration, so screen readers skip it.
        const std::string src =
            options.exportMode == 1 ? CMarkup::GetIconImageUrl(item, menu.ImagePrefix) : item.IconImage;
        return "<img class=\"qvm-icon\" src=\"" + CModernText::Url(src) + "\" alt=\"\">";
    }
    if (item.IconChar != 0) {
        const std::string symbol(1, static_cast<char>(item.IconChar));
        // The font name is first made a CSS string and then escaped for the attribute around it.
        // The browser undoes these in the opposite order, so swapping the calls would break names
        // with quotes.
        return "<span class=\"qvm-icon\" aria-hidden=\"true\" style=\"font-family:" +
               CModernText::Attribute(CModernText::CssString(item.IconFont)) + "\">" +
               CModernText::Html(symbol) + "</span>";
    }
    // A submenu with an icon column keeps its labels aligned.
    return level > 0 ? "<span class=\"qvm-icon\" aria-hidden=\"true\"></span>" : std::string();
}
