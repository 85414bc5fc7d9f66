#pragma once
#include "platform/IUserInterface.h"

// Answers everything at once and keeps nothing: for runs over many inputs (fuzzing,
// benchmarks) where nothing shown matters and a recording would only grow.
class CSilentUI : public IUserInterface {
public:
    int MessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
    bool DoModal(CDialogModel&) override { return false; }
    void SetClipboardText(const std::string&) override {}
    void OpenExternal(const std::string&) override {}
};
