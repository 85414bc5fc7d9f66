#pragma once
#include <QObject>

class QWidget;

// Keeps the keys of the item moves and Duplicate (Alt and the arrows, Ctrl+D) with a text
// field while it has the focus, as a line edit keeps Ctrl+C, Ctrl+X and Ctrl+V itself:
// a tree change must not pull the item from under the label being typed.
class CEditorKeys : public QObject {
    Q_OBJECT
public:
    // Installs itself on field and goes with it.
    static void Guard(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
