#pragma once
#include <string>

class CAtomicFileSet;
class CMenuDef;
class IUserInterface;

// The items' icon pictures that lie on this computer, copied as files of an export.
// Whether an icon is such a picture is told by its text alone (CPathParts::IsLocalPicture).
// The preview copies none: it reads them where they are.
class CIconImages {
public:
    explicit CIconImages(IUserInterface& ui);

    // Copies them into folder (ending with '/') under their file names, each picture once
    // however many items show it. A file already there, or one of the export, is never
    // replaced. A picture that cannot be read is reported (the file error, naming it) and
    // the others go on; a copy that cannot be written raises CFileException, failing the
    // export.
    void Stage(const CMenuDef& menu, const std::string& folder, CAtomicFileSet& files) const;

private:
    IUserInterface& m_ui;
};
