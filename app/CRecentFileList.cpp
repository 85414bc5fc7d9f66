/*
 * Keeps a short list of project paths in memory and mirrors it in the profile. The constructor
 * loads it through Read, while Add and Remove change m_entries and then have Write store all slots
 * again. SameFile decides what counts as a duplicate, both on loading and on adding.
 */
#include "app/CRecentFileList.h"

#include <QDir>
#include <QFileInfo>

#include "platform/CProfile.h"

namespace {
const char* const kSection = "Recent File List";
constexpr int kMaxShownLength = 60;

std::string Entry(int index) { return "File" + std::to_string(index + 1); }
}  // namespace

CRecentFileList::CRecentFileList(CProfile& profile, int size) : m_profile(profile), m_size(size) { Read(); }

void CRecentFileList::Read() {
    m_entries.clear();
    // Empty slots and repeats are skipped, so the entries close up: with only File1 and File3
    // filled, they become entries 0 and 1.
    for (int i = 0; i < m_size; ++i) {
        const QString path = QString::fromStdString(m_profile.GetProfileString(kSection, Entry(i)));
        if (path.isEmpty()) continue;
        bool known = false;
        for (const QString& e : m_entries) known = known || SameFile(e, path);
        if (!known) m_entries.append(path);
    }
}

void CRecentFileList::Write() {
    m_profile.BeginUpdate();
    // Slots past the end are written empty; otherwise a removed entry would come back at the next
    // Read.
    for (int i = 0; i < m_size; ++i)
        m_profile.WriteProfileString(kSection, Entry(i), i < m_entries.size() ? m_entries[i].toStdString() : "");
    m_profile.EndUpdate();
}

bool CRecentFileList::SameFile(const QString& a, const QString& b) {
    if (QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath()))
        return true;
    // Canonical paths also match a file reached through a symbolic link. They are empty for a
    // missing file, so without the check two different missing files would count as the same.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

void CRecentFileList::Add(const QString& path) {
    if (path.isEmpty()) return;
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Runs backwards so that a removal does not shift entries still to be checked.
    for (int i = m_entries.size() - 1; i >= 0; --i)
        if (SameFile(m_entries[i], full)) m_entries.removeAt(i);
    m_entries.prepend(full);
    while (m_entries.size() > m_size) m_entries.removeLast();
    Write();
}

void CRecentFileList::Remove(int index) {
    if (index < 0 || index >= m_entries.size()) return;
    m_entries.removeAt(index);
    Write();
}

QString CRecentFileList::LastFolder() const {
    for (const QString& entry : m_entries) {
        const QFileInfo folder(QFileInfo(entry).absolutePath());
        if (folder.isDir()) return folder.absoluteFilePath() + QLatin1Char('/');
    }
    return {};
}

QString CRecentFileList::MenuText(int index) const {
    if (index < 0 || index >= m_entries.size()) return {};
    QString path = QDir::toNativeSeparators(m_entries[index]);
    if (path.size() > kMaxShownLength) {
        // Keep the folder it starts in and as much of the end as fits, as a file name counts most.
        const QString name = QFileInfo(m_entries[index]).fileName();
        const int head = path.indexOf(QDir::separator(), 1);
        const QString start = head > 0 && head < 20 ? path.left(head + 1) : QString();
        // With "/home/" as start, 60 - 6 - 3 leaves 51 characters for the end. A file name longer
        // than that is kept whole with its separator, even if the text then passes the limit.
        const int room = std::max<int>(name.size() + 1, kMaxShownLength - start.size() - 3);
        path = start + QStringLiteral("...") + path.right(room);
    }
    // Doubled after shortening, so the cut cannot split a pair.
    path.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(path);
}
