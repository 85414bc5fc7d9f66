#pragma once
#include <cstdint>

using COLORREF = uint32_t;

// 0x00BBGGRR; this value means "no colour" (inherit or transparent).
constexpr COLORREF NO_COLOR = 0xFF000000u;

// Any value with all of its top eight bits set counts as no colour in generated code.
constexpr bool IsNoColor(COLORREF c) { return c >= 0xFF000000u; }
