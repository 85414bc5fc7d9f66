#include "generators/CStandardGenerator.h"

#include <cstdint>

#include "generators/CGenerationContext.h"
#include "generators/CItemHtml.h"
#include "generators/CMarkup.h"
#include "generators/CScriptWriter.h"
#include "model/CMenuDef.h"

namespace {

class CStandardWriter {
public:
    CStandardWriter(CGenerationContext& context, CScriptWriter& writer)
        : c(context),
          m(context.Menu),
          w(writer),
          id(m.MenuId),
          horizontal(m.MenuStyle == STYLE_HORIZONTAL),
          arrowMode(CMarkup::ArrowMode(m)),
          align(context.AlignText) {}

    // Prepare comes first because the styles need W, H and path. PrepareDecoration has to precede
    // the bar, whose cells use what it sets. The last line closes the span and table that
    // WriteTopBar leaves open, so that the layers end up inside the span.
    void Write() {
        Prepare();
        WriteStyles();
        WriteFunctions();
        PrepareDecoration();
        WriteTopBar();
        WriteLayers();
        w.Append("document.write('</span></td></tr></table>');\r\n");
    }

private:
    // A width of 0 stands for the menu's common item width.
    int32_t ItemWidth(const CMenuItem& item) const { return item.Width != 0 ? item.Width : m.TopItemWidth; }

    // H, the height of a top row, and W, the width of the menu.
    void Prepare() {
        c.ImagePath = c.ExportMode == 1 ? m.ImagePrefix : std::string();
        // The prefix is typed by the user and lands in attributes and style text.
        path = CMarkup::UrlText(c.ImagePath);
        stylePath = CMarkup::StyleText(c.ImagePath);
        int64_t h = int64_t{c.FontSize} + 2 * int64_t{m.TopPadding} + 2 * int64_t{m.BorderSize} +
                    2 * int64_t{m.CellBorderSize};
        if (h < m.TopItemHeight) h = m.TopItemHeight;
        if (m.TopImage > 0 && c.FontSize < 14) h += 14 - int64_t{c.FontSize};
        H = CMenuDef::Wrap32(h);
        c.TopTextHeight = H;
        if (horizontal) {
            int64_t width = int64_t{m.CellBorderSize} + 2 * int64_t{m.BorderSize};
            for (const CMenuItem* i = m.FirstItem; i; i = i->Next)
                width += int64_t{ItemWidth(*i)} + m.CellBorderSize;
            W = CMenuDef::Wrap32(width);
        } else {
            W = m.TopItemWidth;
        }
    }

    std::string CellBackground() const {
        if (m.SubmenuImage > 0)
            return CScriptWriter::Fill("background-image: url(${path}sm${image}.gif)",
                                       {{"path", stylePath}, {"image", m.SubmenuImage}});
        if (IsNoColor(m.SubmenuColor)) return {};
        return "background:" + c.SubmenuColorText;
    }

    void WriteStyles() {
        const auto top = c.FontFields(false);
        const auto sub = c.FontFields(true);
        w.Append("document.write('<STYLE type=\"text/css\">');\r\n");
        w.Write("document.write('#menuspan${id} { position:absolute; width:${width}px; }');\r\n",
                {{"id", id}, {"width", W}});
        w.Write(
            "document.write('#menutable${id} { border-width: ${size}px; border-color: ${color}; "
            "border-style:${style}}');\r\n",
            {{"id", id},
             {"size", m.BorderSize},
             {"color", c.BorderColorText},
             {"style", CMarkup::StyleText(m.BorderStyle)}});
        w.Write(
            "document.write('td.menucell${id} { padding:${padding}px; padding-left:4px; padding-right:4px; "
            "${background}; border:${size}px ${style} ${color}; text-align:${align}; }');\r\n",
            {{"id", id},
             {"padding", m.SubmenuPadding},
             {"background", CellBackground()},
             {"size", m.ItemBorderSize},
             {"style", CMarkup::StyleText(m.ItemBorderStyle)},
             {"color", c.ItemBorderColorText},
             {"align", c.AlignStyleText}});
        w.Write(
            "document.write('#submenutable${id} { background: ${space}; border-width: ${size}px; "
            "border-color: ${color}; border-style:${style}}');\r\n",
            {{"id", id},
             {"space", c.SpaceColorText},
             {"size", c.SubmenuBorderWidth},
             {"color", c.SubmenuBorderColorText},
             {"style", c.SubmenuBorderStyleText}});
        w.Write(
            "document.write('td.topcell${id} {text-decoration:none; color:${color}; font-weight: ${weight}; "
            "font-family: ${face}; font-size: ${size}px; font-style:${style};",
            top);
        w.Write(" text-align:${align}; }');\r\n", {{"align", c.EffectiveAlignStyleText}});
        w.Write(
            "document.write('a.topitem${id} {text-decoration:none; color:${color}; font-weight: ${weight}; "
            "font-family: ${face}; font-size: ${size}px; font-style:${style}; } ');\r\n",
            top);
        w.Write(
            "document.write('a.topitem${id}:hover {text-decoration:none; color:${hover}; font-weight: "
            "${weight}; font-family: ${face}; font-size: ${size}px; font-style:${style};}');\r\n",
            top);
        w.Write(
            "document.write('a.subitem${id} {text-decoration:none; color:${color}; font-weight: ${weight}; "
            "font-family: ${face}; font-size: ${size}px; font-style:${style}; } ');\r\n",
            sub);
        w.Write(
            "document.write('a.subitem${id}:hover {text-decoration:none; color:${hover}; font-weight: "
            "${weight}; font-family: ${face}; font-size: ${size}px; font-style:${style}; }');\r\n",
            sub);
        w.Write(
            "document.write('P.MN${id} {margin:0px; color:${color}; font-weight: ${weight}; font-family: "
            "${face}; font-size:${size}px; font-style:${style};  }');\r\n",
            top);
        w.Write(
            "document.write('P.SMN${id} {text-decoration:none; color:${color}; font-weight: ${weight}; "
            "font-family: ${face}; font-size:${size}px; font-style:${style}; margin:0px; }');\r\n",
            sub);
        WriteLayerPositions();
        w.Append("document.write('</style>');\r\n");
    }

    // The layers are placed relative to the menu span that holds them.
    void WriteLayerPositions() {
        // The layer number rises for items with a submenu only, the row for every item, since a
        // layer's height on the page depends on all rows above it.
        int32_t layer = 0;
        int64_t before = 0;  // widths of the top items before this one, horizontal menu
        int64_t row = 0;
        for (const CMenuItem* item = m.FirstItem; item; item = item->Next, ++row) {
            if (item->FirstChild) {
                int64_t x, y;
                if (horizontal) {
                    // The layer starts at the left edge of its item. With border 1, cell border 2
                    // and a first item of 100, before is 102 at the second item and x is 1 + 2 +
                    // 102 = 105.
                    x = int64_t{m.BorderSize} + m.CellBorderSize + before;
                    y = int64_t{H} + m.SubmenuOffsetY;
                } else {
                    // SubmenuShift is the percentage of the item width by which the layer overlaps
                    // the bar: width 150 and shift 10 give 150 * 90 / 100 = 135. Multiplying first
                    // keeps the whole-number division from losing the fraction too early.
                    x = int64_t{m.TopItemWidth} * (100 - int64_t{m.SubmenuShift}) / 100;
                    // With H 22, padding 3, border 1 and no offset, the item in row 2 has its
                    // layer at 28 * 2 + 2 = 58.
                    y = (int64_t{H} + 2 * int64_t{m.TopPadding}) * row + m.SubmenuOffsetY +
                        2 * int64_t{m.BorderSize};
                }
                w.Write(
                    "document.write('#submenu${id}_${layer} { position:absolute; left:${x}px; top:${y}px; "
                    "visibility:hidden; }');\r\n",
                    {{"id", id},
                     {"layer", layer++},
                     {"x", CMenuDef::Wrap32(x + item->SubmenuOffsetX)},
                     {"y", CMenuDef::Wrap32(y + item->SubmenuOffsetY)}});
            }
            // Items without a submenu count too, as they push the later ones to the right.
            before += int64_t{ItemWidth(*item)} + m.CellBorderSize;
        }
    }

    // The functions share one script variable, hidetimer, for the pending hide. Leaving a cell
    // starts the timer and entering another stops it, which gives the pointer time to cross from
    // the bar to a layer.
    void WriteFunctions() {
        const CScriptWriter::Fields f = {{"id", id},
                                         {"delay", CMarkup::HideDelayMs(m)},
                                         {"highlight", c.HighlightText},
                                         {"background", c.SubmenuColorText}};
        const char* const clearTimer = "if(hidetimer${id}) clearTimeout(hidetimer${id});";
        const char* const startTimer = "hidetimer${id} = setTimeout(\"hideall${id}();\",${delay});\r\n";

        CMarkup::WriteBrowserCheck(w, id);
        // The brace closes the function that WriteBrowserCheck leaves open, after adding to it the
        // line that stops a pending hide.
        w.Write(clearTimer, f).Append("}\r\n");

        w.Write("function timermenu${id}()\r\n{\r\n", f);
        // Stopping before starting keeps one timer at most; the handle of an older one would be
        // lost on assignment.
        w.Write(clearTimer, f).Write(startTimer, f).Append("}\r\n");

        CMarkup::WriteHideMenuFunction(w, id);

        w.Write("function hilite${id}(menuitem) \r\n{\r\n", f);
        // The typeof test is needed because a page need not declare currentpage, and reading an
        // undeclared variable is a script error. The cell it names keeps its colour.
        w.Write("if(typeof(currentpage${id})!='undefined' && menuitem==currentpage${id}) return;\r\n", f);
        w.Write(
            "if(thisbrowser${id}=='IE') document.all[menuitem].style.backgroundColor = '${highlight}';\r\n",
            f);
        w.Write(
            "if(thisbrowser${id}=='NN6') document.getElementById(menuitem).style.backgroundColor = "
            "'${highlight}';\r\n",
            f);
        w.Write(clearTimer, f).Append("}\r\n");

        w.Write("function unhilite${id}(menuitem) \r\n{\r\n", f);
        w.Write("if(typeof(currentpage${id})!='undefined' && menuitem==currentpage${id}) return;\r\n", f);
        w.Write(
            "if(thisbrowser${id}=='IE') document.all[menuitem].style.backgroundColor = '${background}';\r\n",
            f);
        // The blank after "style." has always been there; browsers accept it.
        w.Write(
            "if(thisbrowser${id}=='NN6') document.getElementById(menuitem).style. backgroundColor = "
            "'${background}';\r\n",
            f);
        w.Write(clearTimer, f).Write(startTimer, f).Append("}\r\n");

        // Hides the layers by number: if the first and third of three top items have children, the
        // calls are for layers 0 and 1.
        w.Write("function hideall${id}()\r\n{\r\n", f);
        int32_t layer = 0;
        for (const CMenuItem* item = m.FirstItem; item; item = item->Next)
            if (item->FirstChild)
                w.Write("hidemenu${id}('submenu${id}_${layer}');\r\n", {{"id", id}, {"layer", layer++}});
        w.Append("}\r\n");

        w.Write("function openmenu${id}(menuname)\r\n{\r\nshowmenu${id}(menuname);\r\n", f);
        layer = 0;
        // Each line spares the layer just shown and hides any other, so one layer at most stays
        // open. The number is taken once for each line, so both places in the template get the
        // same value.
        for (const CMenuItem* item = m.FirstItem; item; item = item->Next)
            if (item->FirstChild)
                w.Write("if(menuname!='submenu${id}_${layer}') hidemenu${id}('submenu${id}_${layer}');\r\n",
                        {{"id", id}, {"layer", layer++}});
        w.Append("}\r\n");
    }

    // The cells of a top decoration: left and right end, and between two items.
    void PrepareDecoration() {
        // Without a top image the separator and both ends stay empty, and the bar can append them
        // without asking.
        c.DecorSeparatorCell.clear();
        if (m.TopImage <= 0) return;
        const auto cell = [&](const char* part) {
            return CScriptWriter::Fill(
                "document.write('<td align=center "
                "background=\"${path}${part}${image}.gif\">&nbsp;</td>');\r\n",
                {{"path", path}, {"part", part}, {"image", m.TopImage}});
        };
        // Replaces the background that the context brought, so the top cells show the image: path
        // img/ and image 2 give img/b2.gif, with s2, l2 and r2 for separator and ends.
        c.MenuBgAttr = CScriptWriter::Fill("background=\"${path}b${image}.gif\"",
                                           {{"path", path}, {"image", m.TopImage}});
        c.DecorSeparatorCell = cell("s");
        left = cell("l");
        right = cell("r");
        c.CellBorderBgAttr.clear();
    }

    // The span holds the bar and later the layers, so it and the outer table are still open on
    // return. A horizontal bar is one row between the two end cells; in a vertical one each item
    // writes its own row and ends.
    void WriteTopBar() {
        w.Write("document.write('<table width=${width} cellspacing=0 border=0 cellpadding=0>');\r\n",
                {{"width", W}});
        w.Append("document.write('<tr><td align=left valign=top>');\r\n");
        w.Write("document.write('<span id=\"menuspan${id}\">');\r\n", {{"id", id}});
        w.Write(
            "document.write('<table width=${width} id=\"menutable${id}\" cellspacing=${spacing} "
            "cellpadding=${padding} ${background}>');\r\n",
            {{"width", W},
             {"id", id},
             {"spacing", m.CellBorderSize},
             {"padding", m.TopPadding},
             {"background", c.CellBorderBgAttr}});
        if (horizontal) w.Append("document.write('<tr>');\r\n").Append(left);
        int32_t layer = 0;
        for (const CMenuItem* item = m.FirstItem; item; item = item->Next) WriteTopItem(*item, layer);
        if (horizontal) w.Append(right);
        if (!m.ExtraHtml.empty()) {
            if (!horizontal) w.Append("document.write('<tr>');\r\n");
            // A vertical row with decoration has three cells, left end, item and right end, so the
            // extra cell has to span 3 columns; otherwise it spans 1.
            w.Write("document.write('<td align=\"${align}\" ${background} colspan=${columns}>');",
                    {{"align", align},
                     {"background", c.MenuBgAttr},
                     {"columns", !horizontal && m.TopImage > 0 ? 3 : 1}});
            w.Write("document.write('<p class=\"MN${id}\">${html}</p></TD>');\n",
                    {{"id", id}, {"html", CMarkup::EscapeScriptText(m.ExtraHtml)}});
            if (!horizontal) w.Append("document.write('</tr>');\r\n");
        }
        if (horizontal) w.Append("document.write('</tr>');\r\n");
        w.Append("document.write('</table><p>');\r\n");
    }

    void WriteTopItem(const CMenuItem& item, int32_t& layer) {
        if (!horizontal) w.Append("document.write('<tr>');\r\n").Append(left);
        std::string handlers = item.FirstChild
                                   ? CScriptWriter::Fill(
                                         "onMouseOver=\"openmenu${id}(\\'submenu${id}_${layer}\\')\" "
                                         "onMouseOut=\"timermenu${id}();\"",
                                         {{"id", id}, {"layer", layer}})
                                   : CScriptWriter::Fill("onMouseOver=\"hideall${id}()\"", {{"id", id}});
        CMarkup::AppendOnClick(item, handlers);
        w.Write(
            "document.write('<td class=\"topcell${id}\" align=\"${align}\" width=${width} height=${height} "
            "${background} ${handlers}>')\r\n",
            {{"id", id},
             {"align", c.EffectiveAlign},
             {"width", horizontal && item.Width != 0 ? item.Width : m.TopItemWidth},
             {"height", m.TopItemHeight},
             {"background", c.MenuBgAttr},
             {"handlers", handlers}});
        if (arrowMode == 2) {
            if (horizontal)
                w.Append("document.write('<table cellspacing=0 cellpadding=0 border=0><tr><td>');\r\n");
            else
                w.Write(
                    "document.write('<table cellspacing=0 cellpadding=0 border=0 width=\"100%\"><tr><td "
                    "width=\"90%\" align=\"${align}\">');\r\n",
                    {{"align", c.EffectiveAlign}});
        }
        const std::string icon = CItemHtml::TopIconHtml(c, item);
        if (item.IsHtml)
            w.Write("document.write('${icon}<p class=\"MN${id}\">${html}</p>');\r\n",
                    {{"icon", icon}, {"id", id}, {"html", CMarkup::GetHtmlText(item)}});
        else
            w.Write(
                "document.write('${icon}<a href=\"${link}\" target=\"${target}\" title=\"${tooltip}\" "
                "class=\"topitem${id}\">${label}</a>');\r\n",
                {{"icon", icon},
                 {"link", CMarkup::GetLinkUrl(item, m.UrlPrefix)},
                 {"target", CMarkup::GetTargetText(item)},
                 {"tooltip", CMarkup::GetTooltipText(item)},
                 {"id", id},
                 {"label", CMarkup::GetLabelText(item)}});
        if (item.FirstChild) ++layer;
        if (arrowMode == 2)
            w.Write("document.write('</td><td><p class=\"SMN${id}\">${arrow}</p></td></tr></table>');\r\n",
                    {{"id", id}, {"arrow", CItemHtml::ArrowHtml(c, item)}});
        w.Append("document.write('</td>');\r\n");
        if (horizontal && item.Next) w.Append(c.DecorSeparatorCell);
        if (!horizontal) w.Append(right).Append("document.write('</tr>');\r\n");
    }

    void WriteLayers() {
        int32_t layer = 0;
        for (const CMenuItem* top = m.FirstItem; top; top = top->Next) {
            // Skips the item without raising the number, as the other counts do.
            if (!top->FirstChild) continue;
            // Any value but 0 puts each sub item in a row of its own.
            const bool rows = top->SubmenuVertical != 0;
            // Decided once for the whole submenu, so either each of its rows has an icon cell or
            // none has, and the columns line up.
            const bool iconColumn = CMarkup::HasIconColumn(m, *top);
            w.Write("document.write('<div id=\"submenu${id}_${layer}\">');\r\n",
                    {{"id", id}, {"layer", layer}});
            w.Write(
                "document.write('<table id=\"submenutable${id}\" width=${width} "
                "cellspacing=${spacing}>');\r\n",
                {{"id", id},
                 {"width", top->SubmenuWidth != 0 ? top->SubmenuWidth : m.SubmenuWidth},
                 {"spacing", m.SpaceSize}});
            if (!rows) w.Append("document.write('<tr>');\r\n");
            int32_t row = 0;
            // The row number counts sub items even when they share one table row, so that each
            // cell gets an ID of its own.
            for (const CMenuItem* sub = top->FirstChild; sub; sub = sub->Next, ++row)
                WriteSubItem(*sub, layer, row, rows, iconColumn);
            if (!rows) w.Append("document.write('</tr>');\r\n");
            w.Append("document.write('</table></div>');\r\n");
            w.Spill();
            ++layer;
        }
    }

    void WriteSubItem(const CMenuItem& sub, int32_t layer, int32_t row, bool rows, bool iconColumn) {
        const std::string iconCell =
            iconColumn
                ? CScriptWriter::Fill("<td align=center bgcolor=${background} width=${width}>${icon}</td>",
                                      {{"background", c.IconBackText},
                                       {"width", m.IconColumnWidth},
                                       {"icon", CItemHtml::SubIconHtml(c, sub)}})
                : std::string();
        std::string onClick;
        CMarkup::AppendOnClick(sub, onClick);
        // Sub items never show an arrow; with an arrow column an empty cell keeps the
        // cells aligned.
        const bool arrowColumn = CMarkup::HasSubmenuArrows(m);
        if (rows) w.Append("document.write('<tr>');\r\n");
        w.Write(
            "document.write('${icon}<td align=\"${align}\" class=\"menucell${id}\" height=${height} "
            "id=\"s${id}_${layer}_${row}\" onMouseOver=\"hilite${id}(\\'s${id}_${layer}_${row}\\')\" "
            "onMouseOut=\"unhilite${id}(\\'s${id}_${layer}_${row}\\')\"${onClick}>');\r\n",
            {{"icon", iconCell},
             {"align", align},
             {"id", id},
             {"height", m.SubmenuItemHeight},
             {"layer", layer},
             {"row", row},
             {"onClick", onClick}});
        if (arrowColumn)
            w.Write(
                "document.write('<table cellspacing=0 cellpadding=0 border=0 width=\"100%\"><tr><td "
                "width=\"90%\" align=\"${align}\">');\r\n",
                {{"align", align}});
        // The semicolon after the line break has always begun the next line.
        if (sub.IsHtml)
            w.Write("document.write('<p class=\"SMN${id}\">${html}</p>')\r\n;",
                    {{"id", id}, {"html", CMarkup::GetHtmlText(sub)}});
        else
            w.Write(
                "document.write('<a href=\"${link}\" target=\"${target}\" title=\"${tooltip}\" "
                "class=\"subitem${id}\" >${label}</a>')\r\n;",
                {{"link", CMarkup::GetLinkUrl(sub, m.UrlPrefix)},
                 {"target", CMarkup::GetTargetText(sub)},
                 {"tooltip", CMarkup::GetTooltipText(sub)},
                 {"id", id},
                 {"label", CMarkup::GetLabelText(sub)}});
        if (arrowColumn)
            w.Write("document.write('</td><td><p class=\"SMN${id}\">&nbsp;</p></td></tr></table>');\r\n",
                    {{"id", id}});
        w.Append("document.write('</td>');\r\n");
        if (rows) w.Append("document.write('</tr>');\r\n");
    }

    CGenerationContext& c;
    const CMenuDef& m;
    CScriptWriter& w;
    const std::string id;
    const bool horizontal;
    const uint32_t arrowMode;
    const std::string& align;  // Align, escaped for an attribute
    std::string path;          // ImagePath, escaped for an attribute
    std::string stylePath;     // and for style text
    // H and W are 0 until Prepare has run.
    int32_t H = 0;
    int32_t W = 0;
    std::string left;  // decoration cells at the two ends of the top bar
    std::string right;
};
}  // namespace

void CStandardGenerator::Generate(CGenerationContext& context, CScriptWriter& w) {
    CStandardWriter(context, w).Write();
}
