#pragma once
#include <cstring>
#include <optional>
#include <string>

// The project file layouts the reader knows, oldest first, so that versions compare
// with < and <=. Never marks values that no project file holds.
enum class CFileVersion : int { V1_0, V2_0, V3_0, V4_0, V4_03, V4_14, Never };

// The layout Save writes.
constexpr CFileVersion kNewestFileVersion = CFileVersion::V4_14;

// Every project file starts with this, then the version number.
constexpr const char kFileVersionPrefix[] = "QVRN";

// The version string stored at the start of a file of that layout ("QVRN4.03").
inline const char* FileVersionString(CFileVersion v) {
    switch (v) {
    case CFileVersion::V1_0: return "QVRN1.0";
    case CFileVersion::V2_0: return "QVRN2.0";
    case CFileVersion::V3_0: return "QVRN3.0";
    case CFileVersion::V4_0: return "QVRN4.0";
    case CFileVersion::V4_03: return "QVRN4.03";
    case CFileVersion::V4_14: return "QVRN4.14";
    case CFileVersion::Never: break;
    }
    return "";
}

// The layout of a version string; only an exact match counts ("QVRN4.1" is none).
inline std::optional<CFileVersion> FileVersionFromString(const std::string& s) {
    for (int v = 0; v < static_cast<int>(CFileVersion::Never); ++v)
        if (s == FileVersionString(static_cast<CFileVersion>(v))) return static_cast<CFileVersion>(v);
    return std::nullopt;
}
