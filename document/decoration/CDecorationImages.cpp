#include "document/decoration/CDecorationImages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/CMenuDef.h"
#include "platform/CAtomicFile.h"
#include "platform/CAtomicFileSet.h"
#include "platform/CFd.h"
#include "platform/CFileException.h"
#include "platform/CPathParts.h"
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

[[noreturn]] void ThrowFileError(int err, const std::string& path) { CFileException::ThrowErrno(err, path); }

void ShowNoGif(IUserInterface& ui) { ui.MessageBox("No GIF Format", "Error", MB_OK); }

// Reads the colour table that follows the 13-byte header (whatever the flag bit says);
// false when the file is no GIF or too short for its table.
bool ReadGifTable(int fd, const std::string& path, unsigned char (&table)[256 * 3], size_t& entries) {
    unsigned char header[kGifHeaderSize];
    const ssize_t got = ReadAt(fd, header, sizeof header, 0);
    if (got < 0) ThrowFileError(errno, path);
    if (got < 3 || std::memcmp(header, "GIF", 3) != 0) return false;
    entries = size_t(2) << (header[kFlagsOffset] & 7);
    const size_t tableSize = entries * 3;
    const ssize_t tableGot = got == ssize_t(kGifHeaderSize) ? ReadAt(fd, table, tableSize, kGifHeaderSize) : 0;
    if (tableGot < 0) ThrowFileError(errno, path);
    return size_t(tableGot) >= tableSize;
}

struct Picture {
    std::string source;  // in the styles folder
    std::string target;  // in the page's folder
    bool top;            // tinted with the top bar's colour, else the submenus'
};

// bN, sN, rN, lN (N = TopImage, when above 0) and bM as smM (M = SubmenuImage, when not 0).
std::vector<Picture> PicturesOf(const CMenuDef& menu) {
    std::vector<Picture> pictures;
    if (menu.TopImage > 0) {
        const std::string n = std::to_string(menu.TopImage) + ".gif";
        for (const char* prefix : {"b", "s", "r", "l"}) pictures.push_back({prefix + n, prefix + n, true});
    }
    if (menu.SubmenuImage != 0) {
        const std::string m = std::to_string(menu.SubmenuImage) + ".gif";
        pictures.push_back({"b" + m, "sm" + m, false});
    }
    return pictures;
}

}  // namespace

CDecorationImages::CDecorationImages(std::string stylesDir, IUserInterface& ui)
    : m_strStylesDir(std::move(stylesDir)), m_ui(ui) {}

bool CDecorationImages::IsDecorationInUse(const CMenuDef& menu) {
    return menu.MenuType != MENU_RELATIVE && (menu.TopImage != 0 || menu.SubmenuImage != 0);
}

std::string CDecorationImages::CopyDecorationImages(const CMenuDef& menu, const std::string& folder,
                                                    COLORREF topTint, COLORREF submenuTint) const {
    CAtomicFileSet files;
    std::string list = StageDecorationImages(menu, folder, topTint, submenuTint, files);
    files.Commit();
    return list;
}

std::string CDecorationImages::StageDecorationImages(const CMenuDef& menu, const std::string& folder,
                                                     COLORREF topTint, COLORREF submenuTint,
                                                     CAtomicFileSet& files) const {
    std::string list;
    for (const Picture& p : PicturesOf(menu))
        StageAndTint(p.source, folder, p.target, p.top ? topTint : submenuTint, list, files);
    return list;
}

void CDecorationImages::CheckDecorationImages(const CMenuDef& menu) const {
    if (!IsDecorationInUse(menu)) return;
    for (const Picture& p : PicturesOf(menu)) {
        const std::string source = m_strStylesDir + p.source;
        CFd fd(OpenRegular(source, O_RDONLY));
        if (fd.Get() < 0) ThrowFileError(errno, source);
        unsigned char table[256 * 3];
        size_t entries = 0;
        if (!ReadGifTable(fd.Get(), source, table, entries)) ShowNoGif(m_ui);
    }
}

void CDecorationImages::StageAndTint(const std::string& sourceName, const std::string& folder,
                                     const std::string& targetName, COLORREF tint, std::string& list,
                                     CAtomicFileSet& files) const {
    const std::string target = folder + targetName;
    const std::string source = m_strStylesDir + sourceName;
    // Exporting into the styles folder itself would tint the program's grey originals
    // for good; such a target is refused before anything is touched.
    struct stat s {}, t {};
    if (::stat(source.c_str(), &s) == 0 && ::stat(target.c_str(), &t) == 0 && s.st_dev == t.st_dev &&
        s.st_ino == t.st_ino)
        ThrowFileError(EACCES, target);
    // The copy is tinted before it takes the target's place: an old picture is never
    // left standing for a new one that failed.
    CAtomicFile& copy = files.AddCopy(target, source);
    try {
        TintGifPalette(copy.TempPath(), tint, m_ui);
    } catch (const CFileException& e) {
        throw CFileException(e.m_cause, e.m_lOsError, target);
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

    unsigned char table[256 * 3];
    size_t entries = 0;
    // Writing a whole table into a shorter file would grow it with made-up colours.
    if (!ReadGifTable(fd.Get(), path, table, entries)) {
        ShowNoGif(ui);
        return;
    }
    const size_t tableSize = entries * 3;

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
    try {
        CAtomicFile copy(target, false);
        copy.WriteCopyOf(source);
        copy.Commit();
        return true;
    } catch (const CFileException&) {
        return false;
    }
}
