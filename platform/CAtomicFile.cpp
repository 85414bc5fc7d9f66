#include "platform/CAtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

#include "platform/CFileException.h"
#include "platform/CNoReplaceCopy.h"
#include "platform/CPathParts.h"

namespace {
constexpr char kTempMark[] = ".tmp-";
constexpr size_t kSuffixLength = 8;
constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

ssize_t SystemWrite(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
CAtomicFile::WriteFunction g_write = SystemWrite;

std::string NameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomSuffix() {
    static std::atomic<unsigned> counter{0};
    static std::random_device device;
    static const unsigned seed = device();
    unsigned v = seed ^ (static_cast<unsigned>(getpid()) * 2654435761u) ^ (++counter * 40503u);
    std::string s;
    for (size_t i = 0; i < kSuffixLength; ++i, v /= 36) s += kDigits[v % 36];
    return s;
}

// Whether entry is a temporary file of ours for the target called name.
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string prefix = "." + name + kTempMark;
    if (entry.size() != prefix.size() + kSuffixLength || entry.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < entry.size(); ++i)
        if (!std::char_traits<char>::find(kDigits, sizeof kDigits - 1, entry[i])) return false;
    return true;
}

void SyncFolder(const std::string& folder) {
    // Makes the rename itself durable; a folder that cannot be opened is no failure
    // of the write, which is already complete.
    const CFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) fsync(fd.Get());
}
}  // namespace

void CAtomicFile::SetWriteFunction(WriteFunction write) { g_write = write ? write : SystemWrite; }

CAtomicFile::CAtomicFile(std::string path, bool followLinks) : m_path(std::move(path)), m_target(m_path) {
    if (m_path.empty()) throw CFileException(CFileException::badPath, ENOENT, m_path);

    struct stat st {};
    bool exists = false;
    const bool found = lstat(m_path.c_str(), &st) == 0;
    const int lookup = errno;
    if (found && !followLinks && S_ISLNK(st.st_mode)) {
        // The rename replaces the link; nothing of what it names is taken over.
    } else if (found) {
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
    } else if (lookup != ENOENT) {
        Fail(lookup);
    }

    const std::string folder = CPathParts::FolderOf(m_target);
    const std::string name = NameOf(m_target);
    RemoveStaleTemporaries(folder, name);
    for (int attempt = 0; attempt < 100 && m_fd.Get() < 0; ++attempt) {
        std::string temp = folder + "." + name + kTempMark + RandomSuffix();
        m_fd.Reset(open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (m_fd.Get() < 0) {
            if (errno != EEXIST) Fail(errno);
            continue;
        }
        // Locked until it is in place (through a second descriptor, which outlives the
        // written one), so that no other writer takes it for stale; one that did so
        // between the open and the lock has removed it: a fresh name then. Where the file
        // system has no locks, nothing is taken for stale either.
        struct stat own {};
        if (flock(m_fd.Get(), LOCK_EX) == 0 && fstat(m_fd.Get(), &own) == 0 && own.st_nlink == 0) {
            m_fd.Close();
            continue;
        }
        m_temp = std::move(temp);
        m_lock.Reset(dup(m_fd.Get()));
    }
    if (m_fd.Get() < 0) Fail(EEXIST);

    if (exists) {
        if (fchmod(m_fd.Get(), st.st_mode & 07777) != 0) Fail(errno);
        // Only a privileged writer can hand the file back to its owner; others keep theirs.
        if (geteuid() == 0) (void)!fchown(m_fd.Get(), st.st_uid, st.st_gid);
    }
}

void CAtomicFile::RemoveStaleTemporaries(const std::string& folder, const std::string& name) const {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;  // the open of the new file reports what is wrong with the folder
    while (const dirent* e = readdir(dir)) {
        if (!IsTemporaryOf(e->d_name, name)) continue;
        const std::string path = folder + e->d_name;
        const CFd fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (fd.Get() < 0 || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
        // A file a live writer holds is its work in progress; an unlocked one is left over.
        if (flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
    }
    closedir(dir);
}

CAtomicFile::~CAtomicFile() { Discard(); }

void CAtomicFile::Discard() noexcept {
    m_fd.Close();
    if (!m_temp.empty()) {
        unlink(m_temp.c_str());
        m_temp.clear();
    }
    m_lock.Close();
}

void CAtomicFile::Fail(int err) {
    Discard();
    // A name that cannot be made because its folder is missing has a bad path, as the
    // framework says of such a path, rather than a missing file.
    if (err == ENOENT) throw CFileException(CFileException::badPath, err, m_path);
    CFileException::ThrowErrno(err, m_path);
}

void CAtomicFile::Write(const void* data, size_t size) {
    if (m_fd.Get() < 0 || m_finished) throw CFileException(CFileException::invalidFile, EBADF, m_path);
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = g_write(m_fd.Get(), p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        if (n == 0) Fail(ENOSPC);
        p += n;
        size -= static_cast<size_t>(n);
    }
}

void CAtomicFile::WriteCopyOf(const std::string& source) {
    // Not blocking on a device or pipe planted under the source's name.
    const CFd in(open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    int err = 0;
    if (in.Get() < 0 || fstat(in.Get(), &st) != 0) err = errno;
    else if (!S_ISREG(st.st_mode)) err = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    char buffer[64 * 1024];
    while (err == 0) {
        const ssize_t n = read(in.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        Write(buffer, static_cast<size_t>(n));
    }
    if (err != 0) {
        Discard();
        CFileException::ThrowErrno(err, source);
    }
}

void CAtomicFile::Finish() {
    if (m_finished) return;
    if (m_fd.Get() < 0) throw CFileException(CFileException::invalidFile, EBADF, m_path);
    if (fsync(m_fd.Get()) != 0) Fail(errno);
    if (m_fd.Close() != 0) Fail(errno);
    m_finished = true;
}

void CAtomicFile::Place() {
    if (!m_finished || m_temp.empty()) throw CFileException(CFileException::invalidFile, EBADF, m_path);
    if (rename(m_temp.c_str(), m_target.c_str()) != 0) Fail(errno);
    m_temp.clear();
    m_lock.Close();
    SyncFolder(CPathParts::FolderOf(m_target));
}

bool CAtomicFile::PlaceIfFree() {
    if (!m_finished || m_temp.empty()) throw CFileException(CFileException::invalidFile, EBADF, m_path);
    if (CNoReplaceCopy::Place(m_temp, m_target) == CNoReplaceCopy::exists) {
        Discard();
        return false;
    }
    m_temp.clear();
    m_lock.Close();
    SyncFolder(CPathParts::FolderOf(m_target));
    return true;
}

void CAtomicFile::WriteFile(const std::string& path, const void* data, size_t size) {
    CAtomicFile file(path);
    file.Write(data, size);
    file.Commit();
}
