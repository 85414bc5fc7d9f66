/*
 * Works on the text of paths and addresses alone and never asks the file system. Split cuts from
 * the left, first the drive, then the folder, then the name at its last dot. The test for a local
 * picture and the step that turns its address into a readable path share the same checks for a
 * drive letter and for "file:".
 */
#include "platform/CPathParts.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/CAsciiText.h"

namespace {
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDriveLetter(std::string_view path) {
    // The cast matters because isalpha is undefined for negative values, which bytes above 127
    // have where char is signed.
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text. "%20" gives 2 * 16 + 0 = 32, a space; a "%"
        // without two hex digits after it, as in "50%" or "%zz", stays as written.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}
}  // namespace

CPathParts CPathParts::Split(std::string_view path) {
    CPathParts parts;
    if (HasDriveLetter(path)) {
        parts.Drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    size_t nameStart = 0;
    for (size_t i = 0; i < path.size(); ++i)
        if (IsSeparator(path[i])) nameStart = i + 1;
    parts.Folder = std::string(path.substr(0, nameStart));
    const std::string_view name = path.substr(nameStart);
    // Searched in the name only, so "/a.b/c" has no extension. "a.tar.gz" gives "a.tar" and ".gz",
    // and ".gif" gives an empty name with all of it as extension.
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        parts.FileName = std::string(name);
    } else {
        parts.FileName = std::string(name.substr(0, dot));
        parts.Extension = std::string(name.substr(dot));
    }
    return parts;
}

std::string CPathParts::FileNameWithExtension(std::string_view path) {
    return Split(path).FileNameWithExtension();
}

std::string CPathParts::FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string("./") : std::string(path.substr(0, slash + 1));
}

bool CPathParts::IsFileUrl(std::string_view address) { return CAsciiText::StartsWithNoCase(address, "file:"); }

bool CPathParts::IsLocalPicture(const std::string& address) {
    if (address.compare(0, 4, "http") == 0) return false;
    if (HasDriveLetter(address) || IsFileUrl(address)) return true;
    // Decided by the text alone, so that one project gives one script on every machine.
    return !address.empty() && address[0] == '/';
}

std::string CPathParts::LocalFilePath(const std::string& address) {
    if (!IsFileUrl(address)) return address;
    std::string_view rest = std::string_view(address).substr(5);
    // file://host/path: the host part (usually empty or localhost) is dropped.
    if (rest.substr(0, 2) == "//") {
        // The search starts after the two slashes: "//localhost/a.gif" leaves "/a.gif", and a host
        // with no slash after it leaves nothing.
        const size_t slash = rest.find('/', 2);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    // Decoded only after the host is cut off, so an encoded slash (%2F) cannot end the host early.
    std::string path = PercentDecoded(rest);
    // file:///C:/pics/a.gif names the Windows path C:/pics/a.gif.
    if (path.size() >= 3 && path[0] == '/' && HasDriveLetter(std::string_view(path).substr(1))) path.erase(0, 1);
    return path;
}
