#pragma once
#include <string>

#include "dialogs/CTemplateDialog.h"

class CHtmlCodeDialog;
class QPlainTextEdit;

// "HTML код меню": the lines to paste into a page, ready to copy, with the choice of
// the script's full path and of a list for browsers without scripts.
class CHtmlCodeFace : public CTemplateDialog {
    Q_OBJECT
public:
    CHtmlCodeFace(CHtmlCodeDialog& model, const CFaceContext& ui, QWidget* parent);

private:
    // The code as a person reads it: the script's path is a file name of the system,
    // the list after it a project text in the project's code page.
    QString Readable(const std::string& code) const;
    void Copy();

    CHtmlCodeDialog& m_code;
    QPlainTextEdit* m_text = nullptr;
    std::string m_shownCode;
};
