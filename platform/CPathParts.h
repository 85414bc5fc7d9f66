#pragma once
#include <string>
#include <string_view>

// A path split the way Windows splits it: "C:\pics\a.gif" is drive "C:", folder
// "\pics\", file name "a" and extension ".gif". Both "\" and "/" separate folders,
// so the same split serves paths of this platform ("/home/me/a.gif" has no drive).
//
// Icon pictures name either a web address or a file on the author's computer; the
// exported script then refers to the file by its bare name beside the page, and the
// HTML export copies the file there. IsLocalPicture and LocalFilePath decide both.
class CPathParts {
public:
    static CPathParts Split(std::string_view path);

    std::string Drive;      // "C:" or empty
    std::string Folder;     // up to and including the last separator, or empty
    std::string FileName;   // without its extension
    std::string Extension;  // from the last dot of the file name on, or empty

    std::string FileNameWithExtension() const { return FileName + Extension; }
    // Drive + folder: where the file lies, ready to have a file name appended.
    std::string DriveAndFolder() const { return Drive + Folder; }

    // The folder of a path of this computer, up to and including its last "/" ("./"
    // for a bare name): where a file beside it is created.
    static std::string FolderOf(std::string_view path);

    // The last part of a path: "a.gif" of "C:\pics\a.gif" and of "/img/a.gif". Of a
    // file: URL it is the name as the URL spells it (still percent-encoded), which
    // is how a page refers to the copy of that file.
    static std::string FileNameWithExtension(std::string_view path);

    // True when the text names a picture on the author's computer: a path that begins
    // with a drive letter and a colon (a project made on Windows), a file: URL, or an
    // absolute path. Decided by the text alone, never by whether the file exists here,
    // so that one project gives one script everywhere. A web address (http...) is not one.
    static bool IsLocalPicture(const std::string& address);

    // Where to read a local picture on this computer: a file: URL becomes its
    // decoded path, every other text stays as it is.
    static std::string LocalFilePath(const std::string& address);

    // True for a text that begins with "file:" in any case.
    static bool IsFileUrl(std::string_view address);
};
