#pragma once
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "document/CCommandTable.h"
#include "document/CDocEnvironment.h"
#include "document/IDocumentView.h"
#include "model/CMenuDef.h"

class CArchive;
class CArchiveException;
class CAtomicFileSet;
class CFileException;
class CItemCommands;
class CStyleCommands;
class CMenuOptionCommands;
class CExportCommands;
class CClipboardCommands;
class CMoveCommands;

// One open project: the menu being edited, its single undo step, the modified
// flag, and the views that show it. Every command reaches the menu through here.
class CQVDoc {
public:
    explicit CQVDoc(CDocEnvironment env);
    ~CQVDoc();
    CQVDoc(const CQVDoc&) = delete;
    CQVDoc& operator=(const CQVDoc&) = delete;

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
    // What the last open has to tell without stopping (wide texts kept as UTF-8); empty
    // when nothing. The designer shows it in the status bar.
    const std::string& ReadNote() const { return m_strReadNote; }
    // The path's file name without folder and extension; empty for a project never saved.
    std::string GetFileTitle() const;
    // The window title: the file name, or the name the program gave an unsaved project.
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // File Save (57603): to the project's path, or as Save As for a project never saved.
    bool DoFileSave();
    // File Save As (57604): asks for a path (".qvrp" added when it has no extension).
    bool DoSaveAs();
    // Before closing: asks "Сохранить изменения в %1?" when modified. False when the user
    // cancels or the save fails, so the project stays open.
    bool SaveModified();

    // ---- errors ----
    // The platform's standard report of a file or read error (caption "Quorvane",
    // exclamation icon, OK).
    void ReportFileError(const CFileException& e) const;
    void ReportArchiveError(const CArchiveException& e) const;
    // Anything else that stopped an operation (out of memory above all), as an error box.
    void ReportFailure(const std::exception& e) const;

    // ---- files beside the program and in the temporary folder ----
    // The user's private temporary folder (ends with '/'); raises CFileException when it
    // cannot be made safe.
    std::string GetTempPath() const;
    // While decoration is in use, the tinted pictures are copied into the temporary
    // folder for the preview. Raises CFileException (a missing picture) to the caller.
    // Does nothing for a document shown without a preview.
    void PrepareDecorationPreview();
    // A document of qvrn has no preview: nothing is written to the temporary folder.
    void SetHasPreview(bool hasPreview) { m_bHasPreview = hasPreview; }
    // Copies and tints the pictures of the current image sets as files of an export
    // into folder (ending with '/'); returns the target paths, each followed by "\r\n".
    std::string StageDecorationImages(const std::string& folder, COLORREF topTint, COLORREF submenuTint,
                                      CAtomicFileSet& files);
    // The preview page at path, and rulers.gif beside it while the rulers are shown.
    void WritePreviewPage(const std::string& path);

    // ---- undo and current item ----
    void SetCurrentItem(CMenuItem* item);
    void SaveUndo(const std::string& label);
    // SaveUndo for a command that must take its snapshot before it knows whether it will
    // change anything (a dialog that edits in place, a move checked as it is made): the
    // step there was is kept aside, and TakeBackUndo() puts it back when nothing changed,
    // so a cancelled or refused command never costs the undo of the last real change.
    void SaveUndoTentatively(const std::string& label);
    void TakeBackUndo();
    void DropUndo();
    void RestoreUndo();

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
    CMenuDef UndoMenu;
    std::string UndoLabel;
    uint32_t CanUndo = 0;
    std::string ExportPath;
    uint32_t AbsoluteScriptPath = 0;
    std::string LastTarget = "_self";
    uint32_t ShowRulers = 0;

    CItemCommands& ItemCommands() { return *m_itemCommands; }
    CExportCommands& ExportCommands() { return *m_exportCommands; }
    CClipboardCommands& ClipboardCommands() const { return *m_clipboardCommands; }
    CMoveCommands& MoveCommands() { return *m_moveCommands; }

private:
    void OnEditUndo();
    void OnUpdateEditUndo(CCommandState& state) const;

    CDocEnvironment m_env;
    std::unique_ptr<CProfile> m_ownProfile;  // when the environment brings none
    std::unique_ptr<IUserInterface> m_ownUi;  // made by the environment's documentUi
    std::string m_strPathName;
    std::string m_strReadNote;
    struct EarlierUndo {
        CMenuDef menu;
        uint32_t canUndo = 0;
        std::string label;
    };
    std::unique_ptr<EarlierUndo> m_earlierUndo;  // kept by SaveUndoTentatively
    std::string m_strTitle;
    bool m_bModified = false;
    bool m_bHasPreview = true;
    std::vector<IDocumentView*> m_views;
    CCommandTable m_commands;
    std::unique_ptr<CItemCommands> m_itemCommands;
    std::unique_ptr<CStyleCommands> m_styleCommands;
    std::unique_ptr<CMenuOptionCommands> m_menuOptionCommands;
    std::unique_ptr<CExportCommands> m_exportCommands;
    std::unique_ptr<CClipboardCommands> m_clipboardCommands;
    std::unique_ptr<CMoveCommands> m_moveCommands;
};
