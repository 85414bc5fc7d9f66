#include "generators/CRelativeGenerator.h"

#include <cstring>

#include "generators/CMarkup.h"
#include "generators/CScriptSink.h"
#include "generators/CTextBuilder.h"
#include "model/CMenuDef.h"

namespace {
char* Put(char* p, const char* s, size_t n) { return CTextBuilder::Copy(p, s, n); }

char* Put(char* p, const std::string& s) {
    return Put(p, s.data(), s.size());
}

char* WriteItemId(char* p, const void* item, const void* head) {
    p = Put(p, *static_cast<const std::string*>(head));
    return Put(p, static_cast<const CMenuItem*>(item)->Key);
}

// CMenuItem::GetItemId written in place, as it is written several times for every
// item; head is the part before the key, from ItemIdHead.
CTextBuilder::Piece ItemId(const CMenuItem& item, const std::string& head) {
    return {head.size() + item.Key.size(), &WriteItemId, &item, &head};
}

std::string ItemIdHead(const std::string& menuId) { return "MI_" + menuId + "_"; }

}  // namespace

void CRelativeGenerator::Generate(CMenuDef& menu, std::string& out, CScriptSink* sink) {
    AppendPrologue(menu, out);
    // Like the other generators, every orientation but horizontal counts as vertical.
    if (menu.MenuStyle == STYLE_HORIZONTAL)
        GenerateRelativeHorizontal(menu, out, sink);
    else
        GenerateRelativeVertical(menu, out, sink);
}

void CRelativeGenerator::AppendPrologue(const CMenuDef& menu, std::string& out) {
    CTextBuilder add(out);
    const std::string& id = menu.MenuId;
    const std::string face = CMarkup::FaceText(menu.Font);
    const std::string subFace = CMarkup::FaceText(menu.SubmenuFont);

    out.append("var bBrowserOK; bBrowserOK = 0;");
    out.append(
        "if(parseFloat(navigator.appVersion)>=4) if(navigator.appName == 'Microsoft Internet Explorer') "
        "bBrowserOK = 1;");
    out.append("document.write('<STYLE>');");

    add("document.write('a.MN%s {text-decoration:none; color:%s; font-weight: %s; font-family: %s; "
        "font-size: %dpx; "
        "font-style:%s;} ');\r\n",
        id, menu.FontColorText, menu.FontWeightText, face, menu.FontSize, menu.FontStyleText);
    add("document.write('a.MN%s:hover {text-decoration:none; color:%s; font-weight: %s; font-family: %s; "
        "font-size: %dpx; font-style:%s;}');\r\n",
        id, menu.FontHighlightText, menu.FontWeightText, face, menu.FontSize, menu.FontStyleText);
    add("document.write('a.SMN%s {text-decoration:none; color:%s; font-weight: %s; font-family: %s; "
        "font-size: %dpx; "
        "font-style:%s;} ');\r\n",
        id, menu.SubmenuFontColorText, menu.SubmenuFontWeightText, subFace, menu.SubmenuFontSize,
        menu.SubmenuFontStyleText);
    add("document.write('a.SMN%s:hover {text-decoration:none; color:%s; font-weight: %s; font-family: %s; "
        "font-size: %dpx; font-style:%s;}');\r\n",
        id, menu.SubmenuFontHighlightText, menu.SubmenuFontWeightText, subFace, menu.SubmenuFontSize,
        menu.SubmenuFontStyleText);
    add("document.write('table.MT%s {background:%s; border:%dpx %s %s; }');\r\n", id, menu.SpaceColorText,
        menu.SubmenuBorderWidth, menu.SubmenuBorderStyleText, menu.SubmenuBorderColorText);
    add("document.write('td.MTD%s {padding-left:4px; padding-right:4px; background:%s; border:%dpx %s %s; }');\r\n",
        id, menu.SubmenuColorText, menu.ItemBorderSize, CMarkup::EscapeScriptText(menu.ItemBorderStyle),
        menu.ItemBorderColorText);
    add("document.write('.MTI%s {color:%s; font-weight: %s; font-family: %s; font-size: %dpx; "
        "font-style:%s;}');\r\n",
        id, menu.FontColorText, menu.FontWeightText, face, menu.FontSize, menu.FontStyleText);
    add("document.write('.MSI%s {color:%s; font-weight: %s; font-family: %s; font-size: %dpx; "
        "font-style:%s;}');\r\n",
        id, menu.SubmenuFontColorText, menu.SubmenuFontWeightText, subFace, menu.SubmenuFontSize,
        menu.SubmenuFontStyleText);
    out.append("document.write('</STYLE>');\n");

    // Shared by every relative menu of a page, so they carry no menu ID.
    out.append("function OpenMenu(MenuId){\tMenuId.style.visibility = 'visible'; }\r\n");
    out.append("function CloseMenu(MenuId){\tMenuId.style.visibility = 'hidden';}\r\n");

    add("function HLT%s(TDId,AId){\tTDId.style.background = '%s';\tif(AId) AId.style.color = '%s';}\r\n", id,
        menu.HighlightText, menu.SubmenuFontHighlightText);
    add("function UHLT%s(TDId,AId){\tTDId.style.background = '%s';\tif(AId) AId.style.color = '%s';}\r\n", id,
        menu.SubmenuColorText, menu.SubmenuFontColorText);
    add("function THLT%s(TDId,AId){\tTDId.style.background = '%s';\tif(AId) AId.style.color = '%s';}\r\n", id,
        menu.HighlightText, menu.FontHighlightText);
    add("function TUHLT%s(TDId,AId){\tTDId.style.background = '%s';\tif(AId) AId.style.color = '%s';}\r\n",
        id, menu.MenuColorText, menu.FontColorText);
}

void CRelativeGenerator::AppendPlainTopCall(const CMenuDef& menu, const CMenuItem& top, bool vertical,
                                            std::string& out) {
    CTextBuilder add(out);
    if (top.IsHtml) {
        const std::string head = ItemIdHead(menu.MenuId);
        add.Join(vertical ? "WTHFV" : "WTHFH", menu.MenuId, "('", ItemId(top, head), "','", CMarkup::HtmlText(top),
                 "');\n");
    } else {
        add.Join(vertical ? "WTHV" : "WTHH", menu.MenuId, "('", CMarkup::LabelText(top), "','",
                 CMarkup::LinkUrl(top, menu.UrlPrefix), "','", CMarkup::TooltipText(top), "','",
                 CMarkup::TargetText(top), "');\n");
    }
}

void CRelativeGenerator::AppendSubCalls(const CMenuDef& menu, const CMenuItem& top, bool vertical,
                                        std::string& out) {
    CTextBuilder add(out);
    const std::string& id = menu.MenuId;
    const std::string head = ItemIdHead(id);
    const std::string topId = head + top.Key;
    // Every sub item's id is written three times, so it is put together once, in one
    // buffer that keeps the head.
    std::string subId = head;
    for (const CMenuItem* sub = top.FirstChild; sub; sub = sub->Next) {
        subId.resize(head.size());
        subId += sub->Key;
        // The call and the line that colours the new item, written in one go.
        if (sub->IsHtml)
            add.Join(vertical ? "WSFV" : "WSFH", id, "('", subId, "','", CMarkup::HtmlText(*sub), "');\nif(", subId,
                     ") ", subId, ".style.color = '", menu.SubmenuFontColorText, "';");
        else
            add.Join(vertical ? "WSIV" : "WSIH", id, "('", subId, "','", CMarkup::LabelText(*sub), "','",
                     CMarkup::LinkUrl(*sub, menu.UrlPrefix), "','", topId, "','", CMarkup::TooltipText(*sub), "','",
                     CMarkup::TargetText(*sub), "');\nif(", subId, ") ", subId, ".style.color = '",
                     menu.SubmenuFontColorText, "';");
    }
}

void CRelativeGenerator::GenerateRelativeVertical(const CMenuDef& menu, std::string& out, CScriptSink* sink) {
    CTextBuilder add(out);
    const std::string& id = menu.MenuId;
    const std::string align = CMarkup::EscapeScriptText(menu.Align);
    const char* row =
        "document.write('<tr><td NOWRAP id=\"X' + ItemID + '\" class=\"MTD%s\" onMouseOver=\"HLT%s(X' + "
        "ItemID + ',' + ItemID + ');\" onMouseOut=\"UHLT%s(X' + ItemID + ',' + ItemID + ');\">');\r\n";
    const char* topRow =
        "document.write('<tr id=\"X' + MenuID + '\" onMouseOver=\"OpenMenu(' + MenuID + ');THLT%s(X' "
        "+ MenuID + ',T' + MenuID + ');\" onMouseOut=\"CloseMenu(' + MenuID + ');TUHLT%s(X' + MenuID "
        "+ ',T' + MenuID + ');\"><td ALIGN=\"%s\">";

    add("function WSBV%s(MenuId){\n\r", id);
    out.append(
        "document.write('<span id=' + MenuId + ' STYLE=\"position:absolute; visibility:hidden; zorder:1; "
        "\">');\r\n");
    add("document.write('<table class=\"MT%s\" cellspacing=%d cellpadding=%d onMouseOut=\"CloseMenu(' + "
        "MenuId + "
        "');\" onMouseOver=\"OpenMenu(' + MenuId + ');\">');} \r\n",
        id, menu.SpaceSize, menu.SubmenuPadding);

    add("function WSIV%s(ItemID,ItemName,ItemURL,MenuID,ItemTitle,ItemTarget){\r\n", id);
    add(row, id, id, id);
    add("document.write('<span NOWRAP><a href=\"' + ItemURL + '\" title=\"' + ItemTitle + '\" "
        "class=\"SMN%s\" "
        "target=\"' + ItemTarget + '\" id=\"' + ItemID + '\">' + ItemName + '</a></span></td></tr>');}\r\n",
        id);

    add("function WSFV%s(ItemID,ItemFree){\r\n", id);
    add(row, id, id, id);
    add("document.write('<span id=\"' + ItemID + '\" class=\"MSI%s\" NOWRAP>' + ItemFree + "
        "'</span></td></tr>');}\r\n",
        id);

    out.append("function CloseSubBoxV(){document.write('</table></span>');}\n");

    add("function WTIV%s(MenuID,MenuName,MenuURL,MenuTitle,MenuTarget){\n", id);
    add(topRow, id, id, align);
    add("<span STYLE=\"position:relative;\" class=\"MTI%s\" ><a id=\"T' + MenuID + '\" href=\"' + MenuURL + "
        "'\" "
        "title=\"' + MenuTitle + '\" target=\"' + MenuTarget + '\" class=\"MN%s\">' + MenuName + "
        "'</a></span>');\r\n",
        id, id);
    out.append("document.write('</td><td>&nbsp;');");
    out.append("}");

    add("function WTFV%s(MenuID,MenuFree){\n", id);
    add(topRow, id, id, align);
    add("<span id=\"T' + MenuID + '\" STYLE=\"position:relative;\" class=\"MTI%s\">' + MenuFree + "
        "'</span>');\r\n",
        id);
    out.append("document.write('</td><td>&nbsp;');");
    out.append("}");

    out.append("function CloseTopItemV(){document.write('</td></tr>');}\n");

    add("function WTHV%s(MenuName,MenuURL,MenuTitle,MenuTarget){\n", id);
    add("document.write('<tr><td ALIGN=\"%s\">", align);
    add("<span STYLE=\"position:relative;\" class=\"MTI%s\" ><a href=\"' + MenuURL + '\" target=\"' + "
        "MenuTarget + "
        "'\" title=\"' + MenuTitle + '\" class=\"MN%s\">' + MenuName + '</a></span>');\r\n",
        id, id);
    out.append("document.write('</td><td>&nbsp;</td></tr>');");
    out.append("}");

    add("function WTHFV%s(MenuName,MenuFree){\n", id);
    add("document.write('<tr><td ALIGN=\"%s\">", align);
    add("<span STYLE=\"position:relative;\" class=\"MTI%s\">' + MenuFree + '</span>');\r\n", id);
    out.append("document.write('</td><td>&nbsp;</td></tr>');");
    out.append("}");

    add("document.write('<SPAN NOWRAP STYLE=\"position:relative; vertical-align:bottom; visibility:visible; "
        "background-color:%s; border:%dpx %s %s; font-weight: %s; font-family: %s; font-size:%dpx; "
        "height:%dpx\">');\r\n",
        menu.MenuColorText, menu.BorderSize, CMarkup::EscapeScriptText(menu.BorderStyle), menu.BorderColorText, menu.FontWeightText,
        CMarkup::FaceText(menu.Font), menu.FontSize, menu.TopTextHeight);
    add("document.write('<TABLE cellspacing=0 cellpadding=%d border=0 %s><TR><TD><TABLE cellspacing=0 "
        "cellpadding=0 "
        "border=0>');",
        menu.TopPadding, menu.MenuBgAttr);

    const std::string head = ItemIdHead(id);
    for (const CMenuItem* top = menu.FirstItem; top; top = top->Next) {
        if (top->FirstChild) {
            const CTextBuilder::Piece topId = ItemId(*top, head);
            out.append("if(bBrowserOK==1) {\r\n");
            if (top->IsHtml)
                add.Join("WTFV", id, "('", topId, "','", CMarkup::HtmlText(*top), "');\n");
            else
                add.Join("WTIV", id, "('", topId, "','", CMarkup::LabelText(*top), "','",
                         CMarkup::LinkUrl(*top, menu.UrlPrefix), "','", CMarkup::TooltipText(*top), "','",
                         CMarkup::TargetText(*top), "');\n");
            add.Join("WSBV", id, "('", topId, "');\n");
            AppendSubCalls(menu, *top, true, out);
            out.append("CloseSubBoxV();\n");
            out.append("CloseTopItemV();\n");
            out.append("}\r\n");
            out.append("else\r\n");
        }
        AppendPlainTopCall(menu, *top, true, out);
        CScriptSink::Spill(out, sink);
    }

    if (!menu.ExtraHtml.empty())
        add("document.write('<tr><td><span STYLE=\"position:relative;\" "
            "class=\"MTI%s\">%s</span></TD><td>&nbsp;</TD>"
            "</tr>');\n",
            id, CMarkup::EscapeScriptText(menu.ExtraHtml));
    out.append("document.write('</table></td></tr>');\n");
    out.append("document.write('</table></SPAN>');\n");
}

void CRelativeGenerator::GenerateRelativeHorizontal(const CMenuDef& menu, std::string& out, CScriptSink* sink) {
    CTextBuilder add(out);
    const std::string& id = menu.MenuId;
    const char* row =
        "document.write('<tr><td id=\"X' + ItemID + '\" class=\"MTD%s\" onMouseOver=\"HLT%s(X' + ItemID "
        "+ ',' + ItemID + ');\" onMouseOut=\"UHLT%s(X' + ItemID + ',' + ItemID + ');\">');\r\n";

    add("function WSBH%s(MenuId){\n\r", id);
    out.append(
        "document.write('<span id=' + MenuId + ' STYLE=\"position:absolute; visibility:hidden; zorder:1; "
        "\">');\r\n");
    out.append("document.write('&nbsp;<br>');\r\n");
    add("document.write('<table class=\"MT%s\" cellspacing=%d cellpadding=%d onMouseOut=\"CloseMenu(' + "
        "MenuId + "
        "');\" onMouseOver=\"OpenMenu(' + MenuId + ');\">');} \r\n",
        id, menu.SpaceSize, menu.SubmenuPadding);

    add("function WSIH%s(ItemID,ItemName,ItemURL,MenuID,ItemTitle,ItemTarget){\r\n", id);
    add(row, id, id, id);
    add("document.write('<span NOWRAP><a href=\"' + ItemURL + '\" title=\"' + ItemTitle + '\" "
        "class=\"SMN%s\" "
        "target=\"' + ItemTarget + '\" id=\"' + ItemID + '\">' + ItemName + '</a></span></td></tr>');}\r\n",
        id);

    add("function WSFH%s(ItemID,ItemFree){\r\n", id);
    add(row, id, id, id);
    add("document.write('<span id=\"' + ItemID + '\" class=\"MSI%s\" >' + ItemFree + "
        "'</span></td></tr>');}\r\n",
        id);

    out.append("function CloseSubBoxH(){document.write('</table></span>');}\n");

    add("function WTIH%s(MenuID,MenuName,MenuURL,MenuTitle,MenuTarget){\n", id);
    add("document.write('<span STYLE=\"position:relative;\" class=\"MTI%s\" onMouseOver=\"OpenMenu(' + "
        "MenuID + ');\" "
        "onMouseOut=\"CloseMenu(' + MenuID + ');\"><a href=\"' + MenuURL + '\" title=\"' + MenuTitle + '\" "
        "target=\"' + MenuTarget + '\" class=\"MN%s\">&nbsp;' + MenuName + '</a></span>');}\r\n",
        id, id);

    add("function WTFH%s(MenuID,MenuFree){\n", id);
    add("document.write('<span STYLE=\"position:relative;\" class=\"MTI%s\" onMouseOver=\"OpenMenu(' + "
        "MenuID + ');\" "
        "onMouseOut=\"CloseMenu(' + MenuID + ');\">&nbsp;' + MenuFree + '&nbsp;</span>');}\r\n",
        id);

    add("function WTHH%s(MenuName,MenuURL,MenuTitle,MenuTarget){\n", id);
    add("document.write('<span STYLE=\"position:relative;\" class=\"MTI%s\" ><a href=\"' + MenuURL + '\" "
        "title=\"' + "
        "MenuTitle + '\" target=\"' + MenuTarget + '\" class=\"MN%s\">&nbsp;' + MenuName + "
        "'</a></span>');}\r\n",
        id, id);

    add("function WTHFH%s(MenuName,MenuFree){\n", id);
    add("document.write('<span STYLE=\"position:relative;\" class=\"MTI%s\" >&nbsp;' + MenuFree + "
        "'</span>');}\r\n",
        id);

    add("document.write('<TABLE CELLSPACING=0 CELLPADDING=%d HEIGHT=\"%d\" WIDTH=\"100%%\" %s "
        "STYLE=\"border:%dpx %s "
        "%s; \"><TR VALIGN=MIDDLE><TD ALIGN=\"%s\">');\r\n",
        menu.TopPadding, menu.TopItemHeight, menu.MenuBgAttr, menu.BorderSize, CMarkup::EscapeScriptText(menu.BorderStyle),
        menu.BorderColorText, CMarkup::EscapeScriptText(menu.Align));
    add("document.write('<DIV NOWRAP STYLE=\"visibility:visible; background-color:%s; font-weight: %s; "
        "font-family: %s; font-size:%dpx; \">');\r\n",
        menu.MenuColorText, menu.FontWeightText, CMarkup::FaceText(menu.Font), menu.FontSize);

    // A typed separator lands inside a single-quoted string like any item text.
    const std::string separator = CMarkup::EscapeScriptText(menu.Separator);
    const std::string head = ItemIdHead(id);
    for (const CMenuItem* top = menu.FirstItem; top; top = top->Next) {
        if (top->FirstChild) {
            const CTextBuilder::Piece topId = ItemId(*top, head);
            out.append("if(bBrowserOK==1) {\r\n");
            add.Join("WSBH", id, "('", topId, "');\n");
            AppendSubCalls(menu, *top, false, out);
            out.append("CloseSubBoxH();\n");
            if (top->IsHtml)
                add.Join("WTFH", id, "('", topId, "','", CMarkup::HtmlText(*top), "');\n");
            else
                add.Join("WTIH", id, "('", topId, "','", CMarkup::LabelText(*top), "','",
                         CMarkup::LinkUrl(*top, menu.UrlPrefix), "','", CMarkup::TooltipText(*top), "','",
                         CMarkup::TargetText(*top), "');\n");
            out.append("}\r\n");
            out.append("else\r\n");
        }
        AppendPlainTopCall(menu, *top, false, out);
        if (top->Next)
            add.Join("document.write('&nbsp;<font color=", menu.SeparatorColorText, ">", separator, "</font>');\n");
        CScriptSink::Spill(out, sink);
    }

    out.append("document.write('</DIV></TD>');\n");
    if (!menu.ExtraHtml.empty())
        add("document.write('<TD ALIGN=RIGHT><span STYLE=\"position:relative;\" class=\"MTI%s\" "
            ">%s</span></TD>');\n",
            id, CMarkup::EscapeScriptText(menu.ExtraHtml));
    out.append("document.write('</TR></TABLE>');\n");
}
