#pragma once
#include "dialogs/CQtText.h"

class IUserInterface;

// What a face is given besides its model: the user interface of the document that
// opened it (for its messages and the dialogs it opens in turn) and that document's
// text converter. A face made with a user interface alone shows texts in the
// program's default code page.
class CFaceContext {
public:
    CFaceContext(IUserInterface& userInterface, CQtText converter = {})
        : ui(userInterface), text(std::move(converter)) {}  // NOLINT(google-explicit-constructor)

    IUserInterface& ui;
    CQtText text;
};
