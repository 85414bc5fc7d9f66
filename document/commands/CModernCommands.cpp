#include "document/commands/CModernCommands.h"

#include "document/CCommandTable.h"
#include "document/CQVDoc.h"
#include "document/dialogs/CValueDialog.h"
#include "document/export/CModernExport.h"
#include "document/export/CPreviewWriter.h"
#include "generators/CModernMenu.h"
#include "model/CVendor.h"
#include "platform/CFileDialogModel.h"
#include "platform/CFileException.h"
#include "platform/CProfile.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"

void CModernCommands::Register(CQVDoc& doc, CCommandTable& table) {
    table.Add(ID_FILE_EXPORT_MODERN, [&doc](const CCommandArgs&) { OnExportModern(doc); });
    table.Add(ID_VIEW_MODERN_PREVIEW, [&doc](const CCommandArgs&) { OnModernPreview(doc); },
              [&doc](CCommandState& s) { s.checked = IsModernPreview(doc); });
}

bool CModernCommands::OnExportModern(CQVDoc& doc) {
    IUserInterface& ui = doc.UI();
    CFileDialogModel dlg(false, "html", doc.GetFileTitle(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         "HTML Page (*.html;*.htm)|*.html;*htm||", "Export Modern Menu As");
    if (!ui.DoModal(dlg)) return false;
    const std::string pagePath = CModernExport::PagePath(dlg.GetPathName());
    const std::string refusal = CModernExport::RefusalFor(pagePath);
    if (!refusal.empty()) {
        ui.MessageBox(refusal, CVendor::Caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The compact width is a setting of the export, remembered for the next one.
    CValueDialog width;
    // Windows narrower than this show the menu behind a menu button; 0 never does.
    width.CaptionText = "Компактное меню уже, пикс.";
    width.Value = CModernExport::CompactBelow(doc.Profile());
    if (!ui.DoModal(width)) return false;
    if (width.Value < 0 || width.Value > CModernExport::kMaxCompactBelow) {
        ui.MessageBox("Введите ширину от 0 до " + std::to_string(CModernExport::kMaxCompactBelow) + " пикселей.",
                      CVendor::Caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (width.Value != CModernExport::CompactBelow(doc.Profile()))
        CModernExport::StoreCompactBelow(doc.Profile(), width.Value);
    CModernOptions options;
    options.compactBelow = width.Value;
    const std::string report = CModernExport(doc).Write(pagePath, false, options);
    ui.MessageBox(report, "Modern Export", MB_OK | MB_ICONINFORMATION);
    ui.OpenExternal(pagePath);
    return true;
}

bool CModernCommands::IsModernPreview(const CQVDoc& doc) { return CPreviewWriter::IsModernPreview(doc.Profile()); }

void CModernCommands::OnModernPreview(CQVDoc& doc) {
    CPreviewWriter::SetModernPreview(doc.Profile(), !IsModernPreview(doc));
    doc.UpdateAllViews(nullptr, HINT_LOOK);
}
