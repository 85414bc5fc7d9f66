#pragma once
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class CDocumentWatch;
class CLeftView;
class CPreviewPane;
class CQVDoc;
class CQVView;
class QLineEdit;
class QSplitter;

// The inside of one project window: a splitter with the item tree on the left (200
// pixels wide at first, below its search field) and the preview on the right, below
// its bar of width and zoom. Several windows may show one
// project; they share the document, which lives as long as one of them does.
class CChildFrame : public QWidget {
    Q_OBJECT
public:
    explicit CChildFrame(std::shared_ptr<CQVDoc> doc, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CQVDoc& Document() const { return *m_doc; }
    const std::shared_ptr<CQVDoc>& SharedDocument() const { return m_doc; }
    QSplitter* Splitter() const { return m_splitter; }
    CLeftView* LeftView() const { return m_left; }
    CQVView* RightView() const { return m_right; }
    // The preview with its bar of width and zoom.
    CPreviewPane* PreviewPane() const { return m_pane; }
    // The search field above the tree: typing filters the tree, Enter makes the next
    // match current, Escape clears it and goes back to the tree.
    QLineEdit* FilterField() const { return m_filter; }
    void FocusFilter();

    // Moves the keyboard focus to the next (or previous) pane.
    void ActivateNextPane(bool forward);
    // Keyboard moving of the splitter bar: the arrow keys move it, Enter keeps the new
    // place, Escape puts it back; a mouse click also ends it where it is.
    void BeginSplitterMove();
    bool IsMovingSplitter() const { return m_moving; }

    // Asked before the window closes; false keeps it open.
    void SetCloseQuery(std::function<bool(CChildFrame&)> query) { m_closeQuery = std::move(query); }

signals:
    // A command of the tree (keys, context menu) for the main window to route.
    void commandRequested(unsigned id);
    // What the status bar shows for the preview (hovered links, notes).
    void statusText(const QString& text);
    // The document changed (any update of its views).
    void documentChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EndSplitterMove(bool keep);
    QList<QWidget*> Panes() const;

    std::shared_ptr<CQVDoc> m_doc;
    std::unique_ptr<CDocumentWatch> m_watch;  // goes before the document
    QSplitter* m_splitter = nullptr;
    CLeftView* m_left = nullptr;
    QLineEdit* m_filter = nullptr;
    CPreviewPane* m_pane = nullptr;
    CQVView* m_right = nullptr;
    std::function<bool(CChildFrame&)> m_closeQuery;
    bool m_moving = false;
    QList<int> m_sizesBeforeMove;
};
