#pragma once
#include "platform/CTranslation.h"
#include <string>

#include "platform/CDialogModel.h"
#include "res/resource.h"

// The About box (template 100): the program's name, version and the maker's lines.
// It exchanges nothing; OK only closes it.
class CAboutDialog : public CDialogModel {
public:
    static constexpr const char* kProductLine = "Orvanta Quorvane V4.1.5";

    int TemplateId() const override { return IDD_ABOUTBOX; }
    std::string Caption() const override { return QV_TR("Core", "О программе Quorvane"); }
    CControlValues GetControls() const override { return {}; }
    std::optional<std::string> SetControls(const CControlValues& values) override {
        (void)values;
        return std::nullopt;
    }
};
