/*
 * Assembles the modern menu's markup, style sheet and script into parts, and builds two pages
 * around them. Build must run first, as it settles the charset that the page has to declare. Page
 * links the style sheet and script by file name and shows the user the lines to copy, while
 * PreviewPage calls Build itself and puts both inline.
 */
#include "generators/CModernMenu.h"

#include "generators/CGenerationContext.h"
#include "generators/CModernMarkup.h"
#include "generators/CModernScript.h"
#include "generators/CModernStyle.h"
#include "generators/CModernText.h"
#include "model/CMenuDef.h"
#include "model/CVendor.h"
#include "platform/CCodePage.h"

namespace {
// Leaves the head element open, so that each page can add its own styles and scripts.
std::string HeadStart(const CMenuDef& menu, const std::string& charset) {
    std::string head = "<!DOCTYPE html>\n<html lang=\"" + CModernMarkup::Language(menu) + "\"";
    if (CModernMarkup::IsRightToLeft(menu)) head += " dir=\"rtl\"";
    head += ">\n<head>\n<meta charset=\"" + charset + "\">\n";
    head += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    head += std::string("<title>") + CVendor::Caption + "</title>\n";
    // The default "/" writes no base line, as in the classic pages.
    if (menu.BaseHref.size() > 1) head += "<base href=\"" + CModernText::Url(menu.BaseHref) + "\">\n";
    return head;
}

// A Fixed menu lies over the top of the page: the page's own text starts below it.
int TextTop(const CMenuDef& menu) {
    if (menu.MenuType != MENU_FIXED) return 0;
    // With an item height of 20, padding 3 and cell border 1 a row is 27. At PositionY 10 and
    // border 2, a horizontal menu gives 10 + 27 + 4 + 16 = 57, a vertical one with three items 10
    // + 81 + 4 + 16 = 111.
    const int row = menu.TopItemHeight + 2 * menu.TopPadding + menu.CellBorderSize;
    int rows = 1;
    if (menu.MenuStyle == STYLE_VERTICAL) {
        rows = 0;
        for (const CMenuItem* item = menu.FirstItem; item; item = item->Next) ++rows;
    }
    return menu.PositionY + rows * row + 2 * menu.BorderSize + 16;
}
}  // namespace

CModernMenu::Parts CModernMenu::Build(const CMenuDef& menu, const CModernOptions& options) {
    Parts parts;
    parts.nav = CModernMarkup::Build(menu, options);
    parts.css = CModernStyle::Build(CGenerationContext(menu, options.exportMode), options);
    // The script takes nothing from the menu, so it is left out of the conversion below.
    parts.script = CModernScript::Text();
    const std::string codePage = CCodePage::ForCharset(menu.Charset);
    if (CCodePage::IsUtf8(codePage)) return parts;
    auto nav = CCodePage::ToUtf8(parts.nav, codePage);
    auto css = CCodePage::ToUtf8(parts.css, codePage);
    // Both or neither: the preview holds the two texts in one page, which can declare only one
    // charset. If either fails to convert, both keep the menu's code page and the charset says so.
    if (nav && css) {
        parts.nav = std::move(*nav);
        parts.css = std::move(*css);
    } else {
        parts.charset = codePage;
    }
    return parts;
}

// With defer the script runs after the page is parsed, when the nav element already exists.
std::string CModernMenu::HeadLines(const std::string& cssName, const std::string& scriptName) {
    return "<link rel=\"stylesheet\" href=\"" + CModernText::Url(cssName) + "\">\n<script src=\"" +
           CModernText::Url(scriptName) + "\" defer></script>\n";
}

// The parts should come from Build for the same menu, because the head and the top margin are
// worked out from menu again.
std::string CModernMenu::Page(const CMenuDef& menu, const Parts& parts, const std::string& cssName,
                              const std::string& scriptName) {
    const std::string lines = HeadLines(cssName, scriptName);
    std::string page = HeadStart(menu, parts.charset) + lines;
    const int textTop = TextTop(menu);
    page += "<style>h1{font-size:1.25em}";
    if (textTop > 0) page += "main{margin-top:" + std::to_string(textTop) + "px}";
    page += "</style>\n";
    page += "</head>\n<body>\n" + parts.nav;
    page += "<main>\n<h1>To insert the menu in your Web page</h1>\n";
    // The same lines that work in this page's head are shown here as text, hence the escaping; dir
    // keeps them left to right on a right-to-left page.
    page += "<p>Copy " + CModernText::Html(cssName) + " and " + CModernText::Html(scriptName) +
            " to your web folder and put these lines into the head of the page:</p>\n<pre dir=\"ltr\">" +
            CModernText::Html(lines) + "</pre>\n";
    page += "<p>Then copy the <code>nav</code> element of this page to where the menu should stand.</p>\n";
    page += "</main>\n</body>\n</html>\n";
    return page;
}

std::string CModernMenu::PreviewPage(const CMenuDef& menu, const CModernOptions& options, bool rulers) {
    const Parts parts = Build(menu, options);
    std::string page = HeadStart(menu, parts.charset);
    page += "<style>\n" + parts.css + "</style>\n</head>\n<body";
    if (rulers) page += " style=\"background-image:url(rulers.gif)\"";
    // An inline script runs where it stands, so it has to follow the nav.
    page += ">\n" + parts.nav + "<script>\n" + parts.script + "</script>\n</body>\n</html>\n";
    return page;
}
