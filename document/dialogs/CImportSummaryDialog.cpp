/*
 * Turns an import tree into texts for the user to check and takes back one thing, the style
 * choice. GetControls builds the outline, counts and notes afresh from Tree at each call, and
 * SetControls reads nothing but the style. Both fall back to the new project's style when no
 * project is open, in step with IsControlEnabled.
 */
#include "document/dialogs/CImportSummaryDialog.h"

#include "document/dialogs/CDialogExchange.h"
#include "platform/CTranslation.h"

namespace {
// Goes depth first, each parent before its children. An item "A" at depth 1 with the URL "a.htm"
// becomes tab, A, tab, a.htm, newline; without a URL the second tab is left out as well.
void Lines(const std::vector<CImportItem>& items, int depth, std::string& out) {
    for (const CImportItem& i : items) {
        out += std::string(size_t(depth), '\t') + i.text;
        if (!i.url.empty()) out += "\t" + i.url;
        out += "\n";
        Lines(i.children, depth + 1, out);
    }
}
}  // namespace

std::string CImportSummaryDialog::Caption() const { return QV_TR("Core", "Импорт структуры"); }

std::string CImportSummaryDialog::OutlineOf(const CImportTree& tree) {
    std::string out;
    Lines(tree.items, 0, out);
    return out;
}

std::string CImportSummaryDialog::CountsOf(const CImportTree& tree) {
    const std::string count = std::to_string(tree.Count()), levels = std::to_string(tree.Height());
    if (tree.flattened == 0) return CTranslation::Fill(QV_TR("Core", "Пунктов: %1, уровней: %2"), {count, levels});
    return CTranslation::Fill(QV_TR("Core", "Пунктов: %1, уровней: %2; глубже третьего уровня было %3, они перенесены на третий"),
                              {count, levels, std::to_string(tree.flattened)});
}

std::string CImportSummaryDialog::NotesOf(const CImportTree& tree) {
    std::string out;
    // The line break goes before each line but the first, so the text has no trailing newline.
    const auto line = [&out](const std::string& text) { out += (out.empty() ? "" : "\n") + text; };
    for (const std::string& d : tree.dropped) line(CTranslation::Fill(QV_TR("Core", "Не взято: %1"), {d}));
    return out.empty() ? QV_TR("Core", "Ничего не отброшено.") : out;
}

CControlValues CImportSummaryDialog::GetControls() const {
    return {{CDialogExchange::Key(IDC_SOURCE), FileName + " (" + Kind + ")"},
            {CDialogExchange::Key(IDC_TREE), OutlineOf(Tree)},
            {CDialogExchange::Key(IDC_COUNTS), CountsOf(Tree)},
            {CDialogExchange::Key(IDC_NOTES), NotesOf(Tree)},
            {CDialogExchange::Key(IDC_STYLE), (long long)(HasCurrentProject ? Style : kNewStyle)}};
}

std::optional<std::string> CImportSummaryDialog::SetControls(const CControlValues& values) {
    // A missing style value keeps the present Style; a number other than kCurrentStyle ends as
    // kNewStyle.
    const long long style = CDialogExchange::Number(values, IDC_STYLE).value_or(Style);
    Style = HasCurrentProject && style == kCurrentStyle ? kCurrentStyle : kNewStyle;
    return std::nullopt;
}

bool CImportSummaryDialog::IsControlEnabled(int controlId, const CControlValues& shown) const {
    (void)shown;
    // Without an open project there is no style to choose from.
    return controlId != IDC_STYLE || HasCurrentProject;
}
