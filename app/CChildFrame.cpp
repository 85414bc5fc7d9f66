/*
 * Builds the inside of a project window and runs its focus changes, keyboard splitter moves and
 * closing. The constructor nests the filter field and tree in the left pane, puts the preview in
 * the right one, and passes the views' signals on as its own. While the splitter is being moved,
 * m_moving is set and an event filter on the whole application takes the keys; EndSplitterMove is
 * the usual way out of that state. The shared document has to outlive the views and the watch,
 * which dictates the order of destruction.
 */
#include "app/CChildFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/CDocumentWatch.h"
#include "app/CEditorKeys.h"
#include "app/CLeftView.h"
#include "app/CPreviewPane.h"
#include "app/CQVView.h"
#include "document/CQVDoc.h"

namespace {
constexpr int kLeftWidth = 200;
constexpr int kStep = 8;  // pixels per arrow key; with Ctrl one pixel
}  // namespace

CChildFrame::CChildFrame(std::shared_ptr<CQVDoc> doc, QWidget* parent) : QWidget(parent), m_doc(std::move(doc)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    layout->addWidget(m_splitter);

    auto* leftPane = new QWidget(m_splitter);
    auto* leftLayout = new QVBoxLayout(leftPane);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(1);
    m_filter = new QLineEdit(leftPane);
    m_filter->setPlaceholderText(tr("Фильтр пунктов (Ctrl+F)"));
    m_filter->setClearButtonEnabled(true);
    CEditorKeys::Guard(m_filter);
    m_left = new CLeftView(*m_doc, leftPane);
    leftLayout->addWidget(m_filter);
    leftLayout->addWidget(m_left);
    m_pane = new CPreviewPane(*m_doc, m_splitter);
    m_right = m_pane->View();
    // The zoom keys work wherever the window's focus is.
    addActions(m_pane->ZoomActions());
    m_splitter->addWidget(leftPane);
    m_splitter->addWidget(m_pane);
    connect(m_filter, &QLineEdit::textChanged, m_left, &CLeftView::SetFilter);
    connect(m_filter, &QLineEdit::returnPressed, m_left, [this] { m_left->SelectNextMatch(); });
    auto* clear = new QAction(m_filter);
    clear->setShortcut(QKeySequence(Qt::Key_Escape));
    // WidgetShortcut limits Escape to the moments when the field itself has the focus, so the key
    // keeps its other uses elsewhere in the window.
    clear->setShortcutContext(Qt::WidgetShortcut);
    connect(clear, &QAction::triggered, this, [this] {
        m_filter->clear();
        m_left->setFocus(Qt::OtherFocusReason);
    });
    m_filter->addAction(clear);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // Equal sizes fit the window width set below, 2 * 200 plus the handle, so the tree starts 200
    // pixels wide. With stretch factors 0 and 1, later growth of the window goes to the preview.
    m_splitter->setSizes({kLeftWidth, kLeftWidth});
    connect(m_left, &CLeftView::commandRequested, this, &CChildFrame::commandRequested);
    connect(m_left, &CLeftView::statusText, this, &CChildFrame::statusText);
    connect(m_right, &CQVView::statusText, this, &CChildFrame::statusText);
    setFocusProxy(m_left);
    resize(2 * kLeftWidth + m_splitter->handleWidth(), 2 * kLeftWidth);

    m_watch = std::make_unique<CDocumentWatch>(*m_doc, [this] { emit documentChanged(); });
    m_left->OnInitialUpdate();
    m_right->OnInitialUpdate();
}

// Qt would delete the child widgets in the QWidget destructor, which runs after m_doc has been
// released. Deleting the splitter here takes both views with it while the document is still held.
CChildFrame::~CChildFrame() {
    if (m_moving) qApp->removeEventFilter(this);
    // The views unregister from the document as they go, so they go before it.
    delete m_splitter;
    m_splitter = nullptr;
    m_left = nullptr;
    m_right = nullptr;
    m_pane = nullptr;
}

void CChildFrame::FocusFilter() {
    m_filter->setFocus(Qt::ShortcutFocusReason);
    m_filter->selectAll();
}

QList<QWidget*> CChildFrame::Panes() const { return {m_left, m_right}; }

// Steps through Panes() and wraps around. The filter field lies beside the tree, not inside it, so
// from there, as from any place outside both views, current stays -1 and the tree gets the focus.
void CChildFrame::ActivateNextPane(bool forward) {
    const QList<QWidget*> panes = Panes();
    int current = -1;
    for (int i = 0; i < panes.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == panes[i] || panes[i]->isAncestorOf(focus))) current = i;
    }
    const int n = static_cast<int>(panes.size());
    // Going back adds n - 1 instead of subtracting 1, which keeps the operand of % from going
    // negative: with two panes, back from pane 0 is (0 + 1) % 2 = 1.
    const int next = current < 0 ? 0 : (current + (forward ? 1 : n - 1)) % n;
    panes[next]->setFocus(Qt::OtherFocusReason);
}

void CChildFrame::BeginSplitterMove() {
    if (m_moving) return;
    m_moving = true;
    m_sizesBeforeMove = m_splitter->sizes();
    QApplication::setOverrideCursor(Qt::SplitHCursor);
    // The filter sits on the application, not on this widget, so the keys arrive whichever widget
    // has the focus.
    qApp->installEventFilter(this);
}

// The m_moving test makes a second call harmless: the override cursor is a stack, and each push in
// BeginSplitterMove must be matched by one restore.
void CChildFrame::EndSplitterMove(bool keep) {
    if (!m_moving) return;
    m_moving = false;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    if (!keep) m_splitter->setSizes(m_sizesBeforeMove);
}

bool CChildFrame::eventFilter(QObject* watched, QEvent* event) {
    if (!m_moving) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const int step = key->modifiers() & Qt::ControlModifier ? 1 : kStep;
            QList<int> sizes = m_splitter->sizes();
            const int total = sizes.value(0) + sizes.value(1);
            switch (key->key()) {
                case Qt::Key_Left:
                case Qt::Key_Right: {
                    // The two sizes keep their sum, and the clamp stops the bar at the ends: with
                    // 5 pixels on the left, Left asks for 5 - 8 = -3 and gets 0.
                    const int left = std::clamp(sizes[0] + (key->key() == Qt::Key_Left ? -step : step), 0, total);
                    m_splitter->setSizes({left, total - left});
                    return true;
                }
                case Qt::Key_Return:
                case Qt::Key_Enter: EndSplitterMove(true); return true;
                case Qt::Key_Escape: EndSplitterMove(false); return true;
                default: return true;  // nothing else happens while the bar moves
            }
        }
        // Qt sends this event before it looks for a matching shortcut. Accepting it makes the key
        // arrive as an ordinary KeyPress, handled above.
        case QEvent::ShortcutOverride: event->accept(); return true;  // no menu key either
        case QEvent::KeyRelease: return true;
        // The click only ends the move; returning true keeps it from the widget under the mouse.
        case QEvent::MouseButtonPress: EndSplitterMove(true); return true;
        case QEvent::WindowDeactivate:
        // Losing activation ends the move too, or the filter would go on taking keys. Unlike the
        // click, the event goes on to its receiver.
        case QEvent::ApplicationDeactivate: EndSplitterMove(true); break;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    // The move has to end before the query runs: the filter swallows key presses for the whole
    // application, so a dialog opened by the query could not be used from the keyboard.
    if (m_moving) EndSplitterMove(true);
    // Without a query set, the window simply closes.
    if (m_closeQuery && !m_closeQuery(*this)) {
        event->ignore();
        return;
    }
    event->accept();
}
