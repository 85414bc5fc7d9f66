/*
 * Connects two commands to the modern export: one asks for a target page and the export settings,
 * writes the files and opens the result, the other flips a preview check. The handlers are static
 * and keep no state of their own; what lasts between runs is read from and stored in the
 * document's profile. The export is a chain of dialogs and checks in which each early exit returns
 * false before the page is written.
 */
#include "document/commands/CModernCommands.h"

#include "document/CCommandTable.h"
#include "document/CDocumentCore.h"
#include "document/dialogs/CModernExportDialog.h"
#include "document/export/CModernExport.h"
#include "document/export/CPreviewWriter.h"
#include "generators/CModernMenu.h"
#include "model/CVendor.h"
#include "platform/CCodePage.h"
#include "platform/CFileDialogModel.h"
#include "platform/CFileException.h"
#include "platform/CProfile.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

// The handlers hold the document by reference, so it must outlive their use through the table.
void CModernCommands::Register(CDocumentCore& doc, CCommandTable& table) {
    table.Add(ID_FILE_EXPORT_MODERN, [&doc](const CCommandArgs&) { OnExportModern(doc); });
    table.Add(ID_VIEW_MODERN_PREVIEW, [&doc](const CCommandArgs&) { OnModernPreview(doc); },
              [&doc](CCommandState& s) { s.checked = CPreviewWriter::IsModernPreview(doc.Profile()); });
}

bool CModernCommands::OnExportModern(CDocumentCore& doc) {
    IUserInterface& ui = doc.UI();
    CFileDialogModel dlg(false, "html", doc.GetFileTitle(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         QV_TR("Core", "Страница HTML (*.html;*.htm)|*.html;*htm||"),
                         QV_TR("Core", "Экспортировать современное меню как"));
    if (!ui.DoModal(dlg)) return false;
    const std::string pagePath = CModernExport::PagePath(dlg.GetPathName());
    // Checked before the settings dialog, so a refused path leaves the profile untouched.
    const std::string refusal = CModernExport::RefusalFor(pagePath);
    if (!refusal.empty()) {
        ui.MessageBox(refusal, CVendor::Caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The compact width and the name are settings of the export, remembered for the next one.
    CModernExportDialog settings;
    settings.CompactBelow = CModernExport::CompactBelow(doc.Profile());
    settings.Label = CModernExport::LabelFor(doc.Profile(), doc.CurrentMenu.Charset);
    if (!ui.DoModal(settings)) return false;
    if (settings.CompactBelow != CModernExport::CompactBelow(doc.Profile()))
        CModernExport::StoreCompactBelow(doc.Profile(), settings.CompactBelow);
    // The face takes only texts of the project's code page, so the label always converts.
    const std::string label =
        CCodePage::ToUtf8(settings.Label, CCodePage::ForCharset(doc.CurrentMenu.Charset)).value_or(settings.Label);
    // Like the width, the label is stored only when it differs. Both are stored before Write, so
    // they stay remembered even when writing raises CFileException.
    if (label != CModernExport::Label(doc.Profile())) CModernExport::StoreLabel(doc.Profile(), label);
    CModernOptions options;
    options.compactBelow = settings.CompactBelow;
    // The export gets the label as the dialog returned it, in the project's code page; the UTF-8
    // form is for the profile.
    options.label = settings.Label;
    const CModernExport modern(doc.CurrentMenu, doc.Environment().stylesDir, doc.UI());
    const std::string report = modern.Write(pagePath, false, options);
    ui.MessageBox(report, QV_TR("Core", "Современный экспорт"), MB_OK | MB_ICONINFORMATION);
    ui.OpenExternal(pagePath);
    return true;
}

void CModernCommands::OnModernPreview(CDocumentCore& doc) {
    // Stored before the views are updated, so a view that asks during the update finds the new
    // mode.
    CPreviewWriter::SetModernPreview(doc.Profile(), !CPreviewWriter::IsModernPreview(doc.Profile()));
    doc.UpdateAllViews(nullptr, HINT_LOOK);
}
