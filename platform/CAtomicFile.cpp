#include "platform/CAtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

#include "platform/CFileException.h"
#include "platform/CPathParts.h"

namespace {
std::string NameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomSuffix() {
    static std::atomic<unsigned> counter{0};
    static std::random_device device;
    static const unsigned seed = device();
    unsigned v = seed ^ (static_cast<unsigned>(getpid()) * 2654435761u) ^ (++counter * 40503u);
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string s;
    for (int i = 0; i < 8; ++i, v /= 36) s += digits[v % 36];
    return s;
}

void SyncFolder(const std::string& folder) {
    // Makes the rename itself durable; a folder that cannot be opened is no failure
    // of the write, which is already complete.
    const CFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) fsync(fd.Get());
}
}  // namespace

CAtomicFile::CAtomicFile(std::string path) : m_path(std::move(path)), m_target(m_path) {
    if (m_path.empty()) throw CFileException(CFileException::badPath, ENOENT, m_path);

    struct stat st {};
    bool exists = false;
    if (lstat(m_path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            // Only a link the user made is followed: a planted link in a shared folder
            // must not redirect the write to some other file of the user.
            if (st.st_uid != geteuid()) throw CFileException(CFileException::accessDenied, EACCES, m_path);
            char resolved[PATH_MAX];
            if (!realpath(m_path.c_str(), resolved)) Fail(errno);
            m_target = resolved;
            if (lstat(m_target.c_str(), &st) != 0) Fail(errno);
        }
        if (S_ISDIR(st.st_mode)) throw CFileException(CFileException::accessDenied, EISDIR, m_path);
        if (!S_ISREG(st.st_mode)) throw CFileException(CFileException::accessDenied, EACCES, m_path);
        // A write-protected file is not replaced behind its protection.
        if (access(m_target.c_str(), W_OK) != 0) Fail(errno);
        exists = true;
    } else if (errno != ENOENT) {
        Fail(errno);
    }

    const std::string folder = CPathParts::FolderOf(m_target);
    for (int attempt = 0; attempt < 100 && m_fd.Get() < 0; ++attempt) {
        std::string temp = folder + "." + NameOf(m_target) + ".tmp-" + RandomSuffix();
        m_fd.Reset(open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (m_fd.Get() >= 0) m_temp = std::move(temp);
        else if (errno != EEXIST) Fail(errno);
    }
    if (m_fd.Get() < 0) Fail(EEXIST);

    if (exists) {
        if (fchmod(m_fd.Get(), st.st_mode & 07777) != 0) Fail(errno);
        // Only a privileged writer can hand the file back to its owner; others keep theirs.
        if (geteuid() == 0) (void)!fchown(m_fd.Get(), st.st_uid, st.st_gid);
    }
}

CAtomicFile::~CAtomicFile() { Discard(); }

void CAtomicFile::Discard() noexcept {
    m_fd.Close();
    if (!m_temp.empty()) {
        unlink(m_temp.c_str());
        m_temp.clear();
    }
}

void CAtomicFile::Fail(int err) {
    Discard();
    CFileException::ThrowErrno(err, m_path);
}

void CAtomicFile::Write(const void* data, size_t size) {
    if (m_fd.Get() < 0) throw CFileException(CFileException::invalidFile, EBADF, m_path);
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(m_fd.Get(), p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        if (n == 0) Fail(ENOSPC);
        p += n;
        size -= static_cast<size_t>(n);
    }
}

void CAtomicFile::Commit() {
    if (m_fd.Get() < 0) throw CFileException(CFileException::invalidFile, EBADF, m_path);
    if (fsync(m_fd.Get()) != 0) Fail(errno);
    if (m_fd.Close() != 0) Fail(errno);
    if (rename(m_temp.c_str(), m_target.c_str()) != 0) Fail(errno);
    m_temp.clear();
    SyncFolder(CPathParts::FolderOf(m_target));
}

void CAtomicFile::WriteFile(const std::string& path, const void* data, size_t size) {
    CAtomicFile file(path);
    file.Write(data, size);
    file.Commit();
}
