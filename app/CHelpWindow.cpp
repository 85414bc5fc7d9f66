/*
 * Shows local guide pages in a text browser whose own slots serve the navigation bar. The
 * browser's signals do the rest: they enable Back and Forward and carry a page's title to the
 * window. ShowGuide can be called again on the same window for another page.
 */
#include "app/CHelpWindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

CHelpWindow::CHelpWindow(QWidget* parent) : QMainWindow(parent), m_browser(new QTextBrowser(this)) {
    setObjectName("HelpWindow");
    setWindowTitle(tr("Справка Orvanta Quorvane"));
    // Links within the guide open here; those to a site leave for the system's browser.
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(true);
    setCentralWidget(m_browser);

    QToolBar* bar = addToolBar(tr("Справка"));
    bar->setObjectName("HelpBar");
    bar->setMovable(false);
    QAction* back = bar->addAction(tr("Назад"), m_browser, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    // There is no history yet; the browser's availability signals switch both actions from here
    // on.
    back->setEnabled(false);
    QAction* forward = bar->addAction(tr("Вперёд"), m_browser, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    bar->addAction(tr("Содержание"), m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        // A page without a title leaves the previous window title in place.
        if (!title.isEmpty()) setWindowTitle(title);
    });

    // A readable page on any screen: two thirds of it, never past its edges.
    const QRect area = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                        : QRect(0, 0, 1024, 768);
    // The height takes five sixths. A 1920 by 1080 area reaches both limits and gives 900 by 800;
    // the 1024 by 768 fallback, used without a screen, gives 682 by 640.
    resize(qMin(900, area.width() * 2 / 3), qMin(800, area.height() * 5 / 6));
}

void CHelpWindow::ShowGuide(const QString& path) {
    const QUrl url = QUrl::fromLocalFile(path);
    // Asking for the page already shown does not load it again, so the reader's place in it is
    // kept.
    if (m_browser->source() != url) m_browser->setSource(url);
    show();
    raise();
    activateWindow();
}
