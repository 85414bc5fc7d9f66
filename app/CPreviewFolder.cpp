#include "app/CPreviewFolder.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>

#include "document/CQVDoc.h"
#include "platform/CTempFolder.h"

namespace {

std::string FileName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Folders of designers that ended without closing their windows would pile up; those of
// running ones, this one's included, stay.
void RemoveFoldersOfEndedRuns(const QString& root) {
    static const QRegularExpression pattern(QStringLiteral("^preview-(\\d+)-\\d+$"));
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch()) continue;
        bool ok = false;
        const qint64 pid = match.captured(1).toLongLong(&ok);
        if (!ok || pid <= 0 || pid > 0x7fffffff) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        QDir(dir.filePath(name)).removeRecursively();
    }
}

}  // namespace

CPreviewFolder::~CPreviewFolder() {
    if (!m_path.isEmpty()) QDir(m_path).removeRecursively();
}

void CPreviewFolder::Prepare(const CQVDoc& doc) {
    if (!m_path.isEmpty()) return;
    static int counter = 0;
    // The process id keeps two running designers of the same user apart.
    const QString root = QFile::decodeName(doc.GetTempPath().c_str());
    const QString name =
        QStringLiteral("preview-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    RemoveFoldersOfEndedRuns(root);
    m_path = QFile::decodeName(CTempFolder::Prepare(FileName(root + name)).c_str());
    m_root = root;
}
