#pragma once
#include "dialogs/CTemplateDialog.h"

class CHtmlCodeDialog;
class QPlainTextEdit;

// "HTML код меню": the lines to paste into a page, ready to copy, with the choice of
// the script's full path and of a list for browsers without scripts.
class CHtmlCodeFace : public CTemplateDialog {
    Q_OBJECT
public:
    CHtmlCodeFace(CHtmlCodeDialog& model, IUserInterface& ui, QWidget* parent);

private:
    void Copy();

    CHtmlCodeDialog& m_code;
    QPlainTextEdit* m_text = nullptr;
};
