#pragma once
#include <QAbstractButton>
#include <string>

#include "dialogs/CFaceContext.h"
#include "platform/Colors.h"

// A colour button of a dialog: a 20 by 20 square showing the colour (white with a cross
// for no colour) and its text beside it. A click or the space key opens the colour
// picker; after the picker's OK the swatch takes the colour and says so with
// colorChanged. Cancel changes nothing and says nothing.
class CColorSwatch : public QAbstractButton {
    Q_OBJECT
public:
    CColorSwatch(const CFaceContext& ui, const QString& text, QWidget* parent);

    // The picker's title (the swatch's text when empty) and whether it offers no colour.
    void SetPicker(const std::string& title, bool allowNone);
    COLORREF Color() const { return m_color; }
    void SetColor(COLORREF color);

    QSize sizeHint() const override;

signals:
    void colorChanged(COLORREF color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Pick();
    // Where the text is drawn, and the focus rectangle one pixel around it.
    QRect TextRect() const;
    std::string PickerTitle() const;

    IUserInterface& m_ui;
    CQtText m_text;
    COLORREF m_color = 0;
    std::string m_title;
    bool m_allowNone = false;
};
