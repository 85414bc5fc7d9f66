#pragma once
#include <memory>
#include <string>
#include <vector>

#include "document/CCommandTable.h"
#include "document/CDocEnvironment.h"
#include "document/IDocumentView.h"
#include "model/CMenuDef.h"

class CItemCommands;
class CStyleCommands;
class CMenuOptionCommands;
class CExportCommands;

// One open project: the menu being edited, its single undo step, the modified
// flag, and the views that show it. Every command reaches the menu through here.
class CQVDoc {
public:
    explicit CQVDoc(CDocEnvironment env);
    ~CQVDoc();
    CQVDoc(const CQVDoc&) = delete;
    CQVDoc& operator=(const CQVDoc&) = delete;

    // ---- lifecycle ----
    bool OnNewDocument();
    // Opens a project file; false (after the messages) when it cannot be read.
    bool OnOpenDocument(const std::string& path);
    // Saves to path (replacing the old file only once the new one is complete);
    // false after reporting the error.
    bool OnSaveDocument(const std::string& path);
    const std::string& GetPathName() const { return m_strPathName; }

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // ---- undo and current item ----
    void SetCurrentItem(CMenuItem* item);
    void SaveUndo(const std::string& label);
    void DropUndo();
    void RestoreUndo();

    // ---- views ----
    void AddView(IDocumentView* view);
    void RemoveView(IDocumentView* view);
    void UpdateAllViews(IDocumentView* sender, int hint = HINT_REBUILD, CMenuItem* item = nullptr);

    // ---- commands ----
    // Runs a command; false when the document has no handler for id.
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
    CStyleCommands& StyleCommands() { return *m_styleCommands; }
    CMenuOptionCommands& MenuOptionCommands() { return *m_menuOptionCommands; }
    CExportCommands& ExportCommands() { return *m_exportCommands; }

private:
    void OnEditUndo();
    void OnUpdateEditUndo(CCommandState& state) const;

    CDocEnvironment m_env;
    std::string m_strPathName;
    bool m_bModified = false;
    std::vector<IDocumentView*> m_views;
    CCommandTable m_commands;
    std::unique_ptr<CItemCommands> m_itemCommands;
    std::unique_ptr<CStyleCommands> m_styleCommands;
    std::unique_ptr<CMenuOptionCommands> m_menuOptionCommands;
    std::unique_ptr<CExportCommands> m_exportCommands;
};
