#pragma once
#include <optional>
#include <string>

#include "CControlValue.h"

// A refused OK: the control whose value was refused (0 when the refusal is about no
// single control) and the message to show. An empty message is an OK that cannot be
// pressed for the values shown: nothing to tell, the dialog simply stays open.
struct CDialogRefusal {
    int controlId = 0;
    std::string message;
};

// The data side of one modal dialog: what its controls show when it opens, how what
// the user entered goes back into its members, and how the controls behave while it
// is open. The core defines a model per dialog; each user interface (the designer,
// qvrn, the tests) only presents it.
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
    // in which case the members are left as they were and the dialog stays open;
    // RefusedControl() then names that control.
    virtual std::optional<std::string> SetControls(const CControlValues& values) = 0;

    // ---- behaviour while the dialog is open ----
    // Whether control controlId can be used while the dialog shows these values.
    virtual bool IsControlEnabled(int controlId, const CControlValues& shown) const {
        (void)controlId;
        (void)shown;
        return true;
    }
    // The person changed control controlId (its new value is in shown); the model
    // updates the controls tied to it, in shown. Returns whether it changed any.
    virtual bool OnControlChanged(int controlId, CControlValues& shown) const {
        (void)controlId;
        (void)shown;
        return false;
    }
    // Whether OK can be pressed for the values shown.
    virtual bool IsOkEnabled(const CControlValues& shown) const {
        (void)shown;
        return true;
    }

    // The control the last refusal of SetControls was about (0 when none or no one).
    int RefusedControl() const { return m_refusedControl; }

    // SetControls as a refusal with its control: nullopt when the values were taken.
    std::optional<CDialogRefusal> Apply(const CControlValues& values) {
        m_refusedControl = 0;
        std::optional<std::string> message = SetControls(values);
        if (!message) return std::nullopt;
        return CDialogRefusal{m_refusedControl, std::move(*message)};
    }

protected:
    void SetRefusedControl(int controlId) { m_refusedControl = controlId; }

private:
    int m_refusedControl = 0;
};
