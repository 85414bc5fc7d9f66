#include "cli/CExportJsCommand.h"

#include <ostream>

#include "cli/CExportUserInterface.h"
#include "cli/CToolDocument.h"
#include "cli/CToolIo.h"
#include "document/commands/CExportCommands.h"
#include "document/dialogs/CDialogExchange.h"
#include "document/dialogs/CHtmlCodeDialog.h"
#include "platform/CFileException.h"

namespace {
const char* const kHelp =
    "The designer's JavaScript export: writes the menu script to OUT (.js is added when OUT\n"
    "has no extension) and, while decoration is in use, the tinted decoration pictures\n"
    "beside it. Then prints the export report (only with decoration) and the code to paste\n"
    "into pages. --absolute refers to the script by its full path, --safe adds the list\n"
    "for browsers without scripts. --styles DIR takes the pictures from DIR.\n";
}  // namespace

const char* CExportJsCommand::Usage() {
    return "export-js PROJECT.qvrp OUT [--absolute] [--safe] [--styles DIR]";
}

int CExportJsCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) {
        out << "usage: qvrn " << Usage() << "\n" << kHelp;
        return 0;
    }
    std::vector<std::string> files;
    bool absolute = false, safe = false;
    std::string styles;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--absolute") absolute = true;
        else if (a == "--safe") safe = true;
        else if (a == "--styles") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return CToolIo::UsageError("export-js", "--styles needs a folder", Usage(), err);
            styles = args[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            return CToolIo::UsageError("export-js", "unknown option " + a, Usage(), err);
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2 || files[1].empty())
        return CToolIo::UsageError("export-js", "expected PROJECT.qvrp and OUT", Usage(), err);
    if (CToolIo::NamesFolder(files[1]))
        return CToolIo::UsageError("export-js", "OUT names a folder, not a file: " + files[1], Usage(), err);

    CExportUserInterface ui(out, err, "export-js");
    ui.FilePath = files[1];
    ui.HtmlCodeValues = {{CDialogExchange::Key(CHtmlCodeDialog::IDC_ABSOLUTE), absolute},
                         {CDialogExchange::Key(CHtmlCodeDialog::IDC_SAFE), safe}};
    CToolDocument tool(ui, styles);
    CQVDoc& doc = tool.Doc();
    if (!doc.OnOpenDocument(files[0])) return 1;
    try {
        if (!doc.ExportCommands().OnExportScript()) return 1;
    } catch (const CFileException& e) {
        out.flush();
        CToolIo::PrintFileError("export-js", e, err);
        return 1;
    }
    out.flush();
    return CToolIo::FinishOutput(out, err);
}
