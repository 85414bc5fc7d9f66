#include "generators/CStandardGenerator.h"

#include <cstdint>
#include <cstring>

#include "generators/CMarkup.h"
#include "generators/CScriptSink.h"
#include "generators/CTextBuilder.h"
#include "model/CMenuDef.h"

namespace {
// The lines written for every sub item, split once: the opening of the cell, with
// the table of the arrow column when there is one, and its content with the closing.
#define QV_SUB_CELL                                                                                  \
    "document.write('%s<td align=\"%s\" class=\"menucell%s\" height=%d id=\"s%s_%d_%d\" "             \
    "onMouseOver=\"hilite%s(\\'s%s_%d_%d\\')\" onMouseOut=\"unhilite%s(\\'s%s_%d_%d\\')\"%s>');\r\n"
#define QV_ARROW_TABLE                                                                                \
    "document.write('<table cellspacing=0 cellpadding=0 border=0 width=\"100%%\"><tr><td width=\"90%%\" " \
    "align=\"%s\">');\r\n"
#define QV_NO_ARROW "document.write('</td><td><p class=\"SMN%s\">&nbsp;</p></td></tr></table>');\r\n"
#define QV_CELL_END "document.write('</td>');\r\n"
#define QV_SUB_HTML "document.write('<p class=\"SMN%s\">%s</p>')\r\n;"
#define QV_SUB_LINK "document.write('<a href=\"%s\" target=\"%s\" title=\"%s\" class=\"subitem%s\" >%s</a>')\r\n;"
const CTextBuilder::Template kSubCell(QV_SUB_CELL);
const CTextBuilder::Template kSubCellArrow(QV_SUB_CELL QV_ARROW_TABLE);
const CTextBuilder::Template kSubHtml(QV_SUB_HTML QV_CELL_END);
const CTextBuilder::Template kSubHtmlArrow(QV_SUB_HTML QV_NO_ARROW QV_CELL_END);
const CTextBuilder::Template kSubLink(QV_SUB_LINK QV_CELL_END);
const CTextBuilder::Template kSubLinkArrow(QV_SUB_LINK QV_NO_ARROW QV_CELL_END);
#undef QV_SUB_CELL
#undef QV_ARROW_TABLE
#undef QV_NO_ARROW
#undef QV_CELL_END
#undef QV_SUB_HTML
#undef QV_SUB_LINK

// Sums are taken in 64 bits and wrapped once, so no field value can overflow them.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(v); }

class CStandardWriter {
public:
    CStandardWriter(CMenuDef& menu, std::string& out, CScriptSink* sink)
        : m(menu), text(out), sink(sink), add(out), id(menu.MenuId), horizontal(menu.MenuStyle == STYLE_HORIZONTAL),
          arrowMode(CMarkup::ArrowMode(menu)), align(CMarkup::EscapeScriptText(menu.Align)) {}

    void Write() {
        Prepare();
        WriteStyles();
        WriteFunctions();
        PrepareDecoration();
        WriteTopBar();
        WriteLayers();
        add.Raw("document.write('</span></td></tr></table>');\r\n");
    }

private:
    int32_t ItemWidth(const CMenuItem& item) const { return item.Width != 0 ? item.Width : m.TopItemWidth; }

    void Prepare() {
        m.ImagePath = m.ExportMode == 1 ? m.ImagePrefix : std::string();
        // The prefix is typed by the user and lands inside single-quoted strings.
        path = CMarkup::EscapeScriptText(m.ImagePath);
        int64_t h = int64_t{m.FontSize} + 2 * int64_t{m.TopPadding} + 2 * int64_t{m.BorderSize} +
                    2 * int64_t{m.CellBorderSize};
        if (h < m.TopItemHeight) h = m.TopItemHeight;
        if (m.TopImage > 0 && m.FontSize < 14) h += 14 - int64_t{m.FontSize};
        H = Wrap(h);
        m.TopTextHeight = H;
        if (horizontal) {
            int64_t w = int64_t{m.CellBorderSize} + 2 * int64_t{m.BorderSize};
            for (const CMenuItem* i = m.FirstItem; i; i = i->Next) w += int64_t{ItemWidth(*i)} + m.CellBorderSize;
            W = Wrap(w);
        } else {
            W = m.TopItemWidth;
        }
    }

    std::string CellBackground() const {
        if (m.SubmenuImage > 0) return CTextBuilder::Format("background-image: url(%ssm%d.gif)", path, m.SubmenuImage);
        if (IsNoColor(m.SubmenuColor)) return {};
        return "background:" + m.SubmenuColorText;
    }

    void WriteStyles() {
        const std::string face = CMarkup::FaceText(m.Font);
        const std::string subFace = CMarkup::FaceText(m.SubmenuFont);
        add.Raw("document.write('<STYLE type=\"text/css\">');\r\n");
        add("document.write('#menuspan%s { position:absolute; width:%dpx; }');\r\n", id, W);
        add("document.write('#menutable%s { border-width: %dpx; border-color: %s; border-style:%s}');\r\n", id,
            m.BorderSize, m.BorderColorText, CMarkup::EscapeScriptText(m.BorderStyle));
        add("document.write('td.menucell%s { padding:%dpx; padding-left:4px; padding-right:4px; %s; border:%dpx %s %s; "
            "text-align:%s; }');\r\n",
            id, m.SubmenuPadding, CellBackground(), m.ItemBorderSize, CMarkup::EscapeScriptText(m.ItemBorderStyle),
            m.ItemBorderColorText, align);
        add("document.write('#submenutable%s { background: %s; border-width: %dpx; border-color: %s; "
            "border-style:%s}');\r\n",
            id, m.SpaceColorText, m.SubmenuBorderWidth, m.SubmenuBorderColorText, m.SubmenuBorderStyleText);
        add("document.write('td.topcell%s {text-decoration:none; color:%s; font-weight: %s; font-family: %s; "
            "font-size: %dpx; font-style:%s; text-align:%s; }');\r\n",
            id, m.FontColorText, m.FontWeightText, face, m.FontSize, m.FontStyleText, m.EffectiveAlign);
        add("document.write('a.topitem%s {text-decoration:none; color:%s; font-weight: %s; font-family: %s; "
            "font-size: %dpx; font-style:%s; } ');\r\n",
            id, m.FontColorText, m.FontWeightText, face, m.FontSize, m.FontStyleText);
        add("document.write('a.topitem%s:hover {text-decoration:none; color:%s; font-weight: %s; font-family: %s; "
            "font-size: %dpx; font-style:%s;}');\r\n",
            id, m.FontHighlightText, m.FontWeightText, face, m.FontSize, m.FontStyleText);
        add("document.write('a.subitem%s {text-decoration:none; color:%s; font-weight: %s; font-family: %s; "
            "font-size: %dpx; font-style:%s; } ');\r\n",
            id, m.SubmenuFontColorText, m.SubmenuFontWeightText, subFace, m.SubmenuFontSize, m.SubmenuFontStyleText);
        add("document.write('a.subitem%s:hover {text-decoration:none; color:%s; font-weight: %s; font-family: %s; "
            "font-size: %dpx; font-style:%s; }');\r\n",
            id, m.SubmenuFontHighlightText, m.SubmenuFontWeightText, subFace, m.SubmenuFontSize,
            m.SubmenuFontStyleText);
        add("document.write('P.MN%s {margin:0px; color:%s; font-weight: %s; font-family: %s; font-size:%dpx; "
            "font-style:%s;  }');\r\n",
            id, m.FontColorText, m.FontWeightText, face, m.FontSize, m.FontStyleText);
        add("document.write('P.SMN%s {text-decoration:none; color:%s; font-weight: %s; font-family: %s; "
            "font-size:%dpx; font-style:%s; margin:0px; }');\r\n",
            id, m.SubmenuFontColorText, m.SubmenuFontWeightText, subFace, m.SubmenuFontSize, m.SubmenuFontStyleText);
        WriteLayerPositions();
        add.Raw("document.write('</style>');\r\n");
    }

    // The layers are placed relative to the menu span that holds them.
    void WriteLayerPositions() {
        int k = 0;
        int64_t before = 0;  // widths of the top items before this one, horizontal menu
        int64_t i = 0;
        for (const CMenuItem* item = m.FirstItem; item; item = item->Next, ++i) {
            if (item->FirstChild) {
                int64_t x, y;
                if (horizontal) {
                    x = int64_t{m.BorderSize} + m.CellBorderSize + before;
                    y = int64_t{H} + m.SubmenuOffsetY;
                } else {
                    x = int64_t{m.TopItemWidth} * (100 - int64_t{m.SubmenuShift}) / 100;
                    y = (int64_t{H} + 2 * int64_t{m.TopPadding}) * i + m.SubmenuOffsetY + 2 * int64_t{m.BorderSize};
                }
                add("document.write('#submenu%s_%d { position:absolute; left:%dpx; top:%dpx; visibility:hidden; "
                    "}');\r\n",
                    id, k++, Wrap(x + item->SubmenuOffsetX), Wrap(y + item->SubmenuOffsetY));
            }
            before += int64_t{ItemWidth(*item)} + m.CellBorderSize;
        }
    }

    void WriteFunctions() {
        const int32_t t = CMarkup::HideDelayMs(m);
        CMarkup::AppendBrowserCheck(id, add);
        add("if(hidetimer%s) clearTimeout(hidetimer%s);", id, id);
        add.Raw("}\r\n");

        add("function timermenu%s()\r\n{\r\n", id);
        add("if(hidetimer%s) clearTimeout(hidetimer%s);", id, id);
        add("hidetimer%s = setTimeout(\"hideall%s();\",%d);\r\n", id, id, t);
        add.Raw("}\r\n");

        add("function hidemenu%s(menuname)\r\n{\r\n", id);
        add("if(thisbrowser%s=='NN4') document.layers[menuname].visibility = 'hidden';\r\n", id);
        add("if(thisbrowser%s=='IE') document.all[menuname].style.visibility = 'hidden';\r\n", id);
        add("if(thisbrowser%s=='NN6') document.getElementById(menuname).style.visibility = 'hidden';\r\n", id);
        add.Raw("}\r\n");

        add("function hilite%s(menuitem) \r\n{\r\n", id);
        add("if(typeof(currentpage%s)!='undefined' && menuitem==currentpage%s) return;\r\n", id, id);
        add("if(thisbrowser%s=='IE') document.all[menuitem].style.backgroundColor = '%s';\r\n", id, m.HighlightText);
        add("if(thisbrowser%s=='NN6') document.getElementById(menuitem).style.backgroundColor = '%s';\r\n", id,
            m.HighlightText);
        add("if(hidetimer%s) clearTimeout(hidetimer%s);", id, id);
        add.Raw("}\r\n");

        add("function unhilite%s(menuitem) \r\n{\r\n", id);
        add("if(typeof(currentpage%s)!='undefined' && menuitem==currentpage%s) return;\r\n", id, id);
        add("if(thisbrowser%s=='IE') document.all[menuitem].style.backgroundColor = '%s';\r\n", id,
            m.SubmenuColorText);
        // The blank after "style." has always been there; browsers accept it.
        add("if(thisbrowser%s=='NN6') document.getElementById(menuitem).style. backgroundColor = '%s';\r\n", id,
            m.SubmenuColorText);
        add("if(hidetimer%s) clearTimeout(hidetimer%s);", id, id);
        add("hidetimer%s = setTimeout(\"hideall%s();\",%d);\r\n", id, id, t);
        add.Raw("}\r\n");

        add("function hideall%s()\r\n{\r\n", id);
        int k = 0;
        for (const CMenuItem* item = m.FirstItem; item; item = item->Next)
            if (item->FirstChild) add("hidemenu%s('submenu%s_%d');\r\n", id, id, k++);
        add.Raw("}\r\n");

        add("function openmenu%s(menuname)\r\n{\r\nshowmenu%s(menuname);\r\n", id, id);
        k = 0;
        for (const CMenuItem* item = m.FirstItem; item; item = item->Next) {
            if (!item->FirstChild) continue;
            add("if(menuname!='submenu%s_%d') hidemenu%s('submenu%s_%d');\r\n", id, k, id, id, k);
            ++k;
        }
        add.Raw("}\r\n");
    }

    void PrepareDecoration() {
        m.DecorSeparatorCell.clear();
        if (m.TopImage <= 0) return;
        m.MenuBgAttr = CTextBuilder::Format("background=\"%sb%d.gif\"", path, m.TopImage);
        m.DecorSeparatorCell = CTextBuilder::Format(
            "document.write('<td align=center background=\"%ss%d.gif\">&nbsp;</td>');\r\n", path, m.TopImage);
        left = CTextBuilder::Format("document.write('<td align=center background=\"%sl%d.gif\">&nbsp;</td>');\r\n",
                                    path, m.TopImage);
        right = CTextBuilder::Format("document.write('<td align=center background=\"%sr%d.gif\">&nbsp;</td>');\r\n",
                                     path, m.TopImage);
        m.CellBorderBgAttr.clear();
    }

    void WriteTopBar() {
        add("document.write('<table width=%d cellspacing=0 border=0 cellpadding=0>');\r\n", W);
        add.Raw("document.write('<tr><td align=left valign=top>');\r\n");
        add("document.write('<span id=\"menuspan%s\">');\r\n", id);
        add("document.write('<table width=%d id=\"menutable%s\" cellspacing=%d cellpadding=%d %s>');\r\n", W, id,
            m.CellBorderSize, m.TopPadding, m.CellBorderBgAttr);
        if (horizontal) add.Raw("document.write('<tr>');\r\n").Raw(left);
        int k = 0;
        for (const CMenuItem* item = m.FirstItem; item; item = item->Next) WriteTopItem(*item, k);
        if (horizontal) add.Raw(right);
        if (!m.ExtraHtml.empty()) {
            if (!horizontal) add.Raw("document.write('<tr>');\r\n");
            add("document.write('<td align=\"%s\" %s colspan=%d>');", align, m.MenuBgAttr,
                !horizontal && m.TopImage > 0 ? 3 : 1);
            add("document.write('<p class=\"MN%s\">%s</p></TD>');\n", id, CMarkup::EscapeScriptText(m.ExtraHtml));
            if (!horizontal) add.Raw("document.write('</tr>');\r\n");
        }
        if (horizontal) add.Raw("document.write('</tr>');\r\n");
        add.Raw("document.write('</table><p>');\r\n");
    }

    // The item texts of one item, in buffers that keep their memory from item to item.
    void TakeItemTexts(const CMenuItem& item) {
        Clear(link), Clear(target), Clear(tooltip), Clear(label), Clear(html);
        if (item.IsHtml) return CMarkup::AppendHtmlText(item, html);
        CMarkup::AppendLinkUrl(item, m.UrlPrefix, link);
        CMarkup::AppendTargetText(item, target);
        CMarkup::AppendTooltipText(item, tooltip);
        CMarkup::AppendLabelText(item, label);
    }

    static std::string& Clear(std::string& s) {
        s.clear();
        return s;
    }

    void WriteTopItem(const CMenuItem& item, int& k) {
        const std::string icon = CMarkup::GetTopIconHtml(m, item);
        if (!horizontal) add.Raw("document.write('<tr>');\r\n").Raw(left);
        const int32_t cellWidth = horizontal && item.Width != 0 ? item.Width : m.TopItemWidth;
        CTextBuilder a(Clear(handlers));
        if (item.FirstChild)
            a("onMouseOver=\"openmenu%s(\\'submenu%s_%d\\')\" onMouseOut=\"timermenu%s();\"", id, id, k, id);
        else
            a("onMouseOver=\"hideall%s()\"", id);
        CMarkup::AppendOnClick(item, handlers);
        add("document.write('<td class=\"topcell%s\" align=\"%s\" width=%d height=%d %s %s>')\r\n", id,
            m.EffectiveAlign, cellWidth, m.TopItemHeight, m.MenuBgAttr, handlers);
        if (arrowMode == 2) {
            if (horizontal)
                add.Raw("document.write('<table cellspacing=0 cellpadding=0 border=0><tr><td>');\r\n");
            else
                add("document.write('<table cellspacing=0 cellpadding=0 border=0 width=\"100%%\"><tr><td "
                    "width=\"90%%\" align=\"%s\">');\r\n",
                    m.EffectiveAlign);
        }
        TakeItemTexts(item);
        if (item.IsHtml)
            add("document.write('%s<p class=\"MN%s\">%s</p>');\r\n", icon, id, html);
        else
            add("document.write('%s<a href=\"%s\" target=\"%s\" title=\"%s\" class=\"topitem%s\">%s</a>');\r\n", icon,
                link, target, tooltip, id, label);
        if (item.FirstChild) ++k;
        if (arrowMode == 2)
            add("document.write('</td><td><p class=\"SMN%s\">%s</p></td></tr></table>');\r\n", id,
                CMarkup::GetArrowHtml(m, item));
        add.Raw("document.write('</td>');\r\n");
        if (horizontal && item.Next) add.Raw(m.DecorSeparatorCell);
        if (!horizontal) add.Raw(right).Raw("document.write('</tr>');\r\n");
    }

    void WriteLayers() {
        int k = 0;
        for (const CMenuItem* top = m.FirstItem; top; top = top->Next) {
            if (!top->FirstChild) continue;
            // Any value but 0 puts each sub item in a row of its own.
            const bool rows = top->SubmenuVertical != 0;
            const bool iconColumn = (m.IconMode == 2 || m.IconMode == 3) && (top->SubmenuFlags & 1) == 0;
            add("document.write('<div id=\"submenu%s_%d\">');\r\n", id, k);
            add("document.write('<table id=\"submenutable%s\" width=%d cellspacing=%d>');\r\n", id,
                top->SubmenuWidth != 0 ? top->SubmenuWidth : m.SubmenuWidth, m.SpaceSize);
            if (!rows) add.Raw("document.write('<tr>');\r\n");
            int j = 0;
            for (const CMenuItem* sub = top->FirstChild; sub; sub = sub->Next, ++j)
                WriteSubItem(*sub, k, j, rows, iconColumn);
            if (!rows) add.Raw("document.write('</tr>');\r\n");
            add.Raw("document.write('</table></div>');\r\n");
            CScriptSink::Spill(text, sink);
            ++k;
        }
    }

    void WriteSubItem(const CMenuItem& sub, int k, int j, bool rows, bool iconColumn) {
        CTextBuilder icon(Clear(iconCell));
        if (iconColumn)
            icon("<td align=center bgcolor=%s width=%d>%s</td>", m.IconBackText, m.IconColumnWidth,
                 CMarkup::GetSubIconHtml(m, sub));
        if (rows) add.Raw("document.write('<tr>');\r\n");
        // The cell id s<menu>_<layer>_<item> is written in place, three times.
        CMarkup::AppendOnClick(sub, Clear(handlers));
        const bool arrowColumn = arrowMode == 1 || arrowMode == 2;
        const auto cell = [&](const CTextBuilder::Template& t, const auto&... rest) {
            add(t, iconCell, align, id, m.SubmenuItemHeight, id, k, j, id, id, k, j, id, id, k, j, handlers, rest...);
        };
        if (arrowColumn)
            cell(kSubCellArrow, align);
        else
            cell(kSubCell);
        // The item texts go straight into the call that writes the cell's content.
        // The semicolon after the line break has always begun the next line.
        // Sub items never show an arrow; the empty column keeps the cells aligned.
        const auto content = [&](const CTextBuilder::Template& html, const CTextBuilder::Template& link,
                                 const auto&... rest) {
            if (sub.IsHtml)
                add(html, id, CMarkup::HtmlText(sub), rest...);
            else
                add(link, CMarkup::LinkUrl(sub, m.UrlPrefix), CMarkup::TargetText(sub), CMarkup::TooltipText(sub), id,
                    CMarkup::LabelText(sub), rest...);
        };
        if (arrowColumn)
            content(kSubHtmlArrow, kSubLinkArrow, id);
        else
            content(kSubHtml, kSubLink);
        if (rows) add.Raw("document.write('</tr>');\r\n");
    }

    CMenuDef& m;
    std::string& text;
    CScriptSink* const sink;
    CTextBuilder add;
    const std::string id;
    const bool horizontal;
    const uint32_t arrowMode;
    const std::string align;  // Align, escaped
    std::string path;         // ImagePath, escaped
    int32_t H = 0;
    int32_t W = 0;
    std::string left;
    std::string right;
    // Reused for every item.
    std::string link, target, tooltip, label, html, handlers, iconCell;
};
}  // namespace

void CStandardGenerator::Generate(CMenuDef& menu, std::string& out, CScriptSink* sink) {
    CStandardWriter(menu, out, sink).Write();
}
