/*
 * Paints the splash picture, the program icon and the welcome pictures with QPainter from one
 * shared set of colours. SplashPicture works from back to front, because each step covers what
 * lies beneath it. ProgramImage draws on a 64 by 64 grid scaled to the size asked for, and
 * ProgramIcon collects its results at several sizes. The drawing helpers leave their own pen and
 * brush set on the painter, so code that follows them has to choose its own again.
 */
#include "dialogs/CShellArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>

#include "res/resource.h"

namespace {

const QColor kNight(0x1b, 0x2f, 0x4b);
const QColor kSea(0x2b, 0x6f, 0x8f);
const QColor kPaper(0xf5, 0xf1, 0xe8);
const QColor kAmber(0xf2, 0xa5, 0x3a);
const QColor kInk(0x33, 0x3d, 0x4a);

// Fonts by family and pixel size, so that the picture does not follow the screen's DPI.
QFont ArtFont(int pixelSize, int weight = QFont::Normal) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// A small linear congruential generator: the same stars on every run.
struct Stars {
    uint32_t state = 0x5eed1u;
    int Next(int bound) {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. The low 8 bits are
        // dropped because they repeat after short periods. The result lies between 0 and bound -
        // 1, so bound must be above zero.
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(bound));
    }
};

// One abstract item label: a rounded bar standing for a word.
void Word(QPainter& p, int x, int y, int w, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(x, y, w, 4), 2, 2);
}

// The tip is the point the arrow shows; the other corners are offsets from it, and closing the
// path draws the last edge back to it.
void DrawPointer(QPainter& p, QPointF tip) {
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 15));
    arrow.lineTo(tip + QPointF(4, 11.5));
    arrow.lineTo(tip + QPointF(7, 18));
    arrow.lineTo(tip + QPointF(9.5, 17));
    arrow.lineTo(tip + QPointF(6.5, 10.5));
    arrow.lineTo(tip + QPointF(11, 10.5));
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

// A drop-down menu in miniature: a bar of three items, the middle one open.
void DrawMenu(QPainter& p, const QRect& bar) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(bar.translated(2, 3), 4, 4);
    p.setBrush(kPaper);
    p.drawRoundedRect(bar, 4, 4);
    // On the splash the bar is 248 wide, so a cell is 248 / 3 = 82, the open item starts at 26 +
    // 82 = 108, and the 2 pixels left over stay at the right end.
    const int cell = bar.width() / 3;
    const QRect open(bar.left() + cell, bar.top(), cell, bar.height());
    p.setBrush(kAmber);
    p.drawRect(open);
    // The centre is rounded down: for rows 106 to 129 it is 117, so the 4-pixel word starts at 116
    // and its middle falls on 118, the true middle of the bar.
    Word(p, bar.left() + 16, bar.center().y() - 1, cell - 36, kInk);
    Word(p, open.left() + 16, open.center().y() - 1, cell - 40, Qt::white);
    Word(p, bar.left() + 2 * cell + 16, bar.center().y() - 1, cell - 30, kInk);

    // bottom() is the last row inside the bar, so + 1 sets the box directly under it. On the
    // splash it fills rows 130 to 181 and its shadow ends at 184, above the light band that starts
    // at 190.
    const QRect sub(open.left(), bar.bottom() + 1, cell + 24, 52);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(sub.translated(3, 3));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0xc9, 0xc2, 0xb3), 1));
    // A one-pixel outline reaches one pixel past the given width and height, so both are cut by
    // one to keep it inside sub.
    p.drawRect(sub.adjusted(0, 0, -1, -1));
    const int row = sub.height() / 3;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfb, 0xe3, 0xbf));
    // With row = 52 / 3 = 17 this marks the middle row, kept a pixel away from the sides so that
    // the outline stays visible.
    p.drawRect(sub.left() + 1, sub.top() + row + 1, sub.width() - 2, row - 1);
    const int widths[3] = {sub.width() - 38, sub.width() - 30, sub.width() - 46};
    for (int i = 0; i < 3; ++i) Word(p, sub.left() + 10, sub.top() + i * row + row / 2 - 1, widths[i], kInk);
    // The arrow of the open row: this item has items of its own.
    QPainterPath tri;
    const QPointF a(sub.right() - 10, sub.top() + row + row / 2 - 3);
    tri.moveTo(a);
    tri.lineTo(a + QPointF(4, 3));
    tri.lineTo(a + QPointF(0, 6));
    tri.closeSubpath();
    p.setBrush(kInk);
    p.drawPath(tri);
    DrawPointer(p, QPointF(sub.left() + sub.width() * 0.6, sub.top() + row + 4));
}

}  // namespace

QImage CShellArt::SplashPicture() {
    // A new QImage holds undefined pixels. No fill is needed here because the sky covers rows 0 to
    // 189 and the band everything from 190 down.
    QImage image(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, 190);
    sky.setColorAt(0, kNight);
    sky.setColorAt(1, kSea);
    p.fillRect(0, 0, kSplashWidth, 190, sky);

    Stars stars;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        // Each star takes four numbers in a fixed order: x, y, opacity and radius. One more call,
        // or another order, would change the whole sky. Opacity runs from 40 to 159 and the radius
        // from 0.6 to 1.5.
        const int x = stars.Next(kSplashWidth), y = stars.Next(96);
        p.setBrush(QColor(255, 255, 255, 40 + stars.Next(120)));
        const qreal r = 0.6 + stars.Next(10) / 10.0;
        p.drawEllipse(QPointF(x + 0.5, y + 0.5), r, r);
    }

    p.setPen(QColor(0xd8, 0xe6, 0xee));
    p.setFont(ArtFont(12, QFont::DemiBold));
    // A point given to drawText is the left end of the baseline, so the letters stand above y =
    // 36.
    p.drawText(QPoint(26, 36), QStringLiteral("ORVANTA"));
    p.setPen(Qt::white);
    p.setFont(ArtFont(40, QFont::Bold));
    p.drawText(QPoint(22, 78), QStringLiteral("Quorvane"));
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawRect(26, 88, 60, 3);

    DrawMenu(p, QRect(26, 106, 248, 24));

    // The light band below holds the version, written on it by the splash.
    p.fillRect(0, 190, kSplashWidth, kSplashHeight - 190, kPaper);
    p.fillRect(0, 190, kSplashWidth, 3, kAmber);
    p.setPen(QColor(0x8a, 0x84, 0x78));
    p.setFont(ArtFont(10));
    // Right-aligned at x = 60 + 226 = 286, where the line below ends too.
    p.drawText(QRect(60, 200, 226, 14), Qt::AlignRight | Qt::AlignTop, QStringLiteral("www.orvanta.com"));
    p.setPen(QColor(0xc9, 0xc2, 0xb3));
    p.drawLine(14, 236, 286, 236);
    return image;
}

QImage CShellArt::ProgramImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the rounded square are not painted again and stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is in 64ths of the picture: at size 16 the factor is 0.25. Dividing by 64.0
    // matters, as whole-number division would give 0 for sizes under 64.
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, kSea);
    g.setColorAt(1, kNight);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // A bar with an open item and its drop-down, as on the splash.
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(8, 12, 48, 12), 3, 3);
    p.setBrush(kAmber);
    p.drawRect(QRectF(24, 12, 16, 12));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(24, 24, 26, 28));
    p.setBrush(kInk);
    // The rows start at 29, 37 and 45; i % 2 shortens only the middle one, from 16 to 11.
    for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(28, 29 + i * 8, 16 - (i % 2) * 5, 3), 1.5, 1.5);
    return image;
}

// QPixmap needs a QGuiApplication, so this may be called only once one exists.
QIcon CShellArt::ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(ProgramImage(size)));
    return icon;
}

QPixmap CShellArt::WelcomePicture(int bitmapId) {
    QImage image(kWelcomeWidth, kWelcomeHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(kInk, 1);
    switch (bitmapId) {
        case IDB_WELCOME_NEW:  // a blank page with a folded corner and a star
            p.setPen(ink);
            p.setBrush(Qt::white);
            // Corners at half pixels let the one-pixel pen cover whole pixels, which keeps
            // straight edges sharp under antialiasing.
            p.drawPolygon(QPolygonF({QPointF(2.5, 0.5), QPointF(10.5, 0.5), QPointF(13.5, 3.5), QPointF(13.5, 14.5),
                                     QPointF(2.5, 14.5)}));
            p.drawPolyline(QPolygonF({QPointF(10.5, 0.5), QPointF(10.5, 3.5), QPointF(13.5, 3.5)}));
            p.setPen(Qt::NoPen);
            p.setBrush(kAmber);
            p.drawEllipse(QPointF(7.5, 9), 2.5, 2.5);
            break;
        case IDB_WELCOME_OPEN:  // an open folder
            p.setPen(ink);
            p.setBrush(kAmber.lighter(120));
            p.drawPolygon(QPolygonF({QPointF(0.5, 2.5), QPointF(5.5, 2.5), QPointF(7, 4.5), QPointF(13.5, 4.5),
                                     QPointF(13.5, 13.5), QPointF(0.5, 13.5)}));
            p.setBrush(kAmber);
            p.drawPolygon(QPolygonF({QPointF(2.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(0.5, 13.5)}));
            break;
        case IDB_WELCOME_LAST:  // a page with a clock
            p.setPen(ink);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1.5, 0.5, 9, 12));
            p.setBrush(kSea.lighter(150));
            // The clock just fits: 10.5 + 5 and half the pen make 16, the width, and 9.5 + 5 and
            // half the pen make 15, the height.
            p.drawEllipse(QPointF(10.5, 9.5), 5, 5);
            p.drawLine(QPointF(10.5, 9.5), QPointF(10.5, 6.5));
            p.drawLine(QPointF(10.5, 9.5), QPointF(12.5, 10.5));
            break;
        case IDB_WELCOME_EXAMPLES:  // a menu bar with a drop-down
            p.setPen(Qt::NoPen);
            p.setBrush(kSea);
            p.drawRect(QRectF(0, 1, 16, 5));
            p.setBrush(kAmber);
            p.drawRect(QRectF(5, 1, 6, 5));
            p.setPen(ink);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 6.5, 9, 8));
            p.drawLine(QPointF(7, 9), QPointF(12.5, 9));
            p.drawLine(QPointF(7, 12), QPointF(11.5, 12));
            break;
        case IDB_WELCOME_HELP: {  // a round question mark
            p.setPen(Qt::NoPen);
            p.setBrush(kSea);
            p.drawEllipse(QRectF(0.5, 0, 15, 15));
            p.setPen(Qt::white);
            p.setFont(ArtFont(12, QFont::Bold));
            p.drawText(QRectF(0.5, 0, 15, 15), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        default:
            // The painter is declared after the image, so it is destroyed first on this early
            // return.
            return {};
    }
    // Painting ends before the image is converted, as p is still in scope here.
    p.end();
    return QPixmap::fromImage(image);
}
