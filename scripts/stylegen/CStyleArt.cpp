#include "CStyleArt.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int H = CStyleArt::kBarHeight;
constexpr int E = CStyleArt::kEndWidth;
constexpr int kBarWidth = 8;     // bars that only change from top to bottom
constexpr int kTileSize = 24;    // textures repeat seamlessly at this size
const double kPi = std::acos(-1.0);

using Profile = std::function<double(int y)>;

// A bar picture: every column follows the profile.
CGreyImage Strip(int width, const Profile& p) {
    CGreyImage img(width, H);
    for (int y = 0; y < H; ++y) img.Row(y, p(y));
    return img;
}

// The look of one button: its face from top to bottom and the two rings of its edge,
// lit from the top left.
struct ButtonLook {
    Profile face;
    double outerLight, outerDark;
    double innerLight, innerDark;
    int radius;
    bool square;  // square corners (a bevel) instead of round ones
};

// Draws a button spanning the columns x0..x1 (either may lie beyond the picture, so a
// button can continue into the neighbouring cell); outside it the pixels are untouched.
void Button(CGreyImage& img, int x0, int x1, const ButtonLook& look) {
    const double r = look.radius;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            if (x < x0 || x > x1) continue;
            const double cx = x + 0.5, cy = y + 0.5;
            const double left = (x0 + r) - cx, right = cx - (x1 + 1 - r);
            const double top = r - cy, bottom = cy - (img.Height() - r);
            const double vx = left > 0 ? -left : right > 0 ? right : 0;
            const double vy = top > 0 ? -top : bottom > 0 ? bottom : 0;
            const double d = look.square ? std::max(std::fabs(vx), std::fabs(vy)) : std::hypot(vx, vy);
            if (d > r) continue;
            const bool lit = vx + vy < 0;
            if (d > r - 1) img.Set(x, y, lit ? look.outerLight : look.outerDark);
            else if (d > r - 2 && look.innerLight >= 0) img.Set(x, y, lit ? look.innerLight : look.innerDark);
            else img.Set(x, y, look.face(y));
        }
}

// Buttons stand apart: the bar is all face, the separator holds the right end of one
// button and the left end of the next, the ends hold the first left and the last right end.
CGreyImage ButtonPart(char part, const ButtonLook& look) {
    const int cap = look.radius;
    const int far = 1 << 14;
    CGreyImage img(part == 'b' ? kBarWidth : E, H, CGreyImage::kTransparent);
    switch (part) {
    case 'b': Button(img, -far, far, look); break;
    case 's': Button(img, -far, cap - 1, look); Button(img, E - cap, far, look); break;
    case 'l': Button(img, E - cap, far, look); break;
    case 'r': Button(img, -far, cap - 1, look); break;
    }
    return img;
}

// A small deterministic generator, so every build draws the same textures.
class CRandom {
public:
    explicit CRandom(uint32_t seed) : m_state(seed) {}
    double Next() {  // 0..1
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 24);
    }

private:
    uint32_t m_state;
};

// Smooth noise that repeats every kTileSize pixels: random values on a lattice of
// cells, blended with a smooth step.
class CTileNoise {
public:
    CTileNoise(uint32_t seed, int cell) : m_cell(cell), m_n(kTileSize / cell) {
        CRandom rnd(seed);
        m_values.resize(size_t(m_n * m_n));
        for (double& v : m_values) v = rnd.Next() * 2 - 1;
    }
    double At(int x, int y) const {
        const double fx = double(((x % kTileSize) + kTileSize) % kTileSize) / m_cell;
        const double fy = double(((y % kTileSize) + kTileSize) % kTileSize) / m_cell;
        const int ix = int(fx), iy = int(fy);
        const double tx = Smooth(fx - ix), ty = Smooth(fy - iy);
        const double a = V(ix, iy), b = V(ix + 1, iy), c = V(ix, iy + 1), d = V(ix + 1, iy + 1);
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    }

private:
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    double V(int ix, int iy) const { return m_values[size_t((iy % m_n) * m_n + (ix % m_n))]; }
    int m_cell;
    int m_n;
    std::vector<double> m_values;
};

using Texture = std::function<double(int x, int y)>;

// Texture pictures: the bar is one tile, the separator a groove cut into the texture,
// the ends a raised edge.
CGreyImage TexturePart(char part, const Texture& t) {
    CGreyImage img(part == 'b' ? kTileSize : E, part == 'b' ? kTileSize : H);
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) img.Set(x, y, t(x, y));
    if (part == 's') {
        img.Column(3, 128 - 56, 2, H - 3);
        img.Column(4, 128 - 24, 2, H - 3);
        img.Column(5, 128 + 56, 2, H - 3);
    } else if (part == 'l') {
        for (int y = 0; y < H; ++y) {
            img.Set(0, y, t(0, y) + 64);
            img.Set(1, y, t(1, y) + 32);
        }
    } else if (part == 'r') {
        for (int y = 0; y < H; ++y) {
            img.Set(E - 1, y, t(E - 1, y) - 64);
            img.Set(E - 2, y, t(E - 2, y) - 32);
        }
    }
    return img;
}

// 3 by 5 digits for the ruler numbers, one row of three bits per line.
const uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

void DrawNumber(CGreyImage& img, int x, int y, int value, double level) {
    const std::string text = std::to_string(value);
    for (char c : text) {
        const uint8_t* glyph = kDigits[c - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyph[row] & (4 >> col)) img.Set(x + col, y + row, level);
        x += 4;
    }
}

}  // namespace

CGreyImage CStyleArt::Draw(int set, char part) {
    if (part != 'b' && part != 's' && part != 'l' && part != 'r') throw std::invalid_argument("unknown picture");
    switch (set) {
    case 1: return Bevel3D(part);
    case 2: return Flat(part);
    case 3: return Buttons(part, 1);
    case 4: return Gradient(part);
    case 5: return Tube(part);
    case 6: return Texture(part, 1);
    case 7: return Texture(part, 2);
    case 8: return Texture(part, 3);
    case 9: return Texture(part, 4);
    case 10: return Buttons(part, 2);
    case 11: return Buttons(part, 3);
    case 12: return GlassStripe(part);
    case 13: return Buttons(part, 4);
    }
    throw std::invalid_argument("unknown image set");
}

// Raised bar: light top edge, dark bottom edge, grooves between items.
CGreyImage CStyleArt::Bevel3D(char part) {
    const Profile p = [](int y) {
        if (y == 0) return 224.0;
        if (y == 1) return 184.0;
        if (y == H - 2) return 80.0;
        if (y == H - 1) return 56.0;
        return 144.0 - (y - 2) * 32.0 / (H - 5);
    };
    CGreyImage img = Strip(part == 'b' ? kBarWidth : E, p);
    if (part == 's') {
        img.Column(3, 80, 2, H - 3);
        img.Column(4, 184, 2, H - 3);
    } else if (part == 'l') {
        img.Column(0, 224, 0, H - 2);
        img.Column(1, 184, 1, H - 3);
    } else if (part == 'r') {
        img.Column(E - 1, 56, 0, H - 1);
        img.Column(E - 2, 80, 1, H - 2);
    }
    return img;
}

// One even colour; a thin line parts the items.
CGreyImage CStyleArt::Flat(char part) {
    CGreyImage img = Strip(part == 'b' ? kBarWidth : E, [](int) { return 128.0; });
    if (part == 's') img.Column(4, 88, 5, H - 6);
    return img;
}

// Shaded from light at the top to dark at the bottom.
CGreyImage CStyleArt::Gradient(char part) {
    const Profile p = [](int y) { return 184.0 - 104.0 * y / (H - 1); };
    CGreyImage img = Strip(part == 'b' ? kBarWidth : E, p);
    if (part == 's')
        for (int y = 3; y < H - 3; ++y) {
            img.Set(4, y, p(y) - 48);
            img.Set(5, y, p(y) + 32);
        }
    return img;
}

// A lit tube, pinched between items and rounded off at its ends.
CGreyImage CStyleArt::Tube(char part) {
    const Profile p = [](int y) { return 128.0 + 80.0 * (std::cos(kPi * ((y + 0.5) / H - 0.3)) - 0.4); };
    CGreyImage img = Strip(part == 'b' ? kBarWidth : E, p);
    if (part == 's') {
        for (int y = 0; y < H; ++y) {
            img.Set(3, y, p(y) - 40);
            img.Set(4, y, p(y) - 72);
            img.Set(5, y, p(y) - 40);
        }
    } else if (part == 'l' || part == 'r') {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < E; ++x) {
                // How far towards the tip of the end this column lies, 0 inside, 1 at the tip.
                const double tip = part == 'l' ? 1.0 - double(x) / (E - 1) : double(x) / (E - 1);
                img.Set(x, y, 128 + (p(y) - 128) * (1 - 0.5 * tip * tip) - 56 * tip * tip * tip);
            }
    }
    return img;
}

// Upper half bright like glass, lower half darker, with bright and dark edges.
CGreyImage CStyleArt::GlassStripe(char part) {
    const Profile p = [](int y) {
        if (y == 0) return 232.0;
        if (y == H - 1) return 96.0;
        if (y < H / 2) return 200.0 - 40.0 * (y - 1) / (H / 2 - 2);
        return 112.0 + 32.0 * (y - H / 2) / (H / 2 - 2);
    };
    CGreyImage img = Strip(part == 'b' ? kBarWidth : E, p);
    if (part == 's') {
        img.Column(3, 96, 1, H - 2);
        img.Column(4, 232, 1, H - 2);
    } else if (part == 'l') {
        img.Column(0, 96);
        img.Column(1, 232, 1, H - 2);
    } else if (part == 'r') {
        img.Column(E - 1, 96);
        img.Column(E - 2, 232, 1, H - 2);
    }
    return img;
}

CGreyImage CStyleArt::Buttons(char part, int style) {
    ButtonLook look;
    switch (style) {
    case 1:  // convex buttons with rounded corners
        look = {[](int y) { return 176.0 - 64.0 * (y - 2) / (H - 5); }, 72, 72, 208, 96, 3, false};
        break;
    case 2:  // flat face framed by a square bevel
        look = {[](int) { return 128.0; }, 232, 40, 176, 88, 2, true};
        break;
    case 3:  // rounded pills, shaded like a cylinder
        look = {[](int y) { return 128.0 + 56.0 * std::cos(kPi * ((y + 0.5) / H - 0.25)); }, 80, 80, -1, -1, 4, false};
        break;
    default:  // glass capsules: a bright upper half, a glowing lower half
        look = {[](int y) {
                    if (y < H / 2) return 216.0 - 40.0 * y / (H / 2 - 1);
                    return 104.0 + 48.0 * (y - H / 2) / (H / 2 - 1);
                },
                72, 72, 240, 120, 4, false};
        break;
    }
    return ButtonPart(part, look);
}

CGreyImage CStyleArt::Texture(char part, int kind) {
    switch (kind) {
    case 1: {  // mottled stone
        const CTileNoise coarse(11, 4), fine(23, 2);
        return TexturePart(part, [=](int x, int y) { return 128 + 26 * coarse.At(x, y) + 8 * fine.At(x, y); });
    }
    case 2: {  // brushed metal of a cabinet front: long horizontal streaks
        const CTileNoise rows(37, 3), along(41, 12);
        return TexturePart(part, [=](int x, int y) {
            const double streak = 12 * rows.At(0, y) + 6 * along.At(x, y * 5);
            return 128 + streak + (y == 0 ? 48 : 0) - (y == H - 1 ? 48 : 0);
        });
    }
    case 3:  // basket weave: blocks of strands, alternately across and along
        return TexturePart(part, [](int x, int y) {
            const int bx = x / 6, by = y / 6;
            const double along = ((bx + by) % 2 == 0 ? (y % 6) : (x % 6)) + 0.5;
            return 100 + 56 * std::sin(kPi * along / 6);
        });
    default:  // embossed dots, lit from the top left
        return TexturePart(part, [](int x, int y) {
            const double dx = (x % 8) + 0.5 - 4, dy = (y % 8) + 0.5 - 4;
            const double d = std::hypot(dx, dy);
            if (d > 3) return 128.0;
            return 128 - 44 * (dx + dy) / 3 * (1 - d / 6);
        });
    }
}

CGreyImage CStyleArt::Rulers() {
    constexpr int kWidth = 2048, kHeight = 1536, kStrip = 18;
    constexpr double kPaper = 255, kStripLevel = 232, kEdge = 160, kInk = 64, kGrid = 224;
    CGreyImage img(kWidth, kHeight, int(kPaper));
    // Faint dotted lines every 100 px help to place the menu anywhere on the page.
    for (int x = 100; x < kWidth; x += 100)
        for (int y = 0; y < kHeight; y += 2) img.Set(x, y, kGrid);
    for (int y = 100; y < kHeight; y += 100)
        for (int x = 0; x < kWidth; x += 2) img.Set(x, y, kGrid);
    img.Rect(0, 0, kWidth - 1, kStrip - 1, kStripLevel);
    img.Rect(0, 0, kStrip - 1, kHeight - 1, kStripLevel);
    img.Row(kStrip - 1, kEdge, kStrip - 1);
    img.Column(kStrip - 1, kEdge, kStrip - 1);
    auto tick = [](int at) { return at % 100 == 0 ? kStrip - 1 : at % 50 == 0 ? 9 : 5; };
    for (int x = 10; x < kWidth; x += 10) img.Column(x, kInk, kStrip - 1 - tick(x), kStrip - 2);
    for (int y = 10; y < kHeight; y += 10) img.Row(y, kInk, kStrip - 1 - tick(y), kStrip - 2);
    for (int v = 100; v < kWidth; v += 100) DrawNumber(img, v + 2, 2, v, kInk);
    for (int v = 100; v < kHeight; v += 100) DrawNumber(img, 1, v + 2, v, kInk);
    return img;
}
