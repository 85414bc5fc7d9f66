#include "app/CWorkingFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/CProfile.h"

namespace fs = std::filesystem;

bool CWorkingFolder::Restore(const CProfile& profile) {
    const std::string stored = profile.GetProfileString("Current", "Directory");
    if (stored.empty()) return false;
    std::error_code ec;
    if (!fs::is_directory(stored, ec)) return false;
    fs::current_path(stored, ec);
    return !ec;
}

bool CWorkingFolder::Store(CProfile& profile) {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    // A working folder removed while the program ran cannot be read; the stored one stays.
    if (ec || current.empty()) return false;
    return profile.WriteProfileString("Current", "Directory", current.string());
}
