/*
 * Draws a colour square with a caption as a button and lets the user change the colour in the
 * picker dialog. A click leads to Pick, which stores and announces a colour only after the picker
 * reports success. SetColor repaints without emitting colorChanged, so a listener may call it
 * without starting a loop. The size hint and the painting both take the caption's place from
 * TextRect.
 */
#include "dialogs/CColorSwatch.h"

#include <QPainter>
#include <exception>

#include "dialogs/CQtText.h"
#include "document/dialogs/CColorPickerDialog.h"
#include "platform/CDialogRetry.h"
#include "platform/IUserInterface.h"

namespace {

constexpr int kSquare = 20;
constexpr int kTextX = 24;
constexpr int kTextY = 4;
constexpr int kTitleLimit = 255;

// A COLORREF holds red in its lowest byte and blue in the third: 0xFF8040 has red 0x40, green 0x80
// and blue 0xFF.
QColor ToQColor(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

CColorSwatch::CColorSwatch(const CFaceContext& ui, const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_ui(ui.ui), m_text(ui.text) {
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    connect(this, &QAbstractButton::clicked, this, &CColorSwatch::Pick);
}

void CColorSwatch::SetPicker(const std::string& title, bool allowNone) {
    m_title = title;
    m_allowNone = allowNone;
}

void CColorSwatch::SetColor(COLORREF color) {
    if (color == m_color) return;
    m_color = color;
    update();
}

QSize CColorSwatch::sizeHint() const {
    const QRect text = TextRect();
    // QRect::right() is the last pixel inside, so adding 2 makes room for one more pixel, where
    // the focus rectangle is drawn.
    return QSize(std::max(kSquare, text.right() + 2), std::max(kSquare, text.bottom() + 2));
}

QRect CColorSwatch::TextRect() const {
    const QFontMetrics fm(font());
    const QRect bounds = fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, text());
    return QRect(kTextX, kTextY, bounds.width() + 1, fm.height());
}

std::string CColorSwatch::PickerTitle() const {
    if (!m_title.empty()) return m_title;
    QString title = text();
    // "&&" stands for one ampersand; a lone "&" only marks the mnemonic.
    title.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Works only while the doubled ampersands are held as \x01; otherwise they would be removed
    // too. "A&&B &C" becomes "A&B C".
    title.remove(QLatin1Char('&'));
    title.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return m_text.FromQt(title.left(kTitleLimit));
}

void CColorSwatch::Pick() {
    // The picker works on a copy, so Cancel or an exception leaves m_color as it was.
    COLORREF color = m_color;
    bool ok = false;
    try {
        ok = CColorPickerDialog::PickColor(m_ui, color, PickerTitle(), m_allowNone);
    } catch (const std::exception& e) {
        // The exception ends here because Qt does not support exceptions leaving a slot it has
        // called.
        m_ui.MessageBox(e.what(), CDialogRetry::kCaption, MB_OK | MB_ICONERROR);
        return;
    }
    if (!ok) return;
    m_color = color;
    update();
    // Emitted after every OK, even when the chosen colour equals the old one.
    emit colorChanged(m_color);
}

void CColorSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect square(0, 0, kSquare, kSquare);
    if (IsNoColor(m_color)) {
        p.fillRect(square, Qt::white);
        p.setPen(Qt::black);
        p.drawLine(0, 0, kSquare - 1, kSquare - 1);
        p.drawLine(0, kSquare - 1, kSquare - 1, 0);
    } else {
        p.fillRect(square, ToQColor(m_color));
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom lines just outside the rectangle; taking one off
    // keeps the frame within the 20 by 20 square.
    p.drawRect(square.adjusted(0, 0, -1, -1));
    if (isDown()) p.drawRect(square.adjusted(1, 1, -2, -2));

    const QRect textRect = TextRect();
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QPen dotted(palette().color(QPalette::WindowText));
        dotted.setStyle(Qt::DotLine);
        p.setPen(dotted);
        p.drawRect(textRect.adjusted(-1, -1, 0, 0));
    }
}
