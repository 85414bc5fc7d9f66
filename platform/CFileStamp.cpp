/*
 * Stamps a file from a single stat call, which follows symbolic links, so a link gets its target's
 * stamp; folders, devices and failed lookups give none.
 */
#include "platform/CFileStamp.h"

#include <sys/stat.h>

std::optional<CFileStamp> CFileStamp::Of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    CFileStamp stamp;
    stamp.size = static_cast<uint64_t>(st.st_size);
    stamp.changedSeconds = st.st_mtim.tv_sec;
    stamp.changedNanoseconds = st.st_mtim.tv_nsec;
    stamp.device = static_cast<uint64_t>(st.st_dev);
    stamp.fileNumber = static_cast<uint64_t>(st.st_ino);
    return stamp;
}
