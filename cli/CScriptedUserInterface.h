#pragma once
#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/CScriptValue.h"
#include "platform/IUserInterface.h"

// The user interface of `qvrn run`: answers the dialogs and message boxes of one step
// from the step's answers, in order, and records what it showed.
//   - a dialog answer is {"ok": false} or {"ok": true, "<control>": value, ...}; values
//     the dialog refuses show its message and the next answer is used;
//   - a message box answer is {"button": "yes" | "no" | "ok" | "cancel"};
//   - with no answer left (or one of the other kind next) a dialog is cancelled and a
//     message box gets No, or Cancel, or OK when it has nothing else.
// Outside a step (loading and saving) messages go to the error stream.
class CScriptedUserInterface : public IUserInterface {
public:
    explicit CScriptedUserInterface(std::ostream& err) : m_err(err) {}

    // Starts a step with its answers (an array, or null for none).
    void BeginStep(const CScriptValue* answers);
    // Ends the step; returns what it showed, as the JSON array of the step line.
    CScriptValue EndStep();
    size_t AnswersLeft() const { return m_answers.size(); }

    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    bool DoModal(CDialogModel& model) override;
    void SetClipboardText(const std::string& text) override { m_clipboard = text; }
    // A script run opens nothing in the browser.
    void OpenExternal(const std::string&) override {}

    const std::string& Clipboard() const { return m_clipboard; }

    // ---- conversions between dialog values and JSON ----
    static CScriptValue ToJson(const CControlValue& value);
    static CScriptValue ToJson(const CControlValues& values);
    // The answer's values (all keys but "ok"); a font object is laid over base, the
    // font the dialog shows. Fails with a message for a value of no usable kind.
    static bool FromJson(const CScriptValue& answer, const CControlValues& shown, CControlValues& values,
                         std::string& error);
    static CScriptValue FontToJson(const LOGFONT& font);
    static bool FontFromJson(const CScriptValue& object, LOGFONT& font, std::string& error);

    static const char* ButtonsName(unsigned type);
    static const char* IconName(unsigned type);

private:
    bool m_inStep = false;
    std::deque<CScriptValue> m_answers;
    CScriptValue m_shown = CScriptValue::MakeArray();
    std::string m_clipboard;
    std::ostream& m_err;
};
