/*
 * Generates the page, style sheet and script of a menu and writes them together with its pictures.
 * The names of the style sheet and script derive from the page path, and RefusalFor and Write
 * share NamesFor so that the check and the export agree on them. Write does not check the path
 * itself, so callers pass it through PagePath and RefusalFor first. The static profile functions
 * keep the compact width and the label between exports.
 */
#include "document/export/CModernExport.h"

#include "document/decoration/CDecorationImages.h"
#include "document/export/CIconImages.h"
#include "generators/CGenerationContext.h"
#include "generators/CModernColors.h"
#include "generators/CModernMenu.h"
#include "model/CMenuDef.h"
#include "platform/CAtomicFileSet.h"
#include "platform/CCodePage.h"
#include "platform/CPathParts.h"
#include "platform/CProfile.h"
#include "platform/CTranslation.h"

namespace {
constexpr const char* kSection = "Export";
constexpr const char* kCompactEntry = "ModernCompactBelow";
constexpr const char* kLabelEntry = "ModernLabel";

// The folder is kept apart because the page refers to its css and js by bare name, while writing
// them needs the full path.
struct Names {
    std::string folder, css, js;
};

// "/site/menu.html" gives the folder "/site/" with "menu.css" and "menu.js".
Names NamesFor(const std::string& pagePath) {
    const CPathParts parts = CPathParts::Split(pagePath);
    return {parts.DriveAndFolder(), parts.FileName + ".css", parts.FileName + ".js"};
}
}  // namespace

CModernExport::CModernExport(const CMenuDef& menu, std::string stylesDir, IUserInterface& ui)
    : m_menu(menu), m_stylesDir(std::move(stylesDir)), m_ui(ui) {}

int CModernExport::CompactBelow(const CProfile& profile) {
    const int v = profile.GetProfileInt(kSection, kCompactEntry, CModernOptions::kDefaultCompactBelow);
    // A stored width outside the range falls back to the default and is not clamped: 10001 does
    // not become 10000.
    return v < 0 || v > kMaxCompactBelow ? CModernOptions::kDefaultCompactBelow : v;
}

void CModernExport::StoreCompactBelow(CProfile& profile, int pixels) {
    // Stored unchecked; CompactBelow applies the range when it reads the value.
    profile.WriteProfileInt(kSection, kCompactEntry, pixels);
}

std::string CModernExport::Label(const CProfile& profile) {
    return profile.GetProfileString(kSection, kLabelEntry, "");
}

std::string CModernExport::LabelFor(const CProfile& profile, int32_t charset) {
    // A label the code page cannot hold becomes empty as a whole, never a partly converted text.
    return CCodePage::TryFromUtf8(Label(profile), CCodePage::ForCharset(charset)).value_or(std::string());
}

void CModernExport::StoreLabel(CProfile& profile, const std::string& utf8) {
    profile.WriteProfileString(kSection, kLabelEntry, utf8);
}

std::string CModernExport::PagePath(const std::string& path) {
    // "menu" becomes "menu.html", while "menu.htm" stays as it is.
    return CPathParts::Split(path).Extension.empty() ? path + ".html" : path;
}

std::string CModernExport::RefusalFor(const std::string& pagePath) {
    const Names names = NamesFor(pagePath);
    if (CPathParts::Split(pagePath).FileName.empty())
        return CTranslation::Fill(QV_TR("Core", "Странице нужно имя файла: %1"), {pagePath});
    for (const std::string& name : {names.css, names.js}) {
        // Catches a page saved as "/site/menu.css": its style sheet would get that very path, and
        // one would overwrite the other.
        if (names.folder + name == pagePath)
            return CTranslation::Fill(QV_TR("Core", "Страница не может называться так же, как её файл %1."), {name});
    }
    return {};
}

std::string CModernExport::Write(const std::string& pagePath, bool fragment,
                                 const CModernOptions& options) const {
    const CMenuDef& menu = m_menu;
    const Names names = NamesFor(pagePath);
    const CModernMenu::Parts parts = CModernMenu::Build(menu, options);
    // A fragment holds only the nav markup, but the style sheet and script are still written
    // beside it.
    const std::string page = fragment ? parts.nav : CModernMenu::Page(menu, parts, names.css, names.js);

    // Each file goes to a temporary file first; the targets change only once all are written.
    CAtomicFileSet files;
    // The entries point at page and parts, which must therefore outlive this array.
    const std::pair<std::string, const std::string*> texts[3] = {
        {pagePath, &page}, {names.folder + names.css, &parts.css}, {names.folder + names.js, &parts.script}};
    // The texts join the set before the pictures, so an icon picture with the same name as one of
    // them is skipped.
    for (const auto& t : texts) files.Add(t.first).Write(*t.second);
    std::string pictures;
    if (CDecorationImages::IsDecorationInUse(menu))
        pictures = CDecorationImages(m_stylesDir, m_ui)
                       .StageDecorationImages(menu, names.folder, menu.MenuColor, menu.SubmenuColor, files);
    // Runs after the decoration pictures for the same reason: a name already in the set is not
    // taken again.
    CIconImages(m_ui).Stage(menu, names.folder, files);
    // An exception before this point leaves the old files in place, and the report is built only
    // once the new ones have replaced them.
    files.Commit();
    std::string report = std::string(QV_TR("Core", "Экспортированы файлы:")) + "\r\n";
    for (const auto& t : texts) report += t.first + "\r\n";
    // Pairs of the style a reader may not make out, for the author to mend.
    return report + pictures + CModernColors(CGenerationContext(menu, 1)).Report();
}
