#pragma once
#include <string>

// Copies a file to a name that is never taken from a file already there. The copy is
// made whole under a temporary name beside the target and then linked into place,
// which fails when the name is taken; where the file system has no hard links (FAT,
// some network shares) it is renamed into place with RENAME_NOREPLACE, and where that
// is refused too it is renamed over an empty file of its own that claimed the name
// exclusively (O_EXCL). No temporary file is left behind.
//
//   if (CNoReplaceCopy::Copy(picture, folder + "a.gif") == CNoReplaceCopy::exists) ...
class CNoReplaceCopy {
public:
    enum Result { copied, exists };

    // Raises CFileException naming the file (source or target) that failed.
    static Result Copy(const std::string& source, const std::string& target);

    // Moves the finished file from to the name to, unless that name is taken (exists:
    // from stays, for the caller to remove). Raises CFileException naming to.
    static Result Place(const std::string& from, const std::string& to);

    // The two ways of putting the finished copy in place, link(2) and renameat2(2) with
    // RENAME_NOREPLACE; both return 0 or -1 with errno. Tests replace them to play a file
    // system that has neither; null restores the system's.
    using PlaceFunction = int (*)(const char* from, const char* to);
    static void SetPlaceFunctions(PlaceFunction link, PlaceFunction renameNoReplace);
};
