#pragma once
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program's own pictures, drawn by code so that the build needs no image files
// and every run draws the same pixels: the splash picture, the program icon and the
// small pictures beside the welcome dialog's choices.
class CShellArt {
public:
    static constexpr int kSplashWidth = 300;
    static constexpr int kSplashHeight = 256;
    static constexpr int kWelcomeWidth = 16;
    static constexpr int kWelcomeHeight = 15;

    // The splash picture (bitmap 138), without the version text the splash writes on it.
    static QImage SplashPicture();
    // The program icon (icon 128) at size by size pixels.
    static QImage ProgramImage(int size);
    static QIcon ProgramIcon();
    // The picture beside a welcome choice (bitmaps 218, 219, 223, 221, 222); a null
    // pixmap for any other number.
    static QPixmap WelcomePicture(int bitmapId);
};
