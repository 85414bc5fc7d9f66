#include "app/CPreviewFolder.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>

#include "document/CQVDoc.h"
#include "document/decoration/CDecorationImages.h"
#include "platform/CFileException.h"
#include "platform/CTempFolder.h"
#include "platform/IUserInterface.h"

namespace {

// The document has shown whatever its pictures had to say when it prepared them.
class CQuietUserInterface : public IUserInterface {
public:
    int MessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
    bool DoModal(CDialogModel&) override { return false; }
    void SetClipboardText(const std::string&) override {}
    void OpenExternal(const std::string&) override {}
};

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

void CPreviewFolder::CopyPictures(const CQVDoc& doc) {
    if (m_path.isEmpty()) return;
    const std::string folder = FileName(m_path);
    const std::string& styles = doc.Environment().stylesDir;
    if (doc.ShowRulers && !m_bRulersCopied)
        m_bRulersCopied = CDecorationImages::CopyFileReplacing(styles + "rulers.gif", folder + "rulers.gif");

    const CMenuDef& menu = doc.CurrentMenu;
    if (!CDecorationImages::IsDecorationInUse(menu)) return;
    const std::array<int64_t, 4> key{menu.TopImage, menu.SubmenuImage, menu.MenuColor, menu.SubmenuColor};
    if (m_decoration == key) return;
    m_decoration = key;
    try {
        CQuietUserInterface quiet;
        CDecorationImages(styles, quiet)
            .CopyDecorationImages(menu, folder, menu.MenuColor, menu.SubmenuColor);
    } catch (const CFileException&) {
        // Tried again once the image sets or the colours change.
    }
}
