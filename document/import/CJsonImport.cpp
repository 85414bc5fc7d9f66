/*
 * Reads a project's JSON with the program's own parser and copies its linked items, level by
 * level, into an import tree.
 */
#include "document/import/CJsonImport.h"

#include "model/CMenuDef.h"
#include "model/CMenuItem.h"
#include "model/CProjectJson.h"

namespace {
void Convert(const CMenuItem* first, std::vector<CImportItem>& out) {
    for (const CMenuItem* i = first; i; i = i->Next) {
        // _self is what a link does without a target, so it is stored as none. The line is 0
        // because the parsed items carry none.
        CImportItem item{i->Text, i->Url, i->Target == "_self" ? std::string() : i->Target, i->Tooltip, 0, {}};
        Convert(i->FirstChild, item.children);
        out.push_back(std::move(item));
    }
}
}  // namespace

CImportTree CJsonImport::Read(const std::string& text) {
    std::unique_ptr<CMenuDef> menu;
    try {
        menu = CProjectJson::Parse(text);
    } catch (const std::exception& e) {
        // Parser errors are rethrown under the one type that callers of an import expect.
        throw CImportError(e.what());
    }
    CImportTree tree;
    Convert(menu->FirstItem, tree.items);
    return tree;
}
