#pragma once
#include <QImage>
#include <QWidget>

// The picture shown while the main window comes up: a frameless topmost window of
// 300 by 256 pixels plus a one-pixel border, centred on the screen, with the version
// written on it. Clicks and focus do nothing; whoever made it ends it.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 302;
    static constexpr int kHeight = 258;
    static constexpr const char* kVersion = "4.1.5";
    // The version's reference point in the picture: the text ends at x and hangs from y.
    static constexpr int kVersionRight = 50;
    static constexpr int kVersionTop = 200;

    explicit CSplashWnd(QWidget* parent = nullptr);

    // The picture with the version written on it, as the window shows it inside its border.
    static QImage Compose(const QImage& picture);
    // Where a 300 by 256 picture is centred on a screen of this geometry.
    static QPoint CentredOn(const QRect& screen);

    // Shows the window centred and paints it at once, before anything else is built.
    void ShowCentred();
    const QImage& Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
};
