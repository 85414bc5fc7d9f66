#pragma once
#include <cstdint>
#include <string>

#include "generators/CModernOptions.h"

class CMenuDef;
class CProfile;
class IUserInterface;

// Writes the modern export of a menu: OUT.html (a whole page, or only the
// <nav> to paste), OUT.css and OUT.js beside it, the tinted decoration pictures and the
// items' local icon pictures.
//
// Nothing is left half written: the three texts and the pictures are written as one
// CAtomicFileSet and replace their files only once every one of them is complete; a
// picture that cannot be copied (missing from the styles folder, or a full disk) raises
// CFileException naming it, and every old file stays.
class CModernExport {
public:
    // stylesDir (ending with '/') holds the decoration pictures; ui hears of an icon
    // picture that cannot be read.
    CModernExport(const CMenuDef& menu, std::string stylesDir, IUserInterface& ui);

    // The compact width of the export kept in the profile (not in the project file).
    static int CompactBelow(const CProfile& profile);
    static void StoreCompactBelow(CProfile& profile, int pixels);
    // The name of the menu's landmark kept in the profile, UTF-8 (empty: the menu's word
    // for "menu"), and the same in the code page of the menu's Charset (empty when it
    // cannot hold the text).
    static std::string Label(const CProfile& profile);
    static std::string LabelFor(const CProfile& profile, int32_t charset);
    static void StoreLabel(CProfile& profile, const std::string& utf8);
    // Widths the export takes: 0 (no compact mode) up to this.
    static constexpr int kMaxCompactBelow = 10000;

    // The page path with the designer's extension rule: ".html" is added when it has none.
    static std::string PagePath(const std::string& path);
    // A page path whose style sheet or script would be the page itself, or that names
    // no file: the text to show, else empty.
    static std::string RefusalFor(const std::string& pagePath);

    // Writes the files and returns the report ("Экспортированы файлы:" in the language in use, "\r\n",
    // then each path and "\r\n"). Raises CFileException.
    std::string Write(const std::string& pagePath, bool fragment, const CModernOptions& options) const;

private:
    const CMenuDef& m_menu;
    std::string m_stylesDir;
    IUserInterface& m_ui;
};
