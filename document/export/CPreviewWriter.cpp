#include "document/export/CPreviewWriter.h"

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
