/*
 * Filters main-frame navigations by type, using two pieces of state: the link last reported under
 * the pointer and whether a click on it is still being fetched.
 */
#include "app/CPreviewWebPage.h"

#include "app/CPreviewProfile.h"

CPreviewWebPage::CPreviewWebPage(QObject* parent) : QWebEnginePage(CPreviewProfile::Instance(), parent) {
    connect(this, &QWebEnginePage::linkHovered, this,
            [this](const QString& link) { m_hovered = QUrl(link); });
    connect(this, &QWebEnginePage::urlChanged, this, [this] { m_following = false; });
    connect(this, &QWebEnginePage::loadFinished, this, [this] { m_following = false; });
}

bool CPreviewWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // What frames load is what the request guard allows.
    if (!isMainFrame) return true;
    switch (type) {
        case NavigationTypeTyped:
        case NavigationTypeReload:
        case NavigationTypeBackForward:
            return true;
        case NavigationTypeLinkClicked:
            // Fragments are left out of the comparison. A click on anything but the hovered link
            // also clears the flag.
            m_following = !m_hovered.isEmpty() &&
                          url.adjusted(QUrl::RemoveFragment) == m_hovered.adjusted(QUrl::RemoveFragment);
            return m_following;
        case NavigationTypeRedirect:
            // Holds only between an accepted click and the next urlChanged or loadFinished, which
            // clear the flag.
            return m_following;
        default:
            return false;
    }
}
