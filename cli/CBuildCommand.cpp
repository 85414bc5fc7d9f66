/*
 * Turns a JSON description of a menu into a project file for the qvrn command line. Run sorts the
 * arguments into a code page and two file names, reads the text, parses it into a CMenuDef and
 * hands that to CToolIo::WriteProject. The code page has to be in force before the parse, so for
 * "auto" the charset is first looked up in the raw text by a separate, lenient parse. Every error
 * up to the end of the real parse returns before the output is touched.
 */
#include "cli/CBuildCommand.h"

#include <optional>
#include <ostream>

#include "model/CProjectJson.h"
#include "cli/CToolIo.h"
#include "platform/CTranslation.h"
#include "model/CMenuDef.h"

namespace {
const char kHelp[] = QV_TR_NOOP("Core",
    "Записывает файл проекта (версия 4.14) из JSON в формате qvrn dump (IN может быть -,\n"
    "тогда stdin). Пропущенные ключи получают значения, с которых начинается запись меню\n"
    "(MenuType 0, относительное меню; ArrowStyle 0), а не те, что дают qvrn new и\n"
    "«Файл > Новый» (MenuType 2, ArrowStyle 65538): чтобы сохранить их, начните с qvrn dump\n"
    "нового проекта. Цвета можно задавать и как \"#RRGGBB\" или \"none\". С --code-page CP\n"
    "(или auto — кодовая страница по Charset проекта) тексты переводятся из UTF-8 в эту\n"
    "кодовую страницу; символ, которого в ней нет, останавливает сборку, и ничего не\n"
    "записывается.\n");
// The Charset the JSON gives its menu (0 when it gives none), for "--code-page auto".
int32_t CharsetOf(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is no object and so
    // yields 0. The error itself is left to CProjectJson::Parse, which reads the same text
    // afterwards.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return 0;
    auto menu = doc.find("menu");
    if (menu == doc.end() || !menu->is_object()) return 0;
    auto charset = menu->find("Charset");
    // Only a JSON integer counts: a Charset written as "204" or 204.0 gives 0 here.
    if (charset == menu->end() || !charset->is_number_integer()) return 0;
    return static_cast<int32_t>(charset->get<long long>());
}
}  // namespace

const char* CBuildCommand::Usage() { return "build IN.json OUT.qvrp [--code-page CP]"; }

int CBuildCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) return CToolIo::PrintHelp(Usage(), kHelp, out);
    std::vector<std::string> files;
    std::string codePage;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--code-page") {
            int status = 0;
            if (!CToolIo::TakeCodePage(args, i, codePage, "build", Usage(), err, status)) return status;
            continue;
        }
        // The length test lets a lone "-" through as a file name, which stands for stdin.
        if (a.size() > 1 && a[0] == '-') return CToolIo::UnknownOption("build", a, Usage(), err);
        files.push_back(a);
    }
    if (files.size() != 2) return CToolIo::UsageError("build", QV_TR("Core", "ожидаются IN.json и OUT.qvrp"), Usage(), err);

    std::string text;
    if (!CToolIo::ReadText("build", files[0], text, err)) return 1;
    std::unique_ptr<CMenuDef> menu;
    try {
        // Declared outside the if so that the code page stays in force during Parse; it ends with
        // the try block, before the project is written.
        std::optional<CProjectJson::CodePageScope> scope;
        if (!codePage.empty()) scope.emplace(CProjectJson::ResolveCodePage(codePage, CharsetOf(text)));
        menu = CProjectJson::Parse(text);
    } catch (const CProjectJson::Error& e) {
        err << "qvrn build: " << files[0] << ": " << e.what() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        err << "qvrn build: " << files[0] << ": " << QV_TR("Core", "не хватает памяти") << "\n";
        return 1;
    }
    return CToolIo::WriteProject("build", files[1], *menu, err);
}
