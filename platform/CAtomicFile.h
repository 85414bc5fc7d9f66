#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CFd.h"

// Writes a whole file so that readers see either the old content or the complete new
// one: the bytes go to a fresh temporary file in the target's folder, are flushed to
// disk, and the temporary file is then renamed over the target. On any failure the old
// file stays as it was, the temporary file is removed and CFileException (with the
// cause and the target's name) is raised.
//
// The temporary file is ".NAME.tmp-" and eight letters or digits, locked while it is
// written. A run that was killed leaves its temporary file behind: the next write of
// the same target removes every such file of that target that no writer holds locked.
//
// An existing target keeps its permission bits. A target that is a symbolic link of the
// current user is followed (the file it names is replaced, the link stays); a link that
// belongs to someone else is refused with accessDenied rather than written through.
class CAtomicFile {
public:
    // Creates the temporary file beside path. Without followLinks a link at path is
    // itself replaced (a file the program copies, which a link must not redirect).
    explicit CAtomicFile(std::string path, bool followLinks = true);
    // Removes the temporary file unless Commit succeeded.
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    void Write(const void* data, size_t size);
    void Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }
    // Appends the whole of the file source; its failures name source.
    void WriteCopyOf(const std::string& source);

    // Flushes, syncs and renames over the target. After this the object is done.
    void Commit() {
        Finish();
        Place();
    }
    // Flushes, syncs and closes the temporary file: what Place then puts in place is
    // complete on disk.
    void Finish();
    // Renames the finished temporary file over the target.
    void Place();
    // Puts the finished file in place only where no file has its name (CNoReplaceCopy);
    // false, and the file dropped, when one has.
    bool PlaceIfFree();
    // Drops what was written; the target is left untouched.
    void Discard() noexcept;

    // The name as the caller gave it, and the temporary file (until Commit or Discard).
    const std::string& Path() const { return m_path; }
    const std::string& TempPath() const { return m_temp; }

    // One call: the whole content at once.
    static void WriteFile(const std::string& path, const void* data, size_t size);
    static void WriteFile(const std::string& path, std::string_view bytes) {
        WriteFile(path, bytes.data(), bytes.size());
    }
    static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
        WriteFile(path, bytes.data(), bytes.size());
    }

    // What writes the bytes: write(2) unless a test plays a full disk; null restores it.
    using WriteFunction = ssize_t (*)(int fd, const void* data, size_t size);
    static void SetWriteFunction(WriteFunction write);

private:
    [[noreturn]] void Fail(int err);
    void RemoveStaleTemporaries(const std::string& folder, const std::string& name) const;

    std::string m_path;    // as the caller named it (used in messages)
    std::string m_target;  // the file actually replaced (a followed link's target)
    std::string m_temp;
    CFd m_fd{-1};
    CFd m_lock{-1};  // holds the temporary file's lock
    bool m_finished = false;
};
