#include "document/decoration/CDecorationImages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

#include "model/CMenuDef.h"
#include "platform/CFd.h"
#include "platform/CFileException.h"
#include "platform/CPathParts.h"
#include "platform/CTempFolder.h"
#include "platform/IUserInterface.h"
#include "platform/MessageBoxTypes.h"

namespace {

constexpr size_t kGifHeaderSize = 13;
constexpr size_t kFlagsOffset = 10;

// Reads up to size bytes at offset; returns how many were read, -1 on an error.
ssize_t ReadAt(int fd, void* buffer, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, static_cast<char*>(buffer) + done, size - done, offset + off_t(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += size_t(n);
    }
    return ssize_t(done);
}

bool WriteAll(int fd, const void* data, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, static_cast<const char*>(data) + done, size - done, offset + off_t(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Opens a regular file without blocking on a device or pipe planted under its name.
int OpenRegular(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        ::close(fd);
        errno = err;
        return -1;
    }
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

[[noreturn]] void ThrowFileError(int err, const std::string& path) {
    // The framework's exception for this failure names no file and no OS error.
    throw CFileException(CFileException::CauseFromErrno(err), -1, {}, path);
}

void ShowNoGif(IUserInterface& ui) { ui.MessageBox("No GIF Format", "Error", MB_OK); }

}  // namespace

CDecorationImages::CDecorationImages(std::string stylesDir, IUserInterface& ui)
    : m_strStylesDir(std::move(stylesDir)), m_ui(ui) {}

bool CDecorationImages::IsDecorationInUse(const CMenuDef& menu) {
    return menu.MenuType != MENU_RELATIVE && (menu.TopImage != 0 || menu.SubmenuImage != 0);
}

std::string CDecorationImages::CopyDecorationImages(const CMenuDef& menu, const std::string& folder,
                                                    COLORREF topTint, COLORREF submenuTint) const {
    std::string list;
    if (menu.TopImage > 0) {
        const std::string n = std::to_string(menu.TopImage) + ".gif";
        for (const char* prefix : {"b", "s", "r", "l"}) {
            const std::string name = prefix + n;
            CopyAndTint(name, folder, name, topTint, list);
        }
    }
    if (menu.SubmenuImage != 0) {
        const std::string m = std::to_string(menu.SubmenuImage) + ".gif";
        CopyAndTint("b" + m, folder, "sm" + m, submenuTint, list);
    }
    return list;
}

void CDecorationImages::PrepareDecorationPreview(const CMenuDef& menu, const std::string& tempFolder) const {
    if (!IsDecorationInUse(menu)) return;
    CopyDecorationImages(menu, tempFolder, menu.MenuColor, menu.SubmenuColor);
}

void CDecorationImages::PrepareDecorationPreview(const CMenuDef& menu) const {
    if (!IsDecorationInUse(menu)) return;
    PrepareDecorationPreview(menu, CTempFolder::GetTempPath());
}

void CDecorationImages::CopyAndTint(const std::string& sourceName, const std::string& folder,
                                    const std::string& targetName, COLORREF tint, std::string& list) const {
    const std::string target = folder + targetName;
    const std::string source = m_strStylesDir + sourceName;
    // Exporting into the styles folder itself would tint the program's grey originals
    // for good; such a target is refused before anything is touched.
    struct stat s {}, t {};
    if (::stat(source.c_str(), &s) == 0 && ::stat(target.c_str(), &t) == 0 && s.st_dev == t.st_dev &&
        s.st_ino == t.st_ino)
        ThrowFileError(EACCES, target);
    // A picture missing from the styles folder leaves an earlier copy in place, if any;
    // tinting then reports the missing file.
    const bool copied = CopyFileReplacing(source, target);
    try {
        TintGifPalette(target, tint, m_ui);
    } catch (const CFileException& e) {
        // Nothing was there to tint because the picture is missing: that is the file to name.
        if (!copied && e.m_cause == CFileException::fileNotFound && ::access(source.c_str(), F_OK) != 0)
            throw CFileException(e.m_cause, e.m_lOsError, e.m_strFileName, source);
        throw;
    }
    list += target;
    list += "\r\n";
}

unsigned char CDecorationImages::TintChannel(unsigned char tintChannel, unsigned char grey) {
    const int v = int(tintChannel) + int(grey) - 128;
    return static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v);
}

void CDecorationImages::TintGifPalette(const std::string& path, COLORREF tint, IUserInterface& ui) {
    // No O_NOFOLLOW escape: a link planted under the name is refused, not written through.
    CFd fd(OpenRegular(path, O_RDWR | O_NOFOLLOW));
    if (fd.Get() < 0) ThrowFileError(errno, path);

    unsigned char header[kGifHeaderSize];
    const ssize_t got = ReadAt(fd.Get(), header, sizeof header, 0);
    if (got < 0) ThrowFileError(errno, path);
    if (got < 3 || std::memcmp(header, "GIF", 3) != 0) {
        ShowNoGif(ui);
        return;
    }
    // The table is taken to follow the header whatever the flag bit says.
    const size_t entries = size_t(2) << (header[kFlagsOffset] & 7);
    unsigned char table[256 * 3];
    const size_t tableSize = entries * 3;
    const ssize_t tableGot =
        got == ssize_t(kGifHeaderSize) ? ReadAt(fd.Get(), table, tableSize, kGifHeaderSize) : 0;
    if (tableGot < 0) ThrowFileError(errno, path);
    if (size_t(tableGot) < tableSize) {
        // Writing a whole table into a shorter file would grow it with made-up colours.
        ShowNoGif(ui);
        return;
    }

    const unsigned char r = tint & 0xFF, g = (tint >> 8) & 0xFF, b = (tint >> 16) & 0xFF;
    for (size_t i = 0; i < entries; ++i) {
        unsigned char* e = table + i * 3;
        if (e[0] == e[1] && e[1] == e[2]) {
            const unsigned char level = e[0];
            e[0] = TintChannel(r, level);
            e[1] = TintChannel(g, level);
            e[2] = TintChannel(b, level);
        }
    }
    if (!WriteAll(fd.Get(), table, tableSize, kGifHeaderSize)) ThrowFileError(errno, path);
    if (fd.Close() != 0) ThrowFileError(errno, path);
}

bool CDecorationImages::CopyFileReplacing(const std::string& source, const std::string& target) {
    CFd in(OpenRegular(source, O_RDONLY));
    if (in.Get() < 0) return false;

    // The copy is made under a fresh name beside the target and renamed over it, so a
    // failed copy leaves the old file and a link at the target is replaced, not followed.
    static std::mt19937_64 rng{std::random_device{}()};
    std::string temp;
    CFd out(-1);
    for (int attempt = 0; attempt < 16 && out.Get() < 0; ++attempt) {
        temp = CPathParts::FolderOf(target) + ".qv" + std::to_string(rng() % 1000000000ULL) + ".tmp";
        out.Reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (out.Get() < 0 && errno != EEXIST) return false;
    }
    if (out.Get() < 0) return false;

    bool ok = true;
    char buffer[64 * 1024];
    for (off_t offset = 0;;) {
        const ssize_t n = ReadAt(in.Get(), buffer, sizeof buffer, offset);
        if (n < 0) { ok = false; break; }
        if (n == 0) break;
        if (!WriteAll(out.Get(), buffer, size_t(n), offset)) { ok = false; break; }
        offset += n;
    }
    // A replaced picture keeps the permissions it had.
    struct stat old {};
    if (ok && ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(out.Get(), old.st_mode & 07777);
    if (out.Close() != 0) ok = false;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}
