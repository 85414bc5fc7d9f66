#pragma once
#include <QStatusBar>

#include "app/CKeyIndicators.h"

class QLabel;

// The main window's status bar: the prompt pane (the idle text, or what a pane asks to
// show) and the CAP, NUM and SCRL lights, lit from the keyboard's state where the system
// tells it.
class CFrameStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CFrameStatusBar(QWidget* parent = nullptr);

    // An empty text brings back the idle text.
    void SetPrompt(const QString& text);
    QString Prompt() const;
    QLabel* IndicatorPane(CKeyIndicators::Lock lock) const { return m_indicators[lock]; }
    // Reads the lights again (and now and then looks for new keyboards).
    void UpdateIndicators();

private:
    QLabel* m_prompt = nullptr;
    QLabel* m_indicators[3] = {};
    CKeyIndicators m_keys;
    int m_updates = 0;
};
