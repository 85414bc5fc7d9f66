// Any byte string given to the reader either loads or fails with CArchiveException;
// what loads saves, and that file loads again to the same bytes. Read as a file, through
// the archive's buffer, the same bytes load or fail just as they do from memory.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/CFd.h"

namespace {
// The bytes read from a file holding data: what the menu saves, or nothing when it fails.
std::optional<std::vector<uint8_t>> ReadAsFile(const uint8_t* data, size_t size, CFileVersion& version) {
    const CFd fd(memfd_create("project", MFD_CLOEXEC));
    if (fd.Get() < 0) std::abort();
    for (size_t done = 0; done < size;) {
        const ssize_t n = write(fd.Get(), data + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<size_t>(n);
    }
    if (lseek(fd.Get(), 0, SEEK_SET) != 0) std::abort();
    CMenuDef menu;
    try {
        CArchive ar(fd.Get(), size, "project");
        version = menu.Load(ar);
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
    return CProjectFile::ToBytes(menu);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> saved;
    CFileVersion version{};
    bool loaded = true;
    {
        CMenuDef menu;
        try {
            version = CProjectFile::Parse(data, size, menu);
            saved = CProjectFile::ToBytes(menu);
        } catch (const CArchiveException&) {
            loaded = false;
        }
    }
    CFileVersion fileVersion{};
    const std::optional<std::vector<uint8_t>> fromFile = ReadAsFile(data, size, fileVersion);
    if (fromFile.has_value() != loaded) std::abort();
    if (!loaded) return 0;
    // Files from 4.0 on store every key and the menu's id, so both reads give the same bytes.
    if (fileVersion != version || (version >= CFileVersion::V4_0 && *fromFile != saved)) std::abort();

    CMenuDef again;
    try {
        CProjectFile::Parse(saved.data(), saved.size(), again);
    } catch (const CArchiveException&) {
        std::abort();  // a saved file must always load
    }
    if (CProjectFile::ToBytes(again) != saved) std::abort();
    return 0;
}
