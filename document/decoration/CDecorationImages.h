#pragma once
#include <string>

#include "platform/Colors.h"

class CAtomicFileSet;
class CMenuDef;
class IUserInterface;

// The decoration pictures of a menu: copies the GIF files of the chosen image sets out of
// the styles folder to where a page looks for them, and tints each copy with the menu
// colours (the grey entries of its colour table take the shade of the tint).
//
// Folders are passed with their trailing '/'. A picture that cannot be copied ends in
// CFileException naming the file that failed (a missing picture of the styles folder,
// or the target); a copy that is no GIF shows "No GIF Format" and the copying goes on.
//
//   CDecorationImages images(env.stylesDir, ui);
//   std::string list = images.CopyDecorationImages(menu, exportFolder, menu.MenuColor, menu.SubmenuColor);
//   images.CheckDecorationImages(menu);   // as the image sets are chosen
class CDecorationImages {
public:
    CDecorationImages(std::string stylesDir, IUserInterface& ui);

    // True when the menu shows decoration pictures: not a Relative menu, and a top or
    // submenu image set is chosen.
    static bool IsDecorationInUse(const CMenuDef& menu);

    // Copies bN, sN, rN, lN (N = TopImage, when above 0) and bM as smM (M = SubmenuImage,
    // when not 0) into folder, tints them and returns the target paths, each followed by
    // "\r\n". Does not look at the menu type. The copies replace the targets together,
    // once all of them are made and tinted.
    std::string CopyDecorationImages(const CMenuDef& menu, const std::string& folder, COLORREF topTint,
                                     COLORREF submenuTint) const;
    // The same as files of an export's set, which puts them in place with its others.
    std::string StageDecorationImages(const CMenuDef& menu, const std::string& folder, COLORREF topTint,
                                      COLORREF submenuTint, CAtomicFileSet& files) const;

    // While decoration is in use, says what copying the pictures would: a missing one
    // raises CFileException naming it, one that is no GIF shows "No GIF Format". Nothing
    // is written; the preview writer tints its own copies.
    void CheckDecorationImages(const CMenuDef& menu) const;

    // Recolours the grey entries of the colour table that follows the 13-byte header of
    // the GIF file at path: grey g becomes clamp(tint + g - 128) per channel. A file that
    // does not start with "GIF", or is too short for its table, shows "No GIF Format" and
    // stays as it was. Raises CFileException when the file cannot be opened or written.
    static void TintGifPalette(const std::string& path, COLORREF tint, IUserInterface& ui);

    // Replaces target by a copy of source (through CAtomicFile); false (target untouched)
    // when that fails.
    static bool CopyFileReplacing(const std::string& source, const std::string& target);

    // The one tint step, for a single colour channel.
    static unsigned char TintChannel(unsigned char tintChannel, unsigned char grey);

    const std::string& StylesDir() const { return m_strStylesDir; }

private:
    // Copies one picture into files, tints the copy and adds the target to the list.
    void StageAndTint(const std::string& sourceName, const std::string& folder, const std::string& targetName,
                      COLORREF tint, std::string& list, CAtomicFileSet& files) const;

    std::string m_strStylesDir;
    IUserInterface& m_ui;
};
