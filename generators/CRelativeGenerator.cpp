/*
 * Writes JavaScript that builds a menu in the page with document.write while the page loads. A
 * prologue sets a browser flag, style rules and colouring functions; then one of two layouts
 * defines its writer functions, opens the outer table, writes calls for each top item and its sub
 * items, and closes the table. Calls and functions meet only by name, made of a prefix, an
 * orientation letter and the menu ID, and by argument order, so both sides have to change
 * together. The browser flag is tested when the script runs, so an item with a submenu is written
 * in two forms.
 */
#include "generators/CRelativeGenerator.h"

#include "generators/CGenerationContext.h"
#include "generators/CMarkup.h"
#include "generators/CScriptWriter.h"
#include "model/CMenuDef.h"

void CRelativeGenerator::Generate(const CGenerationContext& context, CScriptWriter& w) {
    WritePrologue(context, w);
    // Like the other generators, every orientation but horizontal counts as vertical.
    if (context.Menu.MenuStyle == STYLE_HORIZONTAL)
        GenerateRelativeHorizontal(context, w);
    else
        GenerateRelativeVertical(context, w);
}

// Has to come before the item calls: they test bBrowserOK as the page loads, and their elements
// rely on the classes and colouring functions written here.
void CRelativeGenerator::WritePrologue(const CGenerationContext& c, CScriptWriter& w) {
    const CMenuDef& menu = c.Menu;
    const std::string& id = menu.MenuId;

    // The flag starts at 0 and becomes 1 only for a browser that names itself Microsoft Internet
    // Explorer with a version of 4 or more; any other runs the else branch of items with submenus.
    w.Append("var bBrowserOK; bBrowserOK = 0;");
    w.Append(
        "if(parseFloat(navigator.appVersion)>=4) if(navigator.appName == 'Microsoft Internet Explorer') "
        "bBrowserOK = 1;");
    w.Append("document.write('<STYLE>');");

    // Both lists have to supply every name the font templates use, id included: a name without a
    // value makes the writer raise std::logic_error.
    const auto top = c.FontFields(false);
    const auto sub = c.FontFields(true);
    w.Write(
        "document.write('a.MN${id} {text-decoration:none; color:${color}; font-weight: ${weight}; "
        "font-family: "
        "${face}; font-size: ${size}px; font-style:${style};} ');\r\n",
        top);
    w.Write(
        "document.write('a.MN${id}:hover {text-decoration:none; color:${hover}; font-weight: ${weight}; "
        "font-family: ${face}; font-size: ${size}px; font-style:${style};}');\r\n",
        top);
    w.Write(
        "document.write('a.SMN${id} {text-decoration:none; color:${color}; font-weight: ${weight}; "
        "font-family: ${face}; font-size: ${size}px; font-style:${style};} ');\r\n",
        sub);
    w.Write(
        "document.write('a.SMN${id}:hover {text-decoration:none; color:${hover}; font-weight: ${weight}; "
        "font-family: ${face}; font-size: ${size}px; font-style:${style};}');\r\n",
        sub);
    // Placeholder names belong to one call: size, style and color mean the font in the rules above
    // and the border here. Width 1, solid and red give "border:1px solid red".
    w.Write(
        "document.write('table.MT${id} {background:${space}; border:${size}px ${style} ${color}; }');\r\n",
        {{"id", id},
         {"space", c.SpaceColorText},
         {"size", c.SubmenuBorderWidth},
         {"style", c.SubmenuBorderStyleText},
         {"color", c.SubmenuBorderColorText}});
    // The cell background is the same value that the UHLT function sets when the pointer leaves,
    // so a cell returns to its first look. Changing one needs the other.
    w.Write(
        "document.write('td.MTD${id} {padding-left:4px; padding-right:4px; background:${background}; "
        "border:${size}px ${style} ${color}; }');\r\n",
        {{"id", id},
         {"background", c.SubmenuColorText},
         {"size", menu.ItemBorderSize},
         {"style", CMarkup::StyleText(menu.ItemBorderStyle)},
         {"color", c.ItemBorderColorText}});
    w.Write(
        "document.write('.MTI${id} {color:${color}; font-weight: ${weight}; font-family: ${face}; font-size: "
        "${size}px; font-style:${style};}');\r\n",
        top);
    w.Write(
        "document.write('.MSI${id} {color:${color}; font-weight: ${weight}; font-family: ${face}; font-size: "
        "${size}px; font-style:${style};}');\r\n",
        sub);
    w.Append("document.write('</STYLE>');\n");

    // Shared by every relative menu of a page, so they carry no menu ID.
    w.Append("function OpenMenu(MenuId){\tMenuId.style.visibility = 'visible'; }\r\n");
    // Both functions take the element itself, not its name. The handlers write the ID without
    // quotes, relying on the browser to offer an element with an id as a global variable.
    w.Append("function CloseMenu(MenuId){\tMenuId.style.visibility = 'hidden';}\r\n");

    // The four colourings of a cell and its link: sub item and top item, lit and not.
    const char* const colouring =
        "function ${name}${id}(TDId,AId){\tTDId.style.background = '${background}';\tif(AId) AId.style.color "
        "= "
        "'${color}';}\r\n";
    // With menu ID 7 this writes HLT7(TDId,AId), which the cell handlers of sub items call. The
    // test of AId lets the background change even when no link or text element is passed.
    w.Write(colouring, {{"name", "HLT"},
                        {"id", id},
                        {"background", c.HighlightText},
                        {"color", c.SubmenuFontHighlightText}});
    w.Write(colouring, {{"name", "UHLT"},
                        {"id", id},
                        {"background", c.SubmenuColorText},
                        {"color", c.SubmenuFontColorText}});
    // The top item pair differs from the sub item pair in its font colours and, when not lit, in
    // its background, which is that of the menu instead of the submenu.
    w.Write(colouring,
            {{"name", "THLT"}, {"id", id}, {"background", c.HighlightText}, {"color", c.FontHighlightText}});
    w.Write(colouring,
            {{"name", "TUHLT"}, {"id", id}, {"background", c.MenuColorText}, {"color", c.FontColorText}});
}

// Writes exactly one statement, ended by a semicolon. The callers depend on this, because the call
// may stand directly after an else without braces.
void CRelativeGenerator::WriteTopCall(const CGenerationContext& c, const CMenuItem& top, const char* kind,
                                      const char* html, bool withId, CScriptWriter& w) {
    const std::string& id = c.Menu.MenuId;
    // An HTML item passes its ID whatever withId says, as the functions for HTML take two
    // arguments in both forms; the plain ones do not use the first.
    if (top.IsHtml) {
        w.Write("${function}${id}('${item}','${html}');\n", {{"function", html},
                                                             {"id", id},
                                                             {"item", top.GetItemId(id)},
                                                             {"html", CMarkup::GetHtmlText(top)}});
        return;
    }
    // The order follows the parameters of the writer functions: label, link, tooltip, target, with
    // the ID in front for the form that opens a submenu. The writer inserts values unchanged
    // between single quotes, so a menu text has to come through CMarkup first.
    w.Write(withId ? "${function}${id}('${item}','${label}','${link}','${tooltip}','${target}');\n"
                   : "${function}${id}('${label}','${link}','${tooltip}','${target}');\n",
            {{"function", kind},
             {"id", id},
             {"item", withId ? top.GetItemId(id) : std::string()},
             {"label", CMarkup::GetLabelText(top)},
             {"link", CMarkup::GetLinkUrl(top, c.Menu.UrlPrefix)},
             {"tooltip", CMarkup::GetTooltipText(top)},
             {"target", CMarkup::GetTargetText(top)}});
}

// Visits the direct children of top only and writes nothing if there are none. The calls add rows
// to a box, so the output needs the WSB call before them and CloseSubBox after them.
void CRelativeGenerator::WriteSubCalls(const CGenerationContext& c, const CMenuItem& top, bool vertical,
                                       CScriptWriter& w) {
    const std::string& id = c.Menu.MenuId;
    const std::string topId = top.GetItemId(id);
    for (const CMenuItem* sub = top.FirstChild; sub; sub = sub->Next) {
        const std::string subId = sub->GetItemId(id);
        // The call, then the line that colours the new item.
        if (sub->IsHtml)
            w.Write("${function}${id}('${item}','${html}');\n", {{"function", vertical ? "WSFV" : "WSFH"},
                                                                 {"id", id},
                                                                 {"item", subId},
                                                                 {"html", CMarkup::GetHtmlText(*sub)}});
        else
            w.Write("${function}${id}('${item}','${label}','${link}','${top}','${tooltip}','${target}');\n",
                    {{"function", vertical ? "WSIV" : "WSIH"},
                     {"id", id},
                     {"item", subId},
                     {"label", CMarkup::GetLabelText(*sub)},
                     {"link", CMarkup::GetLinkUrl(*sub, c.Menu.UrlPrefix)},
                     {"top", topId},
                     {"tooltip", CMarkup::GetTooltipText(*sub)},
                     {"target", CMarkup::GetTargetText(*sub)}});
        // Has to follow the call, since the element is known by its ID only once it is written. No
        // line end is added, so the closing semicolon is what separates this from the next call.
        w.Write("if(${item}) ${item}.style.color = '${color}';",
                {{"item", subId}, {"color", c.SubmenuFontColorText}});
    }
}

// Defines the four steps of a submenu: WSB opens a hidden box and its table, WSI and WSF each add
// a row for a link or for HTML, and CloseSubBox ends table and box. With ID 7 a vertical menu gets
// WSBV7, WSIV7, WSFV7 and CloseSubBoxV.
void CRelativeGenerator::WriteSubmenuFunctions(const CGenerationContext& c, bool vertical, CScriptWriter& w) {
    const CMenuDef& menu = c.Menu;
    // V and H name the functions of the two orientations; a vertical menu's cells do not wrap.
    const CScriptWriter::Fields f = {{"id", menu.MenuId},
                                     {"o", vertical ? "V" : "H"},
                                     {"nowrap", vertical ? " NOWRAP" : ""},
                                     {"freeNowrap", vertical ? " NOWRAP" : " "},
                                     {"spacing", menu.SpaceSize},
                                     {"padding", menu.SubmenuPadding}};
    const char* const row =
        "document.write('<tr><td${nowrap} id=\"X' + ItemID + '\" class=\"MTD${id}\" "
        "onMouseOver=\"HLT${id}(X' + "
        "ItemID + ',' + ItemID + ');\" onMouseOut=\"UHLT${id}(X' + ItemID + ',' + ItemID + ');\">');\r\n";

    w.Write("function WSB${o}${id}(MenuId){\n\r", f);
    // The box starts hidden and out of the text flow. Its id is the item ID of the top item, the
    // same one that item's handlers hand to OpenMenu and CloseMenu.
    w.Append(
        "document.write('<span id=' + MenuId + ' STYLE=\"position:absolute; visibility:hidden; zorder:1; "
        "\">');\r\n");
    // A horizontal menu's submenu opens one line below the bar.
    if (!vertical) w.Append("document.write('&nbsp;<br>');\r\n");
    // Moving from the top item onto the box first closes it and then opens it again through these
    // handlers, which keeps it visible while the pointer is inside.
    w.Write(
        "document.write('<table class=\"MT${id}\" cellspacing=${spacing} cellpadding=${padding} "
        "onMouseOut=\"CloseMenu(' + MenuId + ');\" onMouseOver=\"OpenMenu(' + MenuId + ');\">');} \r\n",
        f);

    w.Write("function WSI${o}${id}(ItemID,ItemName,ItemURL,MenuID,ItemTitle,ItemTarget){\r\n", f);
    // The row template is a finished statement that leaves the cell open; the next write fills and
    // closes it. The cell's id is "X" plus the item ID and the link's is the item ID alone, so the
    // handlers can pass both to HLT and UHLT.
    w.Write(row, f);
    w.Write(
        "document.write('<span NOWRAP><a href=\"' + ItemURL + '\" title=\"' + ItemTitle + '\" "
        "class=\"SMN${id}\" target=\"' + ItemTarget + '\" id=\"' + ItemID + '\">' + ItemName + "
        "'</a></span></td></tr>');}\r\n",
        f);

    w.Write("function WSF${o}${id}(ItemID,ItemFree){\r\n", f);
    w.Write(row, f);
    // The span takes the item ID in place of a link, so the colouring functions and the colour
    // line after the call reach HTML items as well.
    w.Write(
        "document.write('<span id=\"' + ItemID + '\" class=\"MSI${id}\"${freeNowrap}>' + ItemFree + "
        "'</span></td></tr>');}\r\n",
        f);

    // Carries no menu ID: the text is the same for each menu of one orientation, so a second menu
    // on the page defines it again unchanged.
    w.Write("function CloseSubBox${o}(){document.write('</table></span>');}\n", f);
}

// Lays the menu out as a table with one row for each top item and two cells a row: the item, then
// a cell that receives its submenu box or a blank.
void CRelativeGenerator::GenerateRelativeVertical(const CGenerationContext& c, CScriptWriter& w) {
    const CMenuDef& menu = c.Menu;
    const std::string& id = menu.MenuId;
    // Initialising f directly from the braces keeps the fields alive as long as f. A list assigned
    // to it later would point at fields already destroyed.
    const CScriptWriter::Fields f = {{"id", id},
                                     {"align", c.AlignText},
                                     {"spacing", menu.SpaceSize},
                                     {"padding", menu.SubmenuPadding}};
    // The opening of a top item's row, with its handlers.
    const char* const topRow =
        "document.write('<tr id=\"X' + MenuID + '\" onMouseOver=\"OpenMenu(' + MenuID + ');THLT${id}(X' "
        "+ MenuID + ',T' + MenuID + ');\" onMouseOut=\"CloseMenu(' + MenuID + ');TUHLT${id}(X' + MenuID "
        "+ ',T' + MenuID + ');\"><td ALIGN=\"${align}\">";

    WriteSubmenuFunctions(c, true, w);

    w.Write("function WTIV${id}(MenuID,MenuName,MenuURL,MenuTitle,MenuTarget){\n", f);
    // topRow ends inside an open single-quoted string of the script, so the next write has to
    // continue that string and close it. Nothing may come between the two.
    w.Write(topRow, f);
    w.Write(
        "<span STYLE=\"position:relative;\" class=\"MTI${id}\" ><a id=\"T' + MenuID + '\" href=\"' + MenuURL "
        "+ "
        "'\" title=\"' + MenuTitle + '\" target=\"' + MenuTarget + '\" class=\"MN${id}\">' + MenuName + "
        "'</a></span>');\r\n",
        f);
    // Leaves the second cell open so that the submenu box written next lands in it, beside the
    // item; CloseTopItemV ends cell and row.
    w.Append("document.write('</td><td>&nbsp;');}");

    w.Write("function WTFV${id}(MenuID,MenuFree){\n", f);
    w.Write(topRow, f);
    w.Write(
        "<span id=\"T' + MenuID + '\" STYLE=\"position:relative;\" class=\"MTI${id}\">' + MenuFree + "
        "'</span>');\r\n",
        f);
    w.Append("document.write('</td><td>&nbsp;');}");

    w.Append("function CloseTopItemV(){document.write('</td></tr>');}\n");

    // The plain form closes its own row and has no handlers, as there is no box to open. The blank
    // second cell keeps its columns in line with the other rows.
    w.Write("function WTHV${id}(MenuName,MenuURL,MenuTitle,MenuTarget){\n", f);
    w.Write(
        "document.write('<tr><td ALIGN=\"${align}\"><span STYLE=\"position:relative;\" class=\"MTI${id}\" "
        "><a "
        "href=\"' + MenuURL + '\" target=\"' + MenuTarget + '\" title=\"' + MenuTitle + '\" "
        "class=\"MN${id}\">' "
        "+ MenuName + '</a></span>');\r\n",
        f);
    w.Append("document.write('</td><td>&nbsp;</td></tr>');}");

    w.Write("function WTHFV${id}(MenuName,MenuFree){\n", f);
    w.Write(
        "document.write('<tr><td ALIGN=\"${align}\"><span STYLE=\"position:relative;\" class=\"MTI${id}\">' "
        "+ "
        "MenuFree + '</span>');\r\n",
        f);
    w.Append("document.write('</td><td>&nbsp;</td></tr>');}");

    // An inline box round the block of the table would draw its borders as two stray bits of
    // line above and below the menu; as an inline table it frames the menu.
    w.Write(
        "document.write('<SPAN NOWRAP STYLE=\"position:relative; display:inline-table; vertical-align:bottom; "
        "visibility:visible; "
        "background-color:${background}; border:${size}px ${style} ${color}; font-weight: ${weight}; "
        "font-family: ${face}; font-size:${fontSize}px; height:${height}px\">');\r\n",
        {{"background", c.MenuColorText},
         {"size", menu.BorderSize},
         {"style", CMarkup::StyleText(menu.BorderStyle)},
         {"color", c.BorderColorText},
         {"weight", c.FontWeightText},
         {"face", c.FaceText},
         {"fontSize", c.FontSize},
         {"height", c.TopTextHeight}});
    w.Write(
        "document.write('<TABLE cellspacing=0 cellpadding=${padding} border=0 ${background}><TR><TD><TABLE "
        "cellspacing=0 cellpadding=0 border=0>');",
        {{"padding", menu.TopPadding}, {"background", c.MenuBgAttr}});

    for (const CMenuItem* top = menu.FirstItem; top; top = top->Next) {
        // Browsers that cannot open submenus get the plain call of the item instead.
        if (top->FirstChild) {
            w.Append("if(bBrowserOK==1) {\r\n");
            // Order matters: this call leaves the second cell open, WSBV opens the box in it, the
            // sub calls fill the box, and the two closing calls end box and row.
            WriteTopCall(c, *top, "WTIV", "WTFV", true, w);
            w.Write("WSBV${id}('${item}');\n", {{"id", id}, {"item", top->GetItemId(id)}});
            WriteSubCalls(c, *top, true, w);
            w.Append("CloseSubBoxV();\nCloseTopItemV();\n}\r\nelse\r\n");
        }
        // For an item with children this single statement becomes the else branch begun above; for
        // one without, it runs in every browser.
        WriteTopCall(c, *top, "WTHV", "WTHFV", false, w);
        // With a sink, hands the text over between items once it has reached 1,048,576 bytes;
        // without one the whole script stays in memory.
        w.Spill();
    }

    // The extra HTML is one more row of the inner table, so it has to be written before the
    // closing tags below.
    if (!menu.ExtraHtml.empty())
        w.Write(
            "document.write('<tr><td><span STYLE=\"position:relative;\" "
            "class=\"MTI${id}\">${html}</span></TD>"
            "<td>&nbsp;</TD></tr>');\n",
            {{"id", id}, {"html", CMarkup::EscapeScriptText(menu.ExtraHtml)}});
    // Ends the inner table with its cell and row; the next line ends the outer table and the
    // frame.
    w.Append("document.write('</table></td></tr>');\n");
    w.Append("document.write('</table></SPAN>');\n");
}

// Lays the top items out as spans in a single table cell across the page width, with no row or
// cell of their own.
void CRelativeGenerator::GenerateRelativeHorizontal(const CGenerationContext& c, CScriptWriter& w) {
    const CMenuDef& menu = c.Menu;
    const std::string& id = menu.MenuId;
    // This list has no align, so a template using ${align} needs its own fields, as the table
    // below does.
    const CScriptWriter::Fields f = {
        {"id", id}, {"spacing", menu.SpaceSize}, {"padding", menu.SubmenuPadding}};
    WriteSubmenuFunctions(c, false, w);

    w.Write("function WTIH${id}(MenuID,MenuName,MenuURL,MenuTitle,MenuTarget){\n", f);
    w.Write(
        "document.write('<span STYLE=\"position:relative;\" class=\"MTI${id}\" onMouseOver=\"OpenMenu(' + "
        "MenuID + ');\" onMouseOut=\"CloseMenu(' + MenuID + ');\"><a href=\"' + MenuURL + '\" title=\"' + "
        "MenuTitle + '\" target=\"' + MenuTarget + '\" class=\"MN${id}\">&nbsp;' + MenuName + "
        "'</a></span>');}\r\n",
        f);

    w.Write("function WTFH${id}(MenuID,MenuFree){\n", f);
    w.Write(
        "document.write('<span STYLE=\"position:relative;\" class=\"MTI${id}\" onMouseOver=\"OpenMenu(' + "
        "MenuID + ');\" onMouseOut=\"CloseMenu(' + MenuID + ');\">&nbsp;' + MenuFree + "
        "'&nbsp;</span>');}\r\n",
        f);

    w.Write("function WTHH${id}(MenuName,MenuURL,MenuTitle,MenuTarget){\n", f);
    w.Write(
        "document.write('<span STYLE=\"position:relative;\" class=\"MTI${id}\" ><a href=\"' + MenuURL + '\" "
        "title=\"' + MenuTitle + '\" target=\"' + MenuTarget + '\" class=\"MN${id}\">&nbsp;' + MenuName + "
        "'</a></span>');}\r\n",
        f);

    w.Write("function WTHFH${id}(MenuName,MenuFree){\n", f);
    w.Write(
        "document.write('<span STYLE=\"position:relative;\" class=\"MTI${id}\" >&nbsp;' + MenuFree + "
        "'</span>');}\r\n",
        f);

    w.Write(
        "document.write('<TABLE CELLSPACING=0 CELLPADDING=${padding} HEIGHT=\"${height}\" WIDTH=\"100%\" "
        "${background} STYLE=\"border:${size}px ${style} ${color}; \"><TR VALIGN=MIDDLE><TD "
        "ALIGN=\"${align}\">');\r\n",
        {{"padding", menu.TopPadding},
         {"height", menu.TopItemHeight},
         {"background", c.MenuBgAttr},
         {"size", menu.BorderSize},
         {"style", CMarkup::StyleText(menu.BorderStyle)},
         {"color", c.BorderColorText},
         {"align", c.AlignText}});
    w.Write(
        "document.write('<DIV NOWRAP STYLE=\"visibility:visible; background-color:${background}; "
        "font-weight: "
        "${weight}; font-family: ${face}; font-size:${size}px; \">');\r\n",
        {{"background", c.MenuColorText},
         {"weight", c.FontWeightText},
         {"face", c.FaceText},
         {"size", c.FontSize}});

    // A typed separator lands inside a single-quoted string like any item text.
    const std::string separator = CMarkup::EscapeScriptText(menu.Separator);
    for (const CMenuItem* top = menu.FirstItem; top; top = top->Next) {
        // Browsers that cannot open submenus get the plain call of the item instead.
        if (top->FirstChild) {
            w.Append("if(bBrowserOK==1) {\r\n");
            // The box comes before its item here, unlike in the vertical layout. It has no left or
            // top, so it stays where the text has reached: at the item's left edge, moved down a
            // line by the break that WSBH writes.
            w.Write("WSBH${id}('${item}');\n", {{"id", id}, {"item", top->GetItemId(id)}});
            WriteSubCalls(c, *top, false, w);
            w.Append("CloseSubBoxH();\n");
            WriteTopCall(c, *top, "WTIH", "WTFH", true, w);
            w.Append("}\r\nelse\r\n");
        }
        WriteTopCall(c, *top, "WTHH", "WTHFH", false, w);
        // Stands after the whole if and else, so it runs in either case, and only between items:
        // three items get two separators.
        if (top->Next)
            w.Write("document.write('&nbsp;<font color=${color}>${separator}</font>');\n",
                    {{"color", c.SeparatorColorText}, {"separator", separator}});
        w.Spill();
    }

    // Closes the cell but not the row, so that the extra HTML can follow as a right-aligned cell
    // before the row and table end.
    w.Append("document.write('</DIV></TD>');\n");
    if (!menu.ExtraHtml.empty())
        w.Write(
            "document.write('<TD ALIGN=RIGHT><span STYLE=\"position:relative;\" class=\"MTI${id}\" "
            ">${html}</span></TD>');\n",
            {{"id", id}, {"html", CMarkup::EscapeScriptText(menu.ExtraHtml)}});
    w.Append("document.write('</TR></TABLE>');\n");
}
