/*
 * Extends the shared colour dialog with a no-colour box and an opacity field below the wheel, and
 * forwards spin steps and focus loss to the picker model. The constructor adds the shared
 * controls, then its own, then the buttons, and calls Open last, when every control exists. The
 * model is kept by reference and must outlive the dialog.
 */
#include "dialogs/CColorPickerFace.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "dialogs/CQtText.h"
#include "document/dialogs/CColorPickerDialog.h"

CColorPickerFace::CColorPickerFace(CColorPickerDialog& model, const CFaceContext& ui, QWidget* parent)
    : CColorDialogFace(model, ui, CColorFieldStyle::Picker, true, parent), m_picker(model) {
    AddColorControls(model.m_clrOriginal);

    const int x = 32;
    // The wheel's top, its height of 200 in the Picker style, and a gap of 16.
    int y = 32 + 200 + 16;
    const QString caption = model.m_bAllowNone ? Text().ToQt(model.m_strNoneCaption) : tr("Прозрачный");
    m_noColor = AddCheck(CColorPickerDialog::IDC_NO_COLOR, caption, 0, 0, 10, 10);
    // From x = 32, a width of 246 ends at 278, the right edge of the brightness bar, so a long
    // caption stays out of the right column.
    PlacePx(m_noColor, x, y, std::min(246, m_noColor->sizeHint().width()), RowHeight());
    y += RowHeight() + 6;

    m_opacity = AddEdit(CColorPickerDialog::IDC_OPACITY, 0, 0, 10, 10, DigitsOnly);
    m_opacity->setMaxLength(3);
    QLabel* label = AddLabel(tr("&Непрозрачность:"), 0, 0, 10, 8, m_opacity);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int labelWidth = label->sizeHint().width() + 8;
    PlacePx(label, x, y, labelWidth, RowHeight());
    const int fieldWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000")) + 14;
    PlacePx(m_opacity, x + labelWidth, y, fieldWidth, RowHeight());
    QLabel* percent = AddLabel(QStringLiteral("%"), 0, 0, 10, 8);
    percent->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlacePx(percent, x + labelWidth + fieldWidth + 4, y, 20, RowHeight());

    AddButtons(Bottom());
    Open();
}

bool CColorPickerFace::Spin(int spinId, int step, CControlValues& shown) const {
    return m_picker.OnSpin(spinId, step, shown);
}

bool CColorPickerFace::FocusLost(int controlId, CControlValues& shown) const {
    return m_picker.OnFocusLost(controlId, shown);
}
