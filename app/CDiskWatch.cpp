/*
 * Keeps a file watcher in step with the files of the open projects and lets the active project
 * offer a reload. A change seen while the window is active and the window's activation both go
 * through OfferSoon, which leaves Offer to a later turn of the event loop. A change seen while the
 * window is inactive waits for its activation.
 */
#include "app/CDiskWatch.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include "document/CQVDoc.h"

CDiskWatch::CDiskWatch(QWidget& window, Documents documents, Active active, Guarded guarded)
    : QObject(&window),
      m_window(window),
      m_documents(std::move(documents)),
      m_active(std::move(active)),
      m_guarded(std::move(guarded)) {
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        // A file replaced by a new one drops out of the watch.
        Refresh();
        if (m_window.isActiveWindow()) OfferSoon();
    });
    m_window.installEventFilter(this);
}

void CDiskWatch::Refresh() {
    QStringList wanted;
    for (const CQVDoc* doc : m_documents()) {
        const QString path = QFile::decodeName(doc->GetPathName().c_str());
        // Unsaved projects and missing files are left out, and a path shared by two projects is
        // watched once.
        if (!path.isEmpty() && QFileInfo::exists(path) && !wanted.contains(path)) wanted << path;
    }
    const QStringList watched = m_watcher.files();
    for (const QString& path : watched)
        if (!wanted.contains(path)) m_watcher.removePath(path);
    for (const QString& path : wanted)
        if (!watched.contains(path)) m_watcher.addPath(path);
}

void CDiskWatch::OfferSoon() { QTimer::singleShot(0, this, &CDiskWatch::Offer); }

bool CDiskWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::WindowActivate) OfferSoon();
    return QObject::eventFilter(watched, event);
}

void CDiskWatch::Offer() {
    // The question's own box takes the activation away and gives it back.
    if (m_offering) return;
    CQVDoc* doc = m_active();
    if (!doc) return;
    m_offering = true;
    // Stays false if the guarded work stops before OfferReload returns, so reloaded is not emitted
    // then.
    bool read = false;
    m_guarded([&] { read = doc->OfferReload(); });
    m_offering = false;
    if (read) emit reloaded();
}
