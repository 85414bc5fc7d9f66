/*
 * Shows a stretching prompt label and three permanent panes whose enabled state stands for a
 * keyboard light. Nothing here listens for a lock key: the lights are as fresh as the last
 * UpdateIndicators call, which the constructor makes once and the owner has to repeat.
 */
#include "app/CFrameStatusBar.h"

#include <QLabel>

#include "app/CCommandCatalog.h"

namespace {
constexpr int kRescanEvery = 40;  // updates between looks for new keyboards
}

CFrameStatusBar::CFrameStatusBar(QWidget* parent) : QStatusBar(parent) {
    m_prompt = new QLabel(CCommandCatalog::IdleText(), this);
    m_prompt->setObjectName(QStringLiteral("PromptPane"));
    addWidget(m_prompt, 1);
    for (int lock = 0; lock < 3; ++lock) {
        const QString text = CKeyIndicators::PaneText(CKeyIndicators::Lock(lock));
        auto* pane = new QLabel(text, this);
        pane->setObjectName(QStringLiteral("Indicator") + text);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        // Measured on the longest text, so that the three panes come out equally wide.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        pane->setEnabled(false);
        addPermanentWidget(pane);
        m_indicators[lock] = pane;
    }
    UpdateIndicators();
}

void CFrameStatusBar::SetPrompt(const QString& text) {
    m_prompt->setText(text.isEmpty() ? CCommandCatalog::IdleText() : text);
}

QString CFrameStatusBar::Prompt() const { return m_prompt->text(); }

void CFrameStatusBar::UpdateIndicators() {
    // The constructor's own call counts as the first, so the rescans fall on calls 40, 80 and so
    // on.
    if (++m_updates % kRescanEvery == 0) m_keys.Rescan();
    for (int lock = 0; lock < 3; ++lock) {
        // Greyed both when off and when the system does not tell.
        const bool on = m_keys.IsOn(CKeyIndicators::Lock(lock)).value_or(false);
        if (m_indicators[lock]->isEnabled() != on) m_indicators[lock]->setEnabled(on);
    }
}
