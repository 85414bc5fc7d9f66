/*
 * Creates a project from nothing. The arguments are reduced to exactly one output path, then a
 * document builds its new-project state and saves it under that path. The document's messages go
 * through a console user interface bound to err. Usage mistakes return before a document exists,
 * and a failed creation or save gives status 1.
 */
#include "cli/CNewCommand.h"

#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "cli/CToolDocument.h"
#include "cli/CToolIo.h"

namespace {
const char* const kHelp =
    "Writes a new project as the designer's File New makes it (version 4.14): the style\n"
    "defaults of the user's profile, a Standard menu and the default items. OUT without\n"
    "an extension gets .qvrp. The profile is read, never written.\n";
}  // namespace

const char* CNewCommand::Usage() { return "new OUT.qvrp"; }

int CNewCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) {
        out << "usage: qvrn " << Usage() << "\n" << kHelp;
        return 0;
    }
    std::vector<std::string> files;
    for (const std::string& a : args) {
        // The size test lets a lone "-" and an empty argument through as file names; the check
        // after the loop then refuses the empty one.
        if (a.size() > 1 && a[0] == '-') return CToolIo::UsageError("new", "unknown option " + a, Usage(), err);
        files.push_back(a);
    }
    if (files.size() != 1 || files[0].empty()) return CToolIo::UsageError("new", "expected OUT.qvrp", Usage(), err);
    if (CToolIo::NamesFolder(files[0]))
        return CToolIo::UsageError("new", "OUT names a folder, not a file: " + files[0], Usage(), err);

    CConsoleUserInterface ui(err, "new");
    CToolDocument tool(ui);
    CQVDoc& doc = tool.Doc();
    if (!doc.OnNewDocument()) return 1;
    return doc.OnSaveDocument(CToolDocument::WithExtension(files[0], ".qvrp")) ? 0 : 1;
}
