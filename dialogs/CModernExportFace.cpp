/*
 * Builds a short form of two text boxes and a hint, and keeps the caption that the model supplies.
 */
#include "dialogs/CModernExportFace.h"

#include <QLineEdit>

#include "document/dialogs/CModernExportDialog.h"

CModernExportFace::CModernExportFace(CModernExportDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 230, 82, parent) {
    using D = CModernExportDialog;
    // The digit filter lets an empty box through, so the model can receive an empty text here.
    AddLabel(tr("Компактное меню уже, пикс.:"), 7, 9, 110, 8, AddEdit(D::IDC_COMPACT_BELOW, 120, 7, 45, 12, DigitsOnly));
    AddLabel(tr("Название меню:"), 7, 27, 110, 8, AddEdit(D::IDC_LABEL, 120, 25, 103, 12));
    AddLabel(tr("Пустое название: «Меню» или «Menu» на языке меню."), 7, 43, 216, 10);
    AddOkCancel(119, 61, 173, 61);
    Open();
}
