#include "app/CPreviewProfile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

const char* CPreviewProfile::BrowserNameScript() {
    // Relative menus write their submenus only for this name; pages the author follows
    // out of the preview see the real browser.
    return "if (location.protocol == 'file:') {"
           " Object.defineProperty(Navigator.prototype, 'appName',"
           " { get: function () { return 'Microsoft Internet Explorer'; }, configurable: true });"
           " }";
}

QWebEngineProfile* CPreviewProfile::Instance() {
    static QPointer<QWebEngineProfile> profile;
    if (profile) return profile;

    // No storage name: an off-the-record profile.
    profile = new QWebEngineProfile(QCoreApplication::instance());
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);

    QWebEngineSettings* settings = profile->settings();
    // The page lies in the temporary folder beside its rulers and decoration pictures;
    // item icons may be local files anywhere or addresses on the web.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);

    QWebEngineScript script;
    script.setName(QStringLiteral("browser-name"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QString::fromLatin1(BrowserNameScript()));
    profile->scripts()->insert(script);
    return profile;
}
