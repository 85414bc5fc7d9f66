#pragma once
#include "dialogs/CTemplateDialog.h"

class CImportSummaryDialog;
class QTreeWidget;

// What an import found: the file, the tree (read-only), its counts, what was left out,
// and the choice of the new project's style.
class CImportSummaryFace : public CTemplateDialog {
    Q_OBJECT
public:
    CImportSummaryFace(CImportSummaryDialog& model, const CFaceContext& ui, QWidget* parent);

    QTreeWidget* Tree() const { return m_tree; }

private:
    // Shows an outline of control 1002: a line an item, a tab a level, "Text<TAB>URL".
    void ShowOutline(const QString& outline);

    QTreeWidget* m_tree = nullptr;
    QString m_outline;
};
