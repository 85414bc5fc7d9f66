#pragma once
#include "dialogs/CTemplateDialog.h"

class CModernExportDialog;

// The compact width and the name of the modern export.
class CModernExportFace : public CTemplateDialog {
    Q_OBJECT
public:
    CModernExportFace(CModernExportDialog& model, const CFaceContext& ui, QWidget* parent);
};
