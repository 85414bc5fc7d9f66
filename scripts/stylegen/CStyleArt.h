#pragma once
#include "CGreyImage.h"

// The drawings of the styles folder. Each image set N has four pictures: 'b' the bar
// behind the top items (also the submenu cell background), 's' the cell between two top
// items, 'l' and 'r' the cells at the left and right end of the top bar. The menu colour
// is level 128; lighter and darker greys become lighter and darker shades of it.
class CStyleArt {
public:
    static constexpr int kFirstSet = 1;
    static constexpr int kLastSet = 13;
    static constexpr int kBarHeight = 24;  // a top cell with a 12 px font and padding 2..4
    static constexpr int kEndWidth = 9;    // a cell holding one &nbsp; and its padding

    static CGreyImage Draw(int set, char part);
    // The preview page background: rulers along the top and the left edge.
    static CGreyImage Rulers();

private:
    static CGreyImage Bevel3D(char part);
    static CGreyImage Flat(char part);
    static CGreyImage Buttons(char part, int style);
    static CGreyImage Gradient(char part);
    static CGreyImage Tube(char part);
    static CGreyImage Texture(char part, int kind);
    static CGreyImage GlassStripe(char part);
};
