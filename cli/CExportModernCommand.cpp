#include "cli/CExportModernCommand.h"

#include <charconv>
#include <optional>
#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "cli/CToolDocument.h"
#include "cli/CToolIo.h"
#include "document/export/CModernExport.h"
#include "generators/CModernMenu.h"
#include "platform/CCodePage.h"
#include "platform/CFileException.h"
#include "platform/CPathParts.h"

namespace {
const char* const kHelp =
    "The modern export: writes the menu as a page OUT (.html is added when OUT has no\n"
    "extension) holding a <nav> of nested lists with every link in the HTML, the style\n"
    "sheet OUT.css and the script OUT.js (loaded with defer) beside it, the tinted\n"
    "decoration pictures and the items' local icon pictures, and prints the report.\n"
    "--fragment writes only the <nav> to paste into a page, and prints the lines for the\n"
    "page's head. --compact-below PX folds the menu behind a menu button in windows\n"
    "narrower than PX pixels (0: never; the default is the designer's setting, 600).\n"
    "--label TEXT names the menu for screen readers and on its menu button (the default is\n"
    "the designer's setting, else \"Меню\" for a Russian menu and \"Menu\" for others); two\n"
    "menus on one page need names of their own. --styles DIR takes the pictures from DIR.\n";

bool ParseWidth(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    return r.ec == std::errc() && r.ptr == end && value >= 0 && value <= CModernExport::kMaxCompactBelow;
}
}  // namespace

const char* CExportModernCommand::Usage() {
    return "export-modern PROJECT.qvrp OUT.html [--fragment] [--compact-below PX] [--label TEXT] [--styles DIR]";
}

int CExportModernCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) {
        out << "usage: qvrn " << Usage() << "\n" << kHelp;
        return 0;
    }
    std::vector<std::string> files;
    std::string styles;
    std::optional<std::string> label;
    bool fragment = false;
    int compact = -1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--compact-below" || a == "--styles" || a == "--label") &&
            (i + 1 >= args.size() || args[i + 1].empty()))
            return CToolIo::UsageError("export-modern", a + " needs a value", Usage(), err);
        if (a == "--fragment") fragment = true;
        else if (a == "--compact-below") {
            if (!ParseWidth(args[++i], compact))
                return CToolIo::UsageError("export-modern",
                                           "--compact-below takes a width in pixels from 0 to " +
                                               std::to_string(CModernExport::kMaxCompactBelow) + ", not " + args[i],
                                           Usage(), err);
        } else if (a == "--styles") styles = args[++i];
        else if (a == "--label") label = args[++i];
        else if (a.size() > 1 && a[0] == '-')
            return CToolIo::UsageError("export-modern", "unknown option " + a, Usage(), err);
        else files.push_back(a);
    }
    if (files.size() != 2 || files[1].empty())
        return CToolIo::UsageError("export-modern", "expected PROJECT.qvrp and OUT.html", Usage(), err);
    if (CToolIo::NamesFolder(files[1]))
        return CToolIo::UsageError("export-modern", "OUT names a folder, not a file: " + files[1], Usage(), err);
    const std::string pagePath = CModernExport::PagePath(files[1]);
    const std::string refusal = CModernExport::RefusalFor(pagePath);
    if (!refusal.empty()) return CToolIo::UsageError("export-modern", refusal, Usage(), err);

    CConsoleUserInterface ui(err, "export-modern");
    CToolDocument tool(ui, styles);
    CQVDoc& doc = tool.Doc();
    if (!doc.OnOpenDocument(files[0])) return 1;
    CModernOptions options;
    options.compactBelow = compact >= 0 ? compact : CModernExport::CompactBelow(doc.Profile());
    if (label) {
        try {
            options.label = CCodePage::FromUtf8(*label, CCodePage::ForCharset(doc.CurrentMenu.Charset));
        } catch (const CCodePage::Error& e) {
            err << "qvrn export-modern: --label: " << e.what() << "\n";
            return 2;
        }
    } else {
        options.label = CModernExport::LabelFor(doc.Profile(), doc.CurrentMenu.Charset);
    }
    try {
        const CModernExport modern(doc.CurrentMenu, doc.Environment().stylesDir, doc.UI());
        out << modern.Write(pagePath, fragment, options);
    } catch (const CFileException& e) {
        out.flush();
        CToolIo::PrintFileError("export-modern", e, err);
        return 1;
    }
    if (fragment) {
        const CPathParts parts = CPathParts::Split(pagePath);
        out << "Put these lines into the head of the page that shows the menu:\r\n"
            << CModernMenu::HeadLines(parts.FileName + ".css", parts.FileName + ".js");
    }
    // An icon picture that could not be copied was said as a warning; the menu is there.
    return CToolIo::FinishOutput(out, err);
}
