#pragma once

class CMenuDef;
class CProfile;

// The user's style defaults: the 29 values of the profile section "Menu" that every
// save writes from the saved menu and every new project starts from. The value names
// are the field names; fonts keep only their face name.
class CMenuDefaults {
public:
    static constexpr int kCount = 29;
    static constexpr const char* kSection = "Menu";

    // Each value found in the profile replaces the menu's; a missing one keeps it. A face
    // name is cut to 31 bytes.
    static void Read(CMenuDef& menu, const CProfile& profile);
    // Writes all values in one go; false when the profile file could not be written.
    static bool Write(const CMenuDef& menu, CProfile& profile);

    // The value names in the order they are read and written.
    static const char* const* Names();
};
