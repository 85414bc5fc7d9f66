#include "document/CQVDoc.h"

#include <algorithm>

#include "document/CExportCommands.h"
#include "document/CItemCommands.h"
#include "document/CMenuOptionCommands.h"
#include "document/CStyleCommands.h"

namespace {
constexpr unsigned ID_EDIT_UNDO = 57643;
}

CQVDoc::CQVDoc(CDocEnvironment env)
    : m_env(std::move(env)),
      m_itemCommands(std::make_unique<CItemCommands>(*this)),
      m_styleCommands(std::make_unique<CStyleCommands>(*this)),
      m_menuOptionCommands(std::make_unique<CMenuOptionCommands>(*this)),
      m_exportCommands(std::make_unique<CExportCommands>(*this)) {
    m_commands.Add(ID_EDIT_UNDO, [this](const CCommandArgs&) { OnEditUndo(); },
                   [this](CCommandState& s) { OnUpdateEditUndo(s); });
    m_itemCommands->Register(m_commands);
    m_styleCommands->Register(m_commands);
    m_menuOptionCommands->Register(m_commands);
    m_exportCommands->Register(m_commands);
}

CQVDoc::~CQVDoc() = default;

bool CQVDoc::OnNewDocument() { return true; }

bool CQVDoc::OnOpenDocument(const std::string& path) { (void)path; return false; }

bool CQVDoc::OnSaveDocument(const std::string& path) { (void)path; return false; }

void CQVDoc::SetCurrentItem(CMenuItem* item) {
    CurrentMenu.CurrentItem = item ? item : CurrentMenu.FirstItem;
}

void CQVDoc::SaveUndo(const std::string& label) {
    UndoMenu = CurrentMenu;
    CanUndo = 1;
    UndoLabel = label;
}

void CQVDoc::DropUndo() { CanUndo = 0; }

void CQVDoc::RestoreUndo() {
    CurrentMenu = UndoMenu;
    DropUndo();
}

void CQVDoc::AddView(IDocumentView* view) {
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
}

void CQVDoc::RemoveView(IDocumentView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CQVDoc::UpdateAllViews(IDocumentView* sender, int hint, CMenuItem* item) {
    // A view may unregister itself while being updated; walk a copy.
    const std::vector<IDocumentView*> views = m_views;
    for (IDocumentView* v : views)
        if (v != sender) v->OnUpdate(sender, hint, item);
}

bool CQVDoc::OnCommand(unsigned id, const CCommandArgs& args) { return m_commands.Run(id, args); }

std::optional<CCommandState> CQVDoc::QueryCommand(unsigned id) const { return m_commands.Query(id); }

void CQVDoc::OnEditUndo() {
    RestoreUndo();
    CurrentMenu.CurrentItem = nullptr;
    UpdateAllViews(nullptr, HINT_REBUILD, nullptr);
    CanUndo = 0;
}

void CQVDoc::OnUpdateEditUndo(CCommandState& state) const {
    state.enabled = CanUndo == 1;
    state.text = CanUndo == 1 ? "Undo " + UndoLabel + "\tCtrl+Z" : std::string("Undo\tCtrl+Z");
}
