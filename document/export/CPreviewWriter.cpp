#include "document/export/CPreviewWriter.h"

#include <filesystem>
#include <set>

#include "document/decoration/CDecorationImages.h"
#include "generators/CModernMenu.h"
#include "generators/CPreviewPage.h"
#include "model/CMenuDef.h"
#include "platform/CAtomicFile.h"
#include "platform/CFileException.h"
#include "platform/CPathParts.h"
#include "platform/CProfile.h"
#include "platform/IUserInterface.h"

namespace {

constexpr const char* kSection = "Show";
constexpr const char* kEntry = "ModernPreview";

// The document has shown whatever its pictures had to say as their image sets were chosen.
class CQuietUserInterface : public IUserInterface {
public:
    int MessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
    bool DoModal(CDialogModel&) override { return false; }
    void SetClipboardText(const std::string&) override {}
    void OpenExternal(const std::string&) override {}
};

std::string PageText(const CMenuDef& menu, const CPreviewWriter::Look& look) {
    if (!look.modern) return CPreviewPage::BuildPreviewPage(menu, look.rulers) + CPreviewPage::ClosingTags();
    CModernOptions options;
    options.exportMode = 0;
    options.compactBelow = look.compactBelow;
    return CModernMenu::PreviewPage(menu, options, look.rulers);
}

// A picture named relative to the project ("icons/home.svg") and inside its folder: no
// address of a site or another scheme, no Windows path, no way up.
bool IsProjectPicture(const std::string& image) {
    if (image.empty() || image.compare(0, 4, "http") == 0 || CPathParts::IsLocalPicture(image)) return false;
    if (image.find_first_of(":\\?#%") != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(image))
        if (part == "..") return false;
    return true;
}

// Each picture once, however many items show it.
void CopyProjectPictures(const CMenuItem* first, const std::string& projectDir, const std::string& folder,
                         std::set<std::string>& copied) {
    for (const CMenuItem* item = first; item; item = item->Next) {
        if (IsProjectPicture(item->IconImage) && copied.insert(item->IconImage).second) {
            const std::string target = folder + item->IconImage;
            std::error_code ignored;
            std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ignored);
            // A picture that is missing shows as missing, as on the site.
            CDecorationImages::CopyFileReplacing(projectDir + item->IconImage, target);
        }
        CopyProjectPictures(item->FirstChild, projectDir, folder, copied);
    }
}

}  // namespace

bool CPreviewWriter::IsModernPreview(const CProfile& profile) {
    return profile.GetProfileInt(kSection, kEntry, 0) != 0;
}

void CPreviewWriter::SetModernPreview(CProfile& profile, bool modern) {
    profile.WriteProfileInt(kSection, kEntry, modern ? 1 : 0);
}

void CPreviewWriter::WritePage(const CMenuDef& menu, const Look& look, const std::string& path) {
    CAtomicFile::WriteFile(path, PageText(menu, look));
    if (look.rulers)
        CDecorationImages::CopyFileReplacing(look.stylesDir + "rulers.gif",
                                             CPathParts::Split(path).DriveAndFolder() + "rulers.gif");
}

void CPreviewWriter::Write(const CMenuDef& menu, const Look& look, const std::string& folder) {
    WritePage(menu, look, folder + kPageName);
    if (!look.projectDir.empty()) {
        std::set<std::string> copied;
        CopyProjectPictures(menu.FirstItem, look.projectDir, folder, copied);
    }
    if (!CDecorationImages::IsDecorationInUse(menu)) return;
    const std::array<int64_t, 4> key{menu.TopImage, menu.SubmenuImage, menu.MenuColor, menu.SubmenuColor};
    if (m_decoration == key) return;
    m_decoration = key;
    try {
        CQuietUserInterface quiet;
        CDecorationImages(look.stylesDir, quiet).CopyDecorationImages(menu, folder, menu.MenuColor, menu.SubmenuColor);
    } catch (const CFileException&) {
        // Tried again once the image sets or the colours change.
    }
}
