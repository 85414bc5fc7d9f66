#include "app/CPreviewProfile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "app/CPreviewFonts.h"
#include "app/CPreviewRequestGuard.h"
#include "app/CPreviewScheme.h"
#include "app/CPreviewSchemeHandler.h"

const char* CPreviewProfile::BrowserNameScript() {
    // Relative menus write their submenus only for this name; pages the author follows
    // out of the preview see the real browser.
    return "if (location.protocol == 'qvpreview:') {"
           " Object.defineProperty(Navigator.prototype, 'appName',"
           " { get: function () { return 'Microsoft Internet Explorer'; }, configurable: true });"
           " }";
}

QWebEngineProfile* CPreviewProfile::Instance() {
    static QPointer<QWebEngineProfile> profile;
    if (profile) return profile;

    // A program that made its application first still gets the scheme before the browser starts.
    CPreviewScheme::Register();
    // No storage name: an off-the-record profile.
    profile = new QWebEngineProfile(QCoreApplication::instance());
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);

    QWebEngineSettings* settings = profile->settings();
    // The page comes through the preview scheme, which serves its folder and the pictures
    // its menu names; a project's scripts reach nothing else of the disk or the network.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    CPreviewFonts::Apply(*settings);
    profile->installUrlSchemeHandler(CPreviewScheme::Name(), new CPreviewSchemeHandler(profile));
    profile->setUrlRequestInterceptor(new CPreviewRequestGuard(profile));

    QWebEngineScript script;
    script.setName(QStringLiteral("browser-name"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QString::fromLatin1(BrowserNameScript()));
    profile->scripts()->insert(script);
    return profile;
}
