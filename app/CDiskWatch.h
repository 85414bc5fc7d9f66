#pragma once
#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <functional>

class CQVDoc;
class QWidget;

// The files of the open projects, watched for what other programs write: when the main
// window is active, or as it becomes active, the active project offers to read the new
// version of its file (CQVDoc::OfferReload; only an unmodified one asks).
class CDiskWatch : public QObject {
    Q_OBJECT
public:
    using Documents = std::function<QList<CQVDoc*>()>;
    using Active = std::function<CQVDoc*()>;
    // Guarded runs the work as the window runs every call into a project.
    using Guarded = std::function<bool(const std::function<void()>&)>;

    CDiskWatch(QWidget& window, Documents documents, Active active, Guarded guarded);

    // The open projects or their files changed: watch the files they have now.
    void Refresh();
    // Soon after the current event: the active project's offer.
    void OfferSoon();

signals:
    // The active project now holds the new version of its file.
    void reloaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Offer();

    QWidget& m_window;
    Documents m_documents;
    Active m_active;
    Guarded m_guarded;
    QFileSystemWatcher m_watcher;
    bool m_offering = false;
};
