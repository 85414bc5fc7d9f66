#pragma once
#include <QString>
#include <QTimer>
#include <QWebEngineView>

#include "app/CPreviewFolder.h"
#include "document/IDocumentView.h"
#include "document/export/CPreviewWriter.h"

class CQVDoc;
class QContextMenuEvent;

// The right pane of a project window: the menu being designed, working, in a browser.
// Every update of the document has it write the preview page into a folder of this
// view's own and load it.
class CQVView : public QWebEngineView, public IDocumentView {
    Q_OBJECT
public:
    explicit CQVView(CQVDoc& doc, QWidget* parent = nullptr);
    ~CQVView() override;

    // Writes and loads the first page.
    void OnInitialUpdate();
    // The updates of one command are gathered into one page, written once control
    // returns to the event loop.
    void OnUpdate(IDocumentView* sender, int hint, CMenuItem* item) override;

    // The file this view writes its page into; empty before the first page.
    QString PagePath() const { return m_folder.PageFile(); }
    // An update is waiting to be written.
    bool IsUpdatePending() const { return m_updateTimer.isActive(); }

    // The width the bar above lays the page out at (CPreviewSize::kFit follows the pane).
    // At a chosen width the modern page keeps its compact mode, so that it shows what a
    // window that wide shows; following the pane it shows the wide menu.
    void SetChosenWidth(int width);

    // What the status bar shows for a hovered link: nothing for the page itself, an
    // address inside the temporary folder hiddenRoot relative to the page, another file
    // (the page's preview address or a file: one) as its file: address, any other address
    // as it is.
    static QString StatusTextFor(const QString& link, const QString& pageFile, const QString& hiddenRoot);
    // The browser's fallback encoding for a menu's Charset: the project's code page (the
    // page's own charset line, when there is one, still rules).
    static QString TextEncodingFor(int charset);

signals:
    void statusText(const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Regenerate();
    void OnLinkHovered(const QString& url);
    void OnLoadFinished(bool ok);

    CQVDoc& m_doc;
    QTimer m_updateTimer;
    CPreviewFolder m_folder;
    CPreviewWriter m_writer;  // of m_folder
    QString m_host;                 // of the preview address, once the first page is written
    QString m_strHoverText;         // what the last hovered link put in the status bar
    int m_chosenWidth = 0;          // CPreviewSize::kFit
    bool m_bRelativeShown = false;  // the last page written holds a Relative menu
    bool m_bRelativeNoteGiven = false;
};
