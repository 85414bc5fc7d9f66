#include "platform/CNoReplaceCopy.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/CFd.h"
#include "platform/CFileException.h"

namespace {

int SystemLink(const char* from, const char* to) { return ::link(from, to); }
int SystemRenameNoReplace(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

CNoReplaceCopy::PlaceFunction g_link = SystemLink;
CNoReplaceCopy::PlaceFunction g_renameNoReplace = SystemRenameNoReplace;

// The errors of a file system that lacks the way asked for, as opposed to a refusal.
bool NotSupported(int err) {
    return err == EPERM || err == EOPNOTSUPP || err == ENOTSUP || err == ENOSYS || err == EINVAL || err == EXDEV;
}

[[noreturn]] void Fail(int err, const std::string& path) { CFileException::ThrowErrno(err, path); }

// Copies all of in to out from their starts; 0, or the errno of the failure and whether
// it was the reading side.
int CopyData(int in, int out, bool& reading) {
    char buffer[64 * 1024];
    for (off_t offset = 0;;) {
        const ssize_t n = ::pread(in, buffer, sizeof buffer, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            reading = true;
            return errno;
        }
        if (n == 0) return 0;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::pwrite(out, buffer + done, size_t(n - done), offset + done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                reading = false;
                return w < 0 ? errno : ENOSPC;
            }
            done += w;
        }
        offset += n;
    }
}

// Fills the descriptor out (named path) from in and closes it; raises the error of the
// file that failed.
void FillAndClose(int in, CFd& out, const std::string& source, const std::string& path) {
    bool reading = false;
    if (const int err = CopyData(in, out.Get(), reading)) Fail(err, reading ? source : path);
    if (::fchmod(out.Get(), 0644) != 0 || ::fsync(out.Get()) != 0) Fail(errno, path);
    if (out.Close() != 0) Fail(errno, path);
}

// Removes a file of ours on every way out, unless it was kept.
class CRemoveUnlessKept {
public:
    explicit CRemoveUnlessKept(std::string path) : m_path(std::move(path)) {}
    ~CRemoveUnlessKept() {
        if (!m_path.empty()) ::unlink(m_path.c_str());
    }
    void Keep() { m_path.clear(); }

private:
    std::string m_path;
};

}  // namespace

void CNoReplaceCopy::SetPlaceFunctions(PlaceFunction link, PlaceFunction renameNoReplace) {
    g_link = link ? link : SystemLink;
    g_renameNoReplace = renameNoReplace ? renameNoReplace : SystemRenameNoReplace;
}

CNoReplaceCopy::Result CNoReplaceCopy::Place(const std::string& from, const std::string& to) {
    if (g_link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return copied;
    }
    int err = errno;
    if (err == EEXIST) return exists;
    if (!NotSupported(err)) Fail(err, to);
    if (g_renameNoReplace(from.c_str(), to.c_str()) == 0) return copied;
    err = errno;
    if (err == EEXIST) return exists;
    if (!NotSupported(err)) Fail(err, to);

    // Neither a link nor an exclusive rename: the name is claimed exclusively (an empty
    // file of ours), and the finished file renamed over that claim.
    CFd claim(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (claim.Get() < 0) {
        if (errno == EEXIST) return exists;
        Fail(errno, to);
    }
    claim.Close();
    if (::rename(from.c_str(), to.c_str()) != 0) {
        err = errno;
        ::unlink(to.c_str());
        Fail(err, to);
    }
    return copied;
}

CNoReplaceCopy::Result CNoReplaceCopy::Copy(const std::string& source, const std::string& target) {
    // Not blocking on a device or pipe planted under the source's name.
    CFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.Get() < 0) Fail(errno, source);
    struct stat st {};
    if (::fstat(in.Get(), &st) != 0) Fail(errno, source);
    if (!S_ISREG(st.st_mode)) Fail(S_ISDIR(st.st_mode) ? EISDIR : EACCES, source);
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0) return exists;

    std::string temp = target + ".XXXXXX";
    CFd out(::mkostemp(temp.data(), O_CLOEXEC));
    if (out.Get() < 0) Fail(errno, target);
    CRemoveUnlessKept removeTemp(temp);
    FillAndClose(in.Get(), out, source, target);
    const Result placed = Place(temp, target);
    if (placed == copied) removeTemp.Keep();  // gone, or the target now
    return placed;
}
