/*
 * Feeds a scripted user interface with JSON answers and checks what its message boxes and dialogs
 * return and record. A step starts with BeginStep on the parsed answers, MessageBox and DoModal
 * then draw on them in order, and EndStep gives the list of what was shown. Refused or unfitting
 * answers are followed through to the next one. The last test turns to the script parser and
 * LineText, on which the answers and the compared texts rest.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CRunCommand.h"
#include "cli/CScriptedUserInterface.h"
#include "document/dialogs/CSubmenuOptionsDialog.h"

namespace {
nlohmann::json Json(const std::string& text) { return CRunCommand::ParseScript(text); }

// A dialog whose one value is a font.
class FontModel : public CDialogModel {
public:
    LOGFONT font;
    int TemplateId() const override { return 0; }
    std::string Caption() const override { return "Font"; }
    CControlValues GetControls() const override { return {{"font", font}}; }
    // Returning nullopt accepts the answer. An answer map without "font", or with another type
    // under it, would throw here.
    std::optional<std::string> SetControls(const CControlValues& v) override {
        font = std::get<LOGFONT>(v.at("font"));
        return std::nullopt;
    }
};
}  // namespace

TEST(RunScriptedUserInterfaceTest, MessageBoxesTakeButtonAnswersInOrder) {
    std::ostringstream err;
    CScriptedUserInterface ui(err);
    const nlohmann::json answers = Json(R"([{"button": "yes"}, {"button": "ok"}, {"button": "cancel"}])");
    ui.BeginStep(&answers);
    EXPECT_EQ(ui.MessageBox("q", "c", MB_YESNO | MB_ICONQUESTION), IDYES);
    // The unfitting "ok" is used up all the same: the next box gets "cancel". A Yes/No box without
    // a usable answer gives IDNO.
    EXPECT_EQ(ui.MessageBox("q", "c", MB_YESNO), IDNO);  // "ok" is no button of it
    EXPECT_EQ(ui.MessageBox("q", "c", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(ui.MessageBox("q", "c", MB_OKCANCEL), IDCANCEL);  // none left
    EXPECT_EQ(ui.MessageBox("q", "c", MB_OK), IDOK);
    const nlohmann::ordered_json shown = ui.EndStep();
    // Five boxes are recorded though there were three answers, so a box that falls back to its
    // default is still shown.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(CRunCommand::LineText(shown[0]),
              R"({"kind": "message", "text": "q", "caption": "c", "buttons": "yesno", "icon": "question"})");
    EXPECT_NE(err.str().find("нет такой кнопки"), std::string::npos);
}

TEST(RunScriptedUserInterfaceTest, ARefusedDialogAnswerShowsTheMessageAndTakesTheNext) {
    std::ostringstream err;
    CScriptedUserInterface ui(err);
    // Control 1003 takes 0 to 1200, so 1201 is refused; 2.5 is refused because 1001 wants a whole
    // number; 300 is accepted. The two refusal messages use up no answer, or the later ones would
    // not reach the dialog.
    const nlohmann::json answers =
        Json(R"([{"ok": true, "1003": 1201}, {"ok": true, "1001": 2.5}, {"ok": true, "1003": 300}])");
    ui.BeginStep(&answers);
    CSubmenuOptionsDialog d;
    EXPECT_TRUE(ui.DoModal(d));
    EXPECT_EQ(d.SubmenuWidth, 300);
    const nlohmann::ordered_json shown = ui.EndStep();
    // One dialog and two messages: trying again does not record the dialog a second time.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].at("id"), 161);
    EXPECT_EQ(shown[1].at("text"), "Пожалуйста, введите целое число между 0 и 1200.");
    EXPECT_EQ(shown[2].at("text"), "Значение 1001 не является целым числом.");
}

TEST(RunScriptedUserInterfaceTest, AButtonAnswerCancelsADialogWithoutBeingUsed) {
    std::ostringstream err;
    CScriptedUserInterface ui(err);
    const nlohmann::json answers = Json(R"([{"button": "yes"}])");
    ui.BeginStep(&answers);
    CSubmenuOptionsDialog d;
    EXPECT_FALSE(ui.DoModal(d));
    // The answer stays queued, where a later message box could still take it.
    EXPECT_EQ(ui.AnswersLeft(), 1u);
}

TEST(RunScriptedUserInterfaceTest, FontAnswersAreLaidOverTheShownFont) {
    std::ostringstream err;
    CScriptedUserInterface ui(err);
    const nlohmann::json answers = Json(R"([{"ok": true, "font": {"Weight": 700, "FaceName": "Verdana"}},
                                          {"ok": true, "font": {"Italic": 300}},
                                          {"ok": true, "font": {"Underline": 1}}])");
    ui.BeginStep(&answers);
    FontModel model;
    // No answer names the height, so it has to survive both dialogs.
    model.font.lfHeight = -13;
    EXPECT_TRUE(ui.DoModal(model));
    EXPECT_EQ(model.font.lfHeight, -13);
    EXPECT_EQ(model.font.lfWeight, 700);
    EXPECT_STREQ(model.font.lfFaceName, "Verdana");
    // This one call goes through two answers. Cut down to a byte, 300 would become 44, a nonzero
    // Italic, which the check for 0 rules out.
    EXPECT_TRUE(ui.DoModal(model));  // the out-of-range Italic is refused, Underline taken
    EXPECT_EQ(model.font.lfItalic, 0);
    EXPECT_EQ(model.font.lfUnderline, 1);
    const nlohmann::ordered_json shown = ui.EndStep();
    // The record holds the values from before the answer, as the dialog opened with them.
    EXPECT_EQ(shown[0].at("values").at("font").at("Height"), -13);
}

TEST(RunScriptedUserInterfaceTest, OutsideAStepMessagesGoToTheErrorStream) {
    std::ostringstream err;
    CScriptedUserInterface ui(err);
    EXPECT_EQ(ui.MessageBox("This file is not valid Quorvane project.", "Quorvane", MB_OK | MB_ICONERROR), IDOK);
    EXPECT_EQ(err.str(), "qvrn: This file is not valid Quorvane project.\n");
}

TEST(RunScriptedUserInterfaceTest, ScriptJsonRoundTrips) {
    const char* texts[] = {R"([1, -2, 0.5, true, false, null])", R"({"a": "\u0416\n\"", "b": {"c": []}})"};
    for (const char* text : texts) {
        nlohmann::ordered_json v;
        ASSERT_NO_THROW(v = Json(text));
        // Compares text with text: what LineText writes must parse again and come out the same.
        EXPECT_EQ(CRunCommand::LineText(Json(CRunCommand::LineText(v))), CRunCommand::LineText(v));
    }
    EXPECT_EQ(Json(R"("\u0416")").get<std::string>(), "Ж");
    // too deep, no stack overflow
    EXPECT_THROW(Json(std::string(500, '[')), CRunCommand::ScriptError);
    EXPECT_THROW(Json("[1,]"), CRunCommand::ScriptError);
    EXPECT_THROW(Json("\"open"), CRunCommand::ScriptError);
    EXPECT_THROW(Json("[1] 2"), CRunCommand::ScriptError);
}
