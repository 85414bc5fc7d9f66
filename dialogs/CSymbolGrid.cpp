#include "dialogs/CSymbolGrid.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "dialogs/CQtText.h"
#include "document/dialogs/CSymbolDialog.h"

namespace {
constexpr int kFirst = CSymbolDialog::FIRST_CODE;
constexpr int kLast = CSymbolDialog::LAST_CODE;
constexpr int kColumns = CSymbolDialog::COLUMNS;
constexpr int kRows = CSymbolDialog::ROWS;

}  // namespace

QString CSymbolGrid::GlyphText(int code) const {
    // The last cell, 256, is no character and stays blank.
    if (code < kFirst || code > 255) return {};
    // A symbol font maps every byte to a picture of its own; a page set in any other
    // font shows the byte as the character it is in the project's code page.
    const QString text =
        m_symbolFont ? QString(QChar(code)) : m_text.ToQt(std::string(1, static_cast<char>(code)));
    // Control characters have no picture: a blank cell, not a box.
    return text.size() == 1 && !text.front().isPrint() ? QString() : text;
}

CSymbolGrid::CSymbolGrid(CQtText text, QWidget* parent) : QWidget(parent), m_text(std::move(text)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CSymbolGrid::SetCode(int code) {
    m_code = code;
    if (code >= kFirst && code <= kLast) m_cursor = code;
    update();
}

void CSymbolGrid::SetFontName(const QString& fontName) {
    m_fontName = fontName;
    m_symbolFont = QFontDatabase::writingSystems(fontName).contains(QFontDatabase::Symbol);
    // The new font shows at once, not at the next idle paint.
    repaint();
}

double CSymbolGrid::CellWidth() const {
    return width() / static_cast<double>(kColumns);
}
double CSymbolGrid::CellHeight() const {
    return height() / static_cast<double>(kRows);
}

QRectF CSymbolGrid::CellRect(int code) const {
    const int index = std::clamp(code, kFirst, kLast) - kFirst;
    const double w = CellWidth();
    const double h = CellHeight();
    return QRectF((index % kColumns) * w, (index / kColumns) * h, w, h);
}

int CSymbolGrid::CodeAt(const QPointF& point) const {
    return CSymbolDialog::CodeAt(point.x(), point.y(), width(), height());
}

QPoint CSymbolGrid::GlyphOrigin(int code) const {
    const int index = std::clamp(code, kFirst, kLast) - kFirst;
    const double w = CellWidth();
    return QPoint(static_cast<int>(w / 2 + (index % kColumns) * w),
                  static_cast<int>((index / kColumns) * CellHeight()));
}

QFont CSymbolGrid::GlyphFont() const {
    // Six tenths of a point per pixel of cell height, as the screen's 96 dpi turn
    // points into pixels: the glyphs take four fifths of a cell at any size.
    const int tenths = static_cast<int>(CellHeight() * 6);
    QFont font(m_fontName);
    font.setPixelSize(std::max(1, (tenths * 96 + 360) / 720));
    return font;
}

void CSymbolGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The cursor shows while the grid holds the dialog's focus, active window or not.
    if (m_cursorActive && window()->focusWidget() == this) {
        const QRect cell = CellRect(m_cursor).toAlignedRect();
        p.fillRect(cell, palette().color(QPalette::Highlight).lighter(170));
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = cell;
        option.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
    const QFont font = GlyphFont();
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics fm(font);
    for (int code = kFirst; code < kLast; ++code) {
        const QString text = GlyphText(code);
        const QPoint origin = GlyphOrigin(code);
        p.drawText(QPointF(origin.x() - fm.horizontalAdvance(text) / 2.0, origin.y() + fm.ascent()), text);
    }
}

void CSymbolGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    Choose(CodeAt(event->position()));
}

void CSymbolGrid::keyPressEvent(QKeyEvent* event) {
    const int column = (m_cursor - kFirst) % kColumns;
    switch (event->key()) {
        case Qt::Key_Left:
            return MoveCursor(m_cursorActive ? m_cursor - 1 : m_cursor);
        case Qt::Key_Right:
            return MoveCursor(m_cursorActive ? m_cursor + 1 : m_cursor);
        case Qt::Key_Up:
            return MoveCursor(m_cursorActive ? m_cursor - kColumns : m_cursor);
        case Qt::Key_Down:
            return MoveCursor(m_cursorActive ? m_cursor + kColumns : m_cursor);
        case Qt::Key_Home:
            return MoveCursor(m_cursor - column);
        case Qt::Key_End:
            return MoveCursor(m_cursor - column + kColumns - 1);
        case Qt::Key_Space:
            return Choose(m_cursor);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Until the cursor shows, Enter is the dialog's: OK with the symbol as it was.
            if (m_cursorActive) return Choose(m_cursor);
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void CSymbolGrid::MoveCursor(int code) {
    // Off the grid's ends the cursor stays where it is.
    if (code >= kFirst && code <= kLast) m_cursor = code;
    m_cursorActive = true;
    update();
}

void CSymbolGrid::Choose(int code) {
    m_code = code;
    m_cursor = code;
    emit chosen(code);
}
