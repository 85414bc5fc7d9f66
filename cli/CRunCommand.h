#pragma once
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class CQVDoc;
class CScriptedUserInterface;

// qvrn's command; args are the words after the command's name.
class CRunCommand {
public:
    static const char* Usage();
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    // A script that is no JSON; the message names the fault and its byte offset.
    class ScriptError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // The JSON value of a script's text (of any shape; Run checks the steps).
    static nlohmann::json ParseScript(const std::string& text);
    // What is wrong with the shape of a parsed script ("step 2: unknown key x"), checked
    // before any step runs; nothing when every step is well formed.
    static std::optional<std::string> CheckSteps(const nlohmann::json& script);
    // Runs the steps of a well-formed script on doc, whose interface ui answers them:
    // one line per step on out, faults on err. Returns 0, or 1 after the step that failed.
    static int RunSteps(const nlohmann::json& script, CQVDoc& doc, CScriptedUserInterface& ui, std::ostream& out,
                        std::ostream& err);
    // One printed line: compact JSON with a blank after each comma and colon,
    // {"step": 0, "shown": [], ...}.
    static std::string LineText(const nlohmann::ordered_json& value);
};
