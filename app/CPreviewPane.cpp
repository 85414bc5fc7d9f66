/*
 * Keeps one CPreviewSize as the truth for the pane. The width list, the zoom box, the zoom actions
 * and Ctrl+wheel each copy it, change one field and hand it to SetSize, which stores it and calls
 * Apply. Apply brings the controls into line and ends in Relayout, which turns width and zoom into
 * the browser's zoom factor and pixel size. A resize of the scroll area runs Relayout alone, since
 * the choice has not changed.
 */
#include "app/CPreviewPane.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "app/CQVView.h"
#include "document/CQVDoc.h"

namespace {
constexpr int kWheelNotch = 120;  // eighths of a degree
}  // namespace

CPreviewPane::CPreviewPane(CQVDoc& doc, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_size(CPreviewSize::Load(doc.Profile())) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    m_width = new QComboBox(bar);
    m_width->addItem(tr("По ширине окна"), CPreviewSize::kFit);
    for (int width : CPreviewSize::kWidths) m_width->addItem(tr("%1 px").arg(width), width);
    m_width->setToolTip(tr("Ширина, на которой раскладывается страница предпросмотра"));
    m_zoom = new QSpinBox(bar);
    m_zoom->setRange(CPreviewSize::kMinZoom, CPreviewSize::kMaxZoom);
    m_zoom->setSingleStep(CPreviewSize::kZoomStep);
    m_zoom->setSuffix(tr(" %"));
    // Typing 150 reports once the entry is finished, instead of laying the page out for 1 and 15
    // on the way.
    m_zoom->setKeyboardTracking(false);
    m_zoom->setToolTip(tr("Масштаб предпросмотра: Ctrl+колесо мыши, Ctrl++ и Ctrl+-; Ctrl+0 возвращает 100 %"));
    auto* widthLabel = new QLabel(tr("Ширина:"), bar);
    widthLabel->setBuddy(m_width);
    auto* zoomLabel = new QLabel(tr("Масштаб:"), bar);
    zoomLabel->setBuddy(m_zoom);
    row->addWidget(widthLabel);
    row->addWidget(m_width);
    row->addSpacing(12);
    row->addWidget(zoomLabel);
    row->addWidget(m_zoom);
    row->addStretch(1);
    layout->addWidget(bar);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Relayout sizes the view itself; a resizable widget would be stretched to the viewport and
    // lose the chosen width.
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The page scrolls itself up and down; only a chosen width wider than the pane scrolls it sideways.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new CQVView(doc, m_scroll);
    m_scroll->setWidget(m_view);
    m_scroll->installEventFilter(this);
    layout->addWidget(m_scroll, 1);
    setFocusProxy(m_view);
    // The browser draws in a child widget of its own, made with its page or later.
    m_view->installEventFilter(this);
    // Children that exist already are caught here, later ones by ChildAdded in eventFilter.
    for (QWidget* child : m_view->findChildren<QWidget*>()) child->installEventFilter(this);

    AddZoomAction(tr("Увеличить масштаб"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 1);
    AddZoomAction(tr("Уменьшить масштаб"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1);
    AddZoomAction(tr("Масштаб 100 %"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, 0);

    connect(m_width, &QComboBox::activated, this, [this](int index) {
        CPreviewSize size = m_size;
        size.width = m_width->itemData(index).toInt();
        SetSize(size);
    });
    connect(m_zoom, &QSpinBox::valueChanged, this, [this](int zoom) {
        CPreviewSize size = m_size;
        size.zoom = zoom;
        SetSize(size);
    });
    Apply();
}

// steps is the number of zoom steps up or down; 0 stands for going back to the default zoom.
void CPreviewPane::AddZoomAction(const QString& text, const QList<QKeySequence>& keys, int steps) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, [this, steps] {
        CPreviewSize size = m_size;
        size.zoom = steps == 0 ? CPreviewSize::kDefaultZoom : CPreviewSize::SteppedZoom(size.zoom, steps);
        SetSize(size);
    });
    m_zoomActions.append(action);
}

void CPreviewPane::SetSize(const CPreviewSize& size) {
    // Choosing the size already in force writes nothing to the profile and lays nothing out.
    if (size == m_size) return;
    m_size = size;
    m_size.Store(m_doc.Profile());
    Apply();
}

void CPreviewPane::Apply() {
    // Without the blockers, setValue would come back through SetSize, and a zoom the box had
    // clamped to its range would be stored as if the user had chosen it.
    const QSignalBlocker widthQuiet(m_width), zoomQuiet(m_zoom);
    m_width->setCurrentIndex(std::max(0, m_width->findData(m_size.width)));
    m_zoom->setValue(m_size.zoom);
    m_view->SetChosenWidth(m_size.width);
    Relayout();
}

void CPreviewPane::Relayout() {
    // The viewport as it would be with no scroll bars, so showing the horizontal one does not
    // change the figures that called for it.
    const QSize room = m_scroll->maximumViewportSize();
    double factor = m_size.zoom / 100.0;
    int width = room.width();
    if (m_size.width != CPreviewSize::kFit) {
        // The browser is a whole number of pixels wide: the zoom is nudged by less than a
        // pixel over the page so that the page is exactly the width chosen (375 at 50 %).
        width = std::max(1, static_cast<int>(std::lround(m_size.width * factor)));
        // For 375 at 50 %, 187.5 rounds to 188 and the factor becomes 188 / 375, about 0.5013.
        factor = static_cast<double>(width) / m_size.width;
    }
    if (factor != m_appliedZoom) {
        m_appliedZoom = factor;
        m_view->setZoomFactor(factor);
    }
    // The bar's height is taken off the view, because with vertical scrolling switched off the
    // bottom of the page would lie hidden behind it.
    const int scrollBar = width > room.width() ? m_scroll->horizontalScrollBar()->sizeHint().height() : 0;
    m_view->resize(std::max(1, width), std::max(1, room.height() - scrollBar));
}

bool CPreviewPane::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            if (watched == m_scroll) Relayout();
            break;
        case QEvent::ChildAdded: {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            // Children of watched children get the filter too, so a browser widget nested deeper
            // still reports its wheel.
            if (watched != m_scroll && child->isWidgetType()) child->installEventFilter(this);
            break;
        }
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            // Without Ctrl the wheel goes on to the page and scrolls it.
            if (watched == m_scroll || !(wheel->modifiers() & Qt::ControlModifier)) break;
            // A wheel turns whole notches, a touch pad a little at a time.
            m_wheelRest += wheel->angleDelta().y();
            // Division cuts towards zero and the rest is carried over: three turns of 50 make 150,
            // which is one step with 30 left, and -150 gives -1 with -30 left.
            const int steps = m_wheelRest / kWheelNotch;
            m_wheelRest -= steps * kWheelNotch;
            if (steps != 0) {
                CPreviewSize size = m_size;
                size.zoom = CPreviewSize::SteppedZoom(size.zoom, steps);
                SetSize(size);
            }
            // Swallowed even when no step is complete, so that the page does not act on the same
            // turn.
            return true;
        }
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}
