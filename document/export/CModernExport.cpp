/*
 * Exports the document's current menu as a page, a style sheet and a script, with the pictures
 * they use. Write checks the decoration sources, builds the texts in memory, writes them to
 * temporary files, copies the pictures and commits last, so an error before the commits leaves the
 * three targets as they were. PagePath and RefusalFor complete and judge a path; Write does not
 * call them, so that is up to its caller.
 */
#include "document/export/CModernExport.h"

#include <memory>
#include <unistd.h>

#include "document/CQVDoc.h"
#include "document/commands/CExportCommands.h"
#include "document/decoration/CDecorationImages.h"
#include "generators/CModernMenu.h"
#include "platform/CAtomicFile.h"
#include "platform/CFileException.h"
#include "platform/CPathParts.h"
#include "platform/CProfile.h"

namespace {
constexpr const char* kSection = "Export";
constexpr const char* kCompactEntry = "ModernCompactBelow";

struct Names {
    std::string folder, css, js;
};

// "menu.html" gives "menu.css" and "menu.js". Names are joined to the folder without a separator,
// so the folder has to end in one.
Names NamesFor(const std::string& pagePath) {
    const CPathParts parts = CPathParts::Split(pagePath);
    return {parts.DriveAndFolder(), parts.FileName + ".css", parts.FileName + ".js"};
}
}  // namespace

CModernExport::CModernExport(CQVDoc& doc) : m_doc(doc) {}

int CModernExport::CompactBelow(const CProfile& profile) {
    const int v = profile.GetProfileInt(kSection, kCompactEntry, CModernOptions::kDefaultCompactBelow);
    // A stored width outside 0 to 10000 gives the default, not the nearest limit: 10001 does not
    // become 10000.
    return v < 0 || v > kMaxCompactBelow ? CModernOptions::kDefaultCompactBelow : v;
}

void CModernExport::StoreCompactBelow(CProfile& profile, int pixels) {
    // Stored unchecked; the range is applied when CompactBelow reads it back.
    profile.WriteProfileInt(kSection, kCompactEntry, pixels);
}

std::string CModernExport::PagePath(const std::string& path) {
    return CPathParts::Split(path).Extension.empty() ? path + ".html" : path;
}

std::string CModernExport::RefusalFor(const std::string& pagePath) {
    const Names names = NamesFor(pagePath);
    if (CPathParts::Split(pagePath).FileName.empty()) return "The page needs a file name: " + pagePath;
    // A page called "menu.css" would share its path with its own style sheet, and one text would
    // replace the other.
    for (const std::string& name : {names.css, names.js}) {
        if (names.folder + name == pagePath)
            return "The page cannot have the name of its file " + name + ".";
    }
    return {};
}

void CModernExport::CheckPictures() const {
    const CMenuDef& menu = m_doc.CurrentMenu;
    if (!CDecorationImages::IsDecorationInUse(menu)) return;
    std::vector<std::string> sources;
    // TopImage 3 asks for b3.gif, s3.gif, r3.gif and l3.gif, whereas SubmenuImage 2 asks for
    // b2.gif alone.
    if (menu.TopImage > 0)
        for (const char* part : {"b", "s", "r", "l"}) sources.push_back(part + std::to_string(menu.TopImage) + ".gif");
    if (menu.SubmenuImage != 0) sources.push_back("b" + std::to_string(menu.SubmenuImage) + ".gif");
    for (const std::string& name : sources) {
        const std::string source = m_doc.Environment().stylesDir + name;
        if (::access(source.c_str(), R_OK) != 0) throw CFileException(CFileException::fileNotFound, -1, {}, source);
    }
}

std::string CModernExport::Write(const std::string& pagePath, bool fragment, const CModernOptions& options) {
    CMenuDef& menu = m_doc.CurrentMenu;
    const Names names = NamesFor(pagePath);
    CheckPictures();
    const CModernMenu::Parts parts = CModernMenu::Build(menu, options);
    // The choice affects only the page text; the style sheet and the script are written either
    // way.
    const std::string page = fragment ? parts.nav : CModernMenu::Page(menu, parts, names.css, names.js);

    // Each text goes to a temporary file first; the targets change only once all three are written.
    std::unique_ptr<CAtomicFile> files[3];
    // Holds pointers into page and parts, which must stay alive and unchanged until the texts are
    // written.
    const std::pair<std::string, const std::string*> texts[3] = {
        {pagePath, &page}, {names.folder + names.css, &parts.css}, {names.folder + names.js, &parts.script}};
    try {
        for (int i = 0; i < 3; ++i) {
            files[i] = std::make_unique<CAtomicFile>(texts[i].first);
            files[i]->Write(*texts[i].second);
        }
    } catch (const CFileException& e) {
        throw CFileException(e.m_cause, -1, {}, e.m_strPath);
    }
    std::string pictures;
    // Copied while the texts are still temporary: if copying throws, no Commit has run yet.
    if (CDecorationImages::IsDecorationInUse(menu))
        pictures = m_doc.CopyDecorationImages(names.folder, menu.MenuColor, menu.SubmenuColor);
    m_doc.ExportCommands().CopyIconImages(names.folder);
    try {
        for (auto& f : files) f->Commit();
    } catch (const CFileException& e) {
        throw CFileException(e.m_cause, -1, {}, e.m_strPath);
    }
    std::string report = "The following files were exported:\r\n";
    for (const auto& t : texts) report += t.first + "\r\n";
    return report + pictures;
}
