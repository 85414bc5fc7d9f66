/*
 * Registers the program's desktop entry and MIME type for the current user when it runs from an
 * installed tree the desktop does not search. RegisterAtStartup drives it: ShouldRegister decides,
 * Register copies the two files from the installed share folder to the user's data folder, and the
 * MIME cache is refreshed if something was written. Files already there are left alone, so later
 * starts normally write nothing.
 */
#include "app/CFileTypes.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/CAtomicFile.h"
#include "platform/CFileException.h"
#include "platform/CProgramFolder.h"

namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string WithSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool ReadWhole(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// The desktop entry's Exec takes a quoted path when it holds blanks or quotes.
std::string ExecPath(const std::string& exe) {
    // A plain path stays bare. Otherwise it is wrapped in double quotes, with a backslash before
    // each double quote, backquote, dollar sign and backslash: /opt/my app/q becomes "/opt/my
    // app/q".
    if (exe.find_first_of(" \t\"'\\$`") == std::string::npos) return exe;
    std::string quoted = "\"";
    for (char c : exe) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// True means a file was written, which Register adds up as 1. An existing target is kept, even if
// its content differs.
bool WriteIfMissing(const fs::path& target, const std::string& content) {
    std::error_code ec;
    if (fs::exists(target, ec) || content.empty()) return false;
    fs::create_directories(target.parent_path(), ec);
    try {
        CAtomicFile::WriteFile(target.string(), content);
        return true;
    } catch (const CFileException&) {
        // A desktop that cannot take the registration still runs the program.
        return false;
    }
}

}  // namespace

// For /opt/q/bin/quorvane the result is /opt/q/share/, provided /opt/q/share/quorvane exists.
// Empty means the program is not installed in this layout.
std::string CFileTypes::InstalledShareFor(const std::string& exePath) {
    std::error_code ec;
    const fs::path exe(exePath);
    const fs::path bin = exe.parent_path();
    if (bin.filename() != "bin") return {};
    // A program with its data beside it is a build tree, whatever the folder is called.
    if (fs::is_directory(bin / "styles", ec)) return {};
    const fs::path share = bin.parent_path() / "share";
    if (!fs::is_directory(share / "quorvane", ec)) return {};
    return WithSlash(share.lexically_normal().string());
}

bool CFileTypes::ShouldRegister(const std::string& exePath) {
    if (!Env("QV_NO_FILE_TYPES").empty()) return false;
    const std::string share = InstalledShareFor(exePath);
    if (share.empty()) return false;
    std::string dirs = Env("XDG_DATA_DIRS");
    if (dirs.empty()) dirs = "/usr/local/share/:/usr/share/";
    std::stringstream list(dirs);
    for (std::string dir; std::getline(list, dir, ':');) {
        std::error_code ec;
        // Compares the real directories, so a symbolic link or a missing final slash still
        // matches. A listed folder that does not exist sets ec and counts as different.
        if (!dir.empty() && fs::equivalent(WithSlash(dir), share, ec)) return false;
    }
    return true;
}

std::string CFileTypes::UserDataHome() {
    const std::string xdg = Env("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME decides: /home/u gives /home/u/.local/share/.
    if (!xdg.empty() && xdg.front() == '/') return WithSlash(xdg);
    const std::string home = Env("HOME");
    if (home.empty()) return {};
    return WithSlash(home) + ".local/share/";
}

std::string CFileTypes::PerUserDesktopEntry(const std::string& installed, const std::string& exePath,
                                            const std::string& iconPath) {
    std::istringstream in(installed);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Exec=", 0) == 0) {
            // Keeps the field codes from the first " %" on: Exec=quorvane %f becomes
            // Exec=/opt/q/bin/quorvane %f. The full path is needed because the bin folder may not
            // be on the PATH.
            const size_t args = line.find(" %");
            line = "Exec=" + ExecPath(exePath) + (args == std::string::npos ? std::string() : line.substr(args));
        } else if (line.rfind("Icon=", 0) == 0 && !iconPath.empty()) {
            line = "Icon=" + iconPath;
        }
        out += line + "\n";
    }
    return out;
}

int CFileTypes::Register(const std::string& exePath, const std::string& share, const std::string& dataHome) {
    if (share.empty() || dataHome.empty()) return 0;
    const fs::path from(share), to(dataHome);
    std::error_code ec;
    const fs::path icon = from / "icons/hicolor/scalable/apps/quorvane.svg";
    int written = 0;
    std::string desktop;
    if (ReadWhole(from / "applications/quorvane.desktop", desktop)) {
        // An icon name would be looked up in the desktop's own data folders, which need not
        // include this share, so the entry gets the file's path. Without the file the Icon line
        // stays as installed.
        const std::string iconPath = fs::exists(icon, ec) ? icon.string() : std::string();
        written += WriteIfMissing(to / "applications/quorvane.desktop", PerUserDesktopEntry(desktop, exePath, iconPath));
    }
    std::string mime;
    if (ReadWhole(from / "mime/packages/quorvane.xml", mime)) written += WriteIfMissing(to / "mime/packages/quorvane.xml", mime);
    return written;
}

void CFileTypes::RegisterAtStartup() {
    const std::string exe = CProgramFolder::ExecutablePath();
    if (!ShouldRegister(exe)) return;
    const std::string home = UserDataHome();
    // Zero also covers an empty home, so the path built below starts from a real folder.
    if (Register(exe, InstalledShareFor(exe), home) == 0) return;
    // The desktop reads MIME types from a cache; without the tool the glob still works
    // wherever the desktop reads the packages folder itself.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    // Detached, so startup does not wait for the tool. The home path already ends in a slash.
    if (!tool.isEmpty()) QProcess::startDetached(tool, {QString::fromStdString(home + "mime")});
}
