#include "app/CQVView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <exception>

#include "app/CPreviewAccess.h"
#include "app/CPreviewScheme.h"
#include "app/CPreviewWebPage.h"
#include "document/CPreviewSize.h"
#include "document/CQVDoc.h"
#include "document/export/CModernExport.h"
#include "platform/CCodePage.h"
#include "platform/CFileException.h"
#include "platform/IUserInterface.h"

namespace {

// Shown while the page is written, as the program did for every update.
class CWaitCursor {
public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

}  // namespace

CQVView::CQVView(CQVDoc& doc, QWidget* parent) : QWebEngineView(parent), m_doc(doc) {
    setPage(new CPreviewWebPage(this));
    setContextMenuPolicy(Qt::NoContextMenu);
    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(0);
    connect(&m_updateTimer, &QTimer::timeout, this, &CQVView::Regenerate);
    connect(page(), &QWebEnginePage::linkHovered, this, &CQVView::OnLinkHovered);
    connect(this, &QWebEngineView::loadFinished, this, &CQVView::OnLoadFinished);
    m_doc.AddView(this);
}

CQVView::~CQVView() {
    if (!m_host.isEmpty()) CPreviewAccess::Close(m_host);
    m_doc.RemoveView(this);
    m_updateTimer.stop();
}

void CQVView::OnInitialUpdate() {
    m_updateTimer.stop();
    Regenerate();
}

void CQVView::OnUpdate(IDocumentView*, int, CMenuItem*) {
    // Whatever the hint: even a change of look alone needs a new page.
    m_updateTimer.start();
}

void CQVView::SetChosenWidth(int width) {
    if (width == m_chosenWidth) return;
    m_chosenWidth = width;
    if (CPreviewWriter::IsModernPreview(m_doc.Profile()) && !m_folder.PageFile().isEmpty()) m_updateTimer.start();
}

void CQVView::Regenerate() {
    CPreviewWriter::Look look = m_doc.PreviewLook();
    if (m_chosenWidth != CPreviewSize::kFit) look.compactBelow = CModernExport::CompactBelow(m_doc.Profile());
    try {
        CWaitCursor wait;
        // Each view has a folder of its own: the browser loads asynchronously, so two
        // windows sharing one page could show each other's menu.
        m_folder.Prepare(m_doc);
        // A path is a file name of the system, not a text of the project.
        m_writer.Write(m_doc.CurrentMenu, look, QFile::encodeName(m_folder.Path()).toStdString());
    } catch (const CFileException& e) {
        // The browser keeps the last page that was written.
        m_doc.ReportFileError(e);
        return;
    } catch (const std::exception& e) {
        const QString text = tr("Не удалось обновить предпросмотр: %1").arg(QString::fromLocal8Bit(e.what()));
        m_doc.UI().MessageBox(text.toStdString(), "Quorvane", MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    // Only the classic Relative script opens its submenus in Internet Explorer alone.
    m_bRelativeShown = m_doc.CurrentMenu.MenuType == MENU_RELATIVE && !look.modern;
    page()->settings()->setDefaultTextEncoding(TextEncodingFor(m_doc.CurrentMenu.Charset));
    // The folder's name is unique among the previews: it names this one's site.
    m_host = QDir(m_folder.Path()).dirName();
    const QUrl url = CPreviewScheme::UrlOf(m_host, m_folder.PageFile());
    CPreviewAccess::Open(m_host, CPreviewAccess::SiteOf(m_doc.CurrentMenu, m_folder.Path(), url));
    // Reloading past the cache picks up pictures retinted under the same names.
    if (page()->url() == url)
        page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    else
        setUrl(url);
}

void CQVView::OnLoadFinished(bool ok) {
    if (!ok || !m_bRelativeShown || m_bRelativeNoteGiven) return;
    m_bRelativeNoteGiven = true;
    emit statusText(
        tr("Относительное меню раскрывает подменю только в Internet Explorer: предпросмотр "
           "показывает их, как этот браузер, а другие браузеры покажут лишь верхние пункты."));
}

void CQVView::OnLinkHovered(const QString& url) {
    // The browser clears its hover text on every load; passing that on would wipe
    // whatever the status bar says without the pointer having moved.
    const QString text = StatusTextFor(url, m_folder.PageFile(), m_folder.Root());
    if (text == m_strHoverText) return;
    m_strHoverText = text;
    emit statusText(text);
}

void CQVView::contextMenuEvent(QContextMenuEvent* event) {
    // The preview is no browser window: no back, reload or view source.
    event->accept();
}

QString CQVView::StatusTextFor(const QString& link, const QString& pageFile, const QString& hiddenRoot) {
    if (link.isEmpty()) return {};
    // A preview address stands for the file it serves.
    const QUrl given(link);
    const QUrl url = CPreviewScheme::AsFileUrl(given);
    const QString shown = url == given ? link : url.toString();
    if (!url.isLocalFile() || pageFile.isEmpty() || hiddenRoot.isEmpty()) return shown;
    const QString local = QDir::cleanPath(url.toLocalFile());
    const QString root = QDir::cleanPath(hiddenRoot);
    if (local != root && !local.startsWith(root + QLatin1Char('/'))) return shown;
    // Shown the way the author wrote it, as an address relative to the page; the page
    // itself and the folders around it are no link target worth showing.
    const QString page = QDir::cleanPath(pageFile);
    const QString folder = QFileInfo(page).absolutePath();
    if (local == page || local == folder || local == root) return {};
    QString relative = QDir(folder).relativeFilePath(local);
    if (url.hasQuery()) relative += QLatin1Char('?') + url.query(QUrl::FullyDecoded);
    if (url.hasFragment()) relative += QLatin1Char('#') + url.fragment(QUrl::FullyDecoded);
    return relative;
}

QString CQVView::TextEncodingFor(int charset) {
    // Without a charset line the page is read in the code page its texts are kept in.
    return QString::fromStdString(CCodePage::ForCharset(charset));
}
