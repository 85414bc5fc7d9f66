#pragma once
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
    // One printed line: compact JSON with a blank after each comma and colon,
    // {"step": 0, "shown": [], ...}.
    static std::string LineText(const nlohmann::ordered_json& value);
};
