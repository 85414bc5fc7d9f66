/*
 * Edits the menu ID as text and refuses one with characters outside the allowed ASCII set.
 * SetControls checks the typed text before handing the values to the base class, so a refused ID
 * does not reach m_strMenuId.
 */
#include "document/dialogs/CMenuIdDialog.h"

#include "document/dialogs/CDialogExchange.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

const char* const CMenuIdDialog::kNote = QV_TR_NOOP(
    "Core", "Используйте уникальные ID меню, чтобы разместить на сайте несколько разных меню.");

const char* const CMenuIdDialog::kBadIdMessage = QV_TR_NOOP(
    "Core", "ID меню может содержать только латинские буквы, цифры и знак подчёркивания \"_\".");

int CMenuIdDialog::TemplateId() const { return IDD_MENU_ID; }

void CMenuIdDialog::DoDataExchange(CDataExchange& dx) { dx.Text(IDC_EDIT1, m_strMenuId); }

bool CMenuIdDialog::IsValidId(const std::string& id) {
    // The ID only ever follows a name ("hilite", "MI_", "SM_"), so a leading digit is fine.
    for (const char c : id) {
        // Plain range tests do not depend on the locale, as isalnum would; the bytes of a UTF-8
        // Cyrillic letter fail them all.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> CMenuIdDialog::SetControls(const CControlValues& values) {
    const auto found = values.find(CDialogExchange::Key(IDC_EDIT1));
    if (found != values.end()) {
        const std::string* typed = std::get_if<std::string>(&found->second);
        // A value that is not text skips this check and goes on to the base class.
        if (typed && !IsValidId(*typed)) {
            SetRefusedControl(IDC_EDIT1);
            return std::string(CTranslation::Text(kBadIdMessage));
        }
    }
    return CDataExchangeModel::SetControls(values);
}
