/*
 * Paints the toolbar pictures in code, one small drawing for each command. Icon first checks that
 * the command has a toolbar button, then has Draw make the picture at two scales. Draw prepares a
 * transparent pixmap and a scaled painter, and Paint chooses the shapes by command id. Paint and
 * its helpers work in unscaled units, so one set of coordinates serves both sizes. The helpers
 * leave their pen and brush set on the painter, so a drawing must choose its own again after
 * calling one.
 */
#include "app/CToolbarIcons.h"

#include <QPainter>
#include <algorithm>
#include <QPainterPath>

#include "app/CCommandCatalog.h"
#include "res/resource.h"

namespace {

// Shared by all drawings. kPaper is an opaque white, so a shape filled with it hides what was
// painted beneath it.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(32, 80, 176);
const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 64);
const QColor kRed(200, 32, 32);
const QColor kYellow(240, 200, 60);
const QColor kGrey(150, 150, 150);

// A sheet with its top right corner cut by 4 units, so w and h must be larger than that. With the
// defaults the cut runs from (11, 1) to (15, 5), and the two lines at the end draw the folded
// flap.
void Page(QPainter& p, int x = 4, int y = 1, int w = 11, int h = 14) {
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 4, y);
    path.lineTo(x + w, y + 4);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(x + w - 4, y), QPointF(x + w - 4, y + 4));
    p.drawLine(QPointF(x + w - 4, y + 4), QPointF(x + w, y + 4));
}

// pixelSize is in unscaled units as well: 7 becomes 14 real pixels when the painter is scaled by
// 2.
void Letters(QPainter& p, const QString& text, const QRectF& box, const QColor& color, int pixelSize) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(f);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

// A bar of three cells, as the menu designed here looks.
void MenuBar(QPainter& p, bool vertical, const QColor& fill) {
    // The half coordinates centre a one-unit pen on a pixel: a line at 5.5 covers 5 to 6 and stays
    // sharp. The horizontal cells start at 1.5, 7.5 and 13.5 and are 5 wide, which leaves one unit
    // between their outlines.
    p.setPen(QPen(kInk, 1));
    p.setBrush(fill);
    if (vertical) {
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(6.5, 1.5 + i * 5, 7, 4));
    } else {
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(1.5 + i * 6, 5.5, 5, 5));
    }
}

// The lines stay between x 3 and 17. The long ones fill that span and start at 3 under each
// alignment; only the short ones move, to 3 for left, 5 for centre (3 + 5 / 2 in whole numbers)
// and 8 for right.
void Lines(QPainter& p, Qt::Alignment align) {
    p.setPen(QPen(kInk, 1));
    const int widths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        int x = 3;
        if (align == Qt::AlignHCenter) x = 3 + (14 - w) / 2;
        if (align == Qt::AlignRight) x = 17 - w;
        p.drawLine(QPointF(x, 3.5 + i * 3), QPointF(x + w, 3.5 + i * 3));
    }
}

// dx is 1 for an arrow pointing right and -1 for left. The base lies 3 units behind the tip: tip
// (17, 8.5) with dx 1 gives corners at (14, 5.5) and (14, 11.5). The pen is off afterwards, so a
// line drawn next needs a new one.
void Arrow(QPainter& p, QPointF tip, int dx, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const QPointF pts[] = {tip, tip + QPointF(-dx * 3, -3), tip + QPointF(-dx * 3, 3)};
    p.drawPolygon(pts, 3);
}

// Later shapes cover earlier ones, so the order within a case is part of the picture. An id
// without a case paints nothing and leaves the pixmap transparent.
void Paint(QPainter& p, unsigned id) {
    switch (id) {
        case ID_FILE_NEW:
            Page(p);
            p.setPen(QPen(kYellow, 1.5));
            p.drawLine(QPointF(14, 11), QPointF(18, 15));
            p.drawLine(QPointF(18, 11), QPointF(14, 15));
            break;
        case ID_FILE_OPEN: {
            p.setPen(QPen(kInk, 1));
            p.setBrush(kYellow.darker(120));
            p.drawRect(QRectF(2.5, 4.5, 13, 10));
            p.setBrush(kYellow);
            // Drawn after the darker back, whose lower part it covers, so the folder looks open.
            const QPointF front[] = {{2.5, 14.5}, {5.5, 7.5}, {18.5, 7.5}, {15.5, 14.5}};
            p.drawPolygon(front, 4);
            break;
        }
        case ID_FILE_SAVE:
            p.setPen(QPen(kInk, 1));
            p.setBrush(kNavy);
            p.drawRect(QRectF(3.5, 1.5, 13, 14));
            p.setBrush(kPaper);
            p.drawRect(QRectF(5.5, 1.5, 9, 6));
            p.setBrush(kGrey);
            p.drawRect(QRectF(6.5, 10.5, 7, 5));
            break;
        case ID_FILE_EXPORT_JS:
            Page(p);
            Letters(p, QStringLiteral("JS"), QRectF(4, 5, 11, 10), kBlue, 7);
            break;
        case ID_FILE_EXPORT_MENU:
            Page(p);
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawRect(QRectF(5.5, 6, 8.5, 2));
            p.setBrush(kGrey);
            p.drawRect(QRectF(7, 9, 4, 4));
            break;
        case ID_VIEW_REFRESH: {
            p.setPen(QPen(kGreen, 2));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
            // The arc starts at 60 degrees and runs 280, leaving a gap of 80 on the right, and the
            // arrow head sits on its upper end.
            p.drawArc(QRectF(4, 2.5, 12, 12), 60 * 16, 280 * 16);
            Arrow(p, QPointF(15, 3), 1, kGreen);
            break;
        }
        case ID_EDIT_UNDO:
        case ID_EDIT_REDO: {
            // Redo is Undo's arrow turned to the right.
            if (id == ID_EDIT_REDO) p.setTransform(QTransform(-1, 0, 0, 1, 20, 0), true);
            // For Redo the transform maps x to 20 - x, so the arrow tip at 2 lands at 18. It is
            // combined with the painter's scale; replacing that would draw the large picture at
            // the small size.
            p.setPen(QPen(kBlue, 2));
            p.setBrush(Qt::NoBrush);
            QPainterPath path;
            path.moveTo(6, 7);
            path.cubicTo(12, 3, 19, 8, 13, 14);
            p.drawPath(path);
            const QPointF head[] = {{2, 7}, {8, 3}, {8, 11}};
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawPolygon(head, 3);
            break;
        }
        case ID_EDIT_CUT:
            p.setPen(QPen(kInk, 1.5));
            p.drawLine(QPointF(6, 2), QPointF(12, 11));
            p.drawLine(QPointF(14, 2), QPointF(8, 11));
            p.setPen(QPen(kRed, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(6.5, 13.5), 2.5, 2.5);
            p.drawEllipse(QPointF(13.5, 13.5), 2.5, 2.5);
            break;
        case ID_EDIT_COPY:
            Page(p, 2, 1, 10, 11);
            // Painted second, so its paper hides the lower right part of the first page.
            Page(p, 8, 5, 10, 11);
            break;
        case ID_EDIT_PASTE:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(190, 140, 70));
            p.drawRect(QRectF(2.5, 2.5, 11, 13));
            p.setBrush(kGrey);
            p.drawRect(QRectF(5.5, 1.5, 5, 3));
            Page(p, 9, 6, 9, 10);
            break;
        case ID_EDIT_DUPLICATE:
            p.setPen(QPen(kInk, 1));
            p.setBrush(kPaper);
            p.drawRect(QRectF(1.5, 2.5, 10, 4));
            p.setBrush(kBlue.lighter(170));
            p.drawRect(QRectF(1.5, 9.5, 10, 4));
            p.setPen(QPen(kBlue, 1.5));
            p.drawLine(QPointF(13, 4.5), QPointF(16, 4.5));
            p.drawLine(QPointF(16, 4.5), QPointF(16, 11.5));
            // The tip at 12.5 puts the arrow's base at 15.5, where the connector coming down at x
            // 16 ends.
            Arrow(p, QPointF(12.5, 11.5), -1, kBlue);
            break;
        case ID_EDIT_INSERT_ITEM:
            MenuBar(p, false, kPaper);
            // Set after MenuBar, which leaves the ink pen behind. The plus overlaps the top of the
            // third cell, so it has to come last.
            p.setPen(QPen(kGreen, 2));
            p.drawLine(QPointF(15, 1), QPointF(15, 7));
            p.drawLine(QPointF(12, 4), QPointF(18, 4));
            break;
        case ID_EDIT_INSERT_SUBITEM:
            p.setPen(QPen(kInk, 1));
            p.setBrush(kPaper);
            p.drawRect(QRectF(1.5, 1.5, 10, 4));
            p.drawRect(QRectF(5.5, 6.5, 10, 4));
            p.drawRect(QRectF(5.5, 11.5, 10, 4));
            p.setPen(QPen(kGreen, 2));
            p.drawLine(QPointF(17, 9), QPointF(17, 15));
            p.drawLine(QPointF(14, 12), QPointF(20, 12));
            break;
        case ID_EDIT_ITEM_PROPERTIES:
            p.setPen(QPen(kInk, 1));
            p.setBrush(kPaper);
            p.drawRect(QRectF(1.5, 4.5, 11, 7));
            p.setPen(QPen(kRed.darker(120), 2));
            p.drawLine(QPointF(9, 15), QPointF(18, 3));
            p.setPen(QPen(kYellow, 2));
            p.drawLine(QPointF(15.5, 6.5), QPointF(17.5, 4));
            break;
        case ID_EDIT_DELETE_ITEM:
            p.setPen(QPen(kRed, 2.5));
            p.drawLine(QPointF(5, 3), QPointF(15, 14));
            p.drawLine(QPointF(15, 3), QPointF(5, 14));
            break;
        case ID_MENU_FONT:
            Letters(p, QStringLiteral("A"), QRectF(0, 0, 12, 17), kNavy, 14);
            Letters(p, QStringLiteral("a"), QRectF(10, 4, 10, 13), kRed, 10);
            break;
        case ID_MENU_STYLE_HORIZONTAL: MenuBar(p, false, kBlue.lighter(170)); break;
        case ID_MENU_STYLE_VERTICAL: MenuBar(p, true, kBlue.lighter(170)); break;
        case ID_MENU_TYPE_RELATIVE: Letters(p, QStringLiteral("R"), QRectF(0, 0, 20, 17), kGreen, 13); break;
        case ID_MENU_TYPE_FIXED: Letters(p, QStringLiteral("F"), QRectF(0, 0, 20, 17), kBlue, 13); break;
        case ID_MENU_TYPE_STANDARD: Letters(p, QStringLiteral("S"), QRectF(0, 0, 20, 17), kRed, 13); break;
        case ID_MENU_OPTIONS:
            p.setPen(QPen(kInk, 1));
            p.setBrush(kPaper);
            p.drawRect(QRectF(2.5, 1.5, 15, 14));
            // The rows lie 4 units apart, and each line runs at the middle height of its 2-unit
            // box. Only the second box is filled green, as the one that is switched on.
            for (int i = 0; i < 3; ++i) {
                p.setBrush(i == 1 ? kGreen : kPaper);
                p.drawRect(QRectF(4.5, 3.5 + i * 4, 2, 2));
                p.drawLine(QPointF(8.5, 4.5 + i * 4), QPointF(15.5, 4.5 + i * 4));
            }
            break;
        case ID_MENU_IMAGE_DECORATION: {
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(170, 210, 255));
            p.drawRect(QRectF(1.5, 2.5, 17, 12));
            // Without a pen the hill and the sun get no outline, and the hill's base meets the
            // frame drawn before.
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            const QPointF hill[] = {{2, 14}, {8, 7}, {12, 11}, {14, 9}, {18, 14}};
            p.drawPolygon(hill, 5);
            p.setBrush(kYellow);
            p.drawEllipse(QRectF(13, 4, 3, 3));
            break;
        }
        case ID_MENU_COLORS:
            p.setPen(QPen(kInk, 1));
            p.setBrush(kRed);
            p.drawRect(QRectF(2.5, 2.5, 7, 6));
            p.setBrush(kGreen);
            p.drawRect(QRectF(10.5, 2.5, 7, 6));
            p.setBrush(kBlue);
            p.drawRect(QRectF(2.5, 8.5, 7, 6));
            p.setBrush(kYellow);
            p.drawRect(QRectF(10.5, 8.5, 7, 6));
            break;
        case ID_MENU_ALIGN_LEFT: Lines(p, Qt::AlignLeft); break;
        case ID_MENU_ALIGN_CENTER: Lines(p, Qt::AlignHCenter); break;
        case ID_MENU_ALIGN_RIGHT: Lines(p, Qt::AlignRight); break;
        case ID_MENU_TOP_BAR_WIDTH:
            p.setPen(QPen(kInk, 1));
            p.drawLine(QPointF(1.5, 3), QPointF(1.5, 14));
            p.drawLine(QPointF(18.5, 3), QPointF(18.5, 14));
            p.setPen(QPen(kBlue, 1.5));
            // The shaft runs from 5 to 15 while the arrow bases lie at 6 and 14, so each head
            // overlaps it by one unit and no gap shows. The tips at 3 and 17 stop short of the two
            // upright lines.
            p.drawLine(QPointF(5, 8.5), QPointF(15, 8.5));
            Arrow(p, QPointF(3, 8.5), -1, kBlue);
            Arrow(p, QPointF(17, 8.5), 1, kBlue);
            break;
        default: break;
    }
}

}  // namespace

QPixmap CToolbarIcons::Draw(unsigned id, int scale) {
    QPixmap pixmap(Width * scale, Height * scale);
    // A new pixmap holds undefined pixels, and the drawings do not cover the whole area.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // At scale 1 the half coordinates already fall on whole pixels, and smoothing would only blur
    // the slanted edges at that size. Text is smoothed at both scales.
    p.setRenderHint(QPainter::Antialiasing, scale > 1);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    Paint(p, id);
    p.end();
    // Set after painting: a painter opened on a pixmap that already had this ratio would scale by
    // it too, and the drawing would be enlarged twice. At scale 2 the pixmap has double the pixels
    // but still counts as Width by Height.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QIcon CToolbarIcons::Icon(unsigned id) {
    const auto& buttons = CCommandCatalog::Toolbar();
    // The separator is ruled out first, as a match in the button list would not make it a command
    // with a picture.
    if (id == CCommandCatalog::ToolbarSeparator || std::find(buttons.begin(), buttons.end(), id) == buttons.end())
        return {};
    QIcon icon;
    // With both sizes present, QIcon can use the double one on a high-density screen instead of
    // stretching the small one.
    icon.addPixmap(Draw(id, 1));
    icon.addPixmap(Draw(id, 2));
    return icon;
}
