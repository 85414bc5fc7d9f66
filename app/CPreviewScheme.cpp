#include "app/CPreviewScheme.h"

#include <QWebEngineUrlScheme>

const char* CPreviewScheme::Name() {
    return "qvpreview";
}

void CPreviewScheme::Register() {
    if (!QWebEngineUrlScheme::schemeByName(Name()).name().isEmpty()) return;
    QWebEngineUrlScheme scheme(Name());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Its pages may ask for file: addresses, so that every such request comes before the
    // request guard, which lets through those of the pictures the menu names.
    scheme.setFlags(QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl CPreviewScheme::UrlOf(const QString& host, const QString& localPath) {
    QUrl url;
    url.setScheme(QString::fromLatin1(Name()));
    url.setHost(host);
    url.setPath(localPath);
    return url;
}

bool CPreviewScheme::IsPreviewUrl(const QUrl& url) {
    return url.scheme() == QLatin1String(Name());
}

QUrl CPreviewScheme::AsFileUrl(const QUrl& url) {
    if (!IsPreviewUrl(url)) return url;
    QUrl file = QUrl::fromLocalFile(url.path());
    file.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
    file.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return file;
}
