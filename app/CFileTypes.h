#pragma once
#include <string>

// Makes ".qvrp" files open with the program in the user's desktop: a per-user copy of
// the installed desktop entry (pointing at this very program) and of the shared-MIME
// type, written under $XDG_DATA_HOME only where they are missing.
//
// Only an installed program registers, and only when its prefix is not one the desktop
// already reads (XDG_DATA_DIRS): a program run from the build tree, a test, or one
// started with QV_NO_FILE_TYPES set touches nothing.
class CFileTypes {
public:
    static constexpr const char* kMimeType = "application/x-quorvane-project";

    // The prefix's share folder ("<prefix>/share/") of a program installed as
    // <prefix>/bin/<name> beside <prefix>/share/quorvane/; empty otherwise.
    static std::string InstalledShareFor(const std::string& exePath);
    // Whether start-up registers the file type for the program at exePath.
    static bool ShouldRegister(const std::string& exePath);
    // $XDG_DATA_HOME, or ~/.local/share; ends with '/'. Empty without a home.
    static std::string UserDataHome();

    // Writes the missing per-user files into dataHome from the installed ones of
    // share; returns how many it wrote. Never overwrites and never throws.
    static int Register(const std::string& exePath, const std::string& share, const std::string& dataHome);

    // The installed desktop entry with Exec and Icon made absolute.
    static std::string PerUserDesktopEntry(const std::string& installed, const std::string& exePath,
                                           const std::string& iconPath);

    // At start-up: ShouldRegister, then Register, then the MIME cache is refreshed.
    static void RegisterAtStartup();
};
