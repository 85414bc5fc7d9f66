/*
 * Collects the opening lines of an HTML page in one string, leaving out the doctype, base or
 * charset line when the menu's settings do not call for it.
 */
#include "generators/CPageHead.h"

#include "generators/CMarkup.h"
#include "model/CMenuDef.h"
#include "platform/CCodePage.h"

std::string CPageHead::Build(const CMenuDef& menu, const char* baseLineEnd) {
    std::string out;
    if (menu.DocType == 1)
        out +=
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";
    out += "<html><head>\r\n";
    out += "<title>Orvanta Quorvane</title>\r\n";
    if (menu.HasBaseHref()) out += "<base href=\"" + CMarkup::HtmlUrlText(menu.BaseHref) + "\">" + baseLineEnd;
    // A code page of 0 writes no charset line; 1252 gives CHARSET=windows-1252.
    if (const int codePage = CCodePage::WindowsCodePage(menu.Charset))
        out += "<META HTTP-EQUIV=\"Content-Type\"  CONTENT=\"text/html; CHARSET=windows-" +
               std::to_string(codePage) + "\">\r\n";
    return out;
}
