#pragma once
#include <optional>
#include <string>

#include "CControlValue.h"

// The data side of one modal dialog: what its controls show when it opens, and
// how what the user entered goes back into its members. The core defines a model
// per dialog; each user interface (the designer, qvrn, the tests) only presents it.
class CDialogModel {
public:
    virtual ~CDialogModel() = default;

    // The dialog's template number (131 the item dialog, ...); 0 for platform dialogs.
    virtual int TemplateId() const = 0;
    virtual std::string Caption() const = 0;

    // The controls' contents as the dialog opens (filled from the members).
    virtual CControlValues GetControls() const = 0;

    // Takes what the user entered (controls left out keep what they showed) into the
    // members, as OK does. Returns the validation message of the first refused control,
    // in which case the members are left as they were and the dialog stays open.
    virtual std::optional<std::string> SetControls(const CControlValues& values) = 0;
};
