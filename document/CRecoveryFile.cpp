/*
 * Keeps a copy of a project and a small info file beside it, paired by a stem of process id and
 * counter. Write lays down the copy before the info file and Remove deletes in the opposite order,
 * so the info file is the one that vouches for the pair. Leftovers therefore searches by info
 * files, passes over those whose process still runs and returns the rest.
 */
#include "document/CRecoveryFile.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "model/CProjectFile.h"
#include "platform/CAtomicFile.h"

namespace fs = std::filesystem;

namespace {
std::atomic<int> g_nextCopy{0};

bool IsRunning(long pid) {
    // kill takes 0 and negative ids for process groups, so they must not reach it. A first line
    // that is no number becomes 0 through atol and counts as not running.
    if (pid <= 0) return false;
    if (pid == static_cast<long>(getpid())) return true;
    // Signal 0 delivers nothing and only tests for the process; EPERM means that it exists but may
    // not be signalled.
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}
}  // namespace

std::string CRecoveryFile::DefaultFolder() {
    std::string base;
    // A relative path is passed over as if the variable were unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        base = std::string(home) + "/.local/share";
    } else {
        return {};
    }
    if (base.back() != '/') base += '/';
    return base + "Orvanta/Quorvane/recovery/";
}

CRecoveryFile::CRecoveryFile(std::string folder) {
    // The first two copies of process 4711 get the stems 4711-1 and 4711-2.
    const std::string stem = folder + std::to_string(getpid()) + "-" + std::to_string(++g_nextCopy);
    m_copyPath = stem + ".qvrp";
    m_infoPath = stem + ".txt";
}

void CRecoveryFile::Write(const CMenuDef& menu, const std::string& originalPath, const std::string& title) {
    const fs::path folder = fs::path(m_copyPath).parent_path();
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        // Only a folder made here is narrowed to its owner; an existing one keeps its permissions.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    CProjectFile::Write(m_copyPath, menu);
    // The copy first: an info file always names a complete copy.
    CAtomicFile::WriteFile(m_infoPath, std::to_string(getpid()) + "\n" + title + "\n" + originalPath + "\n");
    m_written = true;
}

void CRecoveryFile::Remove() {
    if (!m_written) return;
    std::error_code ec;
    fs::remove(m_infoPath, ec);
    fs::remove(m_copyPath, ec);
    m_written = false;
}

std::vector<CRecoveryFile::Leftover> CRecoveryFile::Leftovers(const std::string& folder) {
    std::vector<std::pair<fs::file_time_type, Leftover>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".txt" || !it->is_regular_file(ec)) continue;
        std::ifstream in(it->path());
        std::string pid, title, original;
        if (!std::getline(in, pid) || !std::getline(in, title)) continue;
        // A missing third line leaves the path empty, which stands for a project never saved.
        std::getline(in, original);
        if (IsRunning(std::atol(pid.c_str()))) continue;
        Leftover l;
        l.infoPath = it->path().string();
        l.copyPath = fs::path(it->path()).replace_extension(".qvrp").string();
        l.originalPath = original;
        l.title = title;
        // Without its copy an info file offers nothing to open, so it is cleared away during the
        // search.
        if (!fs::exists(l.copyPath, ec)) {
            fs::remove(l.infoPath, ec);
            continue;
        }
        found.emplace_back(fs::last_write_time(l.copyPath, ec), std::move(l));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Leftover> leftovers;
    for (auto& f : found) leftovers.push_back(std::move(f.second));
    return leftovers;
}

void CRecoveryFile::Discard(const Leftover& leftover) {
    std::error_code ec;
    fs::remove(leftover.infoPath, ec);
    fs::remove(leftover.copyPath, ec);
}
