/*
 * Runs the main window: it holds the project windows in an MDI area, routes commands and keeps
 * menus, titles and command states in step with the active project. The child frames share
 * ownership of their document, so a project lives as long as a window shows it, and several
 * windows may show the same one. RunCommand tries the frame's own commands, then the active
 * document, then the application's handler, and refreshes the states afterwards. Guard turns an
 * exception into a message box, so a failed operation does not end the program. New, closed and
 * activated windows meet in WindowsChanged, while document changes made outside the frame's
 * commands arrive through m_stateTimer.
 */
#include "app/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <exception>
#include <new>
#include <utility>

#include "app/CAutosave.h"
#include "app/CChildFrame.h"
#include "app/CDiskWatch.h"
#include "app/CFrameActions.h"
#include "app/CFrameStatusBar.h"
#include "app/CMdiPlacement.h"
#include "app/CPropertiesBar.h"
#include "app/CProgramText.h"
#include "app/CWindowPlacement.h"
#include "dialogs/CQtText.h"
#include "document/CQVDoc.h"
#include "document/CRecoveryFile.h"
#include "document/import/CProjectImport.h"
#include "platform/CFileDialogModel.h"
#include "platform/CLanguage.h"
#include "platform/CProfile.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"

namespace {

constexpr int kIndicatorInterval = 250;  // ms between looks at the keyboard lights
const char* const kFrameworkCaption = "Quorvane";

bool HasLocalFiles(const QMimeData* mime) {
    // One local file among the links is enough; links to other places alone do not count.
    if (!mime || !mime->hasUrls()) return false;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) return true;
    return false;
}

}  // namespace

CMainFrame::CMainFrame(CDocEnvironment env, CProfile& profile, QWidget* parent)
    : QMainWindow(parent), m_env(std::move(env)), m_profile(profile), m_recent(profile, CCommandCatalog::RecentFileCount) {
    setObjectName(QStringLiteral("MainFrame"));
    m_mdi = new QMdiArea(this);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    // The watch gets functions instead of lists, so it sees the windows that are open when it
    // asks.
    m_diskWatch = new CDiskWatch(
        *this,
        [this] {
            QList<CQVDoc*> docs;
            for (CChildFrame* frame : ChildFrames()) docs << &frame->Document();
            return docs;
        },
        [this] { return ActiveDocument(); }, [this](const std::function<void()>& work) { return Guard(work); });
    connect(m_diskWatch, &CDiskWatch::reloaded, this, [this] {
        UpdateTitles();
        RefreshCommandStates();
    });
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // Qt sends null when no sub window is active, for instance when the main window loses
        // activation. The last one is kept, so commands still find their project.
        if (sub) m_active = sub;
        WindowsChanged();
        if (sub) m_diskWatch->OfferSoon();
    });

    m_autosave = std::make_unique<CAutosave>(m_env, CAutosave::SecondsOf(profile), CRecoveryFile::DefaultFolder(), [this] {
        // Each project is listed once, however many windows show it.
        std::vector<CQVDoc*> docs;
        for (CChildFrame* frame : ChildFrames())
            if (std::find(docs.begin(), docs.end(), &frame->Document()) == docs.end()) docs.push_back(&frame->Document());
        return docs;
    });
    // Needed before CreatePropertiesBar, which binds the bar's controls to these actions.
    m_actions = new CFrameActions(*this, [this](unsigned id) { RunCommand(id); });
    m_actions->SetBeforePopup([this] { RefreshCommandStates(); });
    if (QMenu* windows = m_actions->WindowMenu())
        connect(windows, &QMenu::aboutToShow, this, [this, windows] { ListWindows(*windows); });
    m_toolbar = m_actions->CreateToolBar();
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    m_status = new CFrameStatusBar(this);
    setStatusBar(m_status);
    CreatePropertiesBar();

    setAcceptDrops(true);
    // The filter sees the events of the whole application; eventFilter narrows them down to drops
    // on this window.
    qApp->installEventFilter(this);
    // The size used when no saved placement can be restored.
    resize(1024, 740);
    if (CWindowPlacement::Restore(m_profile, *this)) {
        // isHidden() is asked because isVisible() is false for any child of a window not yet
        // shown. The value is read before hide(), whose toggled signal can clear m_barShown, and
        // is written back afterwards; showEvent relies on it.
        const bool shown = !m_dock->isHidden();
        // A floating bar shown before the main window would go under it: it comes with it.
        if (m_dock->isFloating()) m_dock->hide();
        m_barShown = shown;
    }
    m_actions->ShowMenu(CCommandCatalog::FrameMenu);
    UpdateTitles();
    RefreshCommandStates();

    // The keyboard lights change outside the program: they alone are polled. The command
    // states follow the document, the active window and the opening menus.
    m_indicatorTimer.setInterval(kIndicatorInterval);
    connect(&m_indicatorTimer, &QTimer::timeout, this, &CMainFrame::OnIndicatorTimer);
    m_indicatorTimer.start();
    // A single shot at interval 0 gathers changes: however often it is started while one event is
    // handled, OnDocumentChanged runs once, when control is back in the event loop.
    m_stateTimer.setSingleShot(true);
    m_stateTimer.setInterval(0);
    connect(&m_stateTimer, &QTimer::timeout, this, &CMainFrame::OnDocumentChanged);
}

CMainFrame::~CMainFrame() {
    // Everything that could call back is cut off first. The area and the dock are child widgets,
    // destroyed by the base class when this class's members are already gone, and their late
    // signals must not reach the handlers here.
    qApp->removeEventFilter(this);
    m_indicatorTimer.stop();
    m_stateTimer.stop();
    disconnect(m_mdi, nullptr, this, nullptr);
    disconnect(m_dock->toggleViewAction(), nullptr, this, nullptr);
    // The project windows go first, while the frame they report to still exists.
    m_closingAll = true;
    // subWindowList() returns a copy, so windows can be deleted while it is walked.
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) delete sub;
}

// ---------------------------------------------------------------- building

void CMainFrame::CreatePropertiesBar() {
    // Docked below the project windows, where it covers none of them; it floats where
    // it is dragged or double-clicked, and comes back on screen when it would leave it.
    m_dock = new QDockWidget(this);
    m_dock->setObjectName(QStringLiteral("MenuPropertiesDock"));
    m_dock->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    m_dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                        QDockWidget::DockWidgetFloatable);
    // The bar keeps its size at the left; the dock's title and buttons span the window.
    auto* holder = new QWidget(m_dock);
    // The fixed height keeps the bar from being stretched, and the stretch at the end of the row
    // takes up the spare width.
    holder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    m_bar = new CPropertiesBar(holder);
    row->addWidget(m_bar);
    row->addStretch(1);
    m_dock->setWindowTitle(m_bar->windowTitle());
    m_dock->setWidget(holder);
    addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    connect(m_dock, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (!floating) return;
        // The signal comes in the middle of the change, so the size is set once the dock has
        // become a window of its own. With the dock as the timer's context, the call is dropped if
        // the dock is destroyed first.
        QTimer::singleShot(0, m_dock, [this] {
            m_dock->resize(m_dock->sizeHint());  // the bar's own size, not the docked strip's
            CWindowPlacement::KeepOnScreen(*m_dock);
        });
    });
    // Its own close box hides it the way the View menu does.
    connect(m_dock->toggleViewAction(), &QAction::toggled, this, [this](bool shown) {
        // The menu command sets m_barShown before it shows or hides the dock, so its signal ends
        // here. Only a change made at the dock itself goes on.
        if (m_barShown == shown) return;
        m_barShown = shown;
        RefreshCommandStates();
    });
    for (auto& [id, action] : m_actions->All())
        if (m_bar->Control(id)) m_bar->BindAction(id, action);
    // The program's keys also work while the bar has the focus; Insert and the pane keys
    // stay the typing's and the project windows'.
    const unsigned barKeys[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_EDIT_UNDO, ID_HELP_CONTENTS};
    for (unsigned id : barKeys) m_bar->addAction(Action(id));
    connect(m_bar, &CPropertiesBar::commandRequested, this,
            [this](unsigned id, const CCommandArgs& args) { RunCommand(id, args); });
    connect(m_bar, &CPropertiesBar::textRefused, this, [this](const QString& reason) {
        Guard([&] {
            if (m_env.ui) m_env.ui->MessageBox(reason.toStdString(), kFrameworkCaption, MB_OK | MB_ICONEXCLAMATION);
        });
    });
    connect(m_bar, &CPropertiesBar::statusPrompt, this, [this](const QString& text) {
        if (text.isEmpty()) statusBar()->clearMessage();
        else statusBar()->showMessage(text);
    });
}

// ---------------------------------------------------------------- commands

void CMainFrame::SetAppCommandHandler(std::function<bool(unsigned)> handler) {
    m_appHandler = std::move(handler);
    // The application's commands are enabled only while a handler is set.
    RefreshCommandStates();
}

QAction* CMainFrame::Action(unsigned id) const { return m_actions->Action(id); }

int CMainFrame::MenuResource() const { return m_actions->MenuResource(); }

bool CMainFrame::IsAppCommand(unsigned id) const {
    // Both RunCommand and RefreshCommandStates use this list, so a command is enabled for the
    // handler exactly when it can be sent there.
    return id == unsigned(ID_APP_ABOUT) || id == unsigned(ID_HELP_CONTENTS) || id == unsigned(ID_HELP_WEB);
}

bool CMainFrame::IsFrameCommand(unsigned id) const {
    // An id listed here never reaches the document. Each one needs its case in RunFrameCommand,
    // and one in FrameState if it can be disabled or checked.
    switch (id) {
        case ID_FILE_NEW: case ID_FILE_OPEN: case ID_FILE_CLOSE: case ID_APP_EXIT: case ID_FILE_IMPORT_STRUCTURE:
        case ID_VIEW_TOOLBAR: case ID_VIEW_STATUS_BAR: case ID_VIEW_MENU_PROPERTIES:
        case ID_WINDOW_SPLIT: case ID_NEXT_PANE: case ID_PREV_PANE: case ID_EDIT_FILTER:
        case ID_WINDOW_NEW: case ID_WINDOW_ARRANGE: case ID_WINDOW_CASCADE: case ID_WINDOW_TILE_HORZ:
        case ID_VIEW_LANGUAGE_RUSSIAN: case ID_VIEW_LANGUAGE_ENGLISH:
            return true;
        default: return CFrameActions::IsRecentFile(id);
    }
}

void CMainFrame::RunCommand(unsigned id, const CCommandArgs& args) {
    Guard([&] {
        if (IsFrameCommand(id)) {
            RunFrameCommand(id);
            return;
        }
        bool handled = false;
        if (CQVDoc* doc = ActiveDocument()) {
            handled = doc->OnCommand(id, args);
            // The command can succeed and still leave the project modified, so DocumentSaved looks
            // at the project's state itself.
            if (handled && (id == unsigned(ID_FILE_SAVE) || id == unsigned(ID_FILE_SAVE_AS))) DocumentSaved(*doc);
            if (handled && IsProgramSetting(id)) ProgramSettingChanged(*doc);
        }
        // The application comes last, and only for its own few ids; any other id nobody handled is
        // dropped silently.
        if (!handled && m_appHandler && IsAppCommand(id)) m_appHandler(id);
    });
    // Done after a failure too, since a command may have changed something before it threw.
    UpdateTitles();
    RefreshCommandStates();
}

bool CMainFrame::RunFrameCommand(unsigned id) {
    CChildFrame* child = ActiveChild();
    switch (id) {
        case ID_FILE_NEW: NewDocument(); return true;
        case ID_FILE_OPEN: FileOpen(); return true;
        case ID_FILE_IMPORT_STRUCTURE: {
            const CQVDoc* current = ActiveDocument();
            // The import fills the new project before it gets a window. When it returns false,
            // NewDocument drops the project and no window appears.
            NewDocument([current](CQVDoc& doc) { return CProjectImport::Run(doc.UI(), current, doc); });
            return true;
        }
        case ID_FILE_CLOSE:
            if (CQVDoc* doc = ActiveDocument()) CloseDocument(*doc);
            return true;
        // Goes through closeEvent, so the projects are asked about their changes as with the
        // window's close box.
        case ID_APP_EXIT: close(); return true;
        // isHidden() reports the bar's own state, while isVisible() would also depend on the main
        // window being shown.
        case ID_VIEW_TOOLBAR: m_toolbar->setVisible(m_toolbar->isHidden()); return true;
        case ID_VIEW_STATUS_BAR: statusBar()->setVisible(statusBar()->isHidden()); return true;
        case ID_VIEW_MENU_PROPERTIES:
            m_barShown = !m_barShown;
            m_dock->setVisible(m_barShown);
            return true;
        case ID_WINDOW_SPLIT:
            if (child) child->BeginSplitterMove();
            return true;
        case ID_NEXT_PANE:
        case ID_PREV_PANE:
            if (child) child->ActivateNextPane(id == unsigned(ID_NEXT_PANE));
            return true;
        case ID_EDIT_FILTER:
            if (child) child->FocusFilter();
            return true;
        case ID_WINDOW_NEW: NewWindow(); return true;
        case ID_WINDOW_ARRANGE: ArrangeIcons(); return true;
        case ID_WINDOW_CASCADE: CMdiPlacement::Cascade(*m_mdi); return true;
        case ID_WINDOW_TILE_HORZ: m_mdi->tileSubWindows(); return true;
        case ID_VIEW_LANGUAGE_RUSSIAN: ChooseLanguage(CLanguage::kRussian); return true;
        case ID_VIEW_LANGUAGE_ENGLISH: ChooseLanguage(CLanguage::kEnglish); return true;
        default: break;
    }
    if (CFrameActions::IsRecentFile(id)) {
        // The distance from the first id is the index in the list: the id two above
        // ID_FILE_MRU_FIRST opens entry 2, the third one.
        OpenRecentFile(int(id - ID_FILE_MRU_FIRST));
        return true;
    }
    return false;
}

std::string CMainFrame::NextLanguage() const {
    // The saved choice counts before the language in use, so the check mark in the menu moves at
    // once although the texts change only at the next start. The language in use stands in when no
    // saved one is recognised.
    const std::string set = CLanguage::OfSetting(m_profile.GetProfileString(CLanguage::kSection, CLanguage::kEntry));
    return set.empty() ? CLanguage::Current() : set;
}

void CMainFrame::ChooseLanguage(const char* language) {
    // Choosing the marked language again writes nothing and shows no message.
    if (NextLanguage() == language) return;
    // The texts are read as the windows are made, so the choice waits for the next start.
    m_profile.WriteProfileString(CLanguage::kSection, CLanguage::kEntry, language);
    if (m_env.ui)
        m_env.ui->MessageBox(tr("Язык программы сменится при следующем запуске Quorvane.").toStdString(),
                             kFrameworkCaption, MB_OK | MB_ICONINFORMATION);
}

bool CMainFrame::IsProgramSetting(unsigned id) {
    return id == unsigned(ID_VIEW_MODERN_PREVIEW);
}

void CMainFrame::ProgramSettingChanged(const CQVDoc& changed) {
    // The project that ran the command has redrawn itself; every other one shows the
    // setting too.
    QList<const CQVDoc*> done{&changed};
    for (CChildFrame* frame : ChildFrames()) {
        CQVDoc* doc = &frame->Document();
        // Keeps a project shown in several windows from being redrawn more than once.
        if (done.contains(doc)) continue;
        done << doc;
        doc->UpdateAllViews(nullptr, HINT_LOOK);
    }
}

CCommandState CMainFrame::FrameState(unsigned id) const {
    // A command not named below keeps the default state.
    CCommandState s;
    const bool hasChild = ActiveChild() != nullptr;
    switch (id) {
        case ID_FILE_CLOSE: case ID_WINDOW_NEW: case ID_WINDOW_SPLIT: case ID_NEXT_PANE: case ID_PREV_PANE:
        case ID_EDIT_FILTER:
            s.enabled = hasChild;
            break;
        case ID_WINDOW_ARRANGE: case ID_WINDOW_CASCADE: case ID_WINDOW_TILE_HORZ:
            // Arranging needs only some window, while the commands above work on the active one.
            s.enabled = !m_mdi->subWindowList().isEmpty();
            break;
        case ID_VIEW_TOOLBAR: s.checked = !m_toolbar->isHidden(); break;
        case ID_VIEW_STATUS_BAR: s.checked = !statusBar()->isHidden(); break;
        case ID_VIEW_MENU_PROPERTIES: s.checked = m_barShown; break;
        case ID_VIEW_LANGUAGE_RUSSIAN: s.checked = NextLanguage() == CLanguage::kRussian; break;
        case ID_VIEW_LANGUAGE_ENGLISH: s.checked = NextLanguage() == CLanguage::kEnglish; break;
        default:
            // With three entries, the indexes 0 to 2 are enabled and the ids after them are not.
            if (CFrameActions::IsRecentFile(id)) s.enabled = int(id - ID_FILE_MRU_FIRST) < m_recent.Entries().size();
            break;
    }
    return s;
}

void CMainFrame::RefreshCommandStates() {
    // Whatever changed before this is shown by it.
    m_stateTimer.stop();
    ++m_stateRefreshes;
    CQVDoc* doc = ActiveDocument();
    // The bar shows and edits the texts of the active project.
    m_bar->SetText(doc ? CQtText(doc->CurrentMenu) : CQtText());
    for (auto& [id, action] : m_actions->All()) {
        CCommandState state;
        // Follows the same order as RunCommand: frame, document, application. If the two differed,
        // a command could be enabled for one receiver and run by another.
        if (IsFrameCommand(id)) {
            state = FrameState(id);
        } else {
            std::optional<CCommandState> queried;
            // An update handler that fails leaves its command disabled; the command itself
            // reports the failure when it is run.
            if (doc) {
                try {
                    queried = doc->QueryCommand(id);
                } catch (const std::exception& e) {
                    queried.reset();
                    qWarning("command %u: its state could not be found: %s", id, e.what());
                } catch (...) {
                    queried.reset();
                    qWarning("command %u: its state could not be found", id);
                }
            }
            // An empty result means that there is no project, that the document gives no state for
            // the id, or that the query failed. The bar gets the optional itself, so it can tell
            // this from a disabled command.
            if (queried) state = *queried;
            else state.enabled = m_appHandler && IsAppCommand(id);
            if (m_bar->Control(id)) m_bar->ShowState(id, queried);
        }
        m_actions->Apply(id, state);
    }
    m_actions->ShowRecentFiles(m_recent);
}

void CMainFrame::OnIndicatorTimer() {
    try {
        m_status->UpdateIndicators();
    } catch (const std::exception& e) {
        // The next tick tries again; a timer is no place for a message box.
        qWarning("keyboard lights: %s", e.what());
    }
}

void CMainFrame::OnDocumentChanged() {
    // While a dialog runs a command, the project may be between two states; the command
    // refreshes the states once it is done.
    if (QApplication::activeModalWidget()) return;
    Guard([this] {
        UpdateTitles();
        RefreshCommandStates();
    });
}

// ---------------------------------------------------------------- projects

bool CMainFrame::Guard(const std::function<void()>& work) {
    // Returns true when work ended without an exception, which says nothing about its outcome;
    // callers that need that set their own ok inside. In nested calls the inner Guard reports the
    // failure and the outer one sees success. bad_alloc is derived from std::exception, so it has
    // to be caught first.
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        ReportFailure(nullptr, true);
    } catch (const std::exception& e) {
        ReportFailure(e.what(), false);
    } catch (...) {
        ReportFailure("", false);
    }
    return false;
}

void CMainFrame::ReportFailure(const char* what, bool outOfMemory) {
    const std::string text = outOfMemory ? tr("Недостаточно памяти для выполнения операции.").toStdString()
                                         : tr("Операция не выполнена: %1").arg(QString::fromUtf8(what ? what : "")).toStdString();
    try {
        if (m_env.ui) m_env.ui->MessageBox(text, kFrameworkCaption, MB_OK | MB_ICONERROR);
    } catch (...) {
        // Nothing more can be told; the program goes on.
    }
}

CQVDoc* CMainFrame::NewDocument(const std::function<bool(CQVDoc&)>& fill) {
    // The document is held only by this pointer until CreateChild hands it to a frame, so each
    // early return frees it. The raw pointer returned at the end stays valid as long as a window
    // shows the project.
    auto doc = std::make_shared<CQVDoc>(m_env);
    bool ok = false;
    if (!Guard([&] { ok = doc->OnNewDocument() && (!fill || fill(*doc)); }) || !ok) return nullptr;
    // The number is taken only after the project has been filled, so a cancelled import uses none:
    // the first project that succeeds is "untitledmenu1".
    doc->SetTitle("untitledmenu" + std::to_string(++m_untitledCount));
    return CreateChild(doc) ? doc.get() : nullptr;
}

CQVDoc* CMainFrame::FindOpenDocument(const QString& path) const {
    const QFileInfo wanted(path);
    for (CChildFrame* frame : ChildFrames()) {
        const QString open = QString::fromStdString(frame->Document().GetPathName());
        // A project never saved has no path and can match no file.
        if (open.isEmpty()) continue;
        const QFileInfo info(open);
        // The cleaned paths are compared first: /a/b/../x.qvrp and /a/x.qvrp are the same. The
        // canonical paths then also resolve links, but they are empty for a file that does not
        // exist, and without the check two missing files would count as one.
        if (QDir::cleanPath(info.absoluteFilePath()) == QDir::cleanPath(wanted.absoluteFilePath()) ||
            (!info.canonicalFilePath().isEmpty() && info.canonicalFilePath() == wanted.canonicalFilePath()))
            return &frame->Document();
    }
    return nullptr;
}

CQVDoc* CMainFrame::OpenDocumentFile(const QString& path) {
    if (path.isEmpty()) return nullptr;
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // A file that is already open gets its window activated. A second document on the same file
    // would let the two overwrite each other's changes.
    if (CQVDoc* open = FindOpenDocument(full)) {
        const QList<CChildFrame*> frames = FramesOf(*open);
        if (!frames.isEmpty())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(frames.first()->parentWidget())) m_mdi->setActiveSubWindow(sub);
        return open;
    }
    auto doc = std::make_shared<CQVDoc>(m_env);
    bool ok = false;
    // Read before any window is made, so a file that fails to open leaves no empty window behind.
    if (!Guard([&] { ok = doc->OnOpenDocument(CProgramText::FileName(full)); }) || !ok) return nullptr;
    m_recent.Add(full);
    if (!CreateChild(doc)) return nullptr;
    // What the reader had to tell without stopping (texts kept as UTF-8) goes to the status bar.
    if (!doc->ReadNote().empty()) SetStatusPrompt(CProgramText::ToQt(doc->ReadNote()));
    return doc.get();
}

// In the folder of the last project opened or saved; the exports keep the working folder.
void CMainFrame::FileOpen() { FileOpenIn(m_recent.LastFolder()); }

void CMainFrame::FileOpenIn(const QString& folderPattern) {
    if (!m_env.ui) return;
    CFileDialogModel dialog(true, "qvrp", CProgramText::FileName(folderPattern), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                            tr("Quorvane Projects (*.qvrp)|*.qvrp|Все файлы (*.*)|*.*||").toStdString(),
                            tr("Открыть").toStdString());
    bool ok = false;
    // An exception and a cancelled dialog both end here without opening anything.
    if (!Guard([&] { ok = m_env.ui->DoModal(dialog); }) || !ok) return;
    OpenDocumentFile(QString::fromStdString(dialog.GetPathName()));
}

void CMainFrame::OpenRecentFile(int index) {
    if (index < 0 || index >= m_recent.Entries().size()) return;
    // Copied, because OpenDocumentFile adds to the same list while the path is still needed.
    const QString path = m_recent.Entries()[index];
    // A file that can no longer be opened leaves the list, as the framework does.
    if (!OpenDocumentFile(path)) m_recent.Remove(index);
}

void CMainFrame::DocumentSaved(CQVDoc& doc) {
    m_diskWatch->Refresh();
    // Also called after SaveModified() returned true, which need not mean that a file was written.
    // A project that is still modified, or has no path, stays out of the recent files, and a
    // modified one keeps its autosave.
    if (!doc.IsModified() && !doc.GetPathName().empty()) m_recent.Add(QString::fromStdString(doc.GetPathName()));
    if (!doc.IsModified()) m_autosave->Forget(doc);
}

int CMainFrame::OfferRecovery() {
    int restored = 0;
    // Each recovered project gets its window through the callback. If the recovery throws, the
    // count stays 0.
    Guard([&] { restored = m_autosave->OfferRecovery([this](const std::shared_ptr<CQVDoc>& doc) { return CreateChild(doc) != nullptr; }); });
    UpdateTitles();
    return restored;
}

// ---------------------------------------------------------------- windows

CChildFrame* CMainFrame::CreateChild(const std::shared_ptr<CQVDoc>& doc) {
    CChildFrame* frame = nullptr;
    QMdiSubWindow* sub = nullptr;
    if (!Guard([&] {
            frame = new CChildFrame(doc);
            sub = new QMdiSubWindow;
            // Closing the sub window then destroys it together with its frame, which gives up the
            // frame's share of the document. Without this it would only be hidden and stay in the
            // list.
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setWidget(frame);
        })) {
        // If no sub window was made, the frame has no owner yet and is deleted here; delete
        // accepts null if the frame failed too.
        if (sub) delete sub;
        else delete frame;
        return nullptr;
    }
    // A command of a tree is for the project of that tree's window.
    connect(frame, &CChildFrame::commandRequested, this, [this, sub](unsigned id) {
        if (m_active != sub) m_mdi->setActiveSubWindow(sub);
        // Set by hand, so that RunCommand finds this project even when the activation signal has
        // not come yet.
        m_active = sub;
        RunCommand(id);
    });
    connect(frame, &CChildFrame::statusText, this, &CMainFrame::SetStatusPrompt);
    // Changes that come by no command of the frame (a drop, a rename in the tree, a file
    // reloaded) refresh the states once control returns to the event loop.
    connect(frame, &CChildFrame::documentChanged, this, [this] { m_stateTimer.start(); });
    // The frame asks this before it closes, and CanCloseFrame decides whether the project has to
    // be saved first.
    frame->SetCloseQuery([this](CChildFrame& f) { return CanCloseFrame(f); });
    // The signal comes while the window is being destroyed. Waiting for the event loop lets the
    // area take it off its list before WindowsChanged counts the rest.
    connect(sub, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &CMainFrame::WindowsChanged); });
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this] { QTimer::singleShot(0, this, &CMainFrame::UpdateTitles); });
    m_mdi->addSubWindow(sub);
    // Before the main window is first shown its area has no size yet, and the docked bar
    // has not taken its share of it: such a window is placed once it has.
    if (m_mdi->isVisible())
        CMdiPlacement::PlaceNew(*m_mdi, *sub);
    else
        m_unplaced << sub;
    sub->show();
    // Set before the activation below, whose signal may come late or, while the main window is
    // hidden, not yet. WindowsChanged is called directly for the same reason.
    m_active = sub;
    m_mdi->setActiveSubWindow(sub);
    frame->setFocus();
    WindowsChanged();
    return frame;
}

QList<CChildFrame*> CMainFrame::ChildFrames() const {
    QList<CChildFrame*> frames;
    // Creation order keeps the ":1" and ":2" of a project's windows steady when another window is
    // activated.
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (auto* frame = qobject_cast<CChildFrame*>(sub->widget())) frames << frame;
    return frames;
}

QList<CChildFrame*> CMainFrame::FramesOf(const CQVDoc& doc) const {
    QList<CChildFrame*> frames;
    for (CChildFrame* frame : ChildFrames())
        if (&frame->Document() == &doc) frames << frame;
    return frames;
}

CChildFrame* CMainFrame::ActiveChild() const {
    QMdiSubWindow* sub = m_active;
    const QList<QMdiSubWindow*> subs = m_mdi->subWindowList();
    // The remembered window may be closed already, so it is only looked up in the list before use.
    // Next comes the area's current window, and last the most recently activated one, which stands
    // at the end of the history.
    if (!sub || !subs.contains(sub)) sub = m_mdi->currentSubWindow();
    if (!sub && !subs.isEmpty()) sub = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder).last();
    return sub ? qobject_cast<CChildFrame*>(sub->widget()) : nullptr;
}

CQVDoc* CMainFrame::ActiveDocument() const {
    CChildFrame* frame = ActiveChild();
    return frame ? &frame->Document() : nullptr;
}

QDockWidget* CMainFrame::PropertiesBar() const { return m_dock; }

bool CMainFrame::CanCloseFrame(CChildFrame& frame) {
    CQVDoc& doc = frame.Document();
    // closeEvent and CloseDocument have asked about the changes already, and asking once more for
    // each window would repeat the question.
    if (m_closingAll || m_closingDoc == &doc) return true;
    // Another window still shows the project: nothing is lost by closing this one.
    if (FramesOf(doc).size() > 1) return true;
    bool ok = false;
    // If saving fails, the window stays open and the changes are kept.
    if (!Guard([&] { ok = doc.SaveModified(); })) return false;
    if (ok) DocumentSaved(doc);
    return ok;
}

void CMainFrame::CloseDocument(CQVDoc& doc) {
    bool ok = false;
    // Asked once for the project, before any of its windows closes, so a refusal leaves all of
    // them open.
    if (!Guard([&] { ok = doc.SaveModified(); }) || !ok) return;
    DocumentSaved(doc);
    // Called even if the project is still modified: its windows are closing with the changes given
    // up, so nothing is left to recover.
    m_autosave->Forget(doc);
    // Lets CanCloseFrame agree to each of the project's windows, including the last.
    m_closingDoc = &doc;
    for (CChildFrame* frame : FramesOf(doc))
        if (QWidget* sub = frame->parentWidget()) sub->close();
    m_closingDoc = nullptr;
}

void CMainFrame::NewWindow() {
    CChildFrame* child = ActiveChild();
    if (!child) return;
    // Both frames share one document, so an edit in either window changes the same project.
    const std::shared_ptr<CQVDoc> doc = child->SharedDocument();
    CreateChild(doc);
}

void CMainFrame::ArrangeIcons() {
    const QRect area = m_mdi->viewport()->rect();
    int x = 0;
    // QRect::bottom() is the last row inside the rectangle, hence the 1 to reach the lower edge.
    int bottom = area.bottom() + 1;
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized()) continue;
        const QSize size = sub->size();
        // Rows fill from the left and grow upwards. In an area 500 wide with icons 200 wide, the
        // third would end at 600 and so starts a new row above. The test x > 0 lets an icon wider
        // than the area take a row of its own without leaving an empty one below it.
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            bottom -= size.height();
        }
        sub->move(x, bottom - size.height());
        x += size.width();
    }
}

void CMainFrame::ListWindows(QMenu& menu) {
    // Deleting an action also takes it out of the menu, so the list is built afresh each time the
    // menu opens.
    qDeleteAll(m_windowEntries);
    m_windowEntries.clear();
    const QList<QMdiSubWindow*> subs = m_mdi->subWindowList(QMdiArea::CreationOrder);
    if (subs.isEmpty()) return;
    m_windowEntries << menu.addSeparator();
    CChildFrame* active = ActiveChild();
    for (int i = 0; i < subs.size(); ++i) {
        QString title = subs[i]->windowTitle();
        // A single "&" would mark the next letter as a shortcut and not be shown.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The first nine windows get their digit as a shortcut key. The title is filled in last,
        // so a "%1" inside it stays as it is.
        QAction* entry = menu.addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title)
                                              : QStringLiteral("%1 %2").arg(i + 1).arg(title));
        entry->setCheckable(true);
        entry->setChecked(active && subs[i]->widget() == active);
        // The window can be closed while its entry still exists; the pointer is then null and the
        // entry does nothing.
        QPointer<QMdiSubWindow> sub = subs[i];
        connect(entry, &QAction::triggered, this, [this, sub] {
            if (sub) m_mdi->setActiveSubWindow(sub);
        });
        m_windowEntries << entry;
    }
}

void CMainFrame::WindowsChanged() {
    const bool any = !m_mdi->subWindowList().isEmpty();
    if (!any) m_active = nullptr;
    m_autosave->ForgetClosed();
    // Switched before the states are refreshed, so they are applied with the right menu in place.
    // Without windows the frame's own menu comes back.
    m_actions->ShowMenu(any ? CCommandCatalog::DocumentMenu : CCommandCatalog::FrameMenu);
    UpdateTitles();
    RefreshCommandStates();
    m_diskWatch->Refresh();
}

void CMainFrame::UpdateTitles() {
    QHash<const CQVDoc*, int> counts;
    const QList<CChildFrame*> frames = ChildFrames();
    // Counted first, because the number is added only when a project has more than one window. A
    // modified project "site" with two windows gives "site:1*" and "site:2*".
    for (CChildFrame* frame : frames) ++counts[&frame->Document()];
    QHash<const CQVDoc*, int> numbers;
    for (CChildFrame* frame : frames) {
        const CQVDoc& doc = frame->Document();
        QString title = CProgramText::ToQt(doc.GetTitle());
        if (counts[&doc] > 1) title += QStringLiteral(":%1").arg(++numbers[&doc]);
        if (doc.IsModified()) title += QLatin1Char('*');
        if (QWidget* sub = frame->parentWidget(); sub && sub->windowTitle() != title) sub->setWindowTitle(title);
        if (frame->windowTitle() != title) frame->setWindowTitle(title);
    }
    QString main = CCommandCatalog::MainTitle();
    CChildFrame* active = ActiveChild();
    auto* sub = active ? qobject_cast<QMdiSubWindow*>(active->parentWidget()) : nullptr;
    if (sub && sub->isMaximized() && sub->maximizedButtonsWidget()) {
        // A maximised window adds " - [its title]" to the main window's title itself.
        const QString shown = main + QStringLiteral(" - [") + sub->windowTitle() + QLatin1Char(']');
        // Both the joined title and the bare one are left alone, so a refresh does not keep
        // overwriting what Qt has added.
        if (windowTitle() != shown && windowTitle() != main) setWindowTitle(main);
        return;
    }
    if (CQVDoc* doc = active ? &active->Document() : nullptr) {
        main += QStringLiteral(" - ") + CProgramText::ToQt(doc->GetTitle());
        if (doc->IsModified()) main += QLatin1Char('*');
    }
    if (windowTitle() != main) setWindowTitle(main);
}

void CMainFrame::SetStatusPrompt(const QString& text) { m_status->SetPrompt(text); }

QString CMainFrame::StatusPrompt() const { return m_status->Prompt(); }

// ---------------------------------------------------------------- events

void CMainFrame::PlaceUnplacedWindows() {
    QList<QMdiSubWindow*> pending;
    // The list is emptied before it is walked, so no window is placed twice. Windows closed in the
    // meantime have become null and are skipped.
    for (const QPointer<QMdiSubWindow>& sub : std::exchange(m_unplaced, {}))
        if (sub) pending << sub;
    CMdiPlacement::PlaceInOrder(*m_mdi, pending);
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The layout has given the area and the docked bar their sizes by the time the show
    // has been handled.
    if (!m_unplaced.isEmpty()) QTimer::singleShot(0, this, &CMainFrame::PlaceUnplacedWindows);
    if (!m_barShown) return;
    if (!m_dock->isFloating()) {
        m_dock->show();
        return;
    }
    // A floating bar comes once the main window is on screen, above it and kept there.
    QTimer::singleShot(0, m_dock, [this] {
        // Checked again because the bar may have been hidden or docked, or the main window closed,
        // before the timer fired.
        if (!m_barShown || !m_dock->isFloating() || !isVisible()) return;
        // The transient parent ties the floating bar to the main window, so the window system
        // keeps it in front. A widget that has not been created natively yet has no window handle.
        if (QWindow* floating = m_dock->windowHandle()) floating->setTransientParent(windowHandle());
        m_dock->show();
        m_dock->raise();
    });
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Every project is asked once; one that cannot be saved keeps the program open.
    QList<CQVDoc*> asked;
    for (CChildFrame* frame : ChildFrames()) {
        CQVDoc* doc = &frame->Document();
        if (asked.contains(doc)) continue;
        asked << doc;
        bool ok = false;
        if (!Guard([&] { ok = doc->SaveModified(); }) || !ok) {
            // Projects saved earlier in the loop stay saved, and no window has been closed yet, so
            // the program goes on as it was.
            event->ignore();
            RefreshCommandStates();
            UpdateTitles();
            return;
        }
        DocumentSaved(*doc);
    }
    // Keeps CanCloseFrame from asking again while the windows close; the flag is cleared
    // afterwards, as the frame object itself lives on.
    m_closingAll = true;
    m_mdi->closeAllSubWindows();
    m_closingAll = false;
    CWindowPlacement::Save(m_profile, *this);
    event->accept();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // Files dropped anywhere on the window open as projects, also over the panes, which
    // would take them for themselves.
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // A dialog or the floating bar is a window of its own, so drops there go their normal way.
    if (!widget || widget->window() != this) return QMainWindow::eventFilter(watched, event);
    // The enter and move events are derived from QDropEvent, so the cast holds for all three
    // types.
    auto* drop = static_cast<QDropEvent*>(event);
    if (!HasLocalFiles(drop->mimeData())) return QMainWindow::eventFilter(watched, event);
    // The enter and move events have to be accepted as well, or Qt would not deliver the drop.
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        // Copied, because the drag's data is gone by the time the timer fires.
        const QList<QUrl> urls = drop->mimeData()->urls();
        // Opened once the drag has ended, so that message boxes do not run inside it.
        QTimer::singleShot(0, this, [this, urls] {
            for (const QUrl& url : urls)
                if (url.isLocalFile()) OpenDocumentFile(url.toLocalFile());
        });
    }
    // Stops the event here, so the pane under the pointer does not handle it too.
    return true;
}
