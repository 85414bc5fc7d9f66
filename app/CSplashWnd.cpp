#include "app/CSplashWnd.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "dialogs/CShellArt.h"

CSplashWnd::CSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(Compose(CShellArt::SplashPicture())) {
    setWindowTitle(QStringLiteral("Quorvane Splash"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Closing the main window ends the program even while the splash is still up.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setFixedSize(kWidth, kHeight);
}

QImage CSplashWnd::Compose(const QImage& picture) {
    QImage out(CShellArt::kSplashWidth, CShellArt::kSplashHeight, QImage::Format_RGB32);
    // A picture that could not be drawn leaves the version on a plain background.
    out.fill(Qt::white);
    QPainter p(&out);
    if (!picture.isNull()) p.drawImage(0, 0, picture);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    const int height = QFontMetrics(font).height();
    p.drawText(QRect(0, kVersionTop, kVersionRight, height), Qt::AlignRight | Qt::AlignTop,
               QString::fromLatin1(kVersion));
    return out;
}

QPoint CSplashWnd::CentredOn(const QRect& screen) {
    return screen.topLeft() +
           QPoint((screen.width() - CShellArt::kSplashWidth) / 2, (screen.height() - CShellArt::kSplashHeight) / 2);
}

void CSplashWnd::ShowCentred() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(CentredOn(screen->geometry()));
    show();
    raise();
    repaint();
    // Let the window system map and paint it now: the main window takes a while to build.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CSplashWnd::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter p(this);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(0, 0, kWidth - 1, kHeight - 1);
    p.drawImage(1, 1, m_picture);
}

void CSplashWnd::mousePressEvent(QMouseEvent* event) { event->accept(); }
void CSplashWnd::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void CSplashWnd::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
