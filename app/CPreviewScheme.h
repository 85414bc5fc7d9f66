#pragma once
#include <QString>
#include <QUrl>

// The addresses preview pages are served under: qvpreview://HOST/PATH is the local file
// PATH as the preview HOST sees it. The paths being those of the files, relative addresses
// in a page resolve as they would beside its file, yet the browser reaches the disk only
// through CPreviewSchemeHandler, which serves what that preview may show.
class CPreviewScheme {
public:
    static const char* Name();

    // Makes the scheme known to the browser; needed before its first profile, so main()
    // calls it before the QApplication. Calling it again does nothing.
    static void Register();

    static QUrl UrlOf(const QString& host, const QString& localPath);
    static bool IsPreviewUrl(const QUrl& url);
    // The file: address of a preview address, any other address as it is.
    static QUrl AsFileUrl(const QUrl& url);
};
