/*
 * Lays out a fixed-size panel of buttons, lists and check boxes and turns what the user does in
 * them into commandRequested signals. The constructor places each control in dialog units and
 * files it by command ID in m_controls, the map that Control, ShowState and BindAction look in.
 * Values travel the other way through ShowState, which writes a command's state into its control.
 * Separator and style texts pass through m_text, so SetText has to supply the project's converter
 * before such texts are sent or shown. Controls stay disabled until ShowState or BindAction
 * enables them.
 */
#include "app/CPropertiesBar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusTipEvent>

#include "app/CCommandCatalog.h"
#include "dialogs/CQtText.h"
#include "res/resource.h"

namespace {

// In dialog units. The right-hand groups end at 243 + 228 = 471 and the bottom row at 57 + 54 =
// 111, so a group moved or widened past 474 by 112 would be cut off.
constexpr int kWidthDlu = 474;
constexpr int kHeightDlu = 112;
constexpr int kRowHeight = 13;

// Row 0 is the word for none and row n is the number n, so the index alone carries the size:
// choosing "3" sends index 3. A row put in anywhere but at the end would shift the sizes.
QStringList SizeItems() {
    QStringList items{QCoreApplication::translate("CPropertiesBar", "нет")};
    for (int i = 1; i <= 10; ++i) items << QString::number(i);
    return items;
}

// Not translated, because the chosen name itself goes out with the command. The order counts too:
// ShowState selects a style by its index.
QStringList StyleItems() {
    return {QStringLiteral("solid"), QStringLiteral("groove"), QStringLiteral("ridge"), QStringLiteral("inset"),
            QStringLiteral("outset")};
}

// The last two entries are entity texts, shown and sent exactly as spelled here.
QStringList SeparatorItems() {
    return {QStringLiteral("|"), QStringLiteral("-"), QStringLiteral("–"), QStringLiteral("—"),
            QStringLiteral("/"), QStringLiteral("::"), QStringLiteral("•"), QStringLiteral("·"),
            QStringLiteral("&gt;"), QStringLiteral("&nbsp;")};
}

// "MS Sans Serif" 8 where it is installed, else the system's dialog font.
QFont BarFont() {
    if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))) {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSize(8);
        return f;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

}  // namespace

CPropertiesBar::CPropertiesBar(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("MenuPropertiesBar"));
    setWindowTitle(QStringLiteral("Menu Properties"));
    setFont(BarFont());
    const QFontMetrics fm(font());
    const int alphabet = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average letter width, rounded to nearest by adding half of 52: 340 pixels give (340 + 26) /
    // 52 = 7. The font must be set before this and both base units known before the first Dlu
    // call; the lower bound of 1 keeps the layout from collapsing to nothing.
    m_baseX = std::max(1, (alphabet + 26) / 52);
    m_baseY = std::max(1, fm.height());
    setFixedSize(Dlu(0, 0, kWidthDlu, kHeightDlu).size());

    // Top row: the submenu items, the top menu's font, the top bar.
    Group(tr("Пункт подменю"), 3, 1, 170, 54);
    // A label starts 2 units below its list: 9 units high from 13 and 13 units high from 11 both
    // have their middle at 17.5.
    Label(tr("Ширина рамки:"), 9, 13, 56);
    SizeList(IDC_BAR_ITEM_BORDER_SIZE, 67, 11, 34);
    Label(tr("Стиль рамки:"), 9, 27, 56);
    StyleList(IDC_BAR_ITEM_BORDER_STYLE, 67, 25, 44);
    Label(tr("Зазор-отступ:"), 9, 41, 56);
    SizeList(IDC_BAR_SPACE_SIZE, 67, 39, 34);
    Button(ID_SUBMENU_HIGHLIGHT, tr("Заливка"), 116, 11, 51);
    Button(ID_SUBMENU_ITEM_BORDER_COLOR, tr("Цвет рамки"), 116, 25, 51);
    Button(ID_SUBMENU_SPACE_COLOR, tr("Заливка"), 116, 39, 51);

    Group(tr("Шрифт Меню"), 176, 1, 64, 54);
    Button(ID_MENU_FONT_COLOR, tr("Цвет"), 182, 11, 52);
    Button(ID_MENU_FONT, tr("Тип"), 182, 25, 52);
    Button(ID_MENU_FONT_HIGHLIGHT, tr("Подсветка"), 182, 39, 52);

    Group(tr("Панель Меню"), 243, 1, 228, 54);
    Button(ID_MENU_BACK_COLOR, tr("Фон"), 249, 11, 60);
    Button(ID_MENU_BORDERS, tr("Цвет рамки"), 249, 25, 60);
    Label(tr("Рамка:"), 318, 13, 32);
    SizeList(IDC_BAR_BORDER_SIZE, 352, 11, 34);
    StyleList(IDC_BAR_BORDER_STYLE, 390, 11, 44);
    Label(tr("Отступ:"), 318, 27, 32);
    SizeList(IDC_BAR_TOP_PADDING, 352, 25, 34);

    // Bottom row: the separator, the submenu font, the submenus.
    Group(tr("Разделитель/Стрелка"), 3, 57, 108, 54);
    CheckBox(IDC_BAR_SEPARATOR_ON, tr("ВКЛ"), 9, 69, 40);
    Button(ID_MENU_SEPARATOR_COLOR, tr("Цвет"), 53, 67, 52);
    SeparatorCombo(IDC_BAR_SEPARATOR, 9, 82, 60);

    Group(tr("Шрифт подменю"), 114, 57, 126, 54);
    CheckBox(IDC_BAR_EDIT_FONT, tr("Выбрать"), 120, 69, 56);
    Button(ID_SUBMENU_FONT_COLOR, tr("Цвет"), 180, 67, 54);
    Button(ID_SUBMENU_FONT, tr("Тип"), 120, 81, 54);
    Button(ID_SUBMENU_FONT_HIGHLIGHT, tr("Подсветка"), 180, 81, 54);

    Group(tr("Подменю"), 243, 57, 228, 54);
    CheckBox(IDC_BAR_EDIT_COLORS, tr("Выбрать"), 249, 69, 60);
    Button(ID_SUBMENU_BACK_COLOR, tr("Фон"), 249, 81, 60);
    Button(ID_SUBMENU_BORDER_COLOR, tr("Цвет рамки"), 249, 95, 60);
    Label(tr("Ширина рамки:"), 318, 69, 56);
    SizeList(IDC_BAR_SUBMENU_BORDER_SIZE, 376, 67, 34);
    Label(tr("Стиль рамки:"), 318, 83, 56);
    StyleList(IDC_BAR_SUBMENU_BORDER_STYLE, 376, 81, 44);

    // Runs after the last control is registered. Labels and group boxes are not in the map and
    // keep their normal look.
    for (auto& [id, control] : m_controls) control->setEnabled(false);
}

QRect CPropertiesBar::Dlu(int x, int y, int w, int h) const {
    // Multiplies before dividing to keep the precision: with a base of 6, x = 67 gives 402 / 4 =
    // 100, while dividing first would give 96.
    return QRect(x * m_baseX / 4, y * m_baseY / 8, w * m_baseX / 4, h * m_baseY / 8);
}

void CPropertiesBar::Group(const QString& text, int x, int y, int w, int h) {
    auto* group = new QGroupBox(text, this);
    group->setGeometry(Dlu(x, y, w, h));
    // The controls are siblings of the box, not its children, so it goes to the bottom of the
    // stack where it cannot cover them.
    group->lower();
}

void CPropertiesBar::Label(const QString& text, int x, int y, int w) {
    auto* label = new QLabel(text, this);
    QRect r = Dlu(x, y, w, 9);
    // Nine units may be too low for the font: at a base of 13 they make 14 pixels, and a label
    // that asks for 17 gets 17.
    r.setHeight(std::max(r.height(), label->sizeHint().height()));
    label->setGeometry(r);
}

void CPropertiesBar::Register(unsigned id, QWidget* control) {
    // The map only refers to the control, which its Qt parent owns. An ID must be used once, since
    // a second control would replace the first here.
    m_controls[id] = control;
    control->setObjectName(QStringLiteral("bar%1").arg(id));
    const QString tip = CCommandCatalog::ToolTip(id);
    if (!tip.isEmpty()) control->setToolTip(tip);
    const QString prompt = CCommandCatalog::Prompt(id);
    if (!prompt.isEmpty()) control->setStatusTip(prompt);
}

QPushButton* CPropertiesBar::Button(unsigned id, const QString& text, int x, int y, int w) {
    auto* button = new QPushButton(text, this);
    button->setAutoDefault(false);
    // A click does not take the focus, so by itself it leaves the separator field focused and
    // causes no killfocus.
    button->setFocusPolicy(Qt::TabFocus);
    button->setGeometry(Dlu(x, y, w, kRowHeight));
    connect(button, &QPushButton::clicked, this, [this, id] { emit commandRequested(id, {}); });
    Register(id, button);
    return button;
}

QComboBox* CPropertiesBar::List(unsigned id, const QStringList& items, bool sendsText, int x, int y, int w) {
    auto* combo = new QComboBox(this);
    combo->addItems(items);
    combo->setGeometry(Dlu(x, y, w, kRowHeight));
    // The activated signal comes from the user's choice and not from setCurrentIndex, so showing a
    // state does not send a command back.
    connect(combo, &QComboBox::activated, this, [this, id, combo, sendsText](int index) {
        CCommandArgs args;
        args.index = index;
        if (sendsText) args.text = m_text.FromQt(combo->itemText(index));
        emit commandRequested(id, args);
    });
    Register(id, combo);
    return combo;
}

QComboBox* CPropertiesBar::SizeList(unsigned id, int x, int y, int w) { return List(id, SizeItems(), false, x, y, w); }

// A style list sends its text too: the command stores the style by name.
QComboBox* CPropertiesBar::StyleList(unsigned id, int x, int y, int w) { return List(id, StyleItems(), true, x, y, w); }

QCheckBox* CPropertiesBar::CheckBox(unsigned id, const QString& text, int x, int y, int w) {
    auto* check = new QCheckBox(text, this);
    check->setGeometry(Dlu(x, y, w, 10));
    connect(check, &QCheckBox::clicked, this, [this, id](bool checked) {
        CCommandArgs args;
        args.checked = checked;
        emit commandRequested(id, args);
    });
    Register(id, check);
    return check;
}

QComboBox* CPropertiesBar::SeparatorCombo(unsigned id, int x, int y, int w) {
    auto* combo = new QComboBox(this);
    combo->setEditable(true);
    // Typed texts are separators of this menu, not new entries of the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setDuplicatesEnabled(false);
    combo->addItems(SeparatorItems());
    combo->setGeometry(Dlu(x, y, w, kRowHeight));
    connect(combo, &QComboBox::activated, this, [this, combo](int index) {
        if (index >= 0 && combo->currentText() != combo->itemText(index)) combo->setEditText(combo->itemText(index));
        // Cleared before sending: this event delivers the text itself, and a focus loss during the
        // command must not send it again as killfocus.
        m_separatorTyped = false;
        SendSeparator("selchange");
    });
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this] {
        // Each edit is sent at once, and the flag makes leaving the field send one closing
        // killfocus. Typing two characters thus gives two edit events and then one killfocus.
        m_separatorTyped = true;
        SendSeparator("edit");
    });
    // The combo holds the focus for its edit field and hands its focus events on directly.
    combo->installEventFilter(this);
    Register(id, combo);
    return combo;
}

void CPropertiesBar::SendSeparator(const char* event) {
    QComboBox* combo = Combo(IDC_BAR_SEPARATOR);
    if (!combo || !combo->isEnabled()) return;
    const QString text = combo->currentText();
    // A character the project's code page cannot hold is never stored; the user is told
    // once the text is chosen or left, not at every key.
    if (!m_text.Fits(text)) {
        // The std::string makes this a comparison of characters; two plain pointers would compare
        // addresses.
        if (std::string(event) != "edit") emit textRefused(QString::fromStdString(m_text.WhyNot(text)));
        return;
    }
    CCommandArgs args;
    args.text = m_text.FromQt(text);
    args.event = event;
    emit commandRequested(IDC_BAR_SEPARATOR, args);
}

// Watches the separator combo for the end of typing. Switching to another window counts as leaving
// it too. The event is passed on in every case, so the combo still handles its own focus change.
bool CPropertiesBar::eventFilter(QObject* watched, QEvent* event) {
    QComboBox* combo = Combo(IDC_BAR_SEPARATOR);
    // The drop-down list of the combo itself takes the focus without the text being left.
    // Passing through the combo without typing changes nothing: no undo step is lost to
    // it and the project is not marked changed.
    if (combo && watched == combo && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !combo->view()->isVisible() &&
        m_separatorTyped) {
        // Cleared first, so that a further focus loss while the command runs finds nothing left to
        // send.
        m_separatorTyped = false;
        SendSeparator("killfocus");
    }
    return QWidget::eventFilter(watched, event);
}

bool CPropertiesBar::event(QEvent* event) {
    // Floating, the bar is in a window of its own: its prompts would not reach the main
    // window's status bar by themselves.
    if (event->type() == QEvent::StatusTip) {
        emit statusPrompt(static_cast<QStatusTipEvent*>(event)->tip());
        // Stops the event from climbing to the parent widgets, which leaves the signal as the
        // prompt's one route.
        return true;
    }
    return QWidget::event(event);
}

void CPropertiesBar::BindAction(unsigned id, QAction* action) {
    auto* button = qobject_cast<QPushButton*>(Control(id));
    if (!button || !action) return;
    // Removes the connection made in Button; otherwise one click would both trigger the action and
    // request the command.
    disconnect(button, &QPushButton::clicked, this, nullptr);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    // The changed signal reports later changes only, so the present state is copied once here.
    button->setEnabled(action->isEnabled());
}

// Without a state the control is disabled but keeps the value it last showed. A push button takes
// only the enabled state from here.
void CPropertiesBar::ShowState(unsigned id, const std::optional<CCommandState>& state) {
    QWidget* control = Control(id);
    if (!control) return;
    const bool enabled = state && state->enabled;
    if (control->isEnabled() != enabled) control->setEnabled(enabled);
    if (!state) return;
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        const bool checked = state->checked.value_or(false);
        if (check->isChecked() != checked) {
            const QSignalBlocker block(check);
            check->setChecked(checked);
        }
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo) return;
    const QSignalBlocker block(combo);
    if (combo->isEditable()) {
        // The text being typed is the user's until the combo is left.
        const QString text = state->text ? m_text.ToQt(*state->text) : QString();
        if (!combo->lineEdit()->hasFocus() && combo->currentText() != text) {
            // The index goes first because setting it rewrites the edit field. For a text outside
            // the list, index -1 clears the field and the next line then fills in the text.
            combo->setCurrentIndex(state->index.value_or(-1));
            combo->setEditText(text);
        }
        return;
    }
    const int index = state->index.value_or(-1);
    // An index of -1, used when the state has none, leaves the list with nothing selected.
    if (combo->currentIndex() != index && !combo->view()->isVisible()) combo->setCurrentIndex(index);
}

QWidget* CPropertiesBar::Control(unsigned id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// Null also when the ID belongs to another kind of control: Combo(ID_MENU_FONT) finds a push
// button and returns null.
QComboBox* CPropertiesBar::Combo(unsigned id) const { return qobject_cast<QComboBox*>(Control(id)); }

QCheckBox* CPropertiesBar::Check(unsigned id) const { return qobject_cast<QCheckBox*>(Control(id)); }
