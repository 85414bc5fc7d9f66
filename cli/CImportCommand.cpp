#include "cli/CImportCommand.h"

#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "cli/CToolDocument.h"
#include "cli/CToolIo.h"
#include "document/import/CStructureImport.h"
#include "model/CMenuDef.h"
#include "model/CProjectJson.h"
#include "platform/CCodePage.h"

namespace {
const char* const kHelp =
    "Makes a new project OUT from the structure of a site: the navigation of an HTML page\n"
    "(the first <nav>, else the largest list of links, or the element --select names with\n"
    "tags, #ids and .classes joined by blanks), a sitemap.xml or a sitemap index of local\n"
    "files, an outline (one item a line, levels by tabs or spaces, \"-\"/\"*\" markers, a URL\n"
    "after a tab or \" | \"), CSV with a header row (level,text,url,target,tooltip in any order,\n"
    "or a path column \"Products/Laptops\"), or JSON in the format of qvrn dump. The kind is\n"
    "told by the content unless --from names it. The style is that of --style PROJECT.qvrp,\n"
    "else File New's. Items below the third level become items of the third level. Texts go\n"
    "into the project's code page (--code-page CP to name another); a character it cannot\n"
    "hold stops the import with its line, and nothing is written. The report counts the\n"
    "items and levels and what was left out.\n";
}  // namespace

const char* CImportCommand::Usage() {
    return "import SOURCE OUT.qvrp [--from html|sitemap|outline|csv|json] [--style PROJECT.qvrp]\n"
           "       [--select CSS-SELECTOR] [--code-page CP]";
}

int CImportCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) {
        out << "usage: qvrn " << Usage() << "\n" << kHelp;
        return 0;
    }
    std::vector<std::string> files;
    std::string from, style, select, codePage;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--code-page") {
            int status = 0;
            if (!CToolIo::TakeCodePage(args, i, codePage, "import", Usage(), err, status)) return status;
            continue;
        }
        if ((a == "--from" || a == "--style" || a == "--select") && (i + 1 >= args.size() || args[i + 1].empty()))
            return CToolIo::UsageError("import", a + " needs a value", Usage(), err);
        if (a == "--from") from = args[++i];
        else if (a == "--style") style = args[++i];
        else if (a == "--select") select = args[++i];
        else if (a.size() > 1 && a[0] == '-') return CToolIo::UsageError("import", "unknown option " + a, Usage(), err);
        else files.push_back(a);
    }
    if (files.size() != 2 || files[1].empty())
        return CToolIo::UsageError("import", "expected SOURCE and OUT.qvrp", Usage(), err);
    std::optional<CStructureImport::Source> source;
    if (!from.empty() && !(source = CStructureImport::SourceNamed(from)))
        return CToolIo::UsageError("import", "--from takes html, sitemap, outline, csv or json, not " + from, Usage(), err);
    if (CToolIo::NamesFolder(files[1]))
        return CToolIo::UsageError("import", "OUT names a folder, not a file: " + files[1], Usage(), err);

    std::string bytes;
    if (!CToolIo::ReadText("import", files[0], bytes, err)) return 1;
    CConsoleUserInterface ui(err, "import");
    CToolDocument tool(ui);
    CQVDoc& doc = tool.Doc();
    if (!(style.empty() ? doc.OnNewDocument() : doc.OnOpenDocument(style))) return 1;
    const CStructureImport::Source kind = source ? *source : CStructureImport::Detect(bytes);
    try {
        const CImportTree tree = CStructureImport::ReadSource(bytes, files[0], kind, select);
        const std::string cp = CProjectJson::ResolveCodePage(codePage.empty() ? "auto" : codePage, doc.CurrentMenu.Charset);
        CStructureImport::Apply(tree, cp, doc.CurrentMenu);
        out << files[0] << " (" << CStructureImport::NameOf(kind) << "): "
            << CStructureImport::Summary(tree);
    } catch (const CImportError& e) {
        err << "qvrn import: " << files[0] << ": " << e.what() << "\n";
        return 1;
    }
    return doc.OnSaveDocument(CToolDocument::WithExtension(files[1], ".qvrp")) ? 0 : 1;
}
