#pragma once
#include <string>

// The one small script of the modern export, the same for every menu: it needs no
// library, writes nothing with document.write and works when loaded with defer. It
// finds every menu of the page by its markup (several menus, and several copies of the
// script, do not clash) and adds what the style sheet cannot do: the hide delay,
// keyboard operation with disclosure buttons (aria-expanded), opening by a tap, and the
// menu button of the compact mode.
class CModernScript {
public:
    static const std::string& Text();
};
