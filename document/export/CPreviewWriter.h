#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class CMenuDef;
class CProfile;

// The one writer of the preview: the page (the classic script's, or the modern export's
// while "Современный просмотр" is checked), rulers.gif beside it while the rulers are
// shown, and the decoration pictures tinted in the menu's colours, all in the folder the
// caller names. The document, its commands and each preview window write through here.
class CPreviewWriter {
public:
    static constexpr const char* kPageName = "quorvane.htm";

    // "Современный просмотр" is a setting of the program, kept in the profile.
    static bool IsModernPreview(const CProfile& profile);
    static void SetModernPreview(CProfile& profile, bool modern);

    // What the page shows besides the menu.
    struct Look {
        bool modern = false;
        bool rulers = false;
        std::string stylesDir;  // ends with '/'
        // The modern page's compact width; 0 shows the menu as a wide window does, which
        // suits a pane that is usually narrower than a page.
        int compactBelow = 0;
        // The project's folder (ending with '/'), where icon pictures named relative to it
        // are found; empty for a project never saved.
        std::string projectDir;
    };

    // The page alone at path, and rulers.gif beside it while shown. Raises CFileException
    // when the page cannot be written; rulers that cannot be copied leave the page without
    // them.
    static void WritePage(const CMenuDef& menu, const Look& look, const std::string& path);

    // The whole preview in folder (ending with '/'): the page as kPageName, the rulers, the
    // icon pictures named relative to the project (copied under the same names, as a page
    // beside the project would find them) and the decoration pictures. One writer serves one folder: it tints the pictures again
    // only when the image sets or the colours changed since it last put them there. A
    // picture that cannot be copied was reported by the document as the image sets were
    // chosen; the page shows without it, and it is tried again at the next change.
    void Write(const CMenuDef& menu, const Look& look, const std::string& folder);

private:
    // TopImage, SubmenuImage, MenuColor and SubmenuColor of the pictures in the folder.
    std::optional<std::array<int64_t, 4>> m_decoration;
};
