#include "generators/CFixedLayer.h"

#include "generators/CMarkup.h"
#include "generators/CTextBuilder.h"
#include "model/CMenuDef.h"

namespace {
bool HasIconColumn(const CMenuDef& menu, const CMenuItem& parent) {
    return (menu.IconMode == 2 || menu.IconMode == 3) && (parent.SubmenuFlags & 1) == 0;
}
}  // namespace

void CFixedLayer::Append(const CMenuDef& menu, const CMenuItem& first, const CMenuItem& parent,
                         std::string& out) {
    CTextBuilder add(out);
    const std::string& id = menu.MenuId;
    const std::string layer = first.GetSubmenuId(id);
    const uint32_t arrowMode = CMarkup::ArrowMode(menu);
    const bool icons = HasIconColumn(menu, parent);
    const std::string align = CMarkup::EscapeScriptText(menu.Align);

    // The layer takes the offsets of its own first item on top of the layout.
    add("document.write('<STYLE TYPE=\"text/css\">#%s {POSITION:absolute; visibility:hidden; LEFT:%dpx; "
        "TOP:%dpx; "
        "}</STYLE>');\r\n",
        layer, int64_t{first.PosX} + first.SubmenuOffsetX, int64_t{first.PosY} + first.SubmenuOffsetY);
    add("document.write('<div id=%s><table border=0 cellspacing=0 cellpadding=0><TR><TD bgcolor=%s><table "
        "class=\"SMT%s\" border=0 width=%d cellspacing=%d cellpadding=%d bgcolor=%s>');\r\n",
        layer, menu.SpaceColorText, id, parent.SubmenuWidth > 0 ? parent.SubmenuWidth : menu.SubmenuWidth,
        menu.SpaceSize, menu.SubmenuPadding, menu.SpaceColorText);

    // Reused for every item.
    std::string over, handlers;
    for (const CMenuItem* item = &first; item; item = item->Next) {
        over.clear();
        CTextBuilder{over}("open%s();", item->FirstChild ? item->FirstChild->GetSubmenuId(id) : layer);
        std::string iconCell;
        if (icons) {
            // Symbols above 127 are not shown in submenu layers; a picture still is.
            const std::string icon = item->IconChar >= 128 && item->IconImage.empty()
                                         ? std::string("&nbsp")
                                         : CMarkup::GetSubIconHtml(menu, *item);
            iconCell = CTextBuilder::Format("<td bgcolor=%s width=%d>%s</td>", menu.IconBackText,
                                            menu.IconColumnWidth, icon);
        }
        const std::string itemId = item->GetItemId(id);
        add("document.write('<tr>%s<td align=\"%s\" id=\"%s\" height=%d bgcolor=%s class=\"MTD%s\" "
            "onMouseOver=\"hilite%s(\\'%s\\');%s;\" onMouseOut=\"unhilite%s(\\'%s\\');\" >');\r\n",
            iconCell, align, itemId, menu.SubmenuItemHeight, menu.SubmenuColorText, id, id, itemId, over,
            id, itemId);
        if (arrowMode == 1 || arrowMode == 2)
            add("document.write('<table cellspacing=0 cellpadding=0 border=0 width=\"100%%\"><tr><td "
                "width=\"90%%\" "
                "align=\"%s\">');\r\n",
                align);
        if (item->IsHtml)
            add("document.write('<p class=\"SMN%s\">%s</p>');\r\n", id, CMarkup::HtmlText(*item));
        else {
            // The link repeats the cell handlers, then takes the onClick.
            handlers.clear();
            CTextBuilder{handlers}("onMouseOver=\"hilite%s(\\'%s\\');%s;\" onMouseOut=\"unhilite%s(\\'%s\\');\"", id,
                                   itemId, over, id, itemId);
            CMarkup::AppendOnClick(*item, handlers);
            add("document.write('<a class=\"SMNA%s\" %s href=\"%s\" target=\"%s\" title=\"%s\">%s</a>');\r\n",
                id, handlers, CMarkup::LinkUrl(*item, menu.UrlPrefix), CMarkup::TargetText(*item),
                CMarkup::TooltipText(*item), CMarkup::LabelText(*item));
        }
        if (arrowMode == 1 || arrowMode == 2)
            add("document.write('</td><td><p class=\"SMN%s\">%s</p></td></tr></table>');\r\n", id,
                CMarkup::GetArrowHtml(menu, *item));
        out.append("document.write('</td>');\r\n");
        out.append("document.write('</tr>');\r\n");
    }
    out.append("document.write('</table></TD></TR></table></div><p>');\r\n\r\n");
}
