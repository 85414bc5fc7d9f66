/*
 * Writes the JavaScript of a menu with computed positions: functions that show, hide and
 * highlight, then document.write calls for the styles, the top bar and the submenu layers.
 * Generate makes one CFixedWriter, which measures the top items, lays out the submenus and writes
 * the parts in page order. The parts share the generation context, where earlier steps leave the
 * image path, positions and background attributes that later ones read, so their order matters.
 * The other public methods give single pieces as strings through the same helpers.
 */
#include "generators/CFixedGenerator.h"

#include "generators/CFixedHideScript.h"
#include "generators/CFixedLayer.h"
#include "generators/CGenerationContext.h"
#include "generators/CItemHtml.h"
#include "generators/CMarkup.h"
#include "generators/CScriptWriter.h"
#include "model/CMenuDef.h"

namespace {
// The layout sums in 64 bits; positions wrap into 32 (CMenuDef::Wrap32).
int64_t Percent(int64_t value, int64_t percent) {
    // Multiplies first and then drops the fraction: 90 percent of 25 is 2250 / 100 = 22. Dividing
    // first would turn values below 100 into 0.
    return value * percent / 100;
}

// list is the first item of the submenu to open and names its layer. parentList is the list that
// submenu hangs from, or null when it hangs from the top bar; that layer is left open as well, or
// opening a second-level submenu would hide the one the pointer came from.
void WriteOpenFunction(CScriptWriter& w, const CMenuDef& menu, const CFixedHideScript& hide,
                       const CMenuItem& list, const CMenuItem* parentList) {
    const CScriptWriter::Fields f = {{"id", menu.MenuId}, {"layer", list.GetSubmenuId(menu.MenuId)}};
    w.Write("function open${layer}()\r\n{\r\n", f);
    w.Write("showmenu${id}('${layer}');\r\n", f);
    // Cancels a hide already under way, which would otherwise close the submenu just opened.
    w.Write("if(hidetimer${id}) clearTimeout(hidetimer${id});\r\n", f);
    hide.WriteExcept(w, &list, parentList);
    w.Append("}\r\n");
}

// Holds the state of one generation. The measurements start at zero and Prepare adds to them, so
// an object serves for a single Write.
class CFixedWriter {
public:
    CFixedWriter(CGenerationContext& context, CScriptWriter& writer)
        : c(context),
          m(context.Menu),
          w(writer),
          id(m.MenuId),
          horizontal(m.MenuStyle == STYLE_HORIZONTAL),
          arrowMode(CMarkup::ArrowMode(m)),
          barWidth(m.GetTopBarWidth()),
          delayMs(CMarkup::HideDelayMs(m)) {}

    void Write() {
        // Prepare gives the item count and automatic width, which Layout and the bar need; Layout
        // puts the positions into the context before layers are written.
        Prepare();
        Layout();
        WriteFunctions();
        w.Append("document.open();\r\n");
        WriteStyles();
        WriteTopBar();
        // Two levels of lists get a layer: the one under a top item and those under its own items.
        // Each parent layer is written before its children's layers. WriteFunctions walks the
        // lists the same way, so a layer and its open function go together; a change to one walk
        // belongs in the other.
        for (const CMenuItem* top = m.FirstItem; top; top = top->Next) {
            if (!top->FirstChild) continue;
            CFixedLayer::Write(c, *top->FirstChild, *top, w);
            for (const CMenuItem* sub = top->FirstChild; sub; sub = sub->Next)
                if (sub->FirstChild) CFixedLayer::Write(c, *sub->FirstChild, *sub, w);
            // Once per top item, so with a sink the text held stays near the size of one branch.
            w.Spill();
        }
        const CScriptWriter::Fields f = {{"id", id}, {"highlight", c.HighlightText}};
        // Comes after the bar and the layers, because the element to colour must already be in the
        // page. currentpage is a variable the page may define; typeof lets the script run when it
        // does not.
        w.Write(
            "if(thisbrowser${id}=='IE' && typeof(currentpage${id})!='undefined') "
            "document.all[currentpage${id}].style.backgroundColor = '${highlight}';\r\n",
            f);
        w.Write(
            "if(thisbrowser${id}=='NN6' && typeof(currentpage${id})!='undefined') "
            "document.getElementById(currentpage${id}).style.backgroundColor = '${highlight}';\r\n",
            f);
        w.Append("document.close();\r\n");
    }

private:
    // n, the number of top items; ownWidth, whether some top item has a width of its
    // own; aw, the automatic width of the others.
    void Prepare() {
        // Set before the styles, bar and layers build image addresses from it. Only export mode 1
        // uses the prefix; otherwise the names stand alone.
        c.ImagePath = c.ExportMode == 1 ? m.ImagePrefix : std::string();
        int64_t ownWidths = 0;
        int32_t automatic = 0;
        for (const CMenuItem* item = m.FirstItem; item; item = item->Next) {
            ++n;
            if (item->Width > 0) {
                ownWidth = true;
                ownWidths += item->Width;
            } else {
                // Widths below zero mean the default too, so they share the rest.
                ++automatic;
            }
        }
        // Example: a bar of 600 with one item of 200 and two without a width leaves 400, so aw is
        // 200.
        const int64_t rest = barWidth - ownWidths;
        // With no automatic item there is nothing to divide by; aw then takes the whole rest, and
        // no item uses it.
        aw = static_cast<int32_t>(automatic > 0 ? rest / automatic : rest);
    }

    void Layout() {
        int64_t x = m.PositionX;
        int64_t y = m.PositionY;
        // The part of the parent's size that lies before the submenu, in percent: a shift of 10
        // gives 90, so the submenu overlaps the last tenth of its parent.
        const int64_t back = 100 - int64_t{m.SubmenuShift};
        for (const CMenuItem* item = m.FirstItem; item; item = item->Next) {
            // The position is stored for items without a submenu too; only the layout of a list
            // depends on FirstChild.
            c.SetPosition(*item, CMenuDef::Wrap32(x), CMenuDef::Wrap32(y));
            const int32_t sw = CFixedLayer::ListWidth(m, *item);
            // In a horizontal bar the submenu starts at the item's left edge and drops below it.
            // With y 100, height 30, shift 10, border 1, padding 2 and no offsets, its top is 27 +
            // 100 + 1 + 2 = 130.
            if (horizontal) {
                if (item->FirstChild)
                    c.LayoutFixedPositions(
                        item->FirstChild, CMenuDef::Wrap32(x + m.SubmenuOffsetX + item->SubmenuOffsetX),
                        CMenuDef::Wrap32(Percent(m.TopItemHeight, back) + y + m.BorderSize + m.TopPadding +
                                         m.SubmenuOffsetY + item->SubmenuOffsetY),
                        sw);
                // The same test as in Prepare, so an item counted there as automatic advances by
                // aw here.
                x += item->Width >= 1 ? item->Width : aw;
            } else {
                // In a vertical bar the submenu starts beside the bar and level with its item:
                // with a bar of 150 and a shift of 10, it begins 135 to the right of x, plus
                // border and offsets.
                if (item->FirstChild)
                    c.LayoutFixedPositions(item->FirstChild,
                                           CMenuDef::Wrap32(Percent(barWidth, back) + x + m.BorderSize +
                                                            m.SubmenuOffsetX + item->SubmenuOffsetX),
                                           CMenuDef::Wrap32(y + m.SubmenuOffsetY + item->SubmenuOffsetY), sw);
                // The cast makes the whole sum 64-bit; without it the three values would be added
                // in 32 bits before reaching y.
                y += int64_t{m.TopItemHeight} + m.BorderSize + m.TopPadding;
            }
        }
    }

    // Writes the functions that the handlers in the bar and the layers call by name. Those names
    // are built from the menu id, which keeps several menus on one page apart, so a renamed
    // function must be renamed in its callers too.
    void WriteFunctions() {
        const CScriptWriter::Fields f = {{"id", id},
                                         {"delay", delayMs},
                                         {"highlight", c.HighlightText},
                                         {"background", c.SubmenuColorText}};
        // The two halves of the delayed hide. Where both are written, clearing comes first, so one
        // timer at most is pending and a new wait starts from the last movement.
        const char* const clearTimer = "if(hidetimer${id}) clearTimeout(hidetimer${id});";
        const char* const startTimer = "hidetimer${id} = setTimeout(\"hideall${id}();\",${delay});";

        CMarkup::WriteBrowserCheck(w, id);
        w.Append("}\r\n");

        CMarkup::WriteHideMenuFunction(w, id);

        // The NN6 lines keep their blank after "style.": browsers accept it.
        w.Write("function hilite${id}(menuitem) \r\n{\r\n", f);
        // The item of the current page keeps its highlight: neither this function nor unhilite
        // recolours it.
        w.Write("if(typeof(currentpage${id})!='undefined' && menuitem==currentpage${id}) return;\r\n", f);
        w.Write(
            "if(thisbrowser${id}=='IE') document.all[menuitem].style.backgroundColor = '${highlight}';\r\n",
            f);
        w.Write(
            "if(thisbrowser${id}=='NN6') document.getElementById(menuitem).style. backgroundColor = "
            "'${highlight}';\r\n",
            f);
        // Entering an item stops the pending hide; leaving it, in unhilite below, starts the wait
        // again. Without AutoHide neither line is written and submenus stay open until something
        // else hides them.
        if (m.AutoHide) w.Write(clearTimer, f);
        w.Append("}\r\n");

        w.Write("function unhilite${id}(menuitem) \r\n{\r\n", f);
        w.Write("if(typeof(currentpage${id})!='undefined' && menuitem==currentpage${id}) return;\r\n", f);
        w.Write(
            "if(thisbrowser${id}=='IE') document.all[menuitem].style.backgroundColor = '${background}';\r\n",
            f);
        w.Write(
            "if(thisbrowser${id}=='NN6') document.getElementById(menuitem).style. backgroundColor = "
            "'${background}';\r\n",
            f);
        if (m.AutoHide) w.Write(clearTimer, f).Write(startTimer, f);
        w.Append("}\r\n");

        // Built once for the whole menu and used for hideall as well as for the open functions,
        // which write the same lines minus the layers they keep.
        const CFixedHideScript hide(m, m.FirstItem);
        w.Write("function hideall${id}()\r\n{\r\n", f).Append(hide.Text()).Append("}\r\n");

        // Top items call this function on mouse out under the same AutoHide test in WriteTopItem;
        // the two conditions must stay alike, or the page calls a function it lacks.
        if (m.AutoHide) {
            w.Write("function time${id}()\r\n{\r\n", f);
            w.Write(clearTimer, f).Write(startTimer, f).Append("\r\n}\r\n");
        }

        // Every open function repeats nearly all hide lines: held whole, room is made for
        // them at once on top of the first guess (which holds the layers still to come);
        // with a sink they go out as they are written.
        w.Reserve(hide.Count() * (hide.Text().size() + 128));
        for (const CMenuItem* top = m.FirstItem; top; top = top->Next) {
            if (!top->FirstChild) continue;
            // A submenu of the bar has no parent layer to keep; one below it passes
            // top->FirstChild, so both stay visible.
            WriteOpenFunction(w, m, hide, *top->FirstChild, nullptr);
            w.Spill();
            for (const CMenuItem* sub = top->FirstChild; sub; sub = sub->Next) {
                if (!sub->FirstChild) continue;
                WriteOpenFunction(w, m, hide, *sub->FirstChild, top->FirstChild);
                w.Spill();
            }
        }
    }

    void WriteStyles() {
        // A horizontal bar is one row high, a vertical one n rows. The 10 covers 5 pixels on both
        // sides, matching the 5 taken off left and top below: four rows of 25 give 110.
        const int64_t layerHeight =
            horizontal ? int64_t{m.TopItemHeight} + 10 : int64_t{m.TopItemHeight} * n + 10;

        w.Write(
            "document.write('<STYLE TYPE=\"text/css\">#layerbg${id} {POSITION:absolute; z-index:-1; "
            "LEFT:${left}px; TOP:${top}px; width:${width}px; height:${height}px; }</STYLE>');\r\n",
            {{"id", id},
             {"left", int64_t{m.PositionX} - 5},
             {"top", int64_t{m.PositionY} - 5},
             {"width", int64_t{m.MenuWidth} + 10},
             {"height", layerHeight}});
        // This layer lies behind the bar and reaches a little past it, so a pointer leaving the
        // bar slowly crosses it and the open submenus are hidden, even without AutoHide.
        w.Write(
            "document.write('<div id=layerbg${id} onMouseOver=\"hideall${id}();\"><table cellspacing=0 "
            "cellpadding=0 width=\"100%\" height=\"100%\"><tr><td>&nbsp;</td></tr></table></div>');\r\n\r\n",
            {{"id", id}});
        w.Write(
            "document.write('<STYLE TYPE=\"text/css\">#DIV${id} {POSITION:absolute; LEFT:${left}px; "
            "TOP:${top}px;}</STYLE>');\r\n",
            {{"id", id}, {"left", m.PositionX}, {"top", m.PositionY}});

        // The two sets carry the menu id along with the font values, which is why the font rules
        // need no other fields: top serves the bar's classes, sub those of the submenus.
        const auto top = c.FontFields(false);
        const auto sub = c.FontFields(true);
        // The first three rules end in an empty declaration: "; ;" before the brace.
        w.Write(
            "document.write('<STYLE TYPE=\"text/css\">a.MNA${id} {text-decoration:none; color:${color}; "
            "font-weight: ${weight}; font-family: ${face}; font-size:${size}px; font-style:${style}; ;} "
            "</STYLE>');\r\n",
            top);
        w.Write(
            "document.write('<STYLE TYPE=\"text/css\">P.MN${id} {margin:0px; color:${color}; font-weight: "
            "${weight}; font-family: ${face}; font-size:${size}px; font-style:${style}; ;} </STYLE>');\r\n",
            top);
        w.Write(
            "document.write('<STYLE TYPE=\"text/css\">a.MNA${id}:hover {text-decoration:none; "
            "color:${hover}; "
            "font-weight: ${weight}; font-family: ${face}; font-size:${size}px; font-style:${style}; ; "
            "}</STYLE>');\r\n",
            top);
        w.Write(
            "document.write('<STYLE TYPE=\"text/css\">a.SMNA${id} {text-decoration:none; color:${color}; "
            "font-weight: ${weight}; font-family: ${face}; font-size:${size}px; font-style:${style};} "
            "</STYLE>');\r\n",
            sub);
        w.Write(
            "document.write('<STYLE TYPE=\"text/css\">a.SMNA${id}:hover {text-decoration:none; "
            "color:${hover}; font-weight: ${weight}; font-family: ${face}; font-size:${size}px; "
            "font-style:${style}; }</STYLE>');\r\n",
            sub);
        w.Write(
            "document.write('<STYLE TYPE=\"text/css\">P.SMN${id} {margin:0px; text-decoration:none; "
            "color:${color}; font-weight: ${weight}; font-family: ${face}; font-size:${size}px; "
            "font-style:${style};} </STYLE>');\r\n",
            sub);

        // This rule opens a style element that the .MSI rule closes.
        w.Write(
            "document.write('<STYLE TYPE=\"text/css\">table.SMT${id} {background:${space}; border:${size}px "
            "${style} ${color}; }');\r\n",
            {{"id", id},
             {"space", c.SpaceColorText},
             {"size", c.SubmenuBorderWidth},
             {"style", c.SubmenuBorderStyleText},
             {"color", c.SubmenuBorderColorText}});
        // A picture number other than 0 replaces the background colour: picture 3 gives sm3.gif
        // behind the image path. The path is escaped as style text, because it lands inside a CSS
        // rule.
        const std::string cellBackground =
            m.SubmenuImage != 0 ? CScriptWriter::Fill("background-image: url(${path}sm${image}.gif)",
                                                      {{"path", CMarkup::StyleText(c.ImagePath)},
                                                       {"image", m.SubmenuImage}})
                                : "background:" + c.SubmenuColorText;
        // This rule and the next have no STYLE tags of their own, since they continue the element
        // opened above; moving one out of this run would put bare CSS into the page.
        w.Write(
            "document.write('td.MTD${id} {padding-left:4px; padding-right:4px; ${background}; "
            "border:${size}px "
            "${style} ${color}; }');\r\n",
            {{"id", id},
             {"background", cellBackground},
             {"size", m.ItemBorderSize},
             {"style", CMarkup::StyleText(m.ItemBorderStyle)},
             {"color", c.ItemBorderColorText}});
        w.Write(
            "document.write('.MTI${id} {color:${color}; font-weight: ${weight}; font-family: ${face}; "
            "font-size: ${size}px; font-style:${style};}');\r\n",
            top);
        w.Write(
            "document.write('.MSI${id} {color:${color}; font-weight: ${weight}; font-family: ${face}; "
            "font-size: ${size}px; font-style:${style};}</STYLE>');\r\n",
            sub);
    }

    void WriteTopBar() {
        // The outer table draws the border and the inner one holds the items with their spacing.
        // The width is left out when a top item has its own, so the table takes its size from its
        // cells.
        w.Write(
            "document.write('<div id=DIV${id}><table border=0 cellspacing=0 cellpadding=0 ${width} "
            "STYLE=\"border:${cellBorder}px solid ${cellBorderColor}\"><TR><TD ${background}><table border=0 "
            "cellspacing=${spacing} cellpadding=${padding} class=\"MT${id}\" ${background} "
            "width=\"100%\">');\r\n",
            {{"id", id},
             {"width", ownWidth ? std::string() : "width=" + std::to_string(barWidth)},
             {"cellBorder", m.CellBorderSize},
             {"cellBorderColor", c.CellBorderColorText},
             {"background", c.BorderBgAttr},
             {"spacing", m.BorderSize},
             {"padding", m.TopPadding}});
        // A horizontal bar is a single row, opened here and closed at the end. In a vertical bar
        // each item opens and closes its own row.
        if (horizontal) w.Append("document.write('<tr>');\r\n");

        // Cleared first, so a separator left in the context from earlier use cannot appear in a
        // bar without a picture.
        c.DecorSeparatorCell.clear();
        if (m.TopImage > 0) {
            // The prefix is typed by the user and lands in the background attributes.
            const std::string path = CMarkup::UrlText(c.ImagePath);
            // Builds one decoration cell from the letter of its part: with picture 2, "l" gives
            // l2.gif and "r" gives r2.gif.
            const auto cell = [&](const char* part) {
                return CScriptWriter::Fill(
                    "document.write('<td align=\"center\" "
                    "background=\"${path}${part}${image}.gif\">&nbsp;</td>');\r\n",
                    {{"path", path}, {"part", part}, {"image", m.TopImage}});
            };
            // Replaces the background the context came with; without a picture that one stays.
            // WriteTopItem and the extra cell read it, so it is set before the items are written.
            c.MenuBgAttr = CScriptWriter::Fill("background=\"${path}b${image}.gif\"",
                                               {{"path", path}, {"image", m.TopImage}});
            c.DecorSeparatorCell = cell("s");
            left = cell("l");
            right = cell("r");
        }
        // Without a picture left and right are empty, so these appends add nothing and need no
        // test.
        if (horizontal) w.Append(left);

        for (const CMenuItem* item = m.FirstItem; item; item = item->Next) {
            WriteTopItem(*item);
            // Separators go between items only, hence the test for a next one.
            if (horizontal && item->Next) w.Append(c.DecorSeparatorCell);
        }

        if (!m.ExtraHtml.empty()) {
            if (!horizontal) w.Append("document.write('<tr>');\r\n");
            // In a vertical bar with a picture each row has three cells, left end, item and right
            // end, so the extra cell spans 3. Otherwise it is one cell.
            w.Write("document.write('<td align=\"${align}\" ${background} colspan=${columns}>');",
                    {{"align", c.AlignText},
                     {"background", c.MenuBgAttr},
                     {"columns", !horizontal && m.TopImage > 0 ? 3 : 1}});
            // The user's HTML keeps its markup and is escaped only for the script string that
            // carries it.
            w.Write("document.write('<p class=\"MN${id}\">${html}</p></TD>');\n",
                    {{"id", id}, {"html", CMarkup::EscapeScriptText(m.ExtraHtml)}});
            if (!horizontal) w.Append("document.write('</tr>');\r\n");
        }
        if (horizontal) w.Append(right).Append("document.write('</tr>');\r\n");
        w.Append("document.write('</table></TD></TR></table></div><p>');\r\n\r\n");
    }

    void WriteTopItem(const CMenuItem& item) {
        // Entering an item with a submenu opens that one, which hides the others; an item without
        // one hides them all. The names must match those of WriteOpenFunction and hideall.
        std::string handlers =
            CScriptWriter::Fill("onMouseOver=\"${over}\" onMouseOut=\"${out}\"",
                                {{"over", item.FirstChild ? "open" + item.FirstChild->GetSubmenuId(id) + "();"
                                                          : "hideall" + id + "();"},
                                 {"out", m.AutoHide ? "time" + id + "();" : std::string()}});
        // Adds to the string, so it has to run before handlers is filled into the markup below.
        CMarkup::AppendOnClick(item, handlers);

        // In a vertical bar the decoration ends belong to each row; a horizontal bar gets them
        // once, in WriteTopBar.
        if (!horizontal) w.Append("document.write('<tr>');\r\n").Append(left);
        // Pixels and percents are not mixed in one bar: once some item has its own width, the
        // others get aw in pixels. Otherwise they share evenly in whole percents, so three items
        // get 33% each. n is at least 1 here, because this item was counted.
        std::string width;
        if (!horizontal)
            width = "100%";
        else if (item.Width > 0)
            width = std::to_string(item.Width);
        else if (ownWidth)
            width = std::to_string(aw);
        else
            width = std::to_string(100 / n) + "%";
        w.Write(
            "document.write('<td align=\"${align}\" width=\"${width}\" height=${height} ${background}>');",
            {{"align", c.EffectiveAlign},
             {"width", width},
             {"height", m.TopItemHeight},
             {"background", c.MenuBgAttr}});
        // Mode 2 puts the arrow in a cell beside the label, which needs a table around both. The
        // same test below writes its end, so the two must change together.
        if (arrowMode == 2)
            w.Append("document.write('<table cellspacing=0 cellpadding=0 border=0 ><tr><td>');\r\n");

        const std::string icon = CItemHtml::TopIconHtml(c, item);
        // An item with its own HTML is a paragraph with the handlers and gets no link or element
        // id here; the others are links whose id the highlighting at the end of Write can find.
        if (item.IsHtml)
            w.Write(
                "document.write('${icon}<p class=\"MN${id}\" ${handlers}>${html}</p></td>');\r\n",
                {{"icon", icon}, {"id", id}, {"handlers", handlers}, {"html", CMarkup::GetHtmlText(item)}});
        else
            w.Write(
                "document.write('${icon}<a id=\"${item}\" class=\"MNA${id}\" ${handlers} href=\"${link}\" "
                "target=\"${target}\" title=\"${tooltip}\">${label}</a></td>');\r\n",
                {{"icon", icon},
                 {"item", item.GetItemId(id)},
                 {"id", id},
                 {"handlers", handlers},
                 {"link", CMarkup::GetLinkUrl(item, m.UrlPrefix)},
                 {"target", CMarkup::GetTargetText(item)},
                 {"tooltip", CMarkup::GetTooltipText(item)},
                 {"label", CMarkup::GetLabelText(item)}});
        if (arrowMode == 2)
            w.Write("document.write('</td><td><p class=\"SMN${id}\">${arrow}</p></td></tr></table>');\r\n",
                    {{"id", id}, {"arrow", CItemHtml::ArrowHtml(c, item)}});
        if (!horizontal) w.Append(right).Append("document.write('</tr>');\r\n");
    }

    // Members are initialised in the order declared here, whatever the constructor's list says: m
    // is bound through c, and the constants below are computed from m, so these must stay first.
    CGenerationContext& c;
    const CMenuDef& m;
    CScriptWriter& w;
    const std::string id;
    const bool horizontal;
    const uint32_t arrowMode;
    const int32_t barWidth;  // GetTopBarWidth, computed once
    const int32_t delayMs;
    int32_t n = 0;          // number of top items
    bool ownWidth = false;  // some top item has a width of its own
    int32_t aw = 0;         // automatic width of the other top items
    std::string left;       // decoration cells at the two ends of the top bar
    std::string right;
};
}  // namespace

// Changes the context as it runs: image path, positions and bar decoration stay in it afterwards.
void CFixedGenerator::Generate(CGenerationContext& context, CScriptWriter& w) {
    CFixedWriter(context, w).Write();
}

// Gives the hide lines for the layers of chain, leaving out keep1 and keep2; the same code writes
// them inside the open functions.
std::string CFixedGenerator::GetHideOthersScript(const CMenuDef& menu, const CMenuItem* chain,
                                                 const CMenuItem* keep1, const CMenuItem* keep2) {
    std::string out;
    CScriptWriter w(out);
    CFixedHideScript(menu, chain).WriteExcept(w, keep1, keep2);
    return out;
}

std::string CFixedGenerator::GetOpenFunction(const CMenuDef& menu, const CMenuItem* list,
                                             const CMenuItem* parentList) {
    std::string out;
    CScriptWriter w(out);
    // A null list gives an empty string. The hide script is rebuilt from the whole menu on each
    // call, where a full generation shares one.
    if (list) WriteOpenFunction(w, menu, CFixedHideScript(menu, menu.FirstItem), *list, parentList);
    return out;
}

std::string CFixedGenerator::GetFixedSubmenuHtml(const CGenerationContext& context, const CMenuItem* first,
                                                 const CMenuItem* parent) {
    std::string out;
    CScriptWriter w(out);
    // Gives an empty string if either item is null. Neither Prepare nor Layout runs here, so the
    // context is used as it comes, with the image path and positions it already has.
    if (first && parent) CFixedLayer::Write(context, *first, *parent, w);
    return out;
}
