#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/CFileVersion.h"

class CMenuDef;

// A project file on disk: reading one into a menu, writing a menu as one.
// Reading raises CFileException when the file cannot be read and CArchiveException when
// it holds no readable project (CRejectedFileException with the sentence to show when the
// reader refused it); it shows nothing itself. A file is read as a stream, and one larger
// than kMaxFileSize is refused before any of it is read. Writing goes through
// CAtomicFile: a failed save leaves the old file as it was.
class CProjectFile {
public:
    // Far more than any menu needs (100,000 items with their texts take some 10 MB),
    // and little enough that reading it takes no more than moments and some memory.
    static constexpr uint64_t kMaxFileSize = uint64_t{64} << 20;
    // The refusal of a file of size bytes (the file named), or empty when it may be read.
    static std::string SizeRefusal(const std::string& path, uint64_t size);

    // Reads path into a freshly constructed menu; returns the file's version. After a
    // failure menu holds what was read so far and is to be discarded.
    static CFileVersion Read(const std::string& path, CMenuDef& menu);
    // Reads path into a new menu; nothing of a file that fails half-way is kept.
    static std::unique_ptr<CMenuDef> Read(const std::string& path, CFileVersion* version = nullptr);
    // The same from bytes already in memory.
    static CFileVersion Parse(const uint8_t* data, size_t size, CMenuDef& menu);

    // The bytes Save writes for menu (the newest layout).
    static std::vector<uint8_t> ToBytes(const CMenuDef& menu);
    // Saves menu to path, replacing the file only once the new one is complete.
    static void Write(const std::string& path, const CMenuDef& menu);

    // The whole content of a regular file.
    static std::vector<uint8_t> ReadAll(const std::string& path);
};
