/*
 * Keeps the settings in two maps: m_sections answers the reads, and m_written holds just what this
 * object set. Loading fills the first; a write goes into both and then, outside an update,
 * straight to Flush. Flush reads the file afresh, lays m_written over it and replaces the file
 * whole. Updates nest by a depth count, so only the outermost EndUpdate writes, and only when
 * something was set.
 */
#include "platform/CProfile.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

#include "platform/CAsciiText.h"
#include "platform/CAtomicFile.h"
#include "platform/CFileException.h"

namespace {
// Values are kept on one line each: line breaks and backslashes are escaped.
std::string Escape(const std::string& value) {
    std::string out;
    for (char c : value) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Unescape(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        // Taking the pair in one step keeps an escaped backslash apart from what follows it: two
        // backslashes and an n give one backslash and the letter n, not a line break.
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}
}  // namespace

CProfile::CProfile() = default;

CProfile::CProfile(std::string path) : m_path(std::move(path)) { Parse(m_path, m_sections); }

void CProfile::Parse(const std::string& path, std::map<std::string, std::map<std::string, std::string>>& sections) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::string line;
    std::string section;
    while (std::getline(in, line)) {
        // Strips the carriage return of a Windows line end. One that belongs to a value is stored
        // escaped, so it is not lost here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = CAsciiText::Trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t.front() == '[' && t.back() == ']') {
            section = CAsciiText::Trim(t.substr(1, t.size() - 2));
            continue;
        }
        // Cut from the untrimmed line, so that spaces at either end of a value survive. Only the
        // first "=" separates; later ones belong to the value.
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = CAsciiText::Trim(line.substr(0, eq));
        // A key given twice in a section keeps its last value, and keys above the first header go
        // into the section with the empty name.
        if (!key.empty()) sections[section][key] = Unescape(line.substr(eq + 1));
    }
}

std::string CProfile::DefaultPath() {
    std::string base;
    // A relative or empty value is passed over, and HOME is held to the same rule before the
    // password entry is asked.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        std::string home;
        if (const char* h = std::getenv("HOME"); h && h[0] == '/') home = h;
        else if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir) home = pw->pw_dir;
        base = home + "/.config";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/Orvanta/Quorvane.conf";
}

bool CProfile::HasValue(const std::string& section, const std::string& entry) const {
    auto s = m_sections.find(section);
    return s != m_sections.end() && s->second.count(entry) != 0;
}

int CProfile::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const {
    if (!HasValue(section, entry)) return defaultValue;
    const std::string& text = m_sections.at(section).at(entry);
    const std::string t = CAsciiText::Trim(text);
    if (t.empty()) return defaultValue;
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    const long long v = std::strtoll(t.c_str(), &end, 10);
    // The range spans signed and unsigned 32-bit values: 4294967295 is accepted and comes back as
    // -1, while 4294967296 or "12px" gives the default.
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > UINT32_MAX) return defaultValue;
    // Colours are stored as unsigned 32-bit values; they come back bit for bit.
    return static_cast<int>(static_cast<uint32_t>(v));
}

std::string CProfile::GetProfileString(const std::string& section, const std::string& entry,
                                       const std::string& defaultValue) const {
    if (!HasValue(section, entry)) return defaultValue;
    return m_sections.at(section).at(entry);
}

bool CProfile::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    return WriteProfileString(section, entry, std::to_string(value));
}

bool CProfile::WriteProfileString(const std::string& section, const std::string& entry, const std::string& value) {
    m_sections[section][entry] = value;
    m_written[section][entry] = value;
    if (m_updateDepth > 0) {
        // True here means only that the value is held in memory; whether the file could be written
        // is told by EndUpdate.
        m_dirty = true;
        return true;
    }
    return Flush();
}

bool CProfile::EndUpdate() {
    // An EndUpdate without its BeginUpdate leaves the depth at zero instead of taking it below.
    if (m_updateDepth > 0) --m_updateDepth;
    if (m_updateDepth > 0 || !m_dirty) return true;
    // Cleared before the write: if that fails, a further EndUpdate does not try again by itself,
    // but the values stay in m_written and go out with the next Flush.
    m_dirty = false;
    return Flush();
}

bool CProfile::Flush() {
    if (m_readOnly || m_path.empty()) return true;
    std::map<std::string, std::map<std::string, std::string>> current;
    Parse(m_path, current);
    for (const auto& [section, values] : m_written)
        for (const auto& [key, value] : values) current[section][key] = value;
    // Reads now also see what other programs saved, even if the write below fails.
    m_sections = current;
    std::ostringstream text;
    for (const auto& [section, values] : m_sections) {
        text << '[' << section << "]\n";
        for (const auto& [key, value] : values) text << key << '=' << Escape(value) << '\n';
        text << '\n';
    }
    try {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
        // The error code is not looked at; the result is decided by the write that follows.
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        CAtomicFile::WriteFile(m_path, text.str());
        return true;
    } catch (const CFileException&) {
        return false;
    }
}
