/*
 * Gives dialogs laid out in dialog units a common way to exchange values with a model. A derived
 * constructor adds its controls, each bound to an ID with a getter and a setter, and then calls
 * Open, which loads the model's values and applies its rules. After that a user's change goes
 * through ControlChanged: the model sees all the shown values, may alter them, and the enabled
 * states are worked out again. On OK, accept checks typed texts against the code page before the
 * model confirms the values, and a refusal keeps the dialog open.
 */
#include "dialogs/CTemplateDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "dialogs/CQtText.h"
#include "document/dialogs/CDialogExchange.h"
#include "platform/CDialogModel.h"
#include "platform/CDialogRetry.h"
#include "platform/IUserInterface.h"

namespace {

// A text control shows numbers as their digits.
QString AsText(const CQtText& converter, const CControlValue& value) {
    if (const std::string* s = std::get_if<std::string>(&value)) return converter.ToQt(*s);
    if (const long long* n = std::get_if<long long>(&value)) return QString::number(*n);
    return {};
}

// A number counts as true unless it is 0; a text or an empty value is false.
bool AsBool(const CControlValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const long long* n = std::get_if<long long>(&value)) return *n != 0;
    return false;
}

long long AsNumber(const CControlValue& value, long long otherwise) {
    if (const long long* n = std::get_if<long long>(&value)) return *n;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    if (const std::string* s = std::get_if<std::string>(&value)) {
        bool ok = false;
        // The whole text must be a number: "12" gives 12, while "12px" or an empty text gives the
        // fallback.
        const long long n = QString::fromStdString(*s).toLongLong(&ok);
        return ok ? n : otherwise;
    }
    return otherwise;
}

}  // namespace

CTemplateDialog::CTemplateDialog(CDialogModel& model, const CFaceContext& ui, int widthDlu, int heightDlu,
                                 QWidget* parent)
    : QDialog(parent), m_model(model), m_ui(ui.ui), m_text(ui.text) {
    setFont(TemplateFont());
    const QFontMetrics fm(font());
    // The platform's base units: the average width of the alphabet, and the font's height.
    const int alphabet = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Adding 26, half of the 52 letters, rounds to the nearest pixel: a width of 337 gives 6, and
    // 338 gives 7.
    m_baseX = std::max(1, (alphabet + 26) / 52);
    m_baseY = std::max(1, fm.height());
    setFixedSize(Dlu(0, 0, widthDlu, heightDlu).size());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
}

QFont CTemplateDialog::TemplateFont() {
    // The font is chosen on the first call and kept for the whole run, so every dialog measures
    // its units alike.
    static const QFont font = [] {
        if (QFontDatabase::families().contains(QStringLiteral("Verdana"))) {
            QFont f(QStringLiteral("Verdana"));
            f.setPointSize(8);
            return f;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    }();
    return font;
}

QRect CTemplateDialog::Dlu(int x, int y, int w, int h) const {
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height, rounded down. With bases 7 and 13, a 50 by 14 button becomes 87 by 22 pixels.
    return QRect(x * m_baseX / 4, y * m_baseY / 8, w * m_baseX / 4, h * m_baseY / 8);
}

void CTemplateDialog::Place(QWidget* widget, int x, int y, int w, int h) {
    QRect r = Dlu(x, y, w, h);
    // A size of zero or less means the widget's own preferred size, so its text or items should be
    // set before it is placed.
    if (h <= 0) r.setHeight(widget->sizeHint().height());
    if (w <= 0) r.setWidth(widget->sizeHint().width());
    widget->setGeometry(r);
    widget->show();
}

void CTemplateDialog::Add(int controlId, QWidget* widget, std::function<CControlValue()> get,
                          std::function<void(const CControlValue&)> set) {
    // An ID takes its place in the order once. Adding it again replaces the binding without a
    // second entry, which AddRadioIndex relies on.
    if (!m_bindings.count(controlId)) m_order.push_back(controlId);
    m_bindings[controlId] = Binding{widget, std::move(get), std::move(set)};
}

QLabel* CTemplateDialog::AddLabel(const QString& text, int x, int y, int w, int h, QWidget* buddy) {
    auto* label = new QLabel(text, this);
    // Only a label taller than 10 units wraps: one of 8 stays on a single line, one of 24 may take
    // several.
    label->setWordWrap(h > 10);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (buddy) label->setBuddy(buddy);
    Place(label, x, y, w, h);
    // A label added after its control must not come first in the tab order.
    label->lower();
    return label;
}

QLabel* CTemplateDialog::AddValueLabel(int controlId, int x, int y, int w, int h) {
    auto* label = new QLabel(this);
    label->setWordWrap(h > 10);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, x, y, w, h);
    // The label text is exchanged as UTF-8, without the project's code page, and a value that is
    // no text clears it.
    Add(controlId, label, [label] { return CControlValue(label->text().toStdString()); },
        [label](const CControlValue& v) {
            const std::string* text = std::get_if<std::string>(&v);
            label->setText(text ? QString::fromStdString(*text) : QString());
        });
    return label;
}

QGroupBox* CTemplateDialog::AddGroup(const QString& text, int x, int y, int w, int h) {
    auto* group = new QGroupBox(text, this);
    group->setFocusPolicy(Qt::NoFocus);
    Place(group, x, y, w, h);
    // The group is a sibling of the controls inside its frame, not their parent, so it goes to the
    // back to leave them visible and clickable.
    group->lower();
    return group;
}

QLineEdit* CTemplateDialog::AddEdit(int controlId, int x, int y, int w, int h, int flags) {
    auto* edit = new QLineEdit(this);
    if (flags & DigitsOnly)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setReadOnly(flags & ReadOnly);
    Place(edit, x, y, w, h);
    Add(controlId, edit, [this, edit] { return CControlValue(m_text.FromQt(edit->text())); },
        [this, edit](const CControlValue& v) { edit->setText(AsText(m_text, v)); });
    // textEdited reports only the user's typing, so a text set by Load does not come back as a
    // change.
    connect(edit, &QLineEdit::textEdited, this, [this, controlId] { ControlChanged(controlId); });
    return edit;
}

QPlainTextEdit* CTemplateDialog::AddMultiLineEdit(int controlId, int x, int y, int w, int h, bool wantReturn,
                                                  int flags) {
    auto* edit = new QPlainTextEdit(this);
    // Tab moves on to the next control instead of going into the text.
    edit->setTabChangesFocus(true);
    edit->setReadOnly(flags & ReadOnly);
    // eventFilter reads this property to decide whether Enter breaks the line or means OK.
    edit->setProperty("qvWantReturn", wantReturn);
    edit->installEventFilter(this);
    Place(edit, x, y, w, h);
    // The platform's multi-line edits keep CR LF line ends.
    Add(controlId, edit,
        [this, edit] {
            QString text = edit->toPlainText();
            text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
            return CControlValue(m_text.FromQt(text));
        },
        [this, edit](const CControlValue& v) {
            QString text = AsText(m_text, v);
            // Undoes the getter's change: "a", CR LF, "b" is shown with a single line break and
            // read back with CR LF again.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            edit->setPlainText(text);
        });
    // textChanged fires for setPlainText as well, so ControlChanged depends on m_loading to ignore
    // a load.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, controlId] { ControlChanged(controlId); });
    return edit;
}

bool CTemplateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* edit = qobject_cast<QPlainTextEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (edit && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            const bool ctrl = key->modifiers() & Qt::ControlModifier;
            const bool wantReturn = edit->property("qvWantReturn").toBool();
            if (wantReturn || ctrl) {
                // A read-only box inserts nothing, yet the key is still consumed and does not
                // reach OK.
                if (!edit->isReadOnly()) edit->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            // The key press bypasses the button, so its enabled state is checked here; without an
            // OK button Enter does nothing.
            if (m_ok && m_ok->isEnabled()) accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QCheckBox* CTemplateDialog::AddCheck(int controlId, const QString& text, int x, int y, int w, int h) {
    auto* check = new QCheckBox(text, this);
    Place(check, x, y, w, h);
    Add(controlId, check, [check] { return CControlValue(check->isChecked()); },
        [check](const CControlValue& v) { check->setChecked(AsBool(v)); });
    connect(check, &QCheckBox::clicked, this, [this, controlId] { ControlChanged(controlId); });
    return check;
}

QRadioButton* CTemplateDialog::AddRadioIndex(int controlId, int index, const QString& text, int x, int y, int w,
                                             int h) {
    auto& radios = m_radioIndexes[controlId];
    auto* radio = new QRadioButton(text, this);
    // The first button of an ID creates the group and later ones join it, so they exclude each
    // other and share one value.
    QButtonGroup* group = radios.empty() ? new QButtonGroup(this) : radios.front()->group();
    group->addButton(radio, index);
    radios.push_back(radio);
    Place(radio, x, y, w, h);
    // The value is the index of the checked button, or -1 when none is checked.
    Add(controlId, radios.front(), [group] { return CControlValue(static_cast<long long>(group->checkedId())); },
        [group](const CControlValue& v) {
            // An index without a button changes nothing: with buttons 0 to 2, the value 5 leaves
            // the choice as it was.
            if (QAbstractButton* b = group->button(static_cast<int>(AsNumber(v, -1)))) b->setChecked(true);
        });
    connect(radio, &QRadioButton::clicked, this, [this, controlId] { ControlChanged(controlId); });
    return radio;
}

QComboBox* CTemplateDialog::AddList(int controlId, const QStringList& items, int x, int y, int w, int h) {
    auto* combo = new QComboBox(this);
    combo->addItems(items);
    // The given height is not used; 0 makes Place take the box's preferred height.
    Place(combo, x, y, w, 0);
    (void)h;
    // A value that is no number becomes -1, which leaves no row selected.
    Add(controlId, combo, [combo] { return CControlValue(static_cast<long long>(combo->currentIndex())); },
        [combo](const CControlValue& v) { combo->setCurrentIndex(static_cast<int>(AsNumber(v, -1))); });
    connect(combo, &QComboBox::activated, this, [this, controlId] { ControlChanged(controlId); });
    return combo;
}

QComboBox* CTemplateDialog::AddTextCombo(int controlId, const QStringList& items, int x, int y, int w, int h,
                                         bool sorted) {
    auto* combo = new QComboBox(this);
    combo->setEditable(true);
    // A typed text stays in the edit field and is not added to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    QStringList shown = items;
    if (sorted) shown.sort();
    combo->addItems(shown);
    Place(combo, x, y, w, 0);
    (void)h;
    Add(controlId, combo, [this, combo] { return CControlValue(m_text.FromQt(combo->currentText())); },
        [this, combo](const CControlValue& v) {
            const QString text = AsText(m_text, v);
            const int listed = combo->findText(text);
            // A listed text also selects its row; the edit text is set in either case, so an
            // unlisted one shows too.
            if (listed >= 0) combo->setCurrentIndex(listed);
            combo->setEditText(text);
        });
    // This signal also follows changes made by the setter, which m_loading keeps from counting as
    // the user's.
    connect(combo, &QComboBox::currentTextChanged, this, [this, controlId] { ControlChanged(controlId); });
    return combo;
}

QPushButton* CTemplateDialog::AddButton(int controlId, const QString& text, int x, int y, int w, int h,
                                        std::function<void()> onClick) {
    auto* button = new QPushButton(text, this);
    // Keeps Enter for the default OK button even while this button has the focus.
    button->setAutoDefault(false);
    Place(button, x, y, w, h);
    m_buttons[controlId] = button;
    connect(button, &QPushButton::clicked, this, [onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
    return button;
}

void CTemplateDialog::AddOkCancel(int okX, int okY, int cancelX, int cancelY, int w, int h) {
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    Place(m_ok, okX, okY, w, h);
    // accept is virtual, so a derived dialog's override runs on this click.
    connect(m_ok, &QPushButton::clicked, this, &CTemplateDialog::accept);
    m_cancel = new QPushButton(tr("Отмена"), this);
    m_cancel->setAutoDefault(false);
    Place(m_cancel, cancelX, cancelY, w, h);
    connect(m_cancel, &QPushButton::clicked, this, &CTemplateDialog::reject);
}

void CTemplateDialog::Bind(int controlId, QWidget* widget, std::function<CControlValue()> get,
                           std::function<void(const CControlValue&)> set) {
    // No change signal is connected here: the caller must call ControlChanged itself, as AddSwatch
    // does, if the rules are to follow the control.
    Add(controlId, widget, std::move(get), std::move(set));
}

QWidget* CTemplateDialog::Control(int controlId) const {
    // 1 and 2 are the platform's IDs for OK and Cancel; the result is null if AddOkCancel was not
    // called.
    if (controlId == 1) return m_ok;
    if (controlId == 2) return m_cancel;
    auto it = m_bindings.find(controlId);
    if (it != m_bindings.end()) return it->second.widget;
    auto b = m_buttons.find(controlId);
    return b == m_buttons.end() ? nullptr : b->second;
}

CControlValues CTemplateDialog::Shown() const {
    CControlValues values;
    for (int id : m_order) values[CDialogExchange::Key(id)] = m_bindings.at(id).get();
    return values;
}

void CTemplateDialog::Load(const CControlValues& values) {
    // The former state is restored instead of false, so a load inside another does not end the
    // outer one's protection.
    const bool wasLoading = m_loading;
    m_loading = true;
    for (int id : m_order) {
        auto it = values.find(CDialogExchange::Key(id));
        // A control whose key is absent keeps what it shows, so a model may supply just some of
        // the values.
        if (it != values.end()) m_bindings.at(id).set(it->second);
    }
    m_loading = wasLoading;
}

void CTemplateDialog::Open() {
    // This sets the model's caption, so a dialog with a title of its own must set it after Open.
    setWindowTitle(m_text.ProgramToQt(m_model.Caption()));
    Load(m_model.GetControls());
    ApplyRules();
}

void CTemplateDialog::ApplyRules() {
    // One snapshot serves all the questions below, so every control is judged by the same values.
    const CControlValues shown = Shown();
    for (int id : m_order) {
        QWidget* w = m_bindings.at(id).widget;
        const bool enabled = m_model.IsControlEnabled(id, shown);
        w->setEnabled(enabled);
        // The binding holds only the first radio button of an ID; the others must be switched
        // along with it.
        for (QRadioButton* r : m_radioIndexes.count(id) ? m_radioIndexes.at(id) : std::vector<QRadioButton*>{})
            r->setEnabled(enabled);
    }
    for (auto& [id, w] : m_buttons) w->setEnabled(m_model.IsControlEnabled(id, shown));
    if (m_ok) m_ok->setEnabled(m_model.IsOkEnabled(shown));
}

void CTemplateDialog::ControlChanged(int controlId) {
    if (m_loading) return;
    CControlValues shown = Shown();
    // The model may rewrite the copy; only when it returns true do the controls take it over. The
    // rules then read the controls afresh.
    if (m_model.OnControlChanged(controlId, shown)) Load(shown);
    ApplyRules();
}

// The text a person typed into an edit or combo box; nullopt for other controls.
// A read-only box only shows a text: nothing of it is taken.
static std::optional<QString> TypedText(QWidget* w) {
    // The checks for editable boxes keep labels, check boxes and plain lists out of the code page
    // test.
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->isReadOnly()) return edit->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w); text && !text->isReadOnly()) return text->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) return combo->currentText();
    return std::nullopt;
}

void CTemplateDialog::accept() {
    // Calls can come from elsewhere than the button, so a disabled OK is refused here too.
    if (m_ok && !m_ok->isEnabled()) return;
    // A character the project's code page cannot hold is refused like any other value.
    for (int id : m_order) {
        QWidget* w = m_bindings.at(id).widget;
        const std::optional<QString> typed = TypedText(w);
        if (!typed) continue;
        const std::string why = m_text.WhyNot(*typed);
        if (why.empty()) continue;
        // Stops at the first text that does not fit, in the order the controls were added, before
        // the model is asked.
        m_ui.MessageBox(why, CDialogRetry::kCaption, MB_OK | MB_ICONEXCLAMATION);
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    std::optional<CDialogRefusal> refusal = CDialogRetry::Confirm(m_model, Shown(), m_ui);
    // No refusal means that the model took the values, and only then does the dialog close.
    if (!refusal) {
        QDialog::accept();
        return;
    }
    // Puts the user back at the refused control with its text selected for retyping; an ID with no
    // control leaves the focus alone.
    if (QWidget* w = Control(refusal->controlId)) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    }
}
