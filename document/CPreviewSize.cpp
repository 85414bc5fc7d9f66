/*
 * Keeps a preview's width and zoom to values a window can use. Load checks each stored number on
 * its own and leaves the default in place of a bad one, while Store writes both as they stand
 * within one profile update.
 */
#include "document/CPreviewSize.h"

#include <algorithm>

#include "platform/CProfile.h"

namespace {
constexpr const char* kSection = "Show";
constexpr const char* kWidthEntry = "PreviewWidth";
constexpr const char* kZoomEntry = "PreviewZoom";
}  // namespace

bool CPreviewSize::IsOffered(int width) {
    return width == kFit || std::find(kWidths.begin(), kWidths.end(), width) != kWidths.end();
}

int CPreviewSize::SteppedZoom(int zoom, int steps) {
    // From 195 one step up gives 205, cut to 200; one step down from there gives 190, not 195.
    return std::clamp(zoom + steps * kZoomStep, kMinZoom, kMaxZoom);
}

CPreviewSize CPreviewSize::Load(const CProfile& profile) {
    CPreviewSize size;
    const int width = profile.GetProfileInt(kSection, kWidthEntry, kFit);
    if (IsOffered(width)) size.width = width;
    const int zoom = profile.GetProfileInt(kSection, kZoomEntry, kDefaultZoom);
    if (zoom >= kMinZoom && zoom <= kMaxZoom) size.zoom = zoom;
    return size;
}

void CPreviewSize::Store(CProfile& profile) const {
    profile.BeginUpdate();
    profile.WriteProfileInt(kSection, kWidthEntry, width);
    profile.WriteProfileInt(kSection, kZoomEntry, zoom);
    profile.EndUpdate();
}
