#pragma once
#include <string>
#include <vector>

class CMenuDef;

// The crash copy of one open project: "<pid>-<n>.qvrp" in a folder of the user's data,
// beside "<pid>-<n>.txt", which names the process that wrote it, the project's title
// and its own path (empty for a project never saved). It is never the project file.
// Written while the project is modified; removed when it is saved or closed, so that
// whatever is left belongs to a designer that was killed.
class CRecoveryFile {
public:
    // A copy a designer that no longer runs left behind.
    struct Leftover {
        std::string copyPath;      // the project copy, to be opened
        std::string infoPath;
        std::string originalPath;  // empty: never saved
        std::string title;
    };

    // $XDG_DATA_HOME/Orvanta/Quorvane/recovery/ (~/.local/share when unset); ends with '/'.
    // Empty without a home.
    static std::string DefaultFolder();

    // A copy of its own in folder (ending with '/'); nothing is written yet.
    explicit CRecoveryFile(std::string folder);
    ~CRecoveryFile() = default;
    CRecoveryFile(const CRecoveryFile&) = delete;
    CRecoveryFile& operator=(const CRecoveryFile&) = delete;

    // Writes the menu and what it belongs to (the folder made private when missing);
    // raises CFileException when it cannot, with the earlier copy kept.
    void Write(const CMenuDef& menu, const std::string& originalPath, const std::string& title);
    // Removes both files; nothing when none was written.
    void Remove();
    bool Written() const { return m_written; }

    // The copies in folder whose designer no longer runs, oldest first.
    static std::vector<Leftover> Leftovers(const std::string& folder);
    static void Discard(const Leftover& leftover);

private:
    std::string m_copyPath;
    std::string m_infoPath;
    bool m_written = false;
};
