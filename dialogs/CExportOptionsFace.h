#pragma once
#include "dialogs/CTemplateDialog.h"

class CExportOptionsDialog;
class QRadioButton;

// "Параметры экспортирования": the URL prefix and the style location, which can be
// edited only for a web site, and the choice between the preview and a web site.
class CExportOptionsFace : public CTemplateDialog {
    Q_OBJECT
public:
    CExportOptionsFace(CExportOptionsDialog& model, const CFaceContext& ui, QWidget* parent);

private:
    QRadioButton* AddChoice(int controlId, const QString& text, int x, int y, int w, int h);
};
