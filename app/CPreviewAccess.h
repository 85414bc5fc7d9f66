#pragma once
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>

class CMenuDef;

// What the page of one preview may load: the files of its own folder and the pictures its
// menu names as item icons (files of this computer or web addresses). Everything else a
// page would send (scripts' requests, beacons, sockets, pictures of other servers) stays
// in the browser; a page of the web reached by a link may load from its own site only.
struct CPreviewSite {
    QString folder;             // ends with '/'
    QSet<QString> files;        // clean absolute paths
    QSet<QString> webPictures;  // http and https addresses, encoded, without fragment
};

// The sites of the open previews, by host name of CPreviewScheme. The browser asks on the
// user interface thread, where the views change them.
class CPreviewAccess {
public:
    static void Open(const QString& host, CPreviewSite site);
    static void Close(const QString& host);

    // The file a preview address may read, empty when the preview of its host may not.
    static QString FileFor(const QUrl& url);
    // Whether a request for the top page firstParty may go out.
    static bool Allows(const QUrl& firstParty, const QUrl& request,
                       QWebEngineUrlRequestInfo::ResourceType type);

    // The site of a menu's page written to folder and shown at page: the page's base is
    // the menu's base address when it has one.
    static CPreviewSite SiteOf(const CMenuDef& menu, const QString& folder, const QUrl& page);
};
