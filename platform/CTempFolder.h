#pragma once
#include <string>

// The user's own temporary folder, where the preview page and its pictures are
// written. Shared folders such as /tmp are never used directly: a file of a fixed
// name there could be planted or read by another user.
class CTempFolder {
public:
    // The folder, created with mode 0700 when missing; ends with '/'. Raises
    // CFileException (accessDenied) when the folder is a link, no folder, or belongs
    // to another user, and the errno cause when it cannot be created.
    static std::string GetTempPath();

    // The folder that GetTempPath uses, without touching the file system:
    // $XDG_RUNTIME_DIR/quorvane/ when that variable names an existing folder, else
    // quorvane-<uid>/ in $TMPDIR (an absolute path) or /tmp.
    static std::string FolderPath();

    // Creates folder (without its trailing '/') if needed and checks that it is a real
    // folder of this user, closed to others; returns it with a trailing '/'.
    static std::string Prepare(const std::string& folder);
};
