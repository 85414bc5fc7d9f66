#pragma once
#include "dialogs/CTemplateDialog.h"

class CWelcomeDialog;

// The first action of a run started without a project: five choices in two groups,
// each with its small picture.
class CWelcomeFace : public CTemplateDialog {
    Q_OBJECT
public:
    CWelcomeFace(CWelcomeDialog& model, const CFaceContext& ui, QWidget* parent);

private:
    QRadioButton* AddChoice(int choice, const QString& text, int bitmapId, int x, int y);
    // The group's rules enable all five radios alike; the last-file radio has its own.
    void ApplyLastFileRule();

    CWelcomeDialog& m_welcome;
    QRadioButton* m_last = nullptr;
};
