/*
 * Answers the dialogs and messages of an export from stored values and sorts the text between two
 * streams. DoModal picks the answer by the dialog's template number, and Answer hands it to the
 * model, where a refusal is printed and ends the dialog with false. What isn't recognised here
 * goes on to CConsoleUserInterface. The public answer fields must be filled before the export
 * starts.
 */
#include "cli/CExportUserInterface.h"

#include <ostream>
#include <string_view>

#include "document/dialogs/CDialogExchange.h"
#include "document/dialogs/CHtmlCodeDialog.h"
#include "platform/CDialogModel.h"
#include "platform/CTranslation.h"

namespace {
// DoModal compares these numbers with TemplateId; a dialog with another number gets the console
// interface's answer.
constexpr int kFileDialog = 0;
constexpr int kHtmlCodeDialog = 139;
constexpr int kExportOptionsDialog = 150;

// The export's report box, known by its caption in either language.
bool IsReportCaption(const std::string& caption) {
    // When no English text is found for the caption, the caption itself is compared.
    const char* english = CTranslation::English(caption);
    const std::string_view name = english ? std::string_view(english) : std::string_view(caption);
    return name == "JavaScript Export" || name == "HTML Export";
}
}  // namespace

CExportUserInterface::CExportUserInterface(std::ostream& out, std::ostream& err, std::string command)
    : CConsoleUserInterface(err, std::move(command)), m_out(out), m_err(err) {}

int CExportUserInterface::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    // Caption and icon must both fit, so a warning or error under the same caption still takes the
    // console interface's way and stays out of the report on out.
    if (IsReportCaption(caption) && (type & MB_ICONMASK) == MB_ICONINFORMATION) {
        m_out << text;
        return IDOK;
    }
    return CConsoleUserInterface::MessageBox(text, caption, type);
}

bool CExportUserInterface::Answer(CDialogModel& model, const CControlValues& values) {
    if (std::optional<std::string> refused = model.SetControls(values)) {
        m_err << *refused << "\n";
        return false;
    }
    return true;
}

bool CExportUserInterface::DoModal(CDialogModel& model) {
    switch (model.TemplateId()) {
        case kFileDialog: return Answer(model, {{"path", FilePath}});
        case kHtmlCodeDialog: {
            if (!Answer(model, HtmlCodeValues)) return false;
            // The controls are read back after the check boxes are accepted, so the printed code
            // belongs to the chosen values.
            const CControlValues shown = model.GetControls();
            auto it = shown.find(CDialogExchange::Key(CHtmlCodeDialog::IDC_CODE));
            if (it != shown.end())
                if (const std::string* code = std::get_if<std::string>(&it->second)) m_out << *code;
            return true;
        }
        case kExportOptionsDialog:
            // Set before the answer is tried, so OptionsShown is true even when the model refuses
            // the values.
            m_bOptionsShown = true;
            return Answer(model, OptionsValues);
        default: return CConsoleUserInterface::DoModal(model);
    }
}

void CExportUserInterface::OpenExternal(const std::string& pathOrUrl) {
    if (OpenPages) CConsoleUserInterface::OpenExternal(pathOrUrl);
}
