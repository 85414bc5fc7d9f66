/*
 * Saves the menu as a script file, or as a page with its script and pictures, and shows the HTML
 * that loads the script. Both exports ask for a path, stage their files in one CAtomicFileSet,
 * commit it and then go on to the messages and dialogs that follow. The script export leaves its
 * path in the document's ExportPath, and the HTML code view builds its text from that path. These
 * two call each other: the view starts an export when no path is stored, and a finished export
 * opens the view.
 */
#include "document/commands/CExportCommands.h"

#include "document/CCommandTable.h"
#include "document/CDocumentCore.h"
#include "document/decoration/CDecorationImages.h"
#include "document/dialogs/CExportOptionsDialog.h"
#include "document/dialogs/CHtmlCodeDialog.h"
#include "document/export/CExportPage.h"
#include "document/export/CIconImages.h"
#include "generators/CMarkup.h"
#include "generators/CScriptGenerator.h"
#include "model/CVendor.h"
#include "platform/CAtomicFile.h"
#include "platform/CAtomicFileSet.h"
#include "platform/CFileDialogModel.h"
#include "platform/CPathParts.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

namespace {
constexpr const char* kReportHeading = "The following files were exported:\r\n";

// Both exports append their default extension when this is false; a name typed as menu.txt keeps
// its own.
bool HasExtension(const std::string& path) { return !CPathParts::Split(path).Extension.empty(); }
}  // namespace

CExportCommands::CExportCommands(CDocumentCore& doc) : m_doc(doc) {}

// The handlers capture this, so the object has to outlive the table. The bool results of the
// exports are dropped here.
void CExportCommands::Register(CCommandTable& table) {
    table.Add(ID_FILE_EXPORT_JS, [this](const CCommandArgs&) { OnExportScript(); });
    table.Add(ID_MENU_VIEW_HTML, [this](const CCommandArgs&) { OnViewHtmlCode(); });
    table.Add(ID_FILE_EXPORT_MENU, [this](const CCommandArgs&) { OnExportHtmlPage(); });
}

bool CExportCommands::OnExportScript() {
    IUserInterface& ui = m_doc.UI();
    // A repeated export proposes the file written last time, the first one the document's title.
    const std::string initial = m_doc.ExportPath.empty() ? m_doc.GetFileTitle() : m_doc.ExportPath;
    CFileDialogModel dlg(false, "js", initial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Java Script JS (*.js)|*.js||",
                         "Export Script As");
    if (!ui.DoModal(dlg)) return false;
    std::string path = dlg.GetPathName();
    if (!HasExtension(path)) path += ".js";

    m_doc.SayHiddenItems();
    CMenuDef& menu = m_doc.CurrentMenu;
    // Taken once, so that staging the pictures and showing the report follow the same answer.
    const bool decoration = CDecorationImages::IsDecorationInUse(menu);
    CAtomicFileSet files;
    // This fills a staged file; the target on disk is replaced at Commit.
    files.Add(path).Write(CScriptGenerator::Generate(menu, 1));
    std::string report = kReportHeading + path + "\r\n";
    if (decoration)
        report += m_doc.StageDecorationImages(CPathParts::Split(path).DriveAndFolder(), menu.MenuColor,
                                              menu.SubmenuColor, files);
    // A failed write raises an exception here, so ExportPath below keeps its former value and no
    // report appears.
    files.Commit();
    m_doc.ExportPath = path;
    if (decoration) ui.MessageBox(report, "JavaScript Export", MB_OK | MB_ICONINFORMATION);
    // ExportPath is set by now, so this reaches the code dialog and does not ask for an export
    // again.
    OnViewHtmlCode();
    return true;
}

void CExportCommands::OnViewHtmlCode() {
    IUserInterface& ui = m_doc.UI();
    if (m_doc.ExportPath.empty()) {
        if (ui.MessageBox("To view HTML code you have to export the menu to JavaScript file first. "
                          "Do you want to export it now?",
                          CVendor::Caption, MB_YESNO | MB_ICONQUESTION) == IDYES)
            OnExportScript();
        // A successful export has already opened the code dialog itself; going on from here would
        // show it twice.
        return;
    }
    CHtmlCodeDialog dlg(ui);
    dlg.UseAbsolutePath = m_doc.AbsoluteScriptPath != 0;
    dlg.SafeBrowser = false;
    dlg.ScriptPath = m_doc.ExportPath;
    dlg.ScriptName = CPathParts::FileNameWithExtension(m_doc.ExportPath);
    dlg.Fallback = CMarkup::GetNoScriptHtml(m_doc.CurrentMenu);
    // Called last, once the path, name and fallback it works from are in place.
    dlg.BuildCode();
    ui.DoModal(dlg);
    // The choice is kept however the dialog was closed, and without an undo step.
    m_doc.AbsoluteScriptPath = dlg.UseAbsolutePath ? 1 : 0;
}

bool CExportCommands::OnExportHtmlPage() {
    IUserInterface& ui = m_doc.UI();
    CMenuDef& menu = m_doc.CurrentMenu;
    CFileDialogModel dlg(false, "html", m_doc.GetFileTitle(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         "HTML Page (*.html;*.htm)|*.html;*htm||", "Export HTML Page As");
    if (!ui.DoModal(dlg)) return false;

    std::string pagePath = dlg.GetPathName();
    if (!HasExtension(pagePath)) pagePath += ".html";
    const CPathParts parts = CPathParts::Split(pagePath);
    const std::string folder = parts.DriveAndFolder();
    const std::string scriptName = parts.FileName + ".js";
    // The page index.html gives index.js in the same folder. A page typed as menu.js keeps its
    // extension and gives menu.js again, the clash refused below.
    const std::string scriptPath = folder + scriptName;
    // A page named like its script would overwrite the script it loads.
    if (scriptPath == pagePath) {
        ui.MessageBox(
            CTranslation::Fill(QV_TR("Core", "Страница HTML не может называться так же, как её файл скрипта %1."), {scriptName}),
                      CVendor::Caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }

    const bool decoration = CDecorationImages::IsDecorationInUse(menu);
    if (decoration) {
        CExportOptionsDialog options;
        options.UrlPrefix = menu.UrlPrefix;
        options.ImagePrefix = menu.ImagePrefix;
        options.ExportForWeb = menu.ExportForWeb ? 1 : 0;
        // Nothing is staged yet, so cancelling here leaves both the disk and the menu settings
        // alone.
        if (!ui.DoModal(options)) return false;
        // Export settings, not an edit: no undo step and no modified mark.
        menu.UrlPrefix = options.UrlPrefix;
        menu.ImagePrefix = options.ImagePrefix;
        menu.ExportForWeb = static_cast<uint32_t>(options.ExportForWeb);
    }

    m_doc.SayHiddenItems();
    // The script, the pictures and the page replace their files together, or none of them.
    // The page is written last, once the report it shows is known; it is a file of the
    // export from the start, so that no picture takes its name.
    CAtomicFileSet files;
    // The reference is used again after more files are added, so the set must not move its files
    // when it grows.
    CAtomicFile& page = files.Add(pagePath);
    std::string report = kReportHeading + pagePath + "\r\n";
    files.Add(scriptPath).Write(CScriptGenerator::Generate(menu, 1));
    report += scriptPath + "\r\n";
    if (decoration) report += m_doc.StageDecorationImages(folder, menu.MenuColor, menu.SubmenuColor, files);
    // Icon pictures join the same set but add no lines to the report.
    CIconImages(ui).Stage(menu, folder, files);
    page.Write(CExportPage::Build(menu, scriptName, report, decoration));
    files.Commit();
    ui.MessageBox(report, "HTML Export", MB_OK | MB_ICONINFORMATION);
    // The page has to be on disk before it can be opened, hence after Commit. ExportPath is not
    // touched by this export.
    ui.OpenExternal(pagePath);
    return true;
}
