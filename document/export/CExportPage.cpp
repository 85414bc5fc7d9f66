/*
 * Builds the exported HTML page as one string: the head, the script tag that runs the menu, a
 * spacer for menus that lie over the page, and then the instructions. The same script tag is used
 * twice, once live and once escaped as code to copy. The sections on pictures and on position
 * appear only when decoration is in use or the menu is Fixed.
 */
#include "document/export/CExportPage.h"

#include "generators/CPageHead.h"
#include "model/CMenuDef.h"
#include "model/CVendor.h"

namespace {
// Puts both arguments into the markup as they are, so they must already be fit for HTML.
std::string Link(const std::string& url, const char* text) {
    return "<a href=\"" + url + "\">" + text + "</a>";
}
}  // namespace

std::string CExportPage::SupportNoteUrl() { return std::string(CVendor::HomePage) + "/support/note1045.html"; }
// ProductPage is joined without a separator, so that constant has to end with its own slash;
// HomePage is joined with one.
std::string CExportPage::FrontPageUrl() { return std::string(CVendor::ProductPage) + "frontpage.html"; }
std::string CExportPage::DreamweaverUrl() { return std::string(CVendor::ProductPage) + "dreamweaver.html"; }
std::string CExportPage::SupportUrl() { return std::string(CVendor::HomePage) + "/support/"; }

// Turns "<pre>" into "&lt;pre&gt;"; all other characters pass through unchanged.
std::string CExportPage::EscapeTags(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

std::string CExportPage::Build(const CMenuDef& menu, const std::string& scriptName, const std::string& report,
                               bool decorationInUse) {
    // The head comes back still open, which is why the next line closes it.
    std::string out = CPageHead::Build(menu, "\r\n");
    out += "</head><body>\r\n";

    const std::string live = "<script language=\"javascript\" src=\"" + scriptName + "\"></script>\r\n";
    // The leading slash makes the browser look in the site's root, so this one tag works from
    // pages in any folder.
    const std::string root = "<script language=\"javascript\" src=\"/" + scriptName + "\"></script>\r\n";
    out += live;
    // The bar of a Fixed or Standard menu is placed over the top of the page, out of its flow:
    // the instructions begin below it.
    const char* bar = menu.MenuType == MENU_FIXED ? "DIV" : menu.MenuType == MENU_STANDARD ? "menuspan" : nullptr;
    // The spacer must come after the live script, since it looks up the element by its id: for a
    // Fixed menu with MenuId "1" that is "DIV1". A bar at offset 10 with height 30 gives a spacer
    // of 40px. If the element is not found, nothing is written, and other menu types get no spacer
    // script.
    if (bar)
        out += "<script language=\"javascript\">var bar" + menu.MenuId + " = document.getElementById('" + bar +
               menu.MenuId + "'); if (bar" + menu.MenuId + ") document.write('<div style=\"height:' + (bar" +
               menu.MenuId + ".offsetTop + bar" + menu.MenuId + ".offsetHeight) + 'px\"></div>');</script>\r\n";
    out += "<p>To insert the menu in your Web page:<ol><li>copy js file to your web folder"
           "<li>insert the following HTML code:<p>";
    out += "</ol><pre>" + EscapeTags(live) + "</pre>";
    out += "<p>If you upload the js file to the root folder of your web site you can also use the following code:<p>";
    out += "<pre>" + EscapeTags(root) + "</pre><p>";

    if (decorationInUse) {
        out += "You have used Image Decoration option. To integrate your menu with your web site:<p>";
        out += "1. Copy the following gif files to your web site folder (with your js file):<p><pre>";
        // Goes in as it is; the surrounding pre element keeps the report's line breaks visible.
        out += report;
        out += "</pre><p>\r\n";
        out += "2. If you have multi-folder structure you have to copy gif files to each folder of your web site.<p>"
               "3. If you don't want to copy gif files to each folder do the following:<br>\r\n";
        out += "- copy gif files to your root folder only<br>\r\n";
        out += "- in Quorvane choose 'Menu' &gt; 'Prefixes'<br>\r\n";
        out += "- enter / as the 'Image Prefix'<br>\r\n";
        out += "- export JS file again<br>\r\n";
        out += "- see also " + Link(SupportNoteUrl(), "Where should I place JS file and GIF images? Support Note 1045");
        out += "<p>\r\n";
    }

    out += Link(FrontPageUrl(), "FrontPage Instructions") + "<p>\r\n";
    out += Link(DreamweaverUrl(), "Dreamweaver Instructions") + "<p>\r\n";
    out += Link(SupportUrl(), "Support Online") + "<p>\r\n";

    // Only a Fixed menu gets the hint about its X and Y position, along with the present values.
    if (menu.MenuType == MENU_FIXED) {
        out += "To position the menu choose \"Menu\" &gt; \"Menu Options\" and change X and Y position.<p>\r\n";
        out += "Current X: " + std::to_string(menu.PositionX) + ", Y: " + std::to_string(menu.PositionY) + "<p>\r\n";
    }
    out += "</body></html>";
    return out;
}
