#pragma once
#include <iosfwd>
#include <string>

#include "cli/CConsoleUserInterface.h"
#include "platform/CControlValue.h"

// What qvrn answers in place of the author during an export: file dialogs get the
// output path, the HTML code dialog and the export options dialog the values of the
// command line. The export reports and the code to paste go to out; every other
// message goes to the error stream, as the console interface prints it.
class CExportUserInterface : public CConsoleUserInterface {
public:
    CExportUserInterface(std::ostream& out, std::ostream& err, std::string command);

    std::string FilePath;           // the answer of every file dialog
    CControlValues HtmlCodeValues;  // the check boxes of the HTML code dialog
    CControlValues OptionsValues;   // the controls of the export options dialog
    bool OpenPages = false;         // OpenExternal really opens (--open)

    bool OptionsShown() const { return m_bOptionsShown; }

    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    bool DoModal(CDialogModel& model) override;
    void OpenExternal(const std::string& pathOrUrl) override;

private:
    bool Answer(CDialogModel& model, const CControlValues& values);

    std::ostream& m_out;
    std::ostream& m_err;
    bool m_bOptionsShown = false;
};
