#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "document/CCommandTable.h"
#include "document/CDiskVersion.h"
#include "document/CDocEnvironment.h"
#include "document/CUndoHistory.h"
#include "document/IDocumentView.h"
#include "document/export/CPreviewWriter.h"
#include "model/CMenuDef.h"

class CArchive;
class CArchiveException;
class CAtomicFileSet;
class CFileException;

// One view update of a change: the hint and, for hints 3 and 4, the item.
struct CViewHint {
    CViewHint(int h, CMenuItem* i = nullptr) : hint(h), item(i) {}
    int hint;
    CMenuItem* item;
};

// One open project as its commands see it: the menu being edited, its file, its undo and
// redo history, the modified flag, the views that show it and the table of its commands.
// Every command reaches the menu through here; CQVDoc adds the command classes.
class CDocumentCore {
public:
    explicit CDocumentCore(CDocEnvironment env);
    virtual ~CDocumentCore();
    CDocumentCore(const CDocumentCore&) = delete;
    CDocumentCore& operator=(const CDocumentCore&) = delete;

    // ---- lifecycle ----
    // A new project: the style defaults of the profile, a Standard menu with arrows on
    // all menus, and the default tree "Home", "Item 1" > "Quorvane", "Add subitems here...".
    bool OnNewDocument();
    // Opens a project file; false (after the messages) when it cannot be read, and then
    // nothing of the file is kept. Opening never writes the profile.
    bool OnOpenDocument(const std::string& path);
    // Saves to path (replacing the old file only once the new one is complete);
    // false after reporting the error, with the old file as it was. Only a successful
    // save writes the style defaults to the profile.
    bool OnSaveDocument(const std::string& path);
    // Writes or reads the menu. Storing writes the project record only; the profile is
    // written by OnSaveDocument once the file is safely in place. Loading reads into
    // CurrentMenu (raising CArchiveException after the reader's messages) and then
    // prepares the decoration pictures of the preview.
    void Serialize(CArchive& ar);
    const std::string& GetPathName() const { return m_strPathName; }
    // The path a project restored from a recovery copy saves to again (empty: Save As).
    // Which version of that file the copy was made from is not known: saving asks nothing.
    void SetPathName(const std::string& path) {
        m_strPathName = path;
        m_disk.Forget();
    }
    // What the last open has to tell without stopping (wide texts kept as UTF-8); empty
    // when nothing. The designer shows it in the status bar.
    const std::string& ReadNote() const { return m_strReadNote; }
    // The path's file name without folder and extension; empty for a project never saved.
    std::string GetFileTitle() const;
    // The window title: the file name, or the name the program gave an unsaved project.
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }

    bool IsModified() const { return m_bModified; }
    // Clearing the flag makes the menu as it is now the saved state of the history;
    // setting it says the project differs from every state the history knows as saved.
    void SetModifiedFlag(bool modified = true);

    // File Save (57603): to the project's path, or as Save As for a project never saved.
    bool DoFileSave();
    // File Save As (57604): asks for a path (".qvrp" added when it has no extension).
    bool DoSaveAs();
    // Before closing: asks "Сохранить изменения в %1?" when modified. False when the user
    // cancels or the save fails, so the project stays open.
    bool SaveModified();

    // ---- the file on disk ----
    // Another program changed the project's file since this document read or wrote it.
    // Saving over it then asks first; No saves nothing.
    bool IsChangedOnDisk() const { return m_disk.IsChanged(m_strPathName); }
    // For an unmodified document whose file another program changed: asks whether to read
    // the file again (once for each version of it) and reads it on Yes. True when the
    // document now holds the new version.
    bool OfferReload();

    // ---- errors ----
    // The platform's standard report of a file or read error (caption "Quorvane",
    // exclamation icon, OK).
    void ReportFileError(const CFileException& e) const;
    // The report of a project that could not be read, under the name of its file.
    void ReportArchiveError(const CArchiveException& e, const std::string& path) const;
    // Anything else that stopped an operation (out of memory above all), as an error box.
    void ReportFailure(const std::exception& e) const;
    // Runs work; a file error or any other failure that stops it is reported (as the two
    // above) instead of passed on. False when work was stopped.
    bool RunReported(const std::function<void()>& work) const;
    // The warning that the menu's type shows fewer levels than the tree holds, when it does.
    void SayHiddenItems() const;

    // ---- files beside the program and in the temporary folder ----
    // The user's private temporary folder (ends with '/'); raises CFileException when it
    // cannot be made safe.
    std::string GetTempPath() const;
    // While decoration is in use, checks the pictures the preview will tint (each preview
    // window tints its own copies through CPreviewWriter). Raises CFileException (a missing
    // picture) to the caller. Does nothing for a document shown without a preview.
    void PrepareDecorationPreview();
    // A document of qvrn has no preview: nothing is written to the temporary folder.
    void SetHasPreview(bool hasPreview) { m_bHasPreview = hasPreview; }
    // Copies and tints the pictures of the current image sets as files of an export
    // into folder (ending with '/'); returns the target paths, each followed by "\r\n".
    std::string StageDecorationImages(const std::string& folder, COLORREF topTint, COLORREF submenuTint,
                                      CAtomicFileSet& files);
    // What the preview shows besides the menu: the modern page or the classic one, rulers.
    CPreviewWriter::Look PreviewLook() const;
    // The preview page at path, and rulers.gif beside it while the rulers are shown.
    void WritePreviewPage(const std::string& path);

    // ---- changes and the history ----
    void SetCurrentItem(CMenuItem* item);
    // The one way a command changes the project: runs change on CurrentMenu; then the
    // history takes a step labelled label (the redo steps go), the views other than sender
    // get hints in order, and the document is modified. A change function may return a
    // bool: false says it refused and changed nothing (a move onto its own sub item, a
    // dialog cancelled inside it), and then there is no step and no hint. Returns whether
    // a step was taken. When change throws, what it changed is still one step and the
    // document is modified; no hint is sent.
    template <class F>
    bool Change(const std::string& label, const std::vector<CViewHint>& hints, F&& change,
                IDocumentView* sender = nullptr) {
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, bool>)
            return MakeChange(label, hints, std::function<bool()>(change), sender);
        else
            return MakeChange(label, hints, [&change] { change(); return true; }, sender);
    }
    // Changes that are stored at once but become a step only with the next Change (the
    // keystrokes typed into a combo): no step, no hint, no modified flag; the next
    // step starts from the state before the first of them.
    void ChangeInPlace(const std::function<void()>& change);
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    const std::string& UndoLabel() const { return m_history.UndoLabel(); }
    const std::string& RedoLabel() const { return m_history.RedoLabel(); }
    const CUndoHistory& History() const { return m_history; }
    // Forgets every step (a project opened or made new).
    void ClearHistory();

    // ---- views ----
    void AddView(IDocumentView* view);
    void RemoveView(IDocumentView* view);
    void UpdateAllViews(IDocumentView* sender, int hint = HINT_REBUILD, CMenuItem* item = nullptr);

    // ---- commands ----
    // Runs a command; false when the document has no handler for id. A file error that
    // stops the command is reported here, as the framework reports it.
    bool OnCommand(unsigned id, const CCommandArgs& args = {});
    // Enabled, checked and text of a command, from the current model alone.
    std::optional<CCommandState> QueryCommand(unsigned id) const;
    CCommandTable& Commands() { return m_commands; }

    IUserInterface& UI() const { return *m_env.ui; }
    CProfile& Profile() const { return *m_env.profile; }
    const CDocEnvironment& Environment() const { return m_env; }

    // ---- members shared by the commands ----
    CMenuDef CurrentMenu;
    std::string ExportPath;
    uint32_t AbsoluteScriptPath = 0;
    std::string LastTarget = "_self";
    uint32_t ShowRulers = 0;

private:
    bool MakeChange(const std::string& label, const std::vector<CViewHint>& hints, const std::function<bool()>& change,
                    IDocumentView* sender);
    void OnEditUndo();
    void OnEditRedo();
    bool ConfirmOverwrite() const;
    // The menu has become another state of the history.
    void MovedInHistory();


    CDocEnvironment m_env;
    std::unique_ptr<CProfile> m_ownProfile;  // when the environment brings none
    std::unique_ptr<IUserInterface> m_ownUi;  // made by the environment's documentUi
    std::string m_strPathName;
    std::string m_strReadNote;
    CUndoHistory m_history;
    bool m_changingInPlace = false;  // ChangeInPlace ran since the last step
    CDiskVersion m_disk;
    std::string m_strTitle;
    bool m_bModified = false;
    bool m_bHasPreview = true;
    std::vector<IDocumentView*> m_views;
    CCommandTable m_commands;
};
