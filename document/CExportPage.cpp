/*
 * Writes the HTML page that goes with an exported menu script. The page loads the script itself,
 * then shows the code to paste, the picture files to copy when decoration is used, help links and,
 * for a fixed menu, its position. All parts are appended in order to one string through a text
 * builder.
 */
#include "document/CExportPage.h"

#include "generators/CPageHead.h"
#include "generators/CTextBuilder.h"
#include "model/CMenuDef.h"
#include "model/CVendor.h"

namespace {
// Does no escaping of its own, so url and text must already be fit for HTML.
std::string Link(const std::string& url, const char* text) {
    return CTextBuilder::Format("<a href=\"%s\">%s</a>", url, text);
}
}  // namespace

// A slash is added after HomePage but not after ProductPage, so HomePage should end without one
// and ProductPage with one.
std::string CExportPage::SupportNoteUrl() { return std::string(CVendor::HomePage) + "/support/note1045.html"; }
std::string CExportPage::FrontPageUrl() { return std::string(CVendor::ProductPage) + "frontpage.html"; }
std::string CExportPage::DreamweaverUrl() { return std::string(CVendor::ProductPage) + "dreamweaver.html"; }
std::string CExportPage::SupportUrl() { return std::string(CVendor::HomePage) + "/support/"; }

// Replaces only the angle brackets, which is enough for a script tag to appear as text instead of
// running. Ampersands and quotes pass through unchanged.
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
    // The page head comes back still open; the next piece closes it and starts the body.
    std::string out = CPageHead::Build(menu, "\r\n");
    CTextBuilder add(out);
    add.Raw("</head><body>\r\n");

    // The same line serves twice: unescaped it runs the menu on this page, and escaped it is the
    // sample to copy. For menu.js the plain form refers to menu.js beside the page, the root form
    // to /menu.js, which works from any folder of a site.
    const std::string live = CTextBuilder::Format("<script language=\"javascript\" src=\"%s\"></script>\r\n", scriptName);
    const std::string root = CTextBuilder::Format("<script language=\"javascript\" src=\"/%s\"></script>\r\n", scriptName);
    add.Raw(live);
    add.Raw("<p>To insert the menu in your Web page:<ol><li>copy js file to your web folder"
            "<li>insert the following HTML code:<p>");
    add.Raw("</ol><pre>").Raw(EscapeTags(live)).Raw("</pre>");
    add.Raw("<p>If you upload the js file to the root folder of your web site you can also use the following code:<p>");
    add.Raw("<pre>").Raw(EscapeTags(root)).Raw("</pre><p>");

    // The pictures are found relative to the page, hence the advice to copy them to each folder or
    // to export again with / as the image prefix.
    if (decorationInUse) {
        add.Raw("You have used Image Decoration option. To integrate your menu with your web site:<p>");
        add.Raw("1. Copy the following gif files to your web site folder (with your js file):<p><pre>");
        // Stands inside a preformatted block, so line breaks in the report show as they are.
        add.Raw(report);
        add.Raw("</pre><p>\r\n");
        add.Raw("2. If you have multi-folder structure you have to copy gif files to each folder of your web site.<p>"
                "3. If you don't want to copy gif files to each folder do the following:<br>\r\n");
        add.Raw("- copy gif files to your root folder only<br>\r\n");
        add.Raw("- in Quorvane choose 'Menu' &gt; 'Prefixes'<br>\r\n");
        add.Raw("- enter / as the 'Image Prefix'<br>\r\n");
        add.Raw("- export JS file again<br>\r\n");
        add.Raw("- see also ").Raw(Link(SupportNoteUrl(), "Where should I place JS file and GIF images? Support Note 1045"));
        add.Raw("<p>\r\n");
    }

    add.Raw(Link(FrontPageUrl(), "FrontPage Instructions")).Raw("<p>\r\n");
    add.Raw(Link(DreamweaverUrl(), "Dreamweaver Instructions")).Raw("<p>\r\n");
    add.Raw(Link(SupportUrl(), "Support Online")).Raw("<p>\r\n");

    // Only a fixed menu gets the position lines, with the X and Y values it holds at export.
    if (menu.MenuType == MENU_FIXED) {
        add.Raw("To position the menu choose \"Menu\" &gt; \"Menu Options\" and change X and Y position.<p>\r\n");
        add("Current X: %d, Y: %d<p>\r\n", menu.PositionX, menu.PositionY);
    }
    add.Raw("</body></html>");
    return out;
}
