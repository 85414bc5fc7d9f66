/*
 * Combines a line edit with two arrow buttons and reports what the user does without changing the
 * number itself: typing emits edited, a button or arrow key emits spun, and the owner answers with
 * SetText.
 */
#include "dialogs/CColorNumberField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

CColorNumberField::CColorNumberField(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    m_edit->setMaxLength(3);
    // Empty text and numbers such as 999 pass; only the characters and their count are limited.
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), m_edit));
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        // Clicking an arrow leaves the focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    // textEdited is not emitted by setText, so SetText causes no edited signal.
    connect(m_edit, &QLineEdit::textEdited, this, &CColorNumberField::edited);
    connect(m_up, &QToolButton::clicked, this, [this] { emit spun(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit spun(-1); });
}

QString CColorNumberField::Text() const { return m_edit->text(); }

void CColorNumberField::SetText(const QString& text) {
    // Setting equal text would still move the cursor to the end while the user types.
    if (m_edit->text() != text) m_edit->setText(text);
}

void CColorNumberField::resizeEvent(QResizeEvent*) {
    const int arrows = 16;
    m_edit->setGeometry(0, 0, width() - arrows, height());
    m_up->setGeometry(width() - arrows, 0, arrows, height() / 2);
    // The lower button takes the odd pixel: a height of 25 splits into 12 and 13.
    m_down->setGeometry(width() - arrows, height() / 2, arrows, height() - height() / 2);
}

bool CColorNumberField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            emit spun(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
