/*
 * Presents the result of an import for confirmation: source, item tree, counts, notes and the
 * style for the new project. Values reach the controls through their bindings. The tree is bound
 * as one outline text, which ShowOutline turns into rows and m_outline keeps for reading back.
 */
#include "dialogs/CImportSummaryFace.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "document/dialogs/CImportSummaryDialog.h"

namespace {
// A value that holds no string is shown as empty text.
QString TextOf(const CControlValue& v) {
    const std::string* s = std::get_if<std::string>(&v);
    return s ? QString::fromStdString(*s) : QString();
}
}  // namespace

CImportSummaryFace::CImportSummaryFace(CImportSummaryDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 300, 246, parent) {
    using D = CImportSummaryDialog;
    AddLabel(tr("Файл:"), 7, 7, 30, 8);
    AddValueLabel(D::IDC_SOURCE, 38, 7, 255, 8);

    AddLabel(tr("Найденные пункты:"), 7, 20, 200, 8);
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Текст"), tr("Ссылка")});
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setGeometry(Dlu(7, 30, 286, 110));
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_tree->setColumnWidth(0, Dlu(0, 0, 140, 0).width());
    // Reading back returns the stored outline, not one rebuilt from the rows, which may show
    // placeholder text.
    Bind(D::IDC_TREE, m_tree, [this] { return CControlValue(m_outline.toStdString()); },
         [this](const CControlValue& v) { ShowOutline(TextOf(v)); });

    AddValueLabel(D::IDC_COUNTS, 7, 144, 286, 16);
    // Program texts in UTF-8, not texts of the project: bound here, not as a project's edit.
    auto* notes = new QPlainTextEdit(this);
    notes->setReadOnly(true);
    notes->setTabChangesFocus(true);
    notes->setGeometry(Dlu(7, 162, 286, 30));
    Bind(D::IDC_NOTES, notes, [notes] { return CControlValue(notes->toPlainText().toStdString()); },
         [notes](const CControlValue& v) { notes->setPlainText(TextOf(v)); });

    AddGroup(tr("Стиль нового проекта"), 7, 196, 286, 26);
    // Both buttons share one control id; each stands for one value of it.
    AddRadioIndex(D::IDC_STYLE, D::kCurrentStyle, tr("Как у текущего проекта"), 13, 207, 130, 10);
    AddRadioIndex(D::IDC_STYLE, D::kNewStyle, tr("Как у нового проекта"), 150, 207, 130, 10);
    AddOkCancel(189, 227, 243, 227);
    Open();
}

// Leading tabs give an item's level, and the open list holds the chain of items from the top level
// to the last row. For the lines "A", "<TAB>B", "D", B goes under A, and D cuts the chain to
// nothing and starts a new top-level row.
void CImportSummaryFace::ShowOutline(const QString& outline) {
    m_outline = outline;
    m_tree->clear();
    std::vector<QTreeWidgetItem*> open;  // the last item of each level above
    for (const QString& line : outline.split('\n', Qt::SkipEmptyParts)) {
        size_t depth = 0;
        while (int(depth) < line.size() && line[int(depth)] == '\t') ++depth;
        const QStringList parts = line.mid(int(depth)).split('\t');
        // A line can go only one level below the one before it. After A and its child B, a line
        // with three tabs is held to depth 2 and becomes a child of B, so open.back() is never
        // called on an empty list.
        depth = std::min(depth, open.size());
        open.resize(depth);
        // Each item belongs to its parent or to the tree, so clear() above deletes them all.
        auto* item = depth == 0 ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(open.back());
        item->setText(0, parts.value(0));
        if (parts.value(0).isEmpty()) {
            // An empty item is kept as the source has it; the row says so.
            item->setText(0, tr("(пустой пункт)"));
            item->setForeground(0, palette().color(QPalette::Disabled, QPalette::Text));
        }
        // value(1) gives an empty string where a line has no link.
        item->setText(1, parts.value(1));
        open.push_back(item);
    }
    m_tree->expandAll();
}
