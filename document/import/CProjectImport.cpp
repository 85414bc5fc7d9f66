/*
 * Takes a structure file to a finished new project in four steps: ask for the path, read the file
 * into a tree, show the summary, write the tree into fresh. Each step can end the run with false,
 * and fresh is touched only after the summary is accepted. A CImportError from reading or from
 * applying ends in the same message box.
 */
#include "document/import/CProjectImport.h"

#include "document/CQVDoc.h"
#include "document/dialogs/CImportSummaryDialog.h"
#include "document/import/CStructureImport.h"
#include "model/CVendor.h"
#include "platform/CCodePage.h"
#include "platform/CFileDialogModel.h"
#include "platform/CFileException.h"
#include "platform/CPathParts.h"
#include "platform/CTranslation.h"
#include "platform/IUserInterface.h"
#include "platform/MessageBoxTypes.h"

namespace {
std::string Filter() {
    return QV_TR("Core",
                 "Структура сайта (*.html;*.htm;*.xml;*.txt;*.md;*.csv;*.json)|*.html;*.htm;*.xml;*.txt;*.md;*.csv;*.json|"
                 "Страница HTML (*.html;*.htm)|*.html;*.htm|Карта сайта XML (*.xml)|*.xml|"
                 "Структура текстом (*.txt;*.md)|*.txt;*.md|Таблица CSV (*.csv)|*.csv|JSON (*.json)|*.json|"
                 "Все файлы (*.*)|*.*||");
}

void Refuse(IUserInterface& ui, const std::string& path, const std::string& why) {
    ui.MessageBox(CTranslation::Fill(QV_TR("Core", "Структуру из файла %1 импортировать нельзя:\n%2"), {path, why}),
                  CVendor::Caption, MB_OK | MB_ICONEXCLAMATION);
}
}  // namespace

bool CProjectImport::Run(IUserInterface& ui, const CQVDoc* current, CQVDoc& fresh) {
    CFileDialogModel ask(true, "", "", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, Filter(), QV_TR("Core", "Импорт структуры"));
    if (!ui.DoModal(ask)) return false;
    const std::string path = ask.GetPathName();

    CImportSummaryDialog summary;
    summary.FileName = CPathParts::FileNameWithExtension(path);
    summary.HasCurrentProject = current != nullptr;
    summary.Style = current ? CImportSummaryDialog::kCurrentStyle : CImportSummaryDialog::kNewStyle;
    try {
        // A start value until ReadFile sets it; when reading throws, the summary is not shown and
        // kind goes nowhere.
        CStructureImport::Source kind{};
        summary.Tree = CStructureImport::ReadFile(path, kind);
        summary.Kind = CStructureImport::NameOf(kind);
    } catch (const CImportError& e) {
        Refuse(ui, path, e.what());
        return false;
    }
    if (!ui.DoModal(summary)) return false;

    // Has to come before Apply: the copied menu brings the Charset that picks the code page for
    // the tree's texts, and the items that Apply then replaces.
    if (current && summary.Style == CImportSummaryDialog::kCurrentStyle) fresh.CurrentMenu = current->CurrentMenu;
    try {
        CStructureImport::Apply(summary.Tree, CCodePage::ForCharset(fresh.CurrentMenu.Charset), fresh.CurrentMenu);
    } catch (const CImportError& e) {
        // The style may already be copied by now, so fresh can differ from a new project though
        // Apply put in no items.
        Refuse(ui, path, e.what());
        return false;
    }
    fresh.ClearHistory();
    fresh.SetModifiedFlag(true);
    // The pictures of a decorated style are checked as when a project opens; a missing one
    // is told and the project still comes.
    try {
        fresh.PrepareDecorationPreview();
    } catch (const CFileException& e) {
        fresh.ReportFileError(e);
    }
    return true;
}
