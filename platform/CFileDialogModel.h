#pragma once
#include <string>

#include "platform/CDialogModel.h"

// File dialog flags, numbered as on the desktop platform.
enum : unsigned {
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_PATHMUSTEXIST = 0x800,
    OFN_FILEMUSTEXIST = 0x1000,
};

// The platform's open or save-as file dialog. Its single value is "path": the
// initial file name when it opens, the chosen path on OK (made absolute, as the
// platform's dialog returns a full path). The extension rules are the caller's.
class CFileDialogModel : public CDialogModel {
public:
    CFileDialogModel(bool openFileDialog, std::string defaultExt, std::string initialName, unsigned flags,
                     std::string filter, std::string title);

    bool IsOpenDialog() const { return m_bOpenFileDialog; }
    const std::string& DefaultExt() const { return m_strDefExt; }
    const std::string& InitialName() const { return m_strInitialName; }
    unsigned Flags() const { return m_flags; }
    // In the platform's form: "Description (*.ext)|*.ext||".
    const std::string& Filter() const { return m_strFilter; }
    const std::string& Title() const { return m_strTitle; }

    // The chosen full path; empty until the dialog closed with OK.
    const std::string& GetPathName() const { return m_strPathName; }

    int TemplateId() const override { return 0; }
    std::string Caption() const override { return m_strTitle; }
    CControlValues GetControls() const override;
    // Refuses an empty path and one ending in a separator; with OFN_FILEMUSTEXIST, a path that is no file.
    std::optional<std::string> SetControls(const CControlValues& values) override;

private:
    bool m_bOpenFileDialog;
    std::string m_strDefExt;
    std::string m_strInitialName;
    unsigned m_flags;
    std::string m_strFilter;
    std::string m_strTitle;
    std::string m_strPathName;
};
