#include "generators/CModernStyle.h"

#include "generators/CGenerationContext.h"
#include "generators/CMarkup.h"
#include "generators/CModernColors.h"
#include "generators/CModernMarkup.h"
#include "generators/CModernText.h"
#include "model/CMenuDef.h"

namespace {
// Width of the end and separator pictures of an image set, as the styles folder draws them.
constexpr int kDecorEndWidth = 9;

std::string Px(int32_t v) {
    return std::to_string(v) + "px";
}

// Parts that are not set are left out, so that a submenu inherits them from the nav: an empty face
// name, a size of 0 or less, a weight that is empty or "0". The style is written every time, which
// lets an upright submenu sit in an italic menu.
std::string FontRule(const LOGFONT& font, int32_t size, const std::string& weight, const std::string& style) {
    std::string rule;
    if (const std::string face = FaceNameOf(font); !face.empty())
        rule += "font-family:" + CModernText::CssString(face) + ",sans-serif;";
    if (size > 0) rule += "font-size:" + Px(size) + ";";
    if (!weight.empty() && weight != "0") rule += "font-weight:" + weight + ";";
    rule += "font-style:" + style + ";";
    return rule;
}

// Anything but the exact texts CENTER and RIGHT, an empty one included, counts as left; TextAlign
// falls back the same way.
std::string Justify(const std::string& align) {
    if (align == "CENTER") return "center";
    if (align == "RIGHT") return "flex-end";
    return "flex-start";
}

std::string TextAlign(const std::string& align) {
    if (align == "CENTER") return "center";
    if (align == "RIGHT") return "right";
    return "left";
}

std::string Border(int32_t width, const std::string& style, const std::string& color) {
    if (width <= 0) return "border:0;";
    // A style that is no keyword stays one part of the declaration, which the browser then drops.
    return "border:" + Px(width) + " " + (style.empty() ? std::string("solid") : CMarkup::CssValue(style)) + " " +
           color + ";";
}

// A glyph as generated content with no text of its own, so that it is never read as part
// of a name; the plain form before it is for browsers without the alternative text.
std::string Glyph(const std::string& quoted) {
    return "content:" + quoted + ";content:" + quoted + "/\"\"";
}

// Prefix "img/", part "b" and number 3 give url("img/b3.gif"); the whole path is escaped as one
// CSS string.
std::string Picture(const std::string& prefix, const char* part, int32_t n) {
    return "url(" + CModernText::CssString(prefix + part + std::to_string(n) + ".gif") + ")";
}
}  // namespace

std::string CModernStyle::PicturePrefix(const CMenuDef& menu, const CModernOptions& options) {
    return options.exportMode == 1 ? menu.ImagePrefix : std::string();
}

std::string CModernStyle::Build(const CGenerationContext& c, const CModernOptions& options) {
    const CMenuDef& menu = c.Menu;
    const std::string n = "#" + CModernMarkup::NavId(menu);
    const bool vertical = menu.MenuStyle == STYLE_VERTICAL;
    const bool decorated = menu.MenuType != MENU_RELATIVE;
    const int32_t topImage = decorated ? menu.TopImage : 0;
    const int32_t subImage = decorated ? menu.SubmenuImage : 0;
    const std::string prefix = PicturePrefix(menu, options);
    const std::string& align = c.EffectiveAlign;
    const uint32_t arrowMode = CMarkup::ArrowMode(menu);
    const uint32_t arrowKind = menu.ArrowStyle >> 16;
    std::string css;
    css.reserve(6000);
    auto rule = [&](const std::string& selectors, const std::string& body) {
        css += selectors + "{" + body + "}\n";
    };

    // ---- the menu as a whole ----
    std::string nav = "box-sizing:border-box;z-index:1000;line-height:1.2;" +
                      FontRule(menu.Font, c.FontSize, c.FontWeightText, c.FontStyleText) +
                      "color:" + c.FontColorText + ";";
    if (menu.MenuType == MENU_FIXED)
        nav += "position:absolute;left:" + Px(menu.PositionX) + ";top:" + Px(menu.PositionY) + ";";
    else
        nav += "position:relative;display:inline-block;vertical-align:top;";
    rule(n, nav);
    rule(n + " *," + n + " *::before," + n + " *::after", "box-sizing:inherit");
    rule(n + " ul", "list-style:none;margin:0;padding:0");
    rule(n + " li", "position:relative;display:flex;align-items:center;margin:0");
    rule(n + " a",
         "color:inherit;text-decoration:none;display:flex;align-items:center;gap:4px;flex:1 1 auto;"
         "min-height:100%;outline-offset:-2px");
    rule(n + " a:focus-visible," + n + " button:focus-visible", "outline:2px solid currentColor");
    rule(n + " img", "border:0");

    // ---- the top bar ----
    // A Fixed menu may have a bar width of its own; the others are as wide as their items.
    const std::string barWidth =
        menu.MenuType == MENU_FIXED && menu.MenuWidth > 0 ? Px(menu.MenuWidth) : std::string("max-content");
    std::string bar = std::string("display:flex;flex-direction:") + (vertical ? "column" : "row") +
                      ";width:" + barWidth + ";" +
                      Border(menu.BorderSize, menu.BorderStyle, c.BorderColorText);
    const std::string menuBg = c.MenuColorText.empty() ? std::string("transparent") : c.MenuColorText;
    if (topImage > 0)
        bar += "background:" + menuBg + " " + Picture(prefix, "b", topImage) + " 0 0/auto 100% repeat;";
    else if (menu.CellBorderSize > 0)
        bar += "background:" + c.CellBorderColorText + ";";
    else
        bar += "background:" + menuBg + ";";
    if (menu.CellBorderSize > 0 && topImage == 0)
        bar += "gap:" + Px(menu.CellBorderSize) + ";padding:" + Px(menu.CellBorderSize) + ";";
    rule(n + " .qvm-bar", bar);
    std::string top = "min-height:" + Px(menu.TopItemHeight) + ";padding:" + Px(menu.TopPadding) +
                      ";justify-content:" + Justify(align) + ";text-align:" + TextAlign(align) + ";";
    top += "width:" + Px(menu.TopItemWidth) + ";";
    top += topImage > 0 ? "background:transparent;" : "background:" + menuBg + ";";
    rule(n + " .qvm-bar>li", top);
    rule(n + " .qvm-bar>li>a", "justify-content:" + Justify(align));
    // The hover colours are for a mouse only: a tap counts as hover on touch screens, and
    // the author's highlight of a top item may be hard to read on the bar, where a keyboard
    // has its focus outline instead. An open parent keeps its highlight while the pointer
    // browses its submenu only where that highlight is readable; else it turns back, as
    // the classic menu's cell does when the pointer leaves it.
    const CModernColors colors(c);
    const bool subReadable = colors.SubmenuHighlight.IsReadable();
    const std::string subHover = subReadable ? n + " li li:hover" : n + " li li:not(.qvm-shown):hover";
    css += "@media (hover:hover){\n";
    rule(n + (colors.TopHighlight.IsReadable() ? " .qvm-bar>li:hover>a" : " .qvm-bar>li>a:hover"),
         "color:" + c.FontHighlightText);
    rule(subHover, "background:" + c.HighlightText);
    rule(subHover + ">a", "color:" + c.SubmenuFontHighlightText);
    css += "}\n";
    if (topImage > 0) {
        if (vertical) {
            rule(n + " .qvm-bar>li",
                 "background:" + Picture(prefix, "l", topImage) + " left/" + Px(kDecorEndWidth) +
                     " 100% no-repeat," + Picture(prefix, "r", topImage) + " right/" + Px(kDecorEndWidth) +
                     " 100% no-repeat;padding-inline:" + Px(kDecorEndWidth + menu.TopPadding));
        } else {
            rule(n + " .qvm-bar::before," + n + " .qvm-bar::after",
                 "content:\"\";flex:none;width:" + Px(kDecorEndWidth) + ";background-size:100% 100%");
            rule(n + " .qvm-bar::before", "background-image:" + Picture(prefix, "l", topImage));
            rule(n + " .qvm-bar::after", "background-image:" + Picture(prefix, "r", topImage));
            rule(n + " .qvm-bar>li+li", "margin-inline-start:" + Px(kDecorEndWidth));
            rule(n + " .qvm-bar>li+li::before",
                 "content:\"\";position:absolute;inset-inline-start:-" + Px(kDecorEndWidth) +
                     ";top:0;bottom:0;width:" + Px(kDecorEndWidth) +
                     ";background:" + Picture(prefix, "s", topImage) + " 0 0/100% 100%");
        }
    }
    if (menu.MenuType == MENU_RELATIVE && !vertical && !menu.Separator.empty()) {
        rule(n + " .qvm-bar>li+li::before", "content:" + CModernText::CssContent(menu.Separator) +
                                                ";padding-inline-end:4px;color:" + c.SeparatorColorText);
    }

    // ---- submenus ----
    std::string sub =
        "display:none;position:absolute;z-index:1;flex-direction:column;width:" + Px(menu.SubmenuWidth) +
        ";" + Border(c.SubmenuBorderWidth, c.SubmenuBorderStyle, c.SubmenuBorderColorText) +
        "background:" + c.SpaceColorText + ";" +
        FontRule(menu.OptionEditFont ? menu.SubmenuFont : menu.Font, c.SubmenuFontSize,
                 c.SubmenuFontWeightText, c.SubmenuFontStyleText) +
        "color:" + c.SubmenuFontColorText + ";text-align:" + TextAlign(menu.Align) + ";";
    if (menu.SpaceSize > 0) sub += "gap:" + Px(menu.SpaceSize) + ";padding:" + Px(menu.SpaceSize) + ";";
    rule(n + " li ul", sub);
    rule(n + " li ul.qvm-row", "flex-direction:row;width:max-content");
    const int32_t offX = menu.SubmenuOffsetX, offY = menu.SubmenuOffsetY;
    if (vertical) {
        const int32_t shift = menu.SubmenuShift < 0 ? 0 : menu.SubmenuShift > 100 ? 100 : menu.SubmenuShift;
        rule(n + " .qvm-bar>li>ul", "top:" + Px(offY) + ";inset-inline-start:calc(" +
                                        std::to_string(100 - shift) + "% + " + Px(offX) + ")");
    } else {
        rule(n + " .qvm-bar>li>ul", "top:calc(100% + " + Px(offY) + ");inset-inline-start:" + Px(offX));
    }
    rule(n + " li li>ul", "top:0;inset-inline-start:100%");
    std::string subItem = "min-height:" + Px(menu.SubmenuItemHeight) + ";padding:" + Px(menu.SubmenuPadding) +
                          ";" + Border(menu.ItemBorderSize, menu.ItemBorderStyle, c.ItemBorderColorText) +
                          "justify-content:" + Justify(menu.Align) + ";";
    const std::string subBg = c.SubmenuColorText;
    if (subImage > 0)
        subItem += "background:" + subBg + " " + Picture(prefix, "sm", subImage) + " 0 0/auto 100% repeat;";
    else
        subItem += "background:" + subBg + ";";
    rule(n + " li li", subItem);
    rule(n + " li li>a", "justify-content:" + Justify(menu.Align));
    const std::string focused = subReadable ? n + " li li:focus-within" : n + " li li:not(.qvm-shown):focus-within";
    const std::string shown = subReadable ? "," + n + " li li.qvm-shown" : std::string();
    rule(focused + shown, "background:" + c.HighlightText);
    rule(focused + ">a" + (subReadable ? shown + ">a" : std::string()), "color:" + c.SubmenuFontHighlightText);
    // The page shown and the items it lies in (marked by the script) in the highlight colours
    // that are readable: the top item's own, else the submenu's pair on its cell.
    auto mark = [&](const std::string& item, const std::string& background, const std::string& color) {
        if (!background.empty()) rule(item, "background:" + background);
        rule(item + ">a", "color:" + color);
    };
    if (colors.TopHighlight.IsReadable()) {
        mark(n + " .qvm-bar>li.qvm-current", {}, c.FontHighlightText);
        if (subReadable) mark(n + " li li.qvm-current", c.HighlightText, c.SubmenuFontHighlightText);
    } else if (subReadable) {
        // The submenu's pair on every level: one rule, as specific as the top item's own.
        mark(n + " .qvm-bar li.qvm-current", c.HighlightText, c.SubmenuFontHighlightText);
    }
    rule(n + " a[aria-current=page]", "text-decoration:underline");
    // Without the script the submenus open on hover and keyboard focus.
    rule(n + ":not(.qvm-js) li:hover>ul," + n + ":not(.qvm-js) li:focus-within>ul," + n + " li.qvm-shown>ul",
         "display:flex");

    // ---- icons ----
    rule(n + " .qvm-icon",
         "flex:none;display:inline-flex;align-items:center;justify-content:center;color:" + c.IconColorText);
    rule(n + " li li .qvm-icon",
         "width:" + Px(menu.IconColumnWidth) + ";align-self:stretch;background:" + c.IconBackText);

    // ---- arrows and the disclosure buttons the script adds ----
    // The button stands beside its link, so every pixel of the link follows it; where the
    // style draws an arrow the arrow is the button's face, else the button shows its
    // glyph only when focused or in forced colours. Without the script the arrow ends the link.
    rule(n + " .qvm-open",
         "flex:none;align-self:stretch;display:flex;align-items:center;justify-content:center;min-width:1.2em;"
         "position:relative;z-index:2;margin:0;padding:0 2px;border:0;background:none;color:inherit;font:inherit;"
         "cursor:pointer;"
         "opacity:0");
    rule(n + " .qvm-open::before", Glyph("\"\\25BE\""));
    rule(n + " .qvm-open:focus-visible", "opacity:1");
    bool arrows = false;  // the style draws arrows after links and on the buttons
    if (arrowKind <= 1 && arrowMode > 0) {
        const bool triangles = arrowKind == 0;
        const std::string down = triangles ? "\"\\25BE\"" : "\"\\2193\"";
        const std::string right = triangles ? "\"\\25B8\"" : "\"\\2192\"";
        const std::string left = triangles ? "\"\\25C2\"" : "\"\\2190\"";
        const std::string color = "color:" + c.SeparatorColorText;
        const std::string topLevel = n + " .qvm-bar>li", subLevel = n + " li li";
        // Down arrows follow the label of a top item, right arrows stand at the item's end.
        auto arrow = [&](const std::string& item, const std::string& glyph, bool atEnd) {
            arrows = true;
            rule(item + ".qvm-p>a::after",
                 Glyph(glyph) + ";" + (atEnd ? "margin-inline-start:auto;" : "") + "padding-inline-start:4px;" + color);
            rule(item + ">.qvm-open", "opacity:1;" + color);
            rule(item + ">.qvm-open::before", Glyph(glyph));
        };
        if (arrowMode == 2 && menu.BackArrow.empty() && !vertical) arrow(topLevel, down, false);
        if (arrowMode == 2 && menu.ForwardArrow.empty() && vertical) arrow(topLevel, right, true);
        if (menu.ForwardArrow.empty()) {
            arrow(subLevel, right, true);
            if (vertical && arrowMode == 2)
                rule("[dir=rtl]" + topLevel + ".qvm-p>a::after,[dir=rtl]" + topLevel + ">.qvm-open::before", Glyph(left));
            rule("[dir=rtl]" + subLevel + ".qvm-p>a::after,[dir=rtl]" + subLevel + ">.qvm-open::before", Glyph(left));
        }
    }
    if (arrows) rule(n + ".qvm-js .qvm-bar li.qvm-p>a::after", "content:none");
    // Rules only for what the markup holds: a menu's custom arrows and its extra HTML.
    if (!menu.BackArrow.empty() || !menu.ForwardArrow.empty())
        rule(n + " .qvm-arrow", "margin-inline-start:auto;padding-inline-start:4px;color:" + c.SeparatorColorText);

    // ---- free HTML, extra HTML, the menu button of the script ----
    rule(n + " .qvm-html", "flex:1 1 auto");
    if (!menu.ExtraHtml.empty()) rule(n + " .qvm-extra", "background:" + menuBg + ";padding:" + Px(menu.TopPadding));
    rule(n + " .qvm-toggle",
         "display:none;align-items:center;gap:6px;font:inherit;color:" + c.FontColorText +
             ";background:" + menuBg + ";" +
             Border(menu.BorderSize > 0 ? menu.BorderSize : 1, menu.BorderStyle, c.BorderColorText) +
             "padding:6px 10px;min-height:44px;cursor:pointer");
    rule(n + " .qvm-burger", "width:18px;height:12px;border-block:2px solid currentColor;position:relative");
    rule(n + " .qvm-burger::after",
         "content:\"\";position:absolute;left:0;right:0;top:3px;border-top:2px solid currentColor");
    // Forced colours draw no backgrounds: the buttons' glyphs, a submenu's edge and the
    // focus ring stay in the system's colours.
    css += "@media (forced-colors:active){\n";
    rule(n + " .qvm-open", "opacity:1");
    rule(n + " li ul", "border:1px solid CanvasText");
    rule(n + " a:focus-visible," + n + " button:focus-visible", "outline-color:Highlight");
    css += "}\n";
    // Nothing moves for a reader who asks for less motion (the author's extra HTML included).
    css += "@media (prefers-reduced-motion:reduce){\n";
    rule(n + " *," + n + " *::before," + n + " *::after", "transition:none!important;animation:none!important");
    css += "}\n";

    // ---- compact mode ----
    if (options.compactBelow > 0) {
        css += "@media (max-width:" + std::to_string(options.compactBelow - 1) + ".98px){\n";
        rule(n, "position:relative;left:auto;top:auto;display:block");
        rule(n + ".qvm-js .qvm-toggle", "display:flex");
        rule(n + ".qvm-js>.qvm-bar", "display:none");
        rule(n + ".qvm-js.qvm-expanded>.qvm-bar", "display:flex");
        rule(n + " .qvm-bar", "flex-direction:column;width:100%;max-width:100vw");
        rule(n + " .qvm-bar>li," + n + " li li", "width:auto;flex-wrap:wrap");
        // Over the item's own submenu width and offsets too.
        rule(n + " li ul," + n + " li ul.qvm-row",
             "position:static;width:100%!important;margin:0!important;"
             "flex-direction:column;flex-basis:100%;padding-inline-start:12px");
        rule(n + " a", "min-height:44px");
        rule(n + " .qvm-open", "opacity:1;width:44px;min-height:44px");
        // Every button shows the down arrow of the narrow list (the one it has unless the style draws arrows).
        if (arrows) rule(n + ".qvm-js .qvm-bar li>.qvm-open::before", Glyph("\"\\25BE\""));
        rule(n + ".qvm-js .qvm-bar li>.qvm-open[aria-expanded=true]::before", Glyph("\"\\25B4\""));
        css += "}\n";
    }
    return css;
}
