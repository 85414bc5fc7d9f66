#pragma once
#include <QUrl>
#include <QWebEnginePage>

// The page of a preview: it goes to a new address when the program loads one or the user
// clicks a link (and where that link's server sends it), never because a script of the
// page asks: a script navigating could send what it likes to any server. A click is told
// from a script by the link under the pointer, the one the status bar shows.
class CPreviewWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit CPreviewWebPage(QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QUrl m_hovered;
    // A clicked link is being fetched: its server's redirects are followed until the new
    // page is there; a redirect later comes from a script of the page.
    bool m_following = false;
};
