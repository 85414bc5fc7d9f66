#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "dialogs/CFaceContext.h"
#include "platform/CControlValue.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class CDialogModel;

// A Qt dialog laid out after a dialog template: each control sits at its template
// position in dialog units and is bound to the model's control ID, so that opening
// shows GetControls(), every change applies the model's live rules (enabled controls,
// tied controls, OK), and OK hands the shown values to the model, staying open with the
// focus on the refused control when the model says no.
//
// A face adds its controls in template order (which is the tab order), then calls Open():
//
//   CValueFace(CDialogModel& m, const CFaceContext& ui, QWidget* p) : CTemplateDialog(m, ui, 186, 52, p) {
//       AddLabel(tr("Значение:"), 7, 9, 40, 8, AddEdit(1001, 50, 7, 60, 12, DigitsOnly));
//       AddOkCancel(129, 7, 129, 24);
//       Open();
//   }
class CTemplateDialog : public QDialog {
    Q_OBJECT
public:
    enum EditFlag { Plain = 0, DigitsOnly = 1, ReadOnly = 2 };

    CTemplateDialog(CDialogModel& model, const CFaceContext& ui, int widthDlu, int heightDlu, QWidget* parent);

    CDialogModel& Model() const { return m_model; }
    IUserInterface& UI() const { return m_ui; }
    // The opening document's converter of project texts.
    const CQtText& Text() const { return m_text; }
    // Both, for what the face opens or places in turn.
    CFaceContext Context() const { return {m_ui, m_text}; }
    // What the bound controls show now, keyed as the model keys them.
    CControlValues Shown() const;
    // The widget bound to a control ID (1 OK, 2 Cancel included); null when none.
    QWidget* Control(int controlId) const;
    QPushButton* OkButton() const { return m_ok; }

    // Dialog units of the dialog's font in pixels, as the platform converts them.
    QRect Dlu(int x, int y, int w, int h) const;
    // "Verdana" 8 where it is installed, else the system's dialog font.
    static QFont TemplateFont();

    void accept() override;

protected:
    // ---- building, in template order ----
    QLabel* AddLabel(const QString& text, int x, int y, int w, int h, QWidget* buddy = nullptr);
    QGroupBox* AddGroup(const QString& text, int x, int y, int w, int h);
    // A label bound to controlId, showing a program's text (UTF-8) the model gives; it
    // takes nothing (what a dialog found or measured).
    QLabel* AddValueLabel(int controlId, int x, int y, int w, int h);
    // A one-line edit holding a text (or a number shown as text).
    QLineEdit* AddEdit(int controlId, int x, int y, int w, int h, int flags = Plain);
    // A multi-line edit: Enter presses OK and Ctrl+Enter breaks the line, unless
    // wantReturn, where Enter breaks the line.
    QPlainTextEdit* AddMultiLineEdit(int controlId, int x, int y, int w, int h, bool wantReturn = false,
                                     int flags = Plain);
    QCheckBox* AddCheck(int controlId, const QString& text, int x, int y, int w, int h);
    // Radio buttons exchanged as one index under controlId (the index of the checked one).
    QRadioButton* AddRadioIndex(int controlId, int index, const QString& text, int x, int y, int w, int h);
    // A drop-down list holding the selected index (-1 none).
    QComboBox* AddList(int controlId, const QStringList& items, int x, int y, int w, int h);
    // An editable combo box holding its text; sorted shows the items in sorted order.
    QComboBox* AddTextCombo(int controlId, const QStringList& items, int x, int y, int w, int h, bool sorted = false);
    // A push button that is no control value (a browse button, ...).
    QPushButton* AddButton(int controlId, const QString& text, int x, int y, int w, int h,
                           std::function<void()> onClick);
    // "OK" (default button) and "Отмена" at their template places, 50 by 14 units.
    void AddOkCancel(int okX, int okY, int cancelX, int cancelY, int w = 50, int h = 14);
    // Binds a widget of the face's own (a colour swatch, a grid) to a control ID.
    void Bind(int controlId, QWidget* widget, std::function<CControlValue()> get,
              std::function<void(const CControlValue&)> set);

    // Shows the model's values and caption, applies the rules; call once after building.
    void Open();
    // The face reports a change of a control it drives itself (Bind, or a click).
    void ControlChanged(int controlId);
    // Reapplies the enable rules and OK's state to the values shown.
    void ApplyRules();
    // Shows values in the bound controls, without reporting changes.
    void Load(const CControlValues& values);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QWidget* widget = nullptr;
        std::function<CControlValue()> get;
        std::function<void(const CControlValue&)> set;
    };
    void Place(QWidget* widget, int x, int y, int w, int h);
    void Add(int controlId, QWidget* widget, std::function<CControlValue()> get,
             std::function<void(const CControlValue&)> set);

    CDialogModel& m_model;
    IUserInterface& m_ui;
    CQtText m_text;
    int m_baseX = 6;
    int m_baseY = 13;
    bool m_loading = false;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    std::vector<int> m_order;             // control IDs in the order bound
    std::map<int, Binding> m_bindings;    // control values
    std::map<int, QWidget*> m_buttons;    // other buttons, enabled by the model too
    std::map<int, std::vector<QRadioButton*>> m_radioIndexes;
};
