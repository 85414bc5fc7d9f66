/*
 * Finds the program's data by resolving the running executable's link and probing for folders
 * relative to it. The functions without parameters pass that path to DataDirFor or SubFolderFor,
 * which take any path. Nothing is cached, so each call looks at the disk again.
 */
#include "platform/CProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string CProgramFolder::ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

std::string CProgramFolder::DataDirFor(const std::string& exePath) {
    std::error_code ec;
    fs::path dir = fs::path(exePath).parent_path();
    // A bare file name, or the empty path left by a failed link read, has no parent, so the search
    // starts in the working directory.
    if (dir.empty()) dir = fs::current_path(ec);
    if (fs::is_directory(dir / "styles", ec)) return dir.string() + "/";
    const fs::path installed = (dir.parent_path() / "share" / "quorvane").lexically_normal();
    if (fs::is_directory(installed, ec)) return installed.string() + "/";
    return dir.string() + "/";
}

std::string CProgramFolder::SubFolderFor(const std::string& exePath, const std::string& name) {
    std::error_code ec;
    fs::path dir = fs::path(exePath).parent_path();
    if (dir.empty()) dir = fs::current_path(ec);
    const fs::path beside = dir / name;
    if (fs::is_directory(beside, ec)) return beside.string() + "/";
    const fs::path installed = (dir.parent_path() / "share" / "quorvane" / name).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed.string() + "/";
    // Neither place exists, yet a path is still returned, so a caller learns of the absence only
    // on opening something in it.
    return beside.string() + "/";
}

std::string CProgramFolder::DataDir() { return DataDirFor(ExecutablePath()); }
std::string CProgramFolder::StylesDir() { return SubFolderFor(ExecutablePath(), "styles"); }
std::string CProgramFolder::ExamplesDir() { return SubFolderFor(ExecutablePath(), "examples"); }
std::string CProgramFolder::HelpPath() { return DataDir() + "qvrn.chm"; }
