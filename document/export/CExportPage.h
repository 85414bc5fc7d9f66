#pragma once
#include <string>

class CMenuDef;

// The HTML page of the "Экспорт Меню..." export: it loads the menu from the script
// file written beside it and tells the author how to put the menu on a site.
class CExportPage {
public:
    // scriptName: the script's file name without folder; report: the list of the
    // exported files so far (shown again in the page when decoration is in use).
    static std::string Build(const CMenuDef& menu, const std::string& scriptName, const std::string& report,
                             bool decorationInUse);

    // "<" and ">" as entities, so that code shows as text.
    static std::string EscapeTags(const std::string& text);

    // The maker's pages the instructions link to.
    static std::string SupportNoteUrl();
    static std::string FrontPageUrl();
    static std::string DreamweaverUrl();
    static std::string SupportUrl();
};
