#pragma once
#include <cerrno>
#include <cstddef>

#include "platform/CAtomicFile.h"

// Plays a disk that holds only so many more bytes, for every file written through
// CAtomicFile (saves, exports and their pictures), as long as the object lives; with no
// room given it only counts what is written.
//
//   CFullDisk disk(100);        // the 101st byte fails with ENOSPC
//   ... write ...
//   CFullDisk counter;          // nothing fails; counter.Written() after
class CFullDisk {
public:
    static constexpr size_t kUnlimited = static_cast<size_t>(-1);
    explicit CFullDisk(size_t room = kUnlimited) {
        Room() = room;
        Count() = 0;
        CAtomicFile::SetWriteFunction(&Write);
    }
    ~CFullDisk() { CAtomicFile::SetWriteFunction(nullptr); }
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;
    static size_t Written() { return Count(); }

private:
    static size_t& Room() {
        static size_t room = kUnlimited;
        return room;
    }
    static size_t& Count() {
        static size_t count = 0;
        return count;
    }
    static ssize_t Write(int fd, const void* data, size_t size) {
        if (Room() != kUnlimited) {
            if (Count() >= Room()) {
                errno = ENOSPC;
                return -1;
            }
            if (size > Room() - Count()) size = Room() - Count();
        }
        const ssize_t n = ::write(fd, data, size);
        if (n > 0) Count() += static_cast<size_t>(n);
        return n;
    }
};
