#include "model/CProjectFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "model/CFieldTable.h"
#include "model/CMenuDef.h"
#include "model/CRejectedFileException.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/CAtomicFile.h"
#include "platform/CFileException.h"
#include "platform/CTranslation.h"

namespace {
// The exact size of a saved file, so that saving a large menu fills one buffer instead
// of copying a growing one again and again.
size_t SavedChainSize(const CMenuItem* first, int level) {
    size_t n = 0;
    for (const CMenuItem* i = first; i; i = i->Next) {
        n += 5 + CFieldTable::SavedSize(CMenuItem::Fields(), *i);  // the tag and the record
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

// Opens a regular file for reading and returns its size.
// Non-blocking, so that a named pipe given as a project cannot stall the open.
uint64_t OpenRegular(const std::string& path, FileHandle& file) {
    file.fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0) CFileException::ThrowErrno(errno, path);
    struct stat st {};
    if (fstat(file.fd, &st) != 0) CFileException::ThrowErrno(errno, path);
    // Devices and pipes have no end a project could rely on; folders are no files.
    if (!S_ISREG(st.st_mode)) throw CFileException(CFileException::accessDenied, EACCES, path);
    return static_cast<uint64_t>(st.st_size);
}

// Whether the version text the bytes begin with has the prefix of every project's.
bool StartsWithPrefix(const uint8_t* data, size_t size) {
    try {
        CArchive ar(data, size);
        return ar.ReadString().starts_with(kFileVersionPrefix);
    } catch (const CArchiveException&) {
        return false;
    }
}
}  // namespace

std::string CProjectFile::SizeRefusal(const std::string& path, uint64_t size) {
    if (size <= kMaxFileSize) return {};
    return CTranslation::Fill(QV_TR("Core", "Файл %1 не читается: его размер в байтах — %2, а у файла проекта Quorvane он не больше %3."),
                              {path, std::to_string(size), std::to_string(kMaxFileSize)});
}

std::vector<uint8_t> CProjectFile::ReadAll(const std::string& path) {
    FileHandle file{-1};
    const uint64_t size = OpenRegular(path, file);

    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(std::min<uint64_t>(size, kMaxFileSize)));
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

CFileVersion CProjectFile::Parse(const uint8_t* data, size_t size, CMenuDef& menu) {
    CArchive ar(data, size);
    return menu.Load(ar);
}

CFileVersion CProjectFile::Read(const std::string& path, CMenuDef& menu) {
    FileHandle file{-1};
    const uint64_t size = OpenRegular(path, file);
    const std::string refusal = SizeRefusal(path, size);
    if (!refusal.empty()) {
        // Its start says first whether it is a project at all; one that is not is
        // refused as Load refuses it.
        uint8_t head[256];
        ssize_t got;
        do got = pread(file.fd, head, sizeof head, 0); while (got < 0 && errno == EINTR);
        if (got < 0) CFileException::ThrowErrno(errno, path);
        if (!StartsWithPrefix(head, static_cast<size_t>(got))) return Parse(head, static_cast<size_t>(got), menu);
        throw CRejectedFileException(refusal);
    }
    CArchive ar(file.fd, static_cast<size_t>(size), path);
    return menu.Load(ar);
}

std::unique_ptr<CMenuDef> CProjectFile::Read(const std::string& path, CFileVersion* version) {
    auto menu = std::make_unique<CMenuDef>();
    const CFileVersion v = Read(path, *menu);
    if (version) *version = v;
    return menu;
}

std::vector<uint8_t> CProjectFile::ToBytes(const CMenuDef& menu) {
    std::vector<uint8_t> bytes;
    bytes.reserve(SavedTextSize(FileVersionString(kNewestFileVersion)) +
                  CFieldTable::SavedSize(CMenuDef::Fields(), menu) + SavedChainSize(menu.FirstItem, 0) + 5);
    CArchive ar(bytes);
    menu.Save(ar);
    return bytes;
}

void CProjectFile::Write(const std::string& path, const CMenuDef& menu) {
    CAtomicFile::WriteFile(path, ToBytes(menu));
}
