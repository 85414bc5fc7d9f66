#pragma once
#include <QWidget>

class QLineEdit;
class QToolButton;

// A number field of a colour dialog with its spin buttons: up to three digits, the
// buttons (and Up and Down in the field) step the number. The field keeps what is
// typed; what a number means is the dialog's business.
class CColorNumberField : public QWidget {
    Q_OBJECT
public:
    explicit CColorNumberField(QWidget* parent);

    QString Text() const;
    void SetText(const QString& text);
    QLineEdit* Edit() const { return m_edit; }
    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

signals:
    void edited();
    // +1 up, -1 down
    void spun(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
};
