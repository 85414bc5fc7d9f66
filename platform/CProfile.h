#pragma once
#include <map>
#include <string>

// The per-user settings store, organised like the desktop registry key it stands
// for: sections of named integer and text values. Kept as one INI file per user,
// $XDG_CONFIG_HOME/Orvanta/Quorvane.conf (~/.config when unset). An empty path
// gives a store that lives in memory only (tests).
class CProfile {
public:
    CProfile();                              // in memory only
    explicit CProfile(std::string path);     // loads path when it exists

    // The default location of the user's profile.
    static std::string DefaultPath();

    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {}) const;
    bool HasValue(const std::string& section, const std::string& entry) const;

    // Writes go to the file at once (replacing it whole); false when it cannot be written.
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
    bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);

    // When set, writes change memory only (qvrn never writes the profile).
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    const std::string& Path() const { return m_path; }

    // Between BeginUpdate and EndUpdate writes change memory only; EndUpdate then writes
    // the file once (many values saved together cost one file replacement).
    void BeginUpdate() { ++m_updateDepth; }
    bool EndUpdate();

private:
    // Re-reads the file and writes it back with the values this object wrote, so that
    // another program's values written meanwhile are kept.
    bool Flush();
    static void Parse(const std::string& path, std::map<std::string, std::map<std::string, std::string>>& sections);

    std::string m_path;
    bool m_readOnly = false;
    int m_updateDepth = 0;
    bool m_dirty = false;
    std::map<std::string, std::map<std::string, std::string>> m_written;
    std::map<std::string, std::map<std::string, std::string>> m_sections;
};
