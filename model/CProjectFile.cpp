#include "model/CProjectFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/CFieldTable.h"
#include "model/CMenuDef.h"
#include "platform/CArchive.h"
#include "platform/CAtomicFile.h"
#include "platform/CFileException.h"

namespace {
// The exact size of a saved file, so that saving a large menu fills one buffer instead
// of copying a growing one again and again.
size_t SavedChainSize(const CMenuItem* first, int level) {
    size_t n = 0;
    for (const CMenuItem* i = first; i; i = i->Next) {
        n += 5 + CFieldTable::SavedSize(CFieldTable::Item(), *i);  // the tag and the record
        if (level < 2) n += SavedChainSize(i->FirstChild, level + 1);
    }
    return n;
}

// Closes the descriptor on every way out.
struct FileHandle {
    int fd;
    ~FileHandle() {
        if (fd >= 0) close(fd);
    }
};
}  // namespace

std::vector<uint8_t> CProjectFile::ReadAll(const std::string& path) {
    // Non-blocking, so that a named pipe given as a project cannot stall the open.
    FileHandle file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) CFileException::ThrowErrno(errno, path);
    struct stat st {};
    if (fstat(file.fd, &st) != 0) CFileException::ThrowErrno(errno, path);
    // Devices and pipes have no end a project could rely on; folders are no files.
    if (!S_ISREG(st.st_mode)) throw CFileException(CFileException::accessDenied, EACCES, path);

    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[1 << 16];
    for (;;) {
        ssize_t n = read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            CFileException::ThrowErrno(errno, path);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

CFileVersion CProjectFile::Parse(const uint8_t* data, size_t size, CMenuDef& menu, IUserInterface& ui) {
    CArchive ar(data, size);
    return menu.Load(ar, ui);
}

CFileVersion CProjectFile::Read(const std::string& path, CMenuDef& menu, IUserInterface& ui) {
    const std::vector<uint8_t> bytes = ReadAll(path);
    return Parse(bytes.data(), bytes.size(), menu, ui);
}

std::unique_ptr<CMenuDef> CProjectFile::Read(const std::string& path, IUserInterface& ui, CFileVersion* version) {
    auto menu = std::make_unique<CMenuDef>();
    const CFileVersion v = Read(path, *menu, ui);
    if (version) *version = v;
    return menu;
}

std::vector<uint8_t> CProjectFile::ToBytes(const CMenuDef& menu) {
    std::vector<uint8_t> bytes;
    bytes.reserve(SavedTextSize(FileVersionString(kNewestFileVersion)) +
                  CFieldTable::SavedSize(CFieldTable::Menu(), menu) + SavedChainSize(menu.FirstItem, 0) + 5);
    CArchive ar(bytes);
    menu.Save(ar);
    return bytes;
}

void CProjectFile::Write(const std::string& path, const CMenuDef& menu) {
    CAtomicFile::WriteFile(path, ToBytes(menu));
}
