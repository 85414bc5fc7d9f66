#pragma once
#include <deque>
#include <iosfwd>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/IUserInterface.h"

// The user interface of `qvrn run`: answers the dialogs and message boxes of one step
// from the step's answers, in order, and records what it showed.
//   - a dialog answer is {"ok": false} or {"ok": true, "<control>": value, ...}; values
//     the dialog refuses show its message and the next answer is used;
//   - a message box answer is {"button": "yes" | "no" | "ok" | "cancel"};
//   - with no answer left (or one of the other kind next) a dialog is cancelled and a
//     message box gets No, or Cancel, or OK when it has nothing else.
// Outside a step (loading and saving) messages go to the error stream. A file error is
// also printed there as "qvrn run: PATH: message", naming the file the message may not.
class CScriptedUserInterface : public IUserInterface {
public:
    explicit CScriptedUserInterface(std::ostream& err) : m_err(err) {}

    // Starts a step with its answers (an array, or null for none).
    void BeginStep(const nlohmann::json* answers);
    // Ends the step; returns what it showed, as the JSON array of the step line.
    nlohmann::ordered_json EndStep();
    size_t AnswersLeft() const { return m_answers.size(); }

    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    bool DoModal(CDialogModel& model) override;
    void ShowFileError(const CFileException& e, const std::string& caption) override;
    void SetClipboardText(const std::string& text) override { m_clipboard = text; }
    // A script run opens nothing in the browser.
    void OpenExternal(const std::string&) override {}

    const std::string& Clipboard() const { return m_clipboard; }

    // ---- conversions between dialog values and JSON ----
    // Texts and fonts take the forms of the project's JSON (a text that is not UTF-8
    // is {"hex": "..."}), so what a dialog shows can be given back as its answer.
    static nlohmann::ordered_json ToJson(const CControlValue& value);
    static nlohmann::ordered_json ToJson(const CControlValues& values);
    // The answer's values (all keys but "ok"); a font object is laid over the font the
    // dialog shows, and "color" may also be "#RRGGBB" or "none". Fails with a message
    // for a value of no usable kind.
    static bool FromJson(const nlohmann::json& answer, const CControlValues& shown, CControlValues& values,
                         std::string& error);
    // A JSON number without a fractional part that fits a long long (1000, 1e3, 2.0).
    static std::optional<long long> WholeNumber(const nlohmann::json& value);

    static const char* ButtonsName(unsigned type);
    static const char* IconName(unsigned type);

private:
    bool m_inStep = false;
    std::deque<nlohmann::json> m_answers;
    nlohmann::ordered_json m_shown = nlohmann::ordered_json::array();
    std::string m_clipboard;
    std::ostream& m_err;
};
