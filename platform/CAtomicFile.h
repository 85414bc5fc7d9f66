#pragma once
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
// An existing target keeps its permission bits. A target that is a symbolic link of the
// current user is followed (the file it names is replaced, the link stays); a link that
// belongs to someone else is refused with accessDenied rather than written through.
class CAtomicFile {
public:
    // Creates the temporary file beside path.
    explicit CAtomicFile(std::string path);
    // Removes the temporary file unless Commit succeeded.
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    void Write(const void* data, size_t size);
    void Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

    // Flushes, syncs and renames over the target. After this the object is done.
    void Commit();
    // Drops what was written; the target is left untouched.
    void Discard() noexcept;

    // One call: the whole content at once.
    static void WriteFile(const std::string& path, const void* data, size_t size);
    static void WriteFile(const std::string& path, std::string_view bytes) {
        WriteFile(path, bytes.data(), bytes.size());
    }
    static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
        WriteFile(path, bytes.data(), bytes.size());
    }

private:
    [[noreturn]] void Fail(int err);

    std::string m_path;    // as the caller named it (used in messages)
    std::string m_target;  // the file actually replaced (a followed link's target)
    std::string m_temp;
    CFd m_fd{-1};
};
