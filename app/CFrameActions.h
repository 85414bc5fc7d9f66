#pragma once
#include <QObject>
#include <functional>
#include <map>
#include <vector>

#include "app/CCommandCatalog.h"
#include "document/CCommandTable.h"

class CRecentFileList;
class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// The main window's actions, one per command ID, and what is built of them: the two
// menu bars and the toolbar. Triggering an action hands its ID to the window's router.
class CFrameActions : public QObject {
    Q_OBJECT
public:
    CFrameActions(QMainWindow& window, std::function<void(unsigned id)> run);

    QAction* Action(unsigned id) const;
    const std::map<unsigned, QAction*>& All() const { return m_actions; }

    // Shows menu 128 or 129 in the window's menu bar.
    void ShowMenu(int resource);
    int MenuResource() const { return m_menuResource; }
    QToolBar* CreateToolBar();
    // The "&Окна" popup of menu 129, which lists the open windows after its commands.
    QMenu* WindowMenu() const { return m_windowMenu; }
    // Called as any popup of the menus opens, to bring the states up to date first.
    void SetBeforePopup(std::function<void()> beforePopup) { m_beforePopup = std::move(beforePopup); }

    // Enabled, checked and text of the action of id; without a text of the command's
    // own, the text of the menu shown.
    void Apply(unsigned id, const CCommandState& state);
    // The recent-file entries: one per file, or the greyed place holder while there is none.
    void ShowRecentFiles(const CRecentFileList& files);

    static bool IsRecentFile(unsigned id);

private:
    void CreateActions();
    QMenu* BuildPopup(int resource, const CCommandCatalog::Entry& popup);

    QMainWindow& m_window;
    std::function<void(unsigned)> m_run;
    std::function<void()> m_beforePopup;
    std::map<unsigned, QAction*> m_actions;
    std::map<int, std::vector<QMenu*>> m_menus;              // by resource
    std::map<int, std::map<unsigned, QString>> m_menuTexts;  // by resource, then ID
    int m_menuResource = 0;
    QMenu* m_windowMenu = nullptr;
};
