#pragma once
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/CRecentFileList.h"
#include "document/CCommandTable.h"
#include "document/CDocEnvironment.h"

class CAutosave;
class CChildFrame;
class CDiskWatch;
class CFrameActions;
class CFrameStatusBar;
class CPropertiesBar;
class CProfile;
class QDockWidget;
class CQVDoc;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

// The designer's main window: the project windows in an MDI area, the menu bar (menu
// 128 while no project window is open, 129 while one is active), toolbar 128, the
// status bar and the "Menu Properties" bar, docked at the bottom or floating. Each
// command ID is one action; running it goes to the frame's own commands first, then to
// the active project, then to the application. Its place and its bars' places are
// kept in the profile (CWindowPlacement).
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CDocEnvironment env, CProfile& profile, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // ---- projects ----
    // File New: an empty project titled untitledmenu1, untitledmenu2, ... fill, when given,
    // makes it what it is to hold (File "Импорт структуры..."); when it says no, no window.
    CQVDoc* NewDocument(const std::function<bool(CQVDoc&)>& fill = {});
    // Opens a project file in a new window; a file already open gets its window
    // activated. Null, after the project's own messages, when it cannot be read.
    CQVDoc* OpenDocumentFile(const QString& path);
    // The open dialog of the project files, starting in the folder of the last project
    // opened or saved (the working folder when there is none), or at a folder or pattern
    // such as "<examples>/*.qvrp".
    void FileOpen();
    void FileOpenIn(const QString& folderPattern);
    // At the start: offers back each project a killed designer left in its recovery
    // copy (CAutosave); returns how many were restored.
    int OfferRecovery();
    CAutosave& Autosave() const { return *m_autosave; }

    // ---- commands ----
    void RunCommand(unsigned id, const CCommandArgs& args = {});
    // The application's commands: About, Help and the web page.
    void SetAppCommandHandler(std::function<bool(unsigned id)> handler);
    // Enabled, checked and text of every action and bar control, from their handlers.
    void RefreshCommandStates();
    // How many times the states were refreshed, for the measurements of the tests.
    int StateRefreshCount() const { return m_stateRefreshes; }
    QAction* Action(unsigned id) const;

    // ---- windows ----
    CQVDoc* ActiveDocument() const;
    CChildFrame* ActiveChild() const;
    QList<CChildFrame*> ChildFrames() const;
    QMdiArea* MdiArea() const { return m_mdi; }
    // The dock of the "Menu Properties" bar.
    QDockWidget* PropertiesBar() const;
    CPropertiesBar* Bar() const { return m_bar; }
    QToolBar* ToolBar() const { return m_toolbar; }
    // 128 or 129, the menu shown now.
    int MenuResource() const;
    CRecentFileList& RecentFiles() { return m_recent; }

    // ---- status bar ----
    // The prompt pane's text; an empty text brings back the idle text.
    void SetStatusPrompt(const QString& text);
    QString StatusPrompt() const;
    CFrameStatusBar* StatusBar() const { return m_status; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- building ----
    void CreatePropertiesBar();

    // ---- commands ----
    bool RunFrameCommand(unsigned id);
    bool IsFrameCommand(unsigned id) const;
    bool IsAppCommand(unsigned id) const;
    CCommandState FrameState(unsigned id) const;
    // A command of a project that changes a setting of the program ("Современный
    // просмотр"): every open project is redrawn, not only the one that ran it.
    static bool IsProgramSetting(unsigned id);
    // The language of the next start: the profile's choice, else the one in use.
    std::string NextLanguage() const;
    // Keeps the choice of the View menu's "Язык" in the profile and says when it counts.
    void ChooseLanguage(const char* language);
    void ProgramSettingChanged(const CQVDoc& changed);
    void OnIndicatorTimer();
    void OnDocumentChanged();

    // ---- windows ----
    CChildFrame* CreateChild(const std::shared_ptr<CQVDoc>& doc);
    QList<CChildFrame*> FramesOf(const CQVDoc& doc) const;
    bool CanCloseFrame(CChildFrame& frame);
    void CloseDocument(CQVDoc& doc);
    void NewWindow();
    void OpenRecentFile(int index);
    void ArrangeIcons();
    void ListWindows(QMenu& menu);
    void WindowsChanged();
    void PlaceUnplacedWindows();
    void UpdateTitles();
    void DocumentSaved(CQVDoc& doc);
    CQVDoc* FindOpenDocument(const QString& path) const;

    // Runs work that calls into a project; whatever it throws is shown as an error
    // message, and false comes back.
    bool Guard(const std::function<void()>& work);
    void ReportFailure(const char* what, bool outOfMemory);

    CDocEnvironment m_env;
    CProfile& m_profile;
    CRecentFileList m_recent;
    std::function<bool(unsigned)> m_appHandler;

    QMdiArea* m_mdi = nullptr;
    QToolBar* m_toolbar = nullptr;
    QDockWidget* m_dock = nullptr;
    // Project windows opened before the main window was first laid out (a file named on
    // the command line): placed once the area has its real size, with the bars docked.
    QList<QPointer<QMdiSubWindow>> m_unplaced;
    CPropertiesBar* m_bar = nullptr;
    CFrameStatusBar* m_status = nullptr;
    CFrameActions* m_actions = nullptr;
    bool m_barShown = true;
    bool m_closingAll = false;
    CQVDoc* m_closingDoc = nullptr;
    int m_untitledCount = 0;
    QPointer<QMdiSubWindow> m_active;
    QList<QAction*> m_windowEntries;  // the open windows at the end of the "&Окна" menu
    QTimer m_indicatorTimer;
    QTimer m_stateTimer;  // a document changed: its states are refreshed once, soon
    int m_stateRefreshes = 0;
    std::unique_ptr<CAutosave> m_autosave;
    CDiskWatch* m_diskWatch = nullptr;
};
