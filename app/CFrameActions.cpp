/*
 * Builds one action per catalogue command and shares it between the two menu sets and the toolbar,
 * so that a state applied once shows in all of them. The actions must exist before the popups,
 * because BuildPopup looks them up by ID. Later ShowMenu chooses the menu set, Apply writes a
 * command's state to its action, and ShowRecentFiles fills the recent-file entries. Apply takes
 * default texts from the menu set last shown, and ShowMenu does not change them itself, so the
 * states have to be applied again after a switch.
 */
#include "app/CFrameActions.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/CProgramText.h"
#include "app/CRecentFileList.h"
#include "app/CToolbarIcons.h"
#include "res/resource.h"

namespace {

// The commands whose check mark shows whether a bar is visible.
bool IsBarCheck(unsigned id) { return id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR || id == ID_VIEW_MENU_PROPERTIES; }

}  // namespace

CFrameActions::CFrameActions(QMainWindow& window, std::function<void(unsigned)> run)
    : QObject(&window), m_window(window), m_run(std::move(run)) {
    CreateActions();
    for (int resource : {int(CCommandCatalog::FrameMenu), int(CCommandCatalog::DocumentMenu)})
        for (const CCommandCatalog::Entry& popup : CCommandCatalog::Menu(resource))
            m_menus[resource].push_back(BuildPopup(resource, popup));
}

bool CFrameActions::IsRecentFile(unsigned id) {
    // The range is half open: the last recent-file ID is ID_FILE_MRU_FIRST + RecentFileCount - 1.
    return id >= unsigned(ID_FILE_MRU_FIRST) && id < unsigned(ID_FILE_MRU_FIRST) + CCommandCatalog::RecentFileCount;
}

void CFrameActions::CreateActions() {
    // Menu type, menu style and alignment each show one radio mark of their group.
    auto* types = new QActionGroup(this);
    auto* styles = new QActionGroup(this);
    auto* aligns = new QActionGroup(this);
    // The optional policy also permits a group with no mark, which is what Apply leaves when none
    // of its commands is checked.
    for (QActionGroup* g : {types, styles, aligns}) g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

    for (unsigned id : CCommandCatalog::AllCommands()) {
        auto* action = new QAction(&m_window);
        action->setObjectName(QStringLiteral("action%1").arg(id));
        action->setData(id);
        action->setShortcuts(CCommandCatalog::Shortcuts(id));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setStatusTip(CCommandCatalog::Prompt(id));
        const QString tip = CCommandCatalog::ToolTip(id);
        // The tool tip serves as the text until Apply puts the menu's or the command's own text in
        // its place.
        action->setText(tip);
        if (!tip.isEmpty()) action->setToolTip(tip);
        action->setIcon(CToolbarIcons::Icon(id));
        action->setIconVisibleInMenu(false);  // the menus are text only, as they always were
        // These are checkable from the start. Other actions, the radio groups included, become so
        // in Apply once a state carries a check value.
        if (IsBarCheck(id)) action->setCheckable(true);
        switch (id) {
            case ID_MENU_TYPE_RELATIVE:
            case ID_MENU_TYPE_FIXED:
            case ID_MENU_TYPE_STANDARD: types->addAction(action); break;
            case ID_MENU_STYLE_HORIZONTAL:
            case ID_MENU_STYLE_VERTICAL: styles->addAction(action); break;
            case ID_MENU_ALIGN_LEFT:
            case ID_MENU_ALIGN_CENTER:
            case ID_MENU_ALIGN_RIGHT: aligns->addAction(action); break;
            default: break;
        }
        connect(action, &QAction::triggered, this, [this, id] { m_run(id); });
        // Added to the window, so that its keys work whichever menu is shown.
        m_window.addAction(action);
        m_actions[id] = action;
    }
}

// Builds one popup and, by recursion, its submenus. The texts are stored by resource because both
// menu sets share the action of a command but may word it differently; Apply puts the right one
// back.
QMenu* CFrameActions::BuildPopup(int resource, const CCommandCatalog::Entry& popup) {
    auto* menu = new QMenu(popup.Text(), &m_window);
    // Connected for submenus too. The callback is tested when the popup opens, since
    // SetBeforePopup can only be called after the constructor has built the menus.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        if (m_beforePopup) m_beforePopup();
    });
    for (const CCommandCatalog::Entry& e : popup.entries) {
        if (e.IsSeparator()) {
            menu->addSeparator();
        } else if (e.IsPopup()) {
            menu->addMenu(BuildPopup(resource, e));
        } else if (e.id == unsigned(ID_FILE_MRU_FIRST)) {
            m_menuTexts[resource][e.id] = e.Text();
            // One catalogue entry becomes a run of actions with consecutive IDs, each of which
            // must be among AllCommands for Action to find it. Only the first has a stored text,
            // the place holder for an empty list.
            for (int i = 0; i < CCommandCatalog::RecentFileCount; ++i) menu->addAction(Action(e.id + i));
        } else {
            m_menuTexts[resource][e.id] = e.Text();
            menu->addAction(Action(e.id));
            if (e.id == unsigned(ID_WINDOW_NEW)) m_windowMenu = menu;
        }
    }
    return menu;
}

QAction* CFrameActions::Action(unsigned id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CFrameActions::ShowMenu(int resource) {
    // The resource starts at 0, so the first call for a real menu set gets past this test.
    if (m_menuResource == resource) return;
    m_menuResource = resource;
    QMenuBar* bar = m_window.menuBar();
    // Only takes the menus off the bar: they belong to the window and stay in m_menus for the next
    // switch.
    bar->clear();
    for (QMenu* menu : m_menus[resource]) bar->addMenu(menu);
}

QToolBar* CFrameActions::CreateToolBar() {
    auto* toolbar = new QToolBar(tr("Панель инструментов"), &m_window);
    toolbar->setObjectName(QStringLiteral("ToolBar"));
    toolbar->setIconSize(QSize(CToolbarIcons::Width, CToolbarIcons::Height));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (unsigned id : CCommandCatalog::Toolbar()) {
        if (id == CCommandCatalog::ToolbarSeparator) toolbar->addSeparator();
        else toolbar->addAction(Action(id));
    }
    return toolbar;
}

void CFrameActions::Apply(unsigned id, const CCommandState& state) {
    QAction* action = Action(id);
    if (!action) return;
    // Here and below a setter runs only where the value differs, so applying an unchanged state
    // leaves the action untouched.
    if (action->isEnabled() != state.enabled) action->setEnabled(state.enabled);
    if (state.checked) {
        // Comes before setChecked, as only a checkable action can show a mark.
        if (!action->isCheckable()) action->setCheckable(true);
        if (action->isChecked() != *state.checked) action->setChecked(*state.checked);
    } else if (action->isCheckable()) {
        // No check value means no mark at all, which differs from a value of false. The action
        // also stops being checkable, except for the bar commands and the members of a radio
        // group.
        if (action->isChecked()) action->setChecked(false);
        if (!IsBarCheck(id) && !action->actionGroup()) action->setCheckable(false);
    }
    // The texts of these entries belong to ShowRecentFiles; going on would replace the file names
    // with the default text.
    if (IsRecentFile(id)) return;
    QString text;
    if (state.text) {
        // Commands relabel their items with texts of the program (the undo label); the
        // button of the toolbar names the same step, without the keys. (A bar combo's
        // text is its value, no label.)
        text = CProgramText::ToQt(*state.text);
        // The tab parts the label from the keys: "Undo Move\tCtrl+Z" gives the tool tip "Undo
        // Move", while the action's text keeps both parts.
        if (text.contains(QLatin1Char('\t'))) {
            const QString tip = text.section(QLatin1Char('\t'), 0, 0);
            if (action->toolTip() != tip) action->setToolTip(tip);
        }
    } else {
        // Before the first ShowMenu the resource is 0, which has no texts, so the catalogue's tool
        // tip is used. The same holds for a command missing from the menu shown.
        const auto& texts = m_menuTexts[m_menuResource];
        const auto it = texts.find(id);
        text = it != texts.end() ? it->second : CCommandCatalog::ToolTip(id);
    }
    if (action->text() != text) action->setText(text);
}

void CFrameActions::ShowRecentFiles(const CRecentFileList& files) {
    const QStringList& entries = files.Entries();
    for (int i = 0; i < CCommandCatalog::RecentFileCount; ++i) {
        QAction* action = Action(ID_FILE_MRU_FIRST + i);
        if (!action) continue;
        // With no files the first entry becomes the greyed place holder, always worded as in the
        // frame menu, and the rest are hidden below.
        if (entries.isEmpty() && i == 0) {
            action->setText(m_menuTexts[CCommandCatalog::FrameMenu][ID_FILE_MRU_FIRST]);
            action->setEnabled(false);
            action->setVisible(true);
            continue;
        }
        // With two files, entries 0 and 1 are shown and the others hidden; files beyond
        // RecentFileCount get no entry. Enabling an entry again also undoes the place holder's
        // grey.
        action->setVisible(i < entries.size());
        if (i < entries.size()) {
            action->setText(files.MenuText(i));
            action->setEnabled(true);
        }
    }
}
