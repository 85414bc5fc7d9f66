#pragma once
#include <QRect>
#include <QWidget>
#include <map>
#include <optional>

#include "dialogs/CQtText.h"
#include "document/CCommandTable.h"

class QAction;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QPushButton;

// The "Menu Properties" bar: the style controls of the active project in six group
// boxes, laid out after dialog template 128 (474 by 112 dialog units), inside the main
// window's dock that carries its title. Its buttons trigger the main window's actions;
// its combo boxes and check boxes send their command with the value they hold.
class CPropertiesBar : public QWidget {
    Q_OBJECT
public:
    explicit CPropertiesBar(QWidget* owner);

    // The button for id triggers action and is enabled with it.
    void BindAction(unsigned id, QAction* action);
    // Shows a command's state in its control; no state (no project) disables it. The
    // selection of an open list and the text being typed are left alone.
    void ShowState(unsigned id, const std::optional<CCommandState>& state);
    // The converter of the project the bar shows and edits (the active one's).
    void SetText(const CQtText& text) { m_text = text; }

    // The control of a command ID; null when the bar has none.
    QWidget* Control(unsigned id) const;
    QComboBox* Combo(unsigned id) const;
    QCheckBox* Check(unsigned id) const;

    // Dialog units of the bar's font in pixels.
    QRect Dlu(int x, int y, int w, int h) const;

signals:
    void commandRequested(unsigned id, const CCommandArgs& args);
    // A typed separator the project's code page cannot hold, with the reason.
    void textRefused(const QString& reason);
    // The prompt of the control under the mouse; empty when it leaves.
    void statusPrompt(const QString& text);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Group(const QString& text, int x, int y, int w, int h);
    void Label(const QString& text, int x, int y, int w);
    QPushButton* Button(unsigned id, const QString& text, int x, int y, int w);
    // A drop-down list that sends its index (and its text, for sendsText).
    QComboBox* List(unsigned id, const QStringList& items, bool sendsText, int x, int y, int w);
    QComboBox* SizeList(unsigned id, int x, int y, int w);
    QComboBox* StyleList(unsigned id, int x, int y, int w);
    QCheckBox* CheckBox(unsigned id, const QString& text, int x, int y, int w);
    QComboBox* SeparatorCombo(unsigned id, int x, int y, int w);
    void Register(unsigned id, QWidget* control);
    void SendSeparator(const char* event);

    int m_baseX = 6;
    int m_baseY = 13;
    std::map<unsigned, QWidget*> m_controls;
    CQtText m_text;
    bool m_separatorTyped = false;  // typed into since it was last stored with an undo step
};
