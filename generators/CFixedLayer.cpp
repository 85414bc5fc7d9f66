#include "generators/CFixedLayer.h"

#include "generators/CGenerationContext.h"
#include "generators/CItemHtml.h"
#include "generators/CMarkup.h"
#include "generators/CScriptWriter.h"
#include "model/CMenuDef.h"

int32_t CFixedLayer::ListWidth(const CMenuDef& menu, const CMenuItem& parent) {
    return parent.SubmenuWidth > 0 ? parent.SubmenuWidth : menu.SubmenuWidth;
}

void CFixedLayer::Write(const CGenerationContext& c, const CMenuItem& first, const CMenuItem& parent,
                        CScriptWriter& w) {
    const CMenuDef& menu = c.Menu;
    const std::string& id = menu.MenuId;
    const std::string layer = first.GetSubmenuId(id);
    const bool arrows = CMarkup::HasSubmenuArrows(menu);
    const bool icons = CMarkup::HasIconColumn(menu, parent);
    const std::string& align = c.AlignText;
    const CGenerationContext::Position place = c.PositionOf(first);

    // The layer takes the offsets of its own first item on top of the layout.
    w.Write(
        "document.write('<STYLE TYPE=\"text/css\">#${layer} {POSITION:absolute; visibility:hidden; "
        "LEFT:${x}px; TOP:${y}px; }</STYLE>');\r\n",
        {{"layer", layer},
         {"x", int64_t{place.PosX} + first.SubmenuOffsetX},
         {"y", int64_t{place.PosY} + first.SubmenuOffsetY}});
    w.Write(
        "document.write('<div id=${layer}><table border=0 cellspacing=0 cellpadding=0><TR><TD "
        "bgcolor=${space}><table class=\"SMT${id}\" border=0 width=${width} cellspacing=${spacing} "
        "cellpadding=${padding} bgcolor=${space}>');\r\n",
        {{"layer", layer},
         {"space", c.SpaceColorText},
         {"id", id},
         {"width", ListWidth(menu, parent)},
         {"spacing", menu.SpaceSize},
         {"padding", menu.SubmenuPadding}});

    for (const CMenuItem* item = &first; item; item = item->Next) {
        // Pointing at an item opens its own list, or keeps this one open.
        const std::string open =
            "open" + (item->FirstChild ? item->FirstChild->GetSubmenuId(id) : layer) + "();";
        std::string iconCell;
        if (icons) {
            // Symbols above 127 are not shown in submenu layers; a picture still is.
            const std::string icon = item->IconChar >= 128 && item->IconImage.empty()
                                         ? std::string("&nbsp")
                                         : CItemHtml::SubIconHtml(c, *item);
            iconCell = CScriptWriter::Fill(
                "<td bgcolor=${background} width=${width}>${icon}</td>",
                {{"background", c.IconBackText}, {"width", menu.IconColumnWidth}, {"icon", icon}});
        }
        const std::string itemId = item->GetItemId(id);
        std::string handlers = CScriptWriter::Fill(
            "onMouseOver=\"hilite${id}(\\'${item}\\');${open};\" "
            "onMouseOut=\"unhilite${id}(\\'${item}\\');\"",
            {{"id", id}, {"item", itemId}, {"open", open}});
        w.Write(
            "document.write('<tr>${icon}<td align=\"${align}\" id=\"${item}\" height=${height} "
            "bgcolor=${background} class=\"MTD${id}\" ${handlers} >');\r\n",
            {{"icon", iconCell},
             {"align", align},
             {"item", itemId},
             {"height", menu.SubmenuItemHeight},
             {"background", c.SubmenuColorText},
             {"id", id},
             {"handlers", handlers}});
        if (arrows)
            w.Write(
                "document.write('<table cellspacing=0 cellpadding=0 border=0 width=\"100%\"><tr><td "
                "width=\"90%\" align=\"${align}\">');\r\n",
                {{"align", align}});
        if (item->IsHtml) {
            w.Write("document.write('<p class=\"SMN${id}\">${html}</p>');\r\n",
                    {{"id", id}, {"html", CMarkup::GetHtmlText(*item)}});
        } else {
            // The link repeats the cell handlers, then takes the onClick.
            CMarkup::AppendOnClick(*item, handlers);
            w.Write(
                "document.write('<a class=\"SMNA${id}\" ${handlers} href=\"${link}\" target=\"${target}\" "
                "title=\"${tooltip}\">${label}</a>');\r\n",
                {{"id", id},
                 {"handlers", handlers},
                 {"link", CMarkup::GetLinkUrl(*item, menu.UrlPrefix)},
                 {"target", CMarkup::GetTargetText(*item)},
                 {"tooltip", CMarkup::GetTooltipText(*item)},
                 {"label", CMarkup::GetLabelText(*item)}});
        }
        if (arrows)
            w.Write("document.write('</td><td><p class=\"SMN${id}\">${arrow}</p></td></tr></table>');\r\n",
                    {{"id", id}, {"arrow", CItemHtml::ArrowHtml(c, *item)}});
        w.Append("document.write('</td>');\r\n");
        w.Append("document.write('</tr>');\r\n");
    }
    w.Append("document.write('</table></TD></TR></table></div><p>');\r\n\r\n");
}
