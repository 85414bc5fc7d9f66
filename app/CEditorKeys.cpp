/*
 * Claims Alt with an arrow and Ctrl+D for a guarded field by accepting their ShortcutOverride
 * events.
 */
#include "app/CEditorKeys.h"

#include <QKeyEvent>
#include <QWidget>

void CEditorKeys::Guard(QWidget* field) {
    // The filter is a direct child of its field, so finding one there means that a second call
    // adds nothing.
    if (!field || field->findChild<CEditorKeys*>(QString(), Qt::FindDirectChildrenOnly)) return;
    field->installEventFilter(new CEditorKeys(field));
}

bool CEditorKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows may carry the keypad modifier, which would fail the exact comparisons below.
        // Further modifiers, as in Ctrl+Shift+D, still fail them.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const int k = key->key();
        const bool arrow = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right;
        if ((mods == Qt::AltModifier && arrow) || (mods == Qt::ControlModifier && k == Qt::Key_D)) {
            // Accepted, the override sends the key to the field instead of the shortcut.
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
