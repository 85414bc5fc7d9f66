#include "document/dialogs/CImportSummaryDialog.h"

#include "document/dialogs/CDialogExchange.h"
#include "document/import/CStructureImport.h"

namespace {
void Lines(const std::vector<CImportItem>& items, int depth, std::string& out) {
    for (const CImportItem& i : items) {
        out += std::string(size_t(depth), '\t') + i.text;
        if (!i.url.empty()) out += "\t" + i.url;
        out += "\n";
        Lines(i.children, depth + 1, out);
    }
}
}  // namespace

std::string CImportSummaryDialog::OutlineOf(const CImportTree& tree) {
    std::string out;
    Lines(tree.items, 0, out);
    return out;
}

std::string CImportSummaryDialog::CountsOf(const CImportTree& tree) {
    std::string out = "Пунктов: " + std::to_string(tree.Count()) + ", уровней: " + std::to_string(tree.Height());
    if (tree.flattened > 0)
        out += "; глубже третьего уровня было " + std::to_string(tree.flattened) + ", они перенесены на третий";
    return out;
}

std::string CImportSummaryDialog::NotesOf(const CImportTree& tree) {
    std::string out;
    const auto line = [&out](const std::string& text) { out += (out.empty() ? "" : "\n") + text; };
    for (const std::string& d : tree.dropped) line("Не взято: " + d);
    for (const std::string& w : tree.warnings)
        if (w != CStructureImport::FlattenedNote(tree.flattened)) line("Внимание: " + w);
    return out.empty() ? "Ничего не отброшено." : out;
}

CControlValues CImportSummaryDialog::GetControls() const {
    return {{CDialogExchange::Key(IDC_SOURCE), FileName + " (" + Kind + ")"},
            {CDialogExchange::Key(IDC_TREE), OutlineOf(Tree)},
            {CDialogExchange::Key(IDC_COUNTS), CountsOf(Tree)},
            {CDialogExchange::Key(IDC_NOTES), NotesOf(Tree)},
            {CDialogExchange::Key(IDC_STYLE), (long long)(HasCurrentProject ? Style : kNewStyle)}};
}

std::optional<std::string> CImportSummaryDialog::SetControls(const CControlValues& values) {
    const long long style = CDialogExchange::Number(values, IDC_STYLE).value_or(Style);
    Style = HasCurrentProject && style == kCurrentStyle ? kCurrentStyle : kNewStyle;
    return std::nullopt;
}

bool CImportSummaryDialog::IsControlEnabled(int controlId, const CControlValues& shown) const {
    (void)shown;
    // Without an open project there is no style to choose from.
    return controlId != IDC_STYLE || HasCurrentProject;
}
