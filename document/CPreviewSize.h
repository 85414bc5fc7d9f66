#pragma once
#include <array>

class CProfile;

// The width a preview window lays its page out at and the zoom it draws it with, as the
// bar above the preview chooses them. Each window keeps its own while it is open; the
// last chosen are kept in the profile ([Show] PreviewWidth, PreviewZoom) for the windows
// opened next.
class CPreviewSize {
public:
    // The page takes the pane's width (what the preview always did).
    static constexpr int kFit = 0;
    // The widths offered besides it, in CSS pixels: wide and small desktops, a tablet, a phone.
    static constexpr std::array<int, 4> kWidths{1280, 1024, 768, 375};
    static constexpr int kMinZoom = 50;
    static constexpr int kMaxZoom = 200;
    static constexpr int kZoomStep = 10;
    static constexpr int kDefaultZoom = 100;

    int width = kFit;           // kFit or one of kWidths
    int zoom = kDefaultZoom;    // percent, kMinZoom…kMaxZoom

    // The stored values; a width that is none of the choices lays out at the pane's
    // width, a zoom outside the range draws at 100 %.
    static CPreviewSize Load(const CProfile& profile);
    void Store(CProfile& profile) const;

    static bool IsOffered(int width);
    // zoom moved by steps of kZoomStep, kept in the range.
    static int SteppedZoom(int zoom, int steps);

    bool operator==(const CPreviewSize&) const = default;
};
