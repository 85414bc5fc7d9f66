#pragma once
#include <string>

#include "document/import/CImportTree.h"
#include "platform/CDialogModel.h"
#include "res/resource.h"

// What File "Импорт структуры..." found before it makes the project (template 173), all
// read-only but the style: 1001 the file and its kind, 1002 the tree as an outline (a line
// an item, a tab a level, "Text<TAB>URL"), 1003 the count of items and levels and of the
// items moved up from below the third level, 1004 what the source held and the tree leaves
// out, one a line; 1005 the style of the new project as an index:
// 0 the current project's (only while one is open), 1 that of a new project.
class CImportSummaryDialog : public CDialogModel {
public:
    enum : int { IDC_SOURCE = 1001, IDC_TREE = 1002, IDC_COUNTS = 1003, IDC_NOTES = 1004, IDC_STYLE = 1005 };
    enum : int { kCurrentStyle = 0, kNewStyle = 1 };

    std::string FileName;  // UTF-8, as the program's texts
    std::string Kind;      // "html", "sitemap", ...
    CImportTree Tree;      // flattened, texts in UTF-8
    bool HasCurrentProject = false;
    int Style = kCurrentStyle;

    int TemplateId() const override { return IDD_IMPORT_SUMMARY; }
    std::string Caption() const override;
    CControlValues GetControls() const override;
    std::optional<std::string> SetControls(const CControlValues& values) override;
    bool IsControlEnabled(int controlId, const CControlValues& shown) const override;

    // The tree as control 1002 shows it.
    static std::string OutlineOf(const CImportTree& tree);
    // "Пунктов: 9, уровней: 3" and, when some were moved, the count moved up.
    static std::string CountsOf(const CImportTree& tree);
    // "Не взято: ..." for each thing left out (the items moved up are told by CountsOf).
    static std::string NotesOf(const CImportTree& tree);
};
