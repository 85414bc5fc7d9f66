/*
 * Stands in for the user in tests: message boxes are kept in call order and answered with IDOK at
 * once, while clipboard texts and external links are dropped.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/IUserInterface.h"

// Remembers every message box; dialogs are cancelled.
class RecordingUi : public IUserInterface {
public:
    struct Message {
        std::string text, caption;
        unsigned type;
    };
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override {
        messages.push_back({text, caption, type});
        return IDOK;
    }
    bool DoModal(CDialogModel&) override { return false; }
    void SetClipboardText(const std::string&) override {}
    void OpenExternal(const std::string&) override {}

    std::vector<Message> messages;
};
