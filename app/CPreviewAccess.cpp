/*
 * Decides what a preview's browser may fetch, from a table of sites keyed by host name. SiteOf
 * builds a site from a menu by walking its items and sorting their pictures into local files and
 * web addresses; Open enters it in the table and Close takes it out. FileFor and Allows look the
 * host up there on each call, so a host that is not open gets no file and no picture.
 */
#include "app/CPreviewAccess.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include "app/CPreviewScheme.h"
#include "model/CMenuDef.h"
#include "platform/CPathParts.h"

namespace {

using Type = QWebEngineUrlRequestInfo::ResourceType;

QHash<QString, CPreviewSite>& Sites() {
    static QHash<QString, CPreviewSite> sites;
    return sites;
}

bool IsWeb(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

QString WebKey(const QUrl& url) {
    return url.adjusted(QUrl::RemoveFragment | QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded);
}

// An address that names no port counts as port -1, so two such addresses agree.
bool SameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(-1) == b.port(-1);
}

// What a page sends rather than shows: never let out, whoever asks.
bool IsSending(Type type) {
    switch (type) {
        case Type::ResourceTypeXhr:
        case Type::ResourceTypePing:
        case Type::ResourceTypeWebSocket:
        case Type::ResourceTypeCspReport:
        case Type::ResourceTypePrefetch:
        case Type::ResourceTypeWorker:
        case Type::ResourceTypeSharedWorker:
        case Type::ResourceTypeServiceWorker:
        case Type::ResourceTypeNavigationPreloadMainFrame:
        case Type::ResourceTypeNavigationPreloadSubFrame:
        case Type::ResourceTypeObject:
        case Type::ResourceTypePluginResource:
            return true;
        default:
            return false;
    }
}

// Sorts one item picture. A local one is kept only if its path is absolute; another is resolved
// against base, so "i/a.png" beside a preview page /t/p/m.html becomes the file /t/p/i/a.png,
// while under a web base it becomes a web address. Other schemes are dropped.
void AddPicture(CPreviewSite& site, const QUrl& base, const std::string& image) {
    if (image.empty()) return;
    if (CPathParts::IsLocalPicture(image)) {
        const QString path = QFile::decodeName(CPathParts::LocalFilePath(image).c_str());
        if (QDir::isAbsolutePath(path)) site.files.insert(QDir::cleanPath(path));
        return;
    }
    const QUrl url = base.resolved(QUrl(QString::fromUtf8(image.c_str())));
    if (CPreviewScheme::IsPreviewUrl(url))
        site.files.insert(QDir::cleanPath(url.path()));
    else if (IsWeb(url))
        site.webPictures.insert(WebKey(url));
}

// The loop takes the siblings and the recursion their submenus, so the call depth is that of the
// menu; a null first ends it.
void AddPictures(CPreviewSite& site, const QUrl& base, const CMenuItem* first) {
    for (const CMenuItem* item = first; item; item = item->Next) {
        AddPicture(site, base, item->IconImage);
        AddPictures(site, base, item->FirstChild);
    }
}

// The path must already be cleaned. The slash at the end of folder keeps /t/p-1/ from matching
// /t/p-10/a.gif.
bool MayRead(const CPreviewSite& site, const QString& path) {
    return path.startsWith(site.folder) || site.files.contains(path);
}

}  // namespace

void CPreviewAccess::Open(const QString& host, CPreviewSite site) {
    Sites().insert(host, std::move(site));
}

void CPreviewAccess::Close(const QString& host) {
    Sites().remove(host);
}

QString CPreviewAccess::FileFor(const QUrl& url) {
    if (!CPreviewScheme::IsPreviewUrl(url)) return {};
    const auto site = Sites().constFind(url.host());
    if (site == Sites().cend()) return {};
    // Cleaned before the test: /t/p/../x starts with /t/p/ as written but is really /t/x.
    const QString path = QDir::cleanPath(url.path());
    return MayRead(*site, path) ? path : QString();
}

bool CPreviewAccess::Allows(const QUrl& firstParty, const QUrl& request, Type type) {
    // Comes first, so these types are refused even for the page's own host or site.
    if (IsSending(type)) return false;
    // Which link a page follows is the page's to decide (CPreviewWebPage).
    if (type == Type::ResourceTypeMainFrame) return CPreviewScheme::IsPreviewUrl(request) || IsWeb(request);
    // Made in the page from what it already holds.
    if (request.scheme() == QLatin1String("data") || request.scheme() == QLatin1String("blob")) return true;
    if (CPreviewScheme::IsPreviewUrl(firstParty)) {
        // Only the host is compared here; which file of it may be read is settled by FileFor when
        // the address is served.
        if (CPreviewScheme::IsPreviewUrl(request)) return request.host() == firstParty.host();
        const auto site = Sites().constFind(firstParty.host());
        if (site == Sites().cend()) return false;
        // A picture named by its file: address.
        if (request.isLocalFile()) return MayRead(*site, QDir::cleanPath(request.toLocalFile()));
        return IsWeb(request) && site->webPictures.contains(WebKey(request));
    }
    return IsWeb(firstParty) && IsWeb(request) && SameOrigin(firstParty, request);
}

CPreviewSite CPreviewAccess::SiteOf(const CMenuDef& menu, const QString& folder, const QUrl& page) {
    CPreviewSite site;
    site.folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // The default base "/" writes no base line.
    const QUrl base =
        menu.BaseHref.size() > 1 ? page.resolved(QUrl(QString::fromUtf8(menu.BaseHref.c_str()))) : page;
    AddPictures(site, base, menu.FirstItem);
    return site;
}
