#include "cli/CBuildCommand.h"

#include <optional>
#include <ostream>

#include "model/CProjectJson.h"
#include "cli/CToolIo.h"
#include "model/CMenuDef.h"

namespace {
const char kHelp[] =
    "Writes a project file (version 4.14) from JSON in the format of qvrn dump (IN may be -\n"
    "for stdin). Keys left out take the values the menu record starts with (MenuType 0, a\n"
    "Relative menu; ArrowStyle 0), not those qvrn new and File New give (MenuType 2,\n"
    "ArrowStyle 65538): start from qvrn dump of a new project to keep those. Colours may\n"
    "also be given as \"#RRGGBB\" or \"none\". With --code-page CP (or auto, the code page of\n"
    "the project's Charset) texts are taken from UTF-8 into that code page; a character it\n"
    "cannot hold stops the build with nothing written.\n";
// The Charset the JSON gives its menu (0 when it gives none), for "--code-page auto".
int32_t CharsetOf(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return 0;
    auto menu = doc.find("menu");
    if (menu == doc.end() || !menu->is_object()) return 0;
    auto charset = menu->find("Charset");
    if (charset == menu->end() || !charset->is_number_integer()) return 0;
    return static_cast<int32_t>(charset->get<long long>());
}
}  // namespace

const char* CBuildCommand::Usage() { return "build IN.json OUT.qvrp [--code-page CP]"; }

int CBuildCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) {
        out << "usage: qvrn " << Usage() << "\n" << kHelp;
        return 0;
    }
    std::vector<std::string> files;
    std::string codePage;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--code-page") {
            int status = 0;
            if (!CToolIo::TakeCodePage(args, i, codePage, "build", Usage(), err, status)) return status;
            continue;
        }
        if (a.size() > 1 && a[0] == '-') return CToolIo::UsageError("build", "unknown option " + a, Usage(), err);
        files.push_back(a);
    }
    if (files.size() != 2) return CToolIo::UsageError("build", "expected IN.json and OUT.qvrp", Usage(), err);

    std::string text;
    if (!CToolIo::ReadText("build", files[0], text, err)) return 1;
    std::unique_ptr<CMenuDef> menu;
    try {
        std::optional<CProjectJson::CodePageScope> scope;
        if (!codePage.empty()) scope.emplace(CProjectJson::ResolveCodePage(codePage, CharsetOf(text)));
        menu = CProjectJson::Parse(text);
    } catch (const CProjectJson::Error& e) {
        err << "qvrn build: " << files[0] << ": " << e.what() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        err << "qvrn build: " << files[0] << ": not enough memory\n";
        return 1;
    }
    return CToolIo::WriteProject("build", files[1], *menu, err);
}
