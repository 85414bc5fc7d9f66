/*
 * Checks that a message box on the console writes its text without the title, then answers at
 * once: IDOK for a plain message, IDNO where No is offered, IDCANCEL for OK and Cancel.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CConsoleUserInterface.h"

TEST(ConsoleUserInterface, MessagesGoToStderrAndChangeNothing) {
    std::ostringstream err;
    CConsoleUserInterface ui(err);
    EXPECT_EQ(ui.MessageBox("Saved.", "Orvanta Quorvane", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(ui.MessageBox("Switch to Fixed?", "Orvanta Quorvane", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(ui.MessageBox("Save changes?", "Quorvane", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(ui.MessageBox("Go on?", "Quorvane", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(err.str(), "Saved.\nSwitch to Fixed?\nSave changes?\nGo on?\n");
    ui.SetClipboardText("<script>");
    EXPECT_EQ(ui.ClipboardText(), "<script>");
}
