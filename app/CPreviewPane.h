#pragma once
#include <QList>
#include <QWidget>

#include "document/CPreviewSize.h"

class CQVDoc;
class CQVView;
class QAction;
class QComboBox;
class QScrollArea;
class QSpinBox;

// The right pane of a project window: a bar with the width the page is laid out at and
// the zoom, above the preview. At a chosen width the browser is made that many CSS pixels
// wide (times the zoom) inside a scroll area, which scrolls it when the pane is narrower
// and centres it when the pane is wider; following the pane it fills it, as it always did.
// A change is kept in the profile at once, for the windows opened next.
class CPreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit CPreviewPane(CQVDoc& doc, QWidget* parent = nullptr);

    CQVView* View() const { return m_view; }
    QComboBox* WidthChoice() const { return m_width; }
    QSpinBox* ZoomChoice() const { return m_zoom; }
    // Zoom in, out and back to 100 % (Ctrl++, Ctrl+-, Ctrl+0), for the window to hold, so
    // that they work wherever its focus is.
    QList<QAction*> ZoomActions() const { return m_zoomActions; }

    CPreviewSize Size() const { return m_size; }
    void SetSize(const CPreviewSize& size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();
    void Relayout();
    void AddZoomAction(const QString& text, const QList<QKeySequence>& keys, int steps);

    CQVDoc& m_doc;
    CPreviewSize m_size;
    QComboBox* m_width = nullptr;
    QSpinBox* m_zoom = nullptr;
    QScrollArea* m_scroll = nullptr;
    CQVView* m_view = nullptr;
    QList<QAction*> m_zoomActions;
    int m_wheelRest = 0;       // of a turn smaller than a notch
    double m_appliedZoom = 1;  // the browser's zoom factor
};
