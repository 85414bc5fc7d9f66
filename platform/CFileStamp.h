#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What tells one version of a file from another without reading it: its size, the time
// of its last change to the nanosecond, and which file of its file system it is, which
// changes when another program replaces it by a new file.
struct CFileStamp {
    uint64_t size = 0;
    int64_t changedSeconds = 0;
    int64_t changedNanoseconds = 0;
    uint64_t device = 0;
    uint64_t fileNumber = 0;

    // None when path names no file that can be looked at.
    static std::optional<CFileStamp> Of(const std::string& path);

    bool operator==(const CFileStamp&) const = default;
};
