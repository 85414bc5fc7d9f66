#pragma once
#include <QString>
#include <QStringList>

class CProfile;

// The most recently opened or saved projects, newest first, kept in the profile's
// "Recent File List" section as "File1" to "File4".
class CRecentFileList {
public:
    explicit CRecentFileList(CProfile& profile, int size = 4);

    int Size() const { return m_size; }
    const QStringList& Entries() const { return m_entries; }
    bool IsEmpty() const { return m_entries.isEmpty(); }

    // Puts path first (once; an entry of the same file moves up) and writes the list.
    void Add(const QString& path);
    // Drops entry index (0 newest) and writes the list.
    void Remove(int index);
    // The text of entry index in the File menu: "&1 /path/file.qvrp", ampersands doubled,
    // the middle of a long path left out.
    QString MenuText(int index) const;
    // The folder of the newest entry whose folder is still there, ending in "/" (where
    // the open dialog of the projects starts); empty when there is none.
    QString LastFolder() const;

private:
    void Read();
    void Write();
    static bool SameFile(const QString& a, const QString& b);

    CProfile& m_profile;
    int m_size;
    QStringList m_entries;
};
