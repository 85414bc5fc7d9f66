/*
 * Checks how CDialogRetry::Confirm hands values to a dialog model and passes on a refusal. The
 * model below answers in three ways: no value for accepted, a text for refused with a message, and
 * an empty text for refused in silence. It marks the control at fault before it refuses, and that
 * number must reach the caller in the refusal.
 */
#include <gtest/gtest.h>

#include "platform/CDialogRetry.h"
#include "support/CRecordingUI.h"

namespace {

// Refuses a "1001" of "bad" with a message, and an empty "1002" without one, as an OK
// that cannot be pressed.
class CPickyModel : public CDialogModel {
public:
    // Changes only when the values are accepted, so a refused attempt leaves the former value in
    // place.
    std::string value;
    int TemplateId() const override { return 999; }
    std::string Caption() const override { return "Picky"; }
    CControlValues GetControls() const override { return {{"1001", value}, {"1002", std::string("x")}}; }
    std::optional<std::string> SetControls(const CControlValues& values) override {
        // A control missing from the values counts as "x" and passes both checks, so a test can
        // send just the control it is about.
        auto text = [&](const char* key) {
            auto it = values.find(key);
            return it == values.end() ? std::string("x") : std::get<std::string>(it->second);
        };
        // This check comes first, so if both controls are wrong, 1001 is the one named.
        if (text("1001") == "bad") {
            SetRefusedControl(1001);
            return std::string("Пожалуйста, введите целое число.");
        }
        if (text("1002").empty()) {
            SetRefusedControl(1002);
            // An empty text is still a value and so still a refusal. Returning nullopt here would
            // mean accepted.
            return std::string();
        }
        value = text("1001");
        return std::nullopt;
    }
};

}  // namespace

TEST(DialogRetryTest, ARefusalNamesItsControlAndShowsItsMessageOnce) {
    CPickyModel model;
    CRecordingUI ui;
    std::optional<CDialogRefusal> refusal = CDialogRetry::Confirm(model, {{"1001", std::string("bad")}}, ui);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->controlId, 1001);
    EXPECT_EQ(model.RefusedControl(), 1001);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "Пожалуйста, введите целое число.");
    EXPECT_EQ(ui.Messages()[0].caption, "Quorvane");
    EXPECT_EQ(model.value, "");

    // The retry that passes clears the refused control and shows nothing.
    ui.Clear();
    EXPECT_FALSE(CDialogRetry::Confirm(model, {{"1001", std::string("good")}}, ui));
    // CPickyModel does not reset the control when it accepts, so the 0 has to come from the code
    // around it.
    EXPECT_EQ(model.RefusedControl(), 0);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(model.value, "good");
}

TEST(DialogRetryTest, AnEmptyRefusalKeepsTheDialogOpenWithoutAMessage) {
    CPickyModel model;
    CRecordingUI ui;
    std::optional<CDialogRefusal> refusal = CDialogRetry::Confirm(model, {{"1002", std::string()}}, ui);
    // The refusal itself is what keeps the dialog open; its empty message just means that nothing
    // is shown.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->controlId, 1002);
    EXPECT_TRUE(refusal->message.empty());
    EXPECT_TRUE(ui.Messages().empty());
}
