/*
 * Ties the edit control to the menu ID in a single exchange routine, without checking the text.
 */
#include "document/CMenuIdDialog.h"

#include "res/resource.h"

const char* const CMenuIdDialog::kNote =
    "Используйте уникальные ID меню, чтобы разместить на сайте несколько разных меню.";

int CMenuIdDialog::TemplateId() const { return IDD_MENU_ID; }

void CMenuIdDialog::DoDataExchange(CDataExchange& dx) { dx.Text(IDC_EDIT1, m_strMenuId); }
