#include "platform/CTempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/CFileException.h"

namespace {
std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    std::string s = value;
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}
}  // namespace

std::string CTempFolder::FolderPath() {
    // A runtime folder that is named but missing is ignored, as if it were not set.
    const std::string runtime = AbsoluteEnv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (!runtime.empty() && ::stat(runtime.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return (runtime == "/" ? "" : runtime) + "/quorvane/";
    std::string tmp = AbsoluteEnv("TMPDIR");
    if (tmp.empty()) tmp = "/tmp";
    return (tmp == "/" ? "" : tmp) + "/quorvane-" + std::to_string(geteuid()) + "/";
}

std::string CTempFolder::Prepare(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) CFileException::ThrowErrno(errno, path);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) CFileException::ThrowErrno(errno, path);
    // A link or a folder of someone else may be a trap laid by another user.
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        throw CFileException(CFileException::accessDenied, -1, path);
    if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0) CFileException::ThrowErrno(errno, path);
    return path + "/";
}

std::string CTempFolder::GetTempPath() { return Prepare(FolderPath()); }
