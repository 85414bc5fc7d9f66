#pragma once
#include <map>
#include <string>
#include <variant>

#include "LogFont.h"

// What one control of a dialog holds: a check box or radio state (bool), a number
// (selected index, colour, integer field), a text (edit field, combo text, path), or a font.
using CControlValue = std::variant<bool, long long, std::string, LOGFONT>;

// A dialog's controls keyed by control ID as text ("1001"), or by the names the
// platform dialogs use for their single value ("color", "font", "path", "code").
using CControlValues = std::map<std::string, CControlValue>;
