#pragma once

#include <QMainWindow>

class QTextBrowser;

// The user guide inside the program: its pages with their pictures and links in a text
// browser, with Back, Forward and Contents. Links to other sites go to the system's browser.
class CHelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // Shows the guide page at path (a local file), brought to the front.
    void ShowGuide(const QString& path);
    QTextBrowser* Browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};
