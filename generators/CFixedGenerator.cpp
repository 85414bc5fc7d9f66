#include "generators/CFixedGenerator.h"

#include <cstring>

#include "generators/CFixedHideScript.h"
#include "generators/CFixedLayer.h"
#include "generators/CMarkup.h"
#include "generators/CScriptSink.h"
#include "generators/CTextBuilder.h"
#include "model/CMenuDef.h"

namespace {
// Sizes come from project files unchecked, so the layout sums in 64 bits and
// positions wrap into 32 bits instead of overflowing.
int64_t Percent(int64_t value, int64_t percent) {
    return value * percent / 100;
}

int32_t Wrap(int64_t value) {
    return static_cast<int32_t>(value);
}

int32_t ListWidth(const CMenuDef& menu, const CMenuItem& parent) {
    return parent.SubmenuWidth > 0 ? parent.SubmenuWidth : menu.SubmenuWidth;
}

}  // namespace

// Working values of one run.
struct CFixedGenerator::Run {
    int32_t n = 0;         // number of top items
    bool f = false;        // some top item has a width of its own
    int32_t aw = 0;        // automatic width of the other top items
    int32_t barWidth = 0;  // GetTopBarWidth, computed once
    int32_t delayMs = 0;
    uint32_t arrowMode = 0;
    std::string l, r;  // decoration cells at the two ends of the top bar
};

void CFixedGenerator::Generate(CMenuDef& menu, std::string& out, CScriptSink* sink) {
    menu.ImagePath = menu.ExportMode == 1 ? menu.ImagePrefix : std::string();

    Run run;
    run.barWidth = menu.GetTopBarWidth();
    run.delayMs = CMarkup::HideDelayMs(menu);
    run.arrowMode = CMarkup::ArrowMode(menu);
    int64_t ownWidths = 0;
    int32_t automatic = 0;
    for (const CMenuItem* item = menu.FirstItem; item; item = item->Next) {
        ++run.n;
        if (item->Width > 0) {
            run.f = true;
            ownWidths += item->Width;
        } else {
            // Widths below zero mean the default too, so they share the rest.
            ++automatic;
        }
    }
    const int64_t rest = run.barWidth - ownWidths;
    run.aw = static_cast<int32_t>(automatic > 0 ? rest / automatic : rest);

    Layout(menu, run);
    AppendFunctions(menu, run, out, sink);
    out.append("document.open();\r\n");
    AppendStyles(menu, run, out);
    AppendTopBar(menu, run, out);

    for (const CMenuItem* top = menu.FirstItem; top; top = top->Next) {
        if (!top->FirstChild) continue;
        CFixedLayer::Append(menu, *top->FirstChild, *top, out);
        for (const CMenuItem* sub = top->FirstChild; sub; sub = sub->Next)
            if (sub->FirstChild) CFixedLayer::Append(menu, *sub->FirstChild, *sub, out);
        CScriptSink::Spill(out, sink);
    }

    CTextBuilder add(out);
    const std::string& id = menu.MenuId;
    add("if(thisbrowser%s=='IE' && typeof(currentpage%s)!='undefined') "
        "document.all[currentpage%s].style.backgroundColor = '%s';\r\n",
        id, id, id, menu.HighlightText);
    add("if(thisbrowser%s=='NN6' && typeof(currentpage%s)!='undefined') "
        "document.getElementById(currentpage%s).style.backgroundColor = '%s';\r\n",
        id, id, id, menu.HighlightText);
    out.append("document.close();\r\n");
}

void CFixedGenerator::Layout(CMenuDef& menu, const Run& run) {
    int64_t x = menu.PositionX;
    int64_t y = menu.PositionY;
    const int64_t back = 100 - int64_t{menu.SubmenuShift};
    for (CMenuItem* item = menu.FirstItem; item; item = item->Next) {
        item->PosX = Wrap(x);
        item->PosY = Wrap(y);
        const int32_t sw = ListWidth(menu, *item);
        if (menu.MenuStyle == STYLE_HORIZONTAL) {
            if (item->FirstChild)
                menu.LayoutFixedPositions(item->FirstChild,
                                          Wrap(x + menu.SubmenuOffsetX + item->SubmenuOffsetX),
                                          Wrap(Percent(menu.TopItemHeight, back) + y + menu.BorderSize +
                                               menu.TopPadding + menu.SubmenuOffsetY + item->SubmenuOffsetY),
                                          sw);
            x += item->Width >= 1 ? item->Width : run.aw;
        } else {
            if (item->FirstChild)
                menu.LayoutFixedPositions(item->FirstChild,
                                          Wrap(Percent(run.barWidth, back) + x + menu.BorderSize +
                                               menu.SubmenuOffsetX + item->SubmenuOffsetX),
                                          Wrap(y + menu.SubmenuOffsetY + item->SubmenuOffsetY), sw);
            y += int64_t{menu.TopItemHeight} + menu.BorderSize + menu.TopPadding;
        }
    }
}

void CFixedGenerator::AppendFunctions(const CMenuDef& menu, const Run& run, std::string& out, CScriptSink* sink) {
    CTextBuilder add(out);
    const std::string& id = menu.MenuId;
    const std::string& hl = menu.HighlightText;
    const std::string& sc = menu.SubmenuColorText;

    CMarkup::AppendBrowserCheck(id, add);
    out.append("}\r\n");

    add("function hidemenu%s(menuname)\r\n{\r\n", id);
    add("if(thisbrowser%s=='NN4') document.layers[menuname].visibility = 'hidden';\r\n", id);
    add("if(thisbrowser%s=='IE') document.all[menuname].style.visibility = 'hidden';\r\n", id);
    add("if(thisbrowser%s=='NN6') document.getElementById(menuname).style.visibility = 'hidden';\r\n", id);
    out.append("}\r\n");

    // The NN6 lines keep their blank after "style.": browsers accept it.
    add("function hilite%s(menuitem) \r\n{\r\n", id);
    add("if(typeof(currentpage%s)!='undefined' && menuitem==currentpage%s) return;\r\n", id, id);
    add("if(thisbrowser%s=='IE') document.all[menuitem].style.backgroundColor = '%s';\r\n", id, hl);
    add("if(thisbrowser%s=='NN6') document.getElementById(menuitem).style. backgroundColor = '%s';\r\n", id,
        hl);
    if (menu.AutoHide) add("if(hidetimer%s) clearTimeout(hidetimer%s);", id, id);
    out.append("}\r\n");

    add("function unhilite%s(menuitem) \r\n{\r\n", id);
    add("if(typeof(currentpage%s)!='undefined' && menuitem==currentpage%s) return;\r\n", id, id);
    add("if(thisbrowser%s=='IE') document.all[menuitem].style.backgroundColor = '%s';\r\n", id, sc);
    add("if(thisbrowser%s=='NN6') document.getElementById(menuitem).style. backgroundColor = '%s';\r\n", id,
        sc);
    if (menu.AutoHide) {
        add("if(hidetimer%s) clearTimeout(hidetimer%s);", id, id);
        add("hidetimer%s = setTimeout(\"hideall%s();\",%d);", id, id, run.delayMs);
    }
    out.append("}\r\n");

    const CFixedHideScript hide(menu, menu.FirstItem);
    add("function hideall%s()\r\n{\r\n", id);
    out.append(hide.Text());
    out.append("}\r\n");

    if (menu.AutoHide) {
        add("function time%s()\r\n{\r\n", id);
        add("if(hidetimer%s) clearTimeout(hidetimer%s);", id, id);
        add("hidetimer%s = setTimeout(\"hideall%s();\",%d);", id, id, run.delayMs);
        out.append("\r\n}\r\n");
    }

    // Every open function repeats nearly all hide lines; held whole, room for them is
    // made once on top of the first guess (which holds the layers still to come), else
    // they go to the sink as they are written.
    if (!sink) out.reserve(out.capacity() + hide.Count() * (hide.Text().size() + 128));
    for (const CMenuItem* top = menu.FirstItem; top; top = top->Next) {
        if (!top->FirstChild) continue;
        AppendOpenFunction(menu, hide, top->FirstChild, nullptr, out);
        CScriptSink::Spill(out, sink);
        for (const CMenuItem* sub = top->FirstChild; sub; sub = sub->Next) {
            if (!sub->FirstChild) continue;
            AppendOpenFunction(menu, hide, sub->FirstChild, top->FirstChild, out);
            CScriptSink::Spill(out, sink);
        }
    }
}

void CFixedGenerator::AppendOpenFunction(const CMenuDef& menu, const CFixedHideScript& hide,
                                         const CMenuItem* list, const CMenuItem* parentList,
                                         std::string& out) {
    CTextBuilder add(out);
    const std::string& id = menu.MenuId;
    const std::string sid = list->GetSubmenuId(id);
    add("function open%s()\r\n{\r\n", sid);
    add("showmenu%s('%s');\r\n", id, sid);
    add("if(hidetimer%s) clearTimeout(hidetimer%s);\r\n", id, id);
    hide.AppendExcept(out, hide.IndexOf(list), hide.IndexOf(parentList));
    out.append("}\r\n");
}

void CFixedGenerator::AppendStyles(const CMenuDef& menu, const Run& run, std::string& out) {
    CTextBuilder add(out);
    const std::string& id = menu.MenuId;
    const std::string face = CMarkup::FaceText(menu.Font);
    const std::string subFace = CMarkup::FaceText(menu.SubmenuFont);
    const int64_t layerHeight = menu.MenuStyle == STYLE_HORIZONTAL ? int64_t{menu.TopItemHeight} + 10
                                                                   : int64_t{menu.TopItemHeight} * run.n + 10;

    add("document.write('<STYLE TYPE=\"text/css\">#layerbg%s {POSITION:absolute; z-index:-1; LEFT:%dpx; "
        "TOP:%dpx; "
        "width:%dpx; height:%dpx; }</STYLE>');\r\n",
        id, int64_t{menu.PositionX} - 5, int64_t{menu.PositionY} - 5, int64_t{menu.MenuWidth} + 10,
        layerHeight);
    add("document.write('<div id=layerbg%s onMouseOver=\"hideall%s();\"><table cellspacing=0 cellpadding=0 "
        "width=\"100%%\" height=\"100%%\"><tr><td>&nbsp;</td></tr></table></div>');\r\n\r\n",
        id, id);
    add("document.write('<STYLE TYPE=\"text/css\">#DIV%s {POSITION:absolute; LEFT:%dpx; "
        "TOP:%dpx;}</STYLE>');\r\n",
        id, menu.PositionX, menu.PositionY);

    // The first three rules end in an empty declaration: "; ;" before the brace.
    const std::string none;
    add("document.write('<STYLE TYPE=\"text/css\">a.MNA%s {text-decoration:none; color:%s; font-weight: %s; "
        "font-family: %s; font-size:%dpx; font-style:%s; %s;} </STYLE>');\r\n",
        id, menu.FontColorText, menu.FontWeightText, face, menu.FontSize, menu.FontStyleText, none);
    add("document.write('<STYLE TYPE=\"text/css\">P.MN%s {margin:0px; color:%s; font-weight: %s; "
        "font-family: %s; "
        "font-size:%dpx; font-style:%s; %s;} </STYLE>');\r\n",
        id, menu.FontColorText, menu.FontWeightText, face, menu.FontSize, menu.FontStyleText, none);
    add("document.write('<STYLE TYPE=\"text/css\">a.MNA%s:hover {text-decoration:none; color:%s; "
        "font-weight: %s; "
        "font-family: %s; font-size:%dpx; font-style:%s; %s; }</STYLE>');\r\n",
        id, menu.FontHighlightText, menu.FontWeightText, face, menu.FontSize, menu.FontStyleText, none);
    add("document.write('<STYLE TYPE=\"text/css\">a.SMNA%s {text-decoration:none; color:%s; font-weight: %s; "
        "font-family: %s; font-size:%dpx; font-style:%s;} </STYLE>');\r\n",
        id, menu.SubmenuFontColorText, menu.SubmenuFontWeightText, subFace, menu.SubmenuFontSize,
        menu.SubmenuFontStyleText);
    add("document.write('<STYLE TYPE=\"text/css\">a.SMNA%s:hover {text-decoration:none; color:%s; "
        "font-weight: %s; "
        "font-family: %s; font-size:%dpx; font-style:%s; }</STYLE>');\r\n",
        id, menu.SubmenuFontHighlightText, menu.SubmenuFontWeightText, subFace, menu.SubmenuFontSize,
        menu.SubmenuFontStyleText);
    add("document.write('<STYLE TYPE=\"text/css\">P.SMN%s {margin:0px; text-decoration:none; color:%s; "
        "font-weight: %s; "
        "font-family: %s; font-size:%dpx; font-style:%s;} </STYLE>');\r\n",
        id, menu.SubmenuFontColorText, menu.SubmenuFontWeightText, subFace, menu.SubmenuFontSize,
        menu.SubmenuFontStyleText);

    // This rule opens a style element that the .MSI rule closes.
    add("document.write('<STYLE TYPE=\"text/css\">table.SMT%s {background:%s; border:%dpx %s %s; }');\r\n",
        id, menu.SpaceColorText, menu.SubmenuBorderWidth, menu.SubmenuBorderStyleText,
        menu.SubmenuBorderColorText);
    const std::string cellBackground =
        menu.SubmenuImage != 0
            ? CTextBuilder::Format("background-image: url(%ssm%d.gif)",
                                   CMarkup::EscapeScriptText(menu.ImagePath), menu.SubmenuImage)
            : CTextBuilder::Format("background:%s", menu.SubmenuColorText);
    add("document.write('td.MTD%s {padding-left:4px; padding-right:4px; %s; border:%dpx %s %s; }');\r\n", id,
        cellBackground, menu.ItemBorderSize, CMarkup::EscapeScriptText(menu.ItemBorderStyle),
        menu.ItemBorderColorText);
    add("document.write('.MTI%s {color:%s; font-weight: %s; font-family: %s; font-size: %dpx; "
        "font-style:%s;}');\r\n",
        id, menu.FontColorText, menu.FontWeightText, face, menu.FontSize, menu.FontStyleText);
    add("document.write('.MSI%s {color:%s; font-weight: %s; font-family: %s; font-size: %dpx; "
        "font-style:%s;}</STYLE>');\r\n",
        id, menu.SubmenuFontColorText, menu.SubmenuFontWeightText, subFace, menu.SubmenuFontSize,
        menu.SubmenuFontStyleText);
}

void CFixedGenerator::AppendTopBar(CMenuDef& menu, Run& run, std::string& out) {
    CTextBuilder add(out);
    const std::string& id = menu.MenuId;
    const bool horizontal = menu.MenuStyle == STYLE_HORIZONTAL;

    const std::string widthAttr = run.f ? std::string() : CTextBuilder::Format("width=%d", run.barWidth);
    add("document.write('<div id=DIV%s><table border=0 cellspacing=0 cellpadding=0 %s STYLE=\"border:%dpx "
        "solid %s\">"
        "<TR><TD %s><table border=0 cellspacing=%d cellpadding=%d class=\"MT%s\" %s width=\"100%%\">');\r\n",
        id, widthAttr, menu.CellBorderSize, menu.CellBorderColorText, menu.BorderBgAttr, menu.BorderSize,
        menu.TopPadding, id, menu.BorderBgAttr);
    if (horizontal) out.append("document.write('<tr>');\r\n");

    menu.DecorSeparatorCell.clear();
    if (menu.TopImage > 0) {
        // The prefix is typed by the user and lands inside single-quoted strings.
        const std::string path = CMarkup::EscapeScriptText(menu.ImagePath);
        menu.MenuBgAttr = CTextBuilder::Format("background=\"%sb%d.gif\"", path, menu.TopImage);
        menu.DecorSeparatorCell = CTextBuilder::Format(
            "document.write('<td align=\"center\" background=\"%ss%d.gif\">&nbsp;</td>');\r\n", path,
            menu.TopImage);
        run.l = CTextBuilder::Format(
            "document.write('<td align=\"center\" background=\"%sl%d.gif\">&nbsp;</td>');\r\n", path,
            menu.TopImage);
        run.r = CTextBuilder::Format(
            "document.write('<td align=\"center\" background=\"%sr%d.gif\">&nbsp;</td>');\r\n", path,
            menu.TopImage);
    }
    if (horizontal) out.append(run.l);

    for (const CMenuItem* item = menu.FirstItem; item; item = item->Next) {
        AppendTopItem(menu, run, *item, out);
        if (horizontal && item->Next) out.append(menu.DecorSeparatorCell);
    }

    if (!menu.ExtraHtml.empty()) {
        if (!horizontal) out.append("document.write('<tr>');\r\n");
        add("document.write('<td align=\"%s\" %s colspan=%d>');", CMarkup::EscapeScriptText(menu.Align),
            menu.MenuBgAttr,
            !horizontal && menu.TopImage > 0 ? 3 : 1);
        add("document.write('<p class=\"MN%s\">%s</p></TD>');\n", id,
            CMarkup::EscapeScriptText(menu.ExtraHtml));
        if (!horizontal) out.append("document.write('</tr>');\r\n");
    }
    if (horizontal) {
        out.append(run.r);
        out.append("document.write('</tr>');\r\n");
    }
    out.append("document.write('</table></TD></TR></table></div><p>');\r\n\r\n");
}

void CFixedGenerator::AppendTopItem(const CMenuDef& menu, const Run& run, const CMenuItem& item,
                                    std::string& out) {
    CTextBuilder add(out);
    const std::string& id = menu.MenuId;
    const bool horizontal = menu.MenuStyle == STYLE_HORIZONTAL;

    const std::string over = item.FirstChild
                                 ? CTextBuilder::Format("open%s();", item.FirstChild->GetSubmenuId(id))
                                 : CTextBuilder::Format("hideall%s();", id);
    const std::string outAction = menu.AutoHide ? CTextBuilder::Format("time%s();", id) : std::string();
    std::string handlers = CTextBuilder::Format("onMouseOver=\"%s\" onMouseOut=\"%s\"", over, outAction);
    CMarkup::AppendOnClick(item, handlers);

    if (!horizontal) {
        out.append("document.write('<tr>');\r\n");
        out.append(run.l);
    }
    std::string width;
    if (!horizontal)
        width = "100%";
    else if (item.Width > 0)
        width = std::to_string(item.Width);
    else if (run.f)
        width = std::to_string(run.aw);
    else
        width = CTextBuilder::Format("%d%%", 100 / run.n);
    add("document.write('<td align=\"%s\" width=\"%s\" height=%d %s>');", menu.EffectiveAlign, width,
        menu.TopItemHeight, menu.MenuBgAttr);
    if (run.arrowMode == 2)
        out.append("document.write('<table cellspacing=0 cellpadding=0 border=0 ><tr><td>');\r\n");

    const std::string icon = CMarkup::GetTopIconHtml(menu, item);
    if (item.IsHtml)
        add("document.write('%s<p class=\"MN%s\" %s>%s</p></td>');\r\n", icon, id, handlers,
            CMarkup::GetHtmlText(item));
    else
        add("document.write('%s<a id=\"%s\" class=\"MNA%s\" %s href=\"%s\" target=\"%s\" "
            "title=\"%s\">%s</a></td>');"
            "\r\n",
            icon, item.GetItemId(id), id, handlers, CMarkup::GetLinkUrl(item, menu.UrlPrefix),
            CMarkup::GetTargetText(item), CMarkup::GetTooltipText(item), CMarkup::GetLabelText(item));
    if (run.arrowMode == 2)
        add("document.write('</td><td><p class=\"SMN%s\">%s</p></td></tr></table>');\r\n", id,
            CMarkup::GetArrowHtml(menu, item));
    if (!horizontal) {
        out.append(run.r);
        out.append("document.write('</tr>');\r\n");
    }
}

std::string CFixedGenerator::GetHideOthersScript(const CMenuDef& menu, const CMenuItem* chain,
                                                 const CMenuItem* keep1, const CMenuItem* keep2) {
    std::string out;
    CFixedHideScript(menu, chain).AppendExcept(out, keep1, keep2);
    return out;
}

std::string CFixedGenerator::GetOpenFunction(const CMenuDef& menu, const CMenuItem* list,
                                             const CMenuItem* parentList) {
    std::string out;
    if (list) AppendOpenFunction(menu, CFixedHideScript(menu, menu.FirstItem), list, parentList, out);
    return out;
}

std::string CFixedGenerator::GetFixedSubmenuHtml(const CMenuDef& menu, const CMenuItem* first,
                                                 const CMenuItem* parent) {
    std::string out;
    if (first && parent) CFixedLayer::Append(menu, *first, *parent, out);
    return out;
}
