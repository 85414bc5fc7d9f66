#pragma once
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "dialogs/CQtText.h"

// The symbol picker's grid: the characters 33 to 256 of one font in 16 columns and 14
// rows on white, cells and glyphs sized from the control's client size. A click picks
// the cell under the mouse; from the keyboard the arrows move a cursor cell and Space
// (or Enter, once the cursor was moved) picks it.
class CSymbolGrid : public QWidget {
    Q_OBJECT
public:
    // Bytes of a font that is no symbol font show as the characters they are in text's code page.
    CSymbolGrid(CQtText text, QWidget* parent);

    // The chosen code; 0 none.
    int Code() const { return m_code; }
    // Sets the chosen code; the cursor starts on its cell when it has one.
    void SetCode(int code);
    const QString& FontName() const { return m_fontName; }
    void SetFontName(const QString& fontName);

    // The cell of a code (33 to 256) at the control's size.
    QRectF CellRect(int code) const;
    // The code of the cell under a point of the control.
    int CodeAt(const QPointF& point) const;
    // Where the glyph of a code is drawn: its top centre.
    QPoint GlyphOrigin(int code) const;
    // The font the glyphs are drawn with at the control's size.
    QFont GlyphFont() const;
    // The character drawn for a code; empty for a blank cell.
    QString GlyphText(int code) const;
    // The cell the keyboard cursor is on; 0 while the keyboard has not moved it.
    int Cursor() const { return m_cursorActive ? m_cursor : 0; }

    QSize sizeHint() const override { return {320, 280}; }

signals:
    // A cell was picked (click, Space or Enter); Code() holds it.
    void chosen(int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double CellWidth() const;
    double CellHeight() const;
    void Choose(int code);
    void MoveCursor(int code);

    int m_code = 0;
    QString m_fontName = QStringLiteral("Webdings");
    bool m_symbolFont = false;
    CQtText m_text;
    int m_cursor = 33;
    bool m_cursorActive = false;
};
