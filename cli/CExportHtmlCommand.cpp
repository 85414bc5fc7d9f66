#include "cli/CExportHtmlCommand.h"

#include <ostream>

#include "cli/CExportUserInterface.h"
#include "cli/CToolDocument.h"
#include "cli/CToolIo.h"
#include "document/commands/CExportCommands.h"
#include "document/dialogs/CDialogExchange.h"
#include "document/dialogs/CExportOptionsDialog.h"
#include "platform/CFileException.h"

namespace {
const char* const kHelp =
    "The designer's HTML page export: writes the page OUT (.html is added when OUT has no\n"
    "extension), the script of the same name with .js beside it, the tinted decoration\n"
    "pictures and the items' local icon pictures, and prints the report. The three options\n"
    "answer the export options dialog, which is shown only while decoration is in use:\n"
    "--for-web 1 exports for a web site (a menu that was set for the preview gets \"/\" as\n"
    "its image prefix), 0 for the preview (no image prefix); the prefixes are taken for a\n"
    "web site only. They are stored in the menu as the designer stores them, but the\n"
    "project file is not written. --open opens the page in the user's browser. --styles\n"
    "DIR takes the pictures from DIR. An icon picture is never copied over a file already\n"
    "there; one that cannot be copied is named on stderr as a warning and the export goes on\n"
    "(status 0, or 1 with qvrn --strict).\n";
}  // namespace

const char* CExportHtmlCommand::Usage() {
    return "export-html PROJECT.qvrp OUT [--url-prefix P] [--image-prefix P] [--for-web 0|1] [--styles DIR] "
           "[--open]";
}

int CExportHtmlCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) {
        out << "usage: qvrn " << Usage() << "\n" << kHelp;
        return 0;
    }
    std::vector<std::string> files;
    std::string styles;
    using Options = CExportOptionsDialog;
    CControlValues options;
    bool open = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--url-prefix" || a == "--image-prefix" || a == "--for-web" || a == "--styles";
        if (takesValue && i + 1 >= args.size())
            return CToolIo::UsageError("export-html", a + " needs a value", Usage(), err);
        if (a == "--url-prefix") options[CDialogExchange::Key(Options::IDC_URL_PREFIX)] = args[++i];
        else if (a == "--image-prefix") options[CDialogExchange::Key(Options::IDC_IMAGE_PREFIX)] = args[++i];
        else if (a == "--for-web") {
            const std::string& v = args[++i];
            if (v != "0" && v != "1") return CToolIo::UsageError("export-html", "--for-web takes 0 or 1", Usage(), err);
            options[CDialogExchange::Key(v == "1" ? Options::IDC_FOR_WEB : Options::IDC_FOR_PREVIEW)] = true;
        } else if (a == "--styles") {
            if (args[i + 1].empty()) return CToolIo::UsageError("export-html", "--styles needs a folder", Usage(), err);
            styles = args[++i];
        } else if (a == "--open") open = true;
        else if (a.size() > 1 && a[0] == '-') return CToolIo::UsageError("export-html", "unknown option " + a, Usage(), err);
        else files.push_back(a);
    }
    if (files.size() != 2 || files[1].empty())
        return CToolIo::UsageError("export-html", "expected PROJECT.qvrp and OUT", Usage(), err);
    if (CToolIo::NamesFolder(files[1]))
        return CToolIo::UsageError("export-html", "OUT names a folder, not a file: " + files[1], Usage(), err);

    CExportUserInterface ui(out, err, "export-html");
    ui.FilePath = files[1];
    ui.OptionsValues = options;
    ui.OpenPages = open;
    CToolDocument tool(ui, styles);
    CQVDoc& doc = tool.Doc();
    if (!doc.OnOpenDocument(files[0])) return 1;
    const CMenuDef& menu = doc.CurrentMenu;
    try {
        if (!doc.ExportCommands().OnExportHtmlPage()) return 1;
    } catch (const CFileException& e) {
        out.flush();
        CToolIo::PrintFileError("export-html", e, err);
        return 1;
    }
    out.flush();
    if (!options.empty() && !ui.OptionsShown())
        err << "qvrn export-html: the export options apply only while decoration is in use; they were not used\n";
    else if ((options.count(CDialogExchange::Key(Options::IDC_URL_PREFIX)) ||
              options.count(CDialogExchange::Key(Options::IDC_IMAGE_PREFIX))) && menu.ExportForWeb == 0)
        err << "qvrn export-html: the prefixes apply only to an export for a web site (--for-web 1); they were not used\n";
    return CToolIo::FinishOutput(out, err);
}
