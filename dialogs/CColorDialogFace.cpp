/*
 * Builds the controls the colour dialogs share and keeps them in step with a dialog model.
 * AddColorControls creates the widgets and binds them to control IDs: user input reports its ID
 * through ControlChanged, and values from the model arrive through the bound setters. A spin step,
 * or the hexadecimal field losing focus, instead takes the values from Shown, lets the derived
 * class change them and loads them back. PlacePx records how far the controls reach and AddButtons
 * sizes the window from that, so a derived class adds the colour controls first, then its own, and
 * the buttons last.
 */
#include "dialogs/CColorDialogFace.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "dialogs/CBrightnessBar.h"
#include "dialogs/CColorNumberField.h"
#include "dialogs/CColorPatch.h"
#include "dialogs/CQtText.h"
#include "document/dialogs/CColorDialogRules.h"
#include "platform/CDialogModel.h"
#include "res/resource.h"

namespace {

// Only a value stored as long long counts; text is not parsed, so a string such as "12" yields
// otherwise.
long long AsNumber(const CControlValue& v, long long otherwise) {
    if (const long long* n = std::get_if<long long>(&v)) return *n;
    return otherwise;
}

// Text goes through the document's converter and a number becomes decimal digits, so 128 gives
// "128"; any other kind of value gives an empty string.
QString AsText(const CQtText& converter, const CControlValue& v) {
    if (const std::string* s = std::get_if<std::string>(&v)) return converter.ToQt(*s);
    if (const long long* n = std::get_if<long long>(&v)) return QString::number(*n);
    return {};
}

// The bar starts at 258 and is 20 wide, so it ends at 278 and leaves 22 pixels before this column.
constexpr int kColumnX = 300;
constexpr int kTop = 32;
constexpr int kGap = 6;

}  // namespace

// The 100 by 100 given to the base is provisional, since AddButtons fixes the real size. No
// control is made here; the derived constructor does that through AddColorControls.
CColorDialogFace::CColorDialogFace(CDialogModel& model, const CFaceContext& ui, CColorFieldStyle style, bool crossNone,
                                   QWidget* parent)
    : CTemplateDialog(model, ui, 100, 100, parent), m_style(style), m_crossNone(crossNone) {
    // A font 16 pixels high gives rows of 26; at 14 or less the minimum of 24 applies.
    m_rowHeight = std::max(24, QFontMetrics(font()).height() + 10);
}

// The recorded edges only grow, so a widget placed again further in does not shrink the dialog.
// Widgets positioned without this method are not counted in its size.
void CColorDialogFace::PlacePx(QWidget* widget, int x, int y, int w, int h) {
    widget->setGeometry(x, y, w, h);
    widget->show();
    m_right = std::max(m_right, x + w);
    m_bottom = std::max(m_bottom, y + h);
}

void CColorDialogFace::AddColorControls(COLORREF original) {
    const bool opaque = m_style == CColorFieldStyle::Opaque;
    m_wheel = new CColorWheel(m_style, this);
    PlacePx(m_wheel, kTop, kTop, opaque ? 201 : 200, opaque ? 201 : 200);
    m_bar = new CBrightnessBar(m_style, this);
    PlacePx(m_bar, 258, kTop, 20, opaque ? 201 : 200);
    // Hue and saturation travel as one number under a single ID: HueSat joins them for the model,
    // HueOf and SaturationOf take them apart again.
    Bind(IDC_COLOR_WHEEL, m_wheel,
         [this] { return CControlValue(CColorDialogRules::HueSat(m_wheel->Hue(), m_wheel->Saturation())); },
         [this](const CControlValue& v) {
             const long long hueSat = AsNumber(v, 0);
             m_wheel->SetHueSat(CColorDialogRules::HueOf(hueSat), CColorDialogRules::SaturationOf(hueSat));
             // The bar always shows the wheel's hue and saturation.
             m_bar->SetHueSat(m_wheel->Hue(), m_wheel->Saturation());
         });
    // A pick by the user does not pass through the setter above, so the bar is brought up to date
    // here, before the model hears of the change.
    connect(m_wheel, &CColorWheel::picked, this, [this] {
        m_bar->SetHueSat(m_wheel->Hue(), m_wheel->Saturation());
        ControlChanged(IDC_COLOR_WHEEL);
    });
    // A value that is not a number sets the bar to 100, where the other numeric setters here fall
    // back to 0.
    Bind(IDC_COLOR_VALUE_BAR, m_bar, [this] { return CControlValue(static_cast<long long>(m_bar->Value())); },
         [this](const CControlValue& v) { m_bar->SetValue(static_cast<int>(AsNumber(v, 100))); });
    connect(m_bar, &CBrightnessBar::picked, this, [this] { ControlChanged(IDC_COLOR_VALUE_BAR); });

    const QString labels[] = {tr("Имя &цвета:"), tr("&Красный:"), tr("&Зелёный:"), tr("&Синий:"), tr("К&од цвета: #")};
    const QFontMetrics fm(font());
    int labelWidth = 0;
    // Starts at 1 because the label of the names list stands above that list and not in this
    // column. TextShowMnemonic keeps the "&" marks out of the measured width.
    for (int i = 1; i < 5; ++i)
        labelWidth = std::max(labelWidth, fm.boundingRect(QRect(), Qt::TextShowMnemonic, labels[i]).width() + 10);
    const int sliderX = kColumnX + labelWidth;
    const int sliderWidth = 130;
    const int fieldX = sliderX + sliderWidth + kGap;
    const int fieldWidth = std::max(58, fm.horizontalAdvance(QStringLiteral("0000")) + 28);
    const int right = fieldX + fieldWidth;
    const int rowH = m_rowHeight;
    // The geometry given to AddLabel is a placeholder that PlacePx replaces at once. The same
    // pattern serves the lists, edits and buttons below.
    auto labelAt = [&](const QString& text, int y, QWidget* buddy) {
        QLabel* label = AddLabel(text, 0, 0, 10, 8, buddy);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        PlacePx(label, kColumnX, y, labelWidth - 4, rowH);
    };

    // The preview: a patch the height of two rows, the named colours beside it.
    const int previewHeight = 2 * rowH + 8;
    // Half the column, but at most 110. With labelWidth 60 and fieldWidth 58 the column is 60 +
    // 130 + 6 + 58 = 254 wide, so half would be 127 and the limit applies.
    const int previewWidth = std::min(110, (right - kColumnX) / 2);
    m_preview = new CColorPatch(m_crossNone, this);
    m_preview->SetOriginal(original);
    PlacePx(m_preview, kColumnX, kTop, previewWidth, previewHeight);
    Bind(IDC_COLOR_PREVIEW, m_preview, [this] { return CControlValue(static_cast<long long>(m_preview->NewColor())); },
         [this](const CControlValue& v) { m_preview->SetNewColor(static_cast<COLORREF>(AsNumber(v, 0))); });

    QStringList names;
    // Names are added in index order, so entry i of the list is named colour i of the rules.
    for (int i = 0; i < CColorDialogRules::NamedColorCount(); ++i)
        names << Text().ToQt(CColorDialogRules::NamedColorName(i));
    m_names = AddList(IDC_COLOR_NAMES, names, 0, 0, 10, 10);
    m_names->setMaxVisibleItems(names.size());
    const int namesX = kColumnX + previewWidth + 12;
    // Lines the list up with the bottom of the preview. With rows of 24 the preview spans 32 to
    // 88, the list 64 to 88, and the label above it 32 to 60.
    PlacePx(m_names, namesX, kTop + previewHeight - rowH, right - namesX, rowH);
    QLabel* namesLabel = AddLabel(labels[0], 0, 0, 10, 8, m_names);
    namesLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    PlacePx(namesLabel, namesX, kTop, right - namesX, previewHeight - rowH - 4);
    int y = kTop + previewHeight + 14;

    const int sliderIds[3] = {IDC_COLOR_RED_SLIDER, IDC_COLOR_GREEN_SLIDER, IDC_COLOR_BLUE_SLIDER};
    const int fieldIds[3] = {IDC_COLOR_RED, IDC_COLOR_GREEN, IDC_COLOR_BLUE};
    const int spinIds[3] = {IDC_COLOR_RED_SPIN, IDC_COLOR_GREEN_SPIN, IDC_COLOR_BLUE_SPIN};
    // The ID arrays, m_sliders and m_fields share one index: red, green, blue. Only labels is
    // shifted by one, as its entry 0 belongs to the names list.
    for (int i = 0; i < 3; ++i) {
        QSlider* slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(0, 255);
        slider->setPageStep(16);
        m_sliders[i] = slider;
        PlacePx(slider, sliderX, y, sliderWidth, rowH);
        const int sliderId = sliderIds[i];
        Bind(sliderId, slider, [slider] { return CControlValue(static_cast<long long>(slider->value())); },
             [slider](const CControlValue& v) {
                 // setValue would otherwise emit valueChanged, and a value coming from the model
                 // would be reported back to it as a change by the user.
                 const QSignalBlocker quiet(slider);
                 slider->setValue(static_cast<int>(AsNumber(v, 0)));
             });
        connect(slider, &QSlider::valueChanged, this, [this, sliderId] { ControlChanged(sliderId); });
        labelAt(labels[1 + i], y, slider);

        auto* field = new CColorNumberField(this);
        m_fields[i] = field;
        PlacePx(field, fieldX, y, fieldWidth, rowH);
        const int fieldId = fieldIds[i];
        // The field hands over its raw text, but its setter also takes a number, which AsText
        // turns into digits.
        Bind(fieldId, field, [this, field] { return CControlValue(Text().FromQt(field->Text())); },
             [this, field](const CControlValue& v) { field->SetText(AsText(Text(), v)); });
        connect(field, &CColorNumberField::edited, this, [this, fieldId] { ControlChanged(fieldId); });
        // A step goes to OnSpin and not to ControlChanged, because the derived class has to work
        // out the new values first.
        connect(field, &CColorNumberField::spun, this, [this, id = spinIds[i]](int step) { OnSpin(id, step); });
        y += rowH + kGap;
    }
    y += kGap;
    m_hex = AddEdit(IDC_COLOR_HEX, 0, 0, 10, 10);
    // Six digits are enough because the "#" is part of the label.
    m_hex->setMaxLength(6);
    m_hex->installEventFilter(this);
    PlacePx(m_hex, sliderX, y, fm.horizontalAdvance(QStringLiteral("WWWWWW")) + 16, rowH);
    labelAt(labels[4], y, m_hex);

    // The contrast of the pair the colour is part of, where the model measures one.
    if (!Model().GetControls().count(std::to_string(IDC_COLOR_CONTRAST))) return;
    // Reached only when the model has a contrast control. Controls that every colour dialog needs
    // must be added before the return above.
    y += rowH + kGap;
    QLabel* contrast = AddValueLabel(IDC_COLOR_CONTRAST, 0, 0, 10, 20);
    PlacePx(contrast, kColumnX, y, right - kColumnX, 2 * fm.height() + 4);
}

// Takes the lower of bottom and the recorded edge, so the buttons clear the colour controls even
// when the caller passes a smaller value.
void CColorDialogFace::AddButtons(int bottom) {
    AddOkCancel(0, 0, 0, 0);
    const int w = std::max(88, OkButton()->sizeHint().width());
    const int h = std::max(m_rowHeight + 2, OkButton()->sizeHint().height());
    const int y = std::max(bottom, m_bottom) + 16;
    QWidget* cancel = Control(2);
    // Cancel ends exactly at m_right and so leaves it unchanged for the next line. With m_right
    // 554 and w 88, Cancel starts at 466 and OK at 372, ending 6 pixels before it.
    PlacePx(cancel, m_right - w, y, w, h);
    PlacePx(OkButton(), m_right - 2 * w - kGap, y, w, h);
    // Has to follow the placing of the buttons, which moves m_bottom down. The size is fixed, so
    // controls placed later would not enlarge the window.
    setFixedSize(m_right + 16, m_bottom + 14);
}

// Spin edits a local set of values, which is loaded only if it returns true; the rules are applied
// in both cases.
void CColorDialogFace::OnSpin(int spinId, int step) {
    CControlValues shown = Shown();
    if (Spin(spinId, step, shown)) Load(shown);
    ApplyRules();
}

bool CColorDialogFace::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: it still goes to the base class, so the field handles its loss
    // of focus as usual.
    if (watched == m_hex && event->type() == QEvent::FocusOut) {
        CControlValues shown = Shown();
        if (FocusLost(IDC_COLOR_HEX, shown)) Load(shown);
    }
    return CTemplateDialog::eventFilter(watched, event);
}
