/*
 * Checks the forms in which a script may give texts and colours to a dialog, and the wording of
 * syntax errors in a script. RunDialog parses the answers, shows the model for one step and
 * returns the record, while the model keeps what was accepted. Messages come in Russian unless a
 * CCoreEnglish object is alive, so its scope decides which texts a test can expect.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CRunCommand.h"
#include "cli/CScriptedUserInterface.h"
#include "platform/Colors.h"
#include "support/CCoreEnglish.h"

namespace {
// A dialog with one text and one colour.
class TextColorModel : public CDialogModel {
public:
    std::string text;
    long long color = 0;
    int TemplateId() const override { return 0; }
    std::string Caption() const override { return "T"; }
    CControlValues GetControls() const override { return {{"1001", text}, {"color", color}}; }
    // A control missing from the map keeps its value. The values must have exactly the type
    // GetControls gives, or std::get throws.
    std::optional<std::string> SetControls(const CControlValues& v) override {
        if (auto t = v.find("1001"); t != v.end()) text = std::get<std::string>(t->second);
        if (auto c = v.find("color"); c != v.end()) color = std::get<long long>(c->second);
        return std::nullopt;
    }
};

// Each call has its own user interface, so no answer is left over for the next. The result of
// DoModal is dropped, since callers look at the model and the record.
nlohmann::ordered_json RunDialog(TextColorModel& model, const std::string& answers) {
    std::ostringstream err;
    CScriptedUserInterface ui(err);
    const nlohmann::json parsed = CRunCommand::ParseScript(answers);
    ui.BeginStep(&parsed);
    ui.DoModal(model);
    return ui.EndStep();
}
}  // namespace

TEST(ScriptedAnswerForms, ATextThatIsNotUtf8IsShownAndTakenAsHexBytes) {
    TextColorModel model;
    // A lone e9 at the end is not valid UTF-8, so the whole text is shown as hex, its plain
    // letters 63 61 66 included.
    model.text = "caf\xe9";
    const nlohmann::ordered_json shown = RunDialog(model, R"([{"ok": true, "1001": {"hex": "ff41"}}])");
    EXPECT_EQ(CRunCommand::LineText(shown[0].at("values")), R"({"1001": {"hex": "636166e9"}, "color": 0})");
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(model.text, "\xff" "A");
}

TEST(ScriptedAnswerForms, AColourMayBeWrittenAsOnThePage) {
    const CCoreEnglish english;
    TextColorModel model;
    RunDialog(model, R"([{"ok": true, "color": "#FF8000"}])");
    // The page form puts red first, the stored number has red in its lowest byte: FF, 80, 00
    // becomes 0x0080FF.
    EXPECT_EQ(model.color, 0x0080FF);
    RunDialog(model, R"([{"ok": true, "color": "none"}])");
    EXPECT_EQ(model.color, static_cast<long long>(NO_COLOR));
    const nlohmann::ordered_json shown =
        RunDialog(model, R"([{"ok": true, "color": "red"}, {"ok": true, "color": 5.0}])");
    // One dialog and one refusal. "red" is refused by naming the control, and 5.0 passes as the
    // whole number 5.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].at("text").get<std::string>().find("color: expected a colour"), std::string::npos);
    EXPECT_EQ(model.color, 5);
}

TEST(ScriptedAnswerForms, SyntaxErrorsNameTheFaultAndItsByte) {
    // Bytes count from 0: in "[1,]" the bracket is byte 3, and in "[1" the fault is at byte 2,
    // just past the end.
    const std::pair<const char*, const char*> cases[] = {
        {"[1,]", "a value is missing before ']' at byte 3"},
        {"[1", "expected ',' or ']' at byte 2"},
        {"{\"a\" 1}", "expected ':' at byte 5"},
        {"{1: 2}", "expected a key at byte 1"},
        {"[1] 2", "unexpected text after the value at byte 4"},
        {"[\"open", "invalid string: missing closing quote"},
    };
    const auto fault = [](const std::string& text) -> std::string {
        try {
            CRunCommand::ParseScript(text);
        } catch (const CRunCommand::ScriptError& e) {
            return e.what();
        }
        // Text that parses without a fault gives a word that no expected message contains, so the
        // comparison fails.
        return "parsed";
    };
    {
        // The block ends the English texts before the Russian check below.
        const CCoreEnglish english;
        for (const auto& [text, message] : cases)
            EXPECT_NE(fault(text).find(message), std::string::npos) << text << ": " << fault(text);
    }
    // The Russian edition says the same in its words; the byte is counted alike.
    EXPECT_EQ(fault("[1,]"), "не хватает значения перед ']' в байте 3");
    EXPECT_NO_THROW(CRunCommand::ParseScript(std::string(150, '[') + std::string(150, ']')));
}
