#include "generators/CItemHtml.h"

#include "generators/CGenerationContext.h"
#include "generators/CMarkup.h"
#include "generators/CScriptWriter.h"
#include "model/CMenuDef.h"
#include "model/CMenuItem.h"

namespace {
// The picture of an icon: IconImage itself for the preview, its address on the site
// for the exported script.
std::string PictureHtml(const CGenerationContext& c, const CMenuItem& item) {
    const std::string src = c.ExportMode == 1 ? CMarkup::GetIconImageUrl(item, c.ImagePath) : item.IconImage;
    return "<img src=\"" + CMarkup::UrlText(src) + "\" border=0>";
}

// The symbol of an icon; an apostrophe or backslash as the symbol would end the
// script string, so it is escaped like any other text.
std::string SymbolHtml(const CGenerationContext& c, const CMenuItem& item) {
    return CScriptWriter::Fill(
        "<font face=\"${face}\" color=${color}>${symbol}</font>",
        {{"face", CMarkup::AttributeText(item.IconFont)},
         {"color", c.IconColorText},
         {"symbol", CMarkup::EscapeScriptText(std::string(1, static_cast<char>(item.IconChar)))}});
}
}  // namespace

std::string CItemHtml::TopIconHtml(const CGenerationContext& c, const CMenuItem& item) {
    if (c.Menu.IconMode != 1 && c.Menu.IconMode != 3) return {};
    if (!item.IconImage.empty()) return PictureHtml(c, item);
    if (item.IconChar != 0) return SymbolHtml(c, item) + "&nbsp;";
    return {};
}

std::string CItemHtml::SubIconHtml(const CGenerationContext& c, const CMenuItem& item) {
    if (!item.IconImage.empty()) return PictureHtml(c, item);
    if (item.IconChar != 0) return SymbolHtml(c, item);
    return "&nbsp";  // no semicolon: the cell has always been written so
}

std::string CItemHtml::ArrowHtml(const CGenerationContext& c, const CMenuItem& item) {
    const CMenuDef& menu = c.Menu;
    // Top items are the ones without a parent; asking the menu would walk its top chain.
    const bool down = item.Parent == nullptr && menu.MenuStyle == STYLE_HORIZONTAL;
    if (!item.FirstChild) return "&nbsp;";
    const std::string& custom = down ? menu.BackArrow : menu.ForwardArrow;
    // Typed HTML such as <img src='back.gif'> lands inside a single-quoted string.
    if (!custom.empty()) return CMarkup::EscapeScriptText(custom);
    switch (menu.ArrowStyle >> 16) {
        case 0:
            return CScriptWriter::Fill("<font face=\"webdings\" color=${color}>${arrow}</font>",
                                       {{"color", c.SeparatorColorText}, {"arrow", down ? "6" : "4"}});
        case 1:
            return CScriptWriter::Fill(
                "<font color=${color}>${arrow}</font>",
                {{"color", c.SeparatorColorText}, {"arrow", down ? "&darr;" : "&rarr;"}});
        default:
            return "&nbsp;";
    }
}
