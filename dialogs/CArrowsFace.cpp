#include "dialogs/CArrowsFace.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "document/dialogs/CArrowsDialog.h"

CArrowsFace::CArrowsFace(CArrowsDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 200, 100, parent) {
    AddLabel(tr("Код стрелки назад:"), 7, 7, 186, 8, AddEdit(CArrowsDialog::IDC_BACK, 7, 17, 186, 12));
    AddLabel(tr("Код стрелки вперёд:"), 7, 35, 186, 8, AddEdit(CArrowsDialog::IDC_FORWARD, 7, 45, 186, 12));
    AddLabel(tr("Разрешить *HTML теги"), 7, 63, 186, 8);
    AddOkCancel(89, 79, 143, 79);
    Open();
    // The caption is the program's own text, not a project text in the project's code page.
    setWindowTitle(tr("Выбор стрелки"));
}
