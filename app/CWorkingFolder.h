#pragma once
#include <string>

class CProfile;

// The process's working folder, remembered from one run to the next in
// "Current"/"Directory". The file dialogs move it, so a new run opens where the last
// one left off.
class CWorkingFolder {
public:
    // Makes the stored folder current; an empty, missing or unusable one leaves the
    // working folder as it is. Returns whether it changed.
    static bool Restore(const CProfile& profile);
    // Writes the working folder as it is now; false when it cannot be read or written.
    static bool Store(CProfile& profile);
};
