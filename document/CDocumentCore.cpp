#include "document/CDocumentCore.h"

#include <algorithm>
#include <new>

#include "document/CMenuDefaults.h"
#include "document/decoration/CDecorationImages.h"
#include "document/export/CPreviewWriter.h"
#include "model/CProjectFile.h"
#include "model/CRejectedFileException.h"
#include "model/CVendor.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/CFileDialogModel.h"
#include "platform/CFileException.h"
#include "platform/CFileStamp.h"
#include "platform/CPathParts.h"
#include "platform/CProfile.h"
#include "platform/CTempFolder.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

namespace {
constexpr const char* kFrameworkCaption = CVendor::AppTitle;
const char* const kOutOfMemoryMessage = QV_TR_NOOP("Core", "Недостаточно памяти для выполнения операции.");
const char* const kFailureMessage = QV_TR_NOOP("Core", "Операция не выполнена: %1");
// Far beyond any use; keeps a mistyped profile value from holding every picture forever.
constexpr int kMaxUndoDepth = 100000;

}  // namespace

CDocumentCore::CDocumentCore(CDocEnvironment env)
    : m_env(std::move(env)),
      m_commands(CurrentMenu) {
    if (m_env.documentUi) {
        m_ownUi = m_env.documentUi(CurrentMenu);
        m_env.ui = m_ownUi.get();
    }
    if (!m_env.profile) {
        m_ownProfile = std::make_unique<CProfile>();
        m_env.profile = m_ownProfile.get();
    }
    ShowRulers = static_cast<uint32_t>(Profile().GetProfileInt("Show", "Rulers", 0));
    // A history shorter than one step would make Undo a command that never works.
    const int depth = Profile().GetProfileInt("Settings", "UndoDepth", static_cast<int>(CUndoHistory::kDefaultDepth));
    m_history.SetDepth(static_cast<size_t>(std::clamp(depth, 1, kMaxUndoDepth)));
    ClearHistory();
    m_commands.Add(ID_EDIT_UNDO, [this](const CCommandArgs&) { OnEditUndo(); }, [this](CCommandState& s) {
        s.enabled = CanUndo();
        s.text = CanUndo() ? "Undo " + UndoLabel() + "\tCtrl+Z" : std::string("Undo\tCtrl+Z");
    });
    m_commands.Add(ID_EDIT_REDO, [this](const CCommandArgs&) { OnEditRedo(); }, [this](CCommandState& s) {
        s.enabled = CanRedo();
        s.text = CanRedo() ? "Redo " + RedoLabel() + "\tCtrl+Y" : std::string("Redo\tCtrl+Y");
    });
    m_commands.Add(ID_FILE_SAVE, [this](const CCommandArgs&) { DoFileSave(); });
    m_commands.Add(ID_FILE_SAVE_AS, [this](const CCommandArgs&) { DoSaveAs(); });
}

CDocumentCore::~CDocumentCore() = default;

bool CDocumentCore::OnNewDocument() {
    // The framework's step: an empty document with no file behind it.
    {
        CMenuDef fresh;
        CurrentMenu = fresh;
    }
    CurrentMenu.CurrentItem = nullptr;
    ExportPath.clear();
    m_strPathName.clear();
    m_disk.Forget();
    m_bModified = false;

    CMenuDefaults::Read(CurrentMenu, Profile());
    CurrentMenu.MenuType = MENU_STANDARD;
    // Unicode arrows on all menus: the symbol font of the older arrows is rarely installed.
    CurrentMenu.ArrowStyle = 0x00010002;

    CMenuItem* home = CurrentMenu.InsertItemAfter(nullptr);
    home->Text = "Home";
    home->Url = CVendor::HomePage;
    CMenuItem* item1 = CurrentMenu.InsertItemAfter(home);
    item1->Text = "Item 1";
    CMenuItem* product = CurrentMenu.AppendSubItem(item1);
    product->Text = "Quorvane";
    product->Url = CVendor::ProductPage;
    CMenuItem* last = CurrentMenu.AppendSubItem(item1);
    last->Text = "Add subitems here...";
    SetCurrentItem(last);
    ClearHistory();
    return true;
}

bool CDocumentCore::OnOpenDocument(const std::string& path) {
    // Taken before reading: a change made while the file is read is noticed too.
    const std::optional<CFileStamp> version = CFileStamp::Of(path);
    // Read into a menu of its own, so that a broken file leaves nothing behind.
    std::unique_ptr<CMenuDef> loaded;
    try {
        loaded = CProjectFile::Read(path);
    } catch (const CFileException& e) {
        ReportFileError(e);
        return false;
    } catch (const CRejectedFileException& e) {
        e.ShowText(UI());
        ReportArchiveError(e, path);
        return false;
    } catch (const CArchiveException& e) {
        ReportArchiveError(e, path);
        return false;
    } catch (const std::exception& e) {
        // Out of memory on a huge or hostile file: the program and the other projects go on.
        ReportFailure(e);
        return false;
    }
    m_strReadNote = loaded->ReadNote();
    CurrentMenu = *loaded;
    loaded.reset();
    CurrentMenu.CurrentItem = CurrentMenu.FirstItem;
    SetCurrentItem(CurrentMenu.CurrentItem);
    ExportPath.clear();
    m_strPathName = path;
    m_disk.Record(version);
    m_strTitle = CPathParts::Split(path).FileNameWithExtension();
    m_bModified = false;
    ClearHistory();
    // A missing decoration picture is reported, but the project still opens: the
    // author's work must stay reachable when the styles folder is incomplete.
    try {
        PrepareDecorationPreview();
    } catch (const CFileException& e) {
        ReportFileError(e);
    }
    return true;
}

void CDocumentCore::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CurrentMenu.Save(ar);
        return;
    }
    try {
        CurrentMenu.Load(ar);
    } catch (const CRejectedFileException& e) {
        e.ShowText(UI());
        throw;
    }
    CurrentMenu.CurrentItem = CurrentMenu.FirstItem;
    PrepareDecorationPreview();
}

bool CDocumentCore::OnSaveDocument(const std::string& path) {
    if (path == m_strPathName && m_disk.IsChanged(path) && !ConfirmOverwrite()) return false;
    if (!RunReported([&] { CProjectFile::Write(path, CurrentMenu); })) return false;
    CMenuDefaults::Write(CurrentMenu, Profile());
    m_strPathName = path;
    m_disk.Record(CFileStamp::Of(path));
    m_strTitle = CPathParts::Split(path).FileNameWithExtension();
    SetModifiedFlag(false);
    return true;
}

bool CDocumentCore::ConfirmOverwrite() const {
    const std::string text = CTranslation::Fill(
        QV_TR("Core", "Файл %1 изменён другой программой после того, как проект был открыт или сохранён.\n"
                      "Заменить его?\n\n"
                      "«Нет» оставит тот файл как есть; проект можно сохранить в другой файл командой «Сохранить как»."),
        {m_strPathName});
    return UI().MessageBox(text, kFrameworkCaption, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

bool CDocumentCore::OfferReload() {
    const std::string path = m_strPathName;
    if (IsModified() || !m_disk.IsChanged(path) || m_disk.IsOfferAnswered(path)) return false;
    const std::string text =
        CTranslation::Fill(QV_TR("Core", "Файл %1 изменён другой программой.\nЗагрузить его заново?"), {path});
    if (UI().MessageBox(text, kFrameworkCaption, MB_YESNO | MB_ICONQUESTION) != IDYES || !OnOpenDocument(path)) {
        // Kept as it is (a version that cannot be read has had its messages); the
        // same version is not offered again, and saving over it still asks.
        m_disk.AnswerOffer(path);
        return false;
    }
    UpdateAllViews(nullptr, HINT_REBUILD);
    return true;
}

std::string CDocumentCore::GetFileTitle() const {
    if (m_strPathName.empty()) return {};
    return CPathParts::Split(m_strPathName).FileName;
}

bool CDocumentCore::DoFileSave() {
    if (m_strPathName.empty()) return DoSaveAs();
    return OnSaveDocument(m_strPathName);
}

bool CDocumentCore::DoSaveAs() {
    const std::string initial = m_strPathName.empty() ? m_strTitle : m_strPathName;
    CFileDialogModel dlg(false, "qvrp", initial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         "Quorvane Projects (*.qvrp)|*.qvrp||", QV_TR("Core", "Сохранить как"));
    if (!UI().DoModal(dlg)) return false;
    std::string path = dlg.GetPathName();
    if (CPathParts::Split(path).Extension.empty()) path += ".qvrp";
    return OnSaveDocument(path);
}

bool CDocumentCore::SaveModified() {
    if (!IsModified()) return true;
    const std::string name = m_strTitle.empty() ? GetFileTitle() : m_strTitle;
    const std::string text = CTranslation::Fill(QV_TR("Core", "Сохранить изменения в %1?"), {name});
    switch (UI().MessageBox(text, kFrameworkCaption, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
        case IDCANCEL: return false;
        case IDYES: return DoFileSave();
        default: return true;
    }
}

void CDocumentCore::ReportFileError(const CFileException& e) const {
    UI().ShowFileError(e, kFrameworkCaption);
}

void CDocumentCore::SayHiddenItems() const {
    const std::string note = CurrentMenu.HiddenItemsNote();
    if (!note.empty()) UI().MessageBox(note, CVendor::Caption, MB_OK | MB_ICONEXCLAMATION);
}

void CDocumentCore::ReportArchiveError(const CArchiveException& e, const std::string& path) const {
    UI().MessageBox(path + "\n" + e.GetErrorMessage(), kFrameworkCaption, MB_OK | MB_ICONEXCLAMATION);
}

void CDocumentCore::ReportFailure(const std::exception& e) const {
    std::string text;
    if (dynamic_cast<const std::bad_alloc*>(&e)) text = CTranslation::Text(kOutOfMemoryMessage);
    else text = CTranslation::Fill(CTranslation::Text(kFailureMessage), {e.what()});
    UI().MessageBox(text, kFrameworkCaption, MB_OK | MB_ICONERROR);
}

std::string CDocumentCore::GetTempPath() const { return CTempFolder::GetTempPath(); }

void CDocumentCore::PrepareDecorationPreview() {
    if (!m_bHasPreview) return;
    CDecorationImages(m_env.stylesDir, UI()).CheckDecorationImages(CurrentMenu);
}

std::string CDocumentCore::StageDecorationImages(const std::string& folder, COLORREF topTint,
                                                 COLORREF submenuTint, CAtomicFileSet& files) {
    return CDecorationImages(m_env.stylesDir, UI()).StageDecorationImages(CurrentMenu, folder, topTint, submenuTint,
                                                                          files);
}

CPreviewWriter::Look CDocumentCore::PreviewLook() const {
    const std::string folder = m_strPathName.empty() ? std::string() : CPathParts::FolderOf(m_strPathName);
    return {CPreviewWriter::IsModernPreview(Profile()), ShowRulers != 0, m_env.stylesDir, 0, folder};
}

void CDocumentCore::WritePreviewPage(const std::string& path) {
    CPreviewWriter::WritePage(CurrentMenu, PreviewLook(), path);
}

void CDocumentCore::SetCurrentItem(CMenuItem* item) {
    CurrentMenu.CurrentItem = item ? item : CurrentMenu.FirstItem;
}

void CDocumentCore::SetModifiedFlag(bool modified) {
    m_bModified = modified;
    if (modified) {
        m_history.ForgetSaved();
        return;
    }
    m_history.TakeUnrecorded(CurrentMenu);
    m_history.MarkSaved();
}

void CDocumentCore::ClearHistory() {
    m_changingInPlace = false;
    m_history.Reset(CurrentMenu, !m_bModified);
}

void CDocumentCore::ChangeInPlace(const std::function<void()>& change) {
    if (!m_changingInPlace) m_history.TakeUnrecorded(CurrentMenu);
    m_changingInPlace = true;
    change();
}

bool CDocumentCore::MakeChange(const std::string& label, const std::vector<CViewHint>& hints,
                        const std::function<bool()>& change, IDocumentView* sender) {
    // What was changed without a step (a test's or a script's own setting, a menu
    // item that toggles a flag) belongs to the state this step starts from.
    if (!m_changingInPlace) m_history.TakeUnrecorded(CurrentMenu);
    const CMenuSnapshot::Path before = CMenuSnapshot::PathOf(CurrentMenu, CurrentMenu.CurrentItem);
    const auto record = [&] {
        m_changingInPlace = false;
        m_history.Record(label, CurrentMenu, before, CMenuSnapshot::PathOf(CurrentMenu, CurrentMenu.CurrentItem));
        m_bModified = true;
    };
    try {
        if (!change()) return false;
    } catch (...) {
        record();
        throw;
    }
    record();
    for (const CViewHint& h : hints) UpdateAllViews(sender, h.hint, h.item);
    return true;
}

void CDocumentCore::OnEditUndo() {
    if (m_history.Undo(CurrentMenu)) MovedInHistory();
}

void CDocumentCore::OnEditRedo() {
    if (m_history.Redo(CurrentMenu)) MovedInHistory();
}

void CDocumentCore::MovedInHistory() {
    m_changingInPlace = false;
    m_bModified = !m_history.AtSavedState();
    // Every item is new: the tree is built again and shows the item the step was made on.
    UpdateAllViews(nullptr, HINT_REBUILD, nullptr);
}

void CDocumentCore::AddView(IDocumentView* view) {
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
}

void CDocumentCore::RemoveView(IDocumentView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocumentCore::UpdateAllViews(IDocumentView* sender, int hint, CMenuItem* item) {
    // A view may unregister itself while being updated; walk a copy.
    const std::vector<IDocumentView*> views = m_views;
    for (IDocumentView* v : views)
        if (v != sender) v->OnUpdate(sender, hint, item);
}

bool CDocumentCore::OnCommand(unsigned id, const CCommandArgs& args) {
    // A command stopped by a failure was still this document's to handle.
    bool handled = true;
    RunReported([&] { handled = m_commands.Run(id, args); });
    return handled;
}

bool CDocumentCore::RunReported(const std::function<void()>& work) const {
    try {
        work();
        return true;
    } catch (const CFileException& e) {
        // The work stops where the file failed; what it wrote before stays.
        ReportFileError(e);
    } catch (const std::exception& e) {
        // Whatever else stops it is reported; the program and its other windows go on.
        ReportFailure(e);
    }
    return false;
}

std::optional<CCommandState> CDocumentCore::QueryCommand(unsigned id) const { return m_commands.Query(id); }

