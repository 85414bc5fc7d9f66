#pragma once
#include <string>

// The folders beside the program: "styles" (decoration pictures and rulers.gif),
// "examples" (sample projects) and the help file.
//
// In the build tree they lie beside the executable (<build>/styles/, <build>/examples/).
// After installation the executable is <prefix>/bin/<name> and they lie in
// <prefix>/share/quorvane/. Each folder is looked for beside the executable first, then
// in <exe folder>/../share/quorvane/; when neither exists the place beside the
// executable is named.
class CProgramFolder {
public:
    // The running executable (/proc/self/exe); empty when it cannot be read.
    static std::string ExecutablePath();

    // The data folder for the executable at exePath; ends with '/'. A folder that holds
    // "styles" is taken as it is; otherwise <exe folder>/../share/quorvane/ when it
    // exists; otherwise the exe folder.
    static std::string DataDirFor(const std::string& exePath);
    // The sub-folder name ("styles", "examples") for the executable at exePath; ends with '/'.
    static std::string SubFolderFor(const std::string& exePath, const std::string& name);

    // For the running program; each ends with '/' (HelpPath with the file name).
    static std::string DataDir();
    static std::string StylesDir();
    static std::string ExamplesDir();
    static std::string HelpPath();
};
