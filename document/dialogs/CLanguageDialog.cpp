/*
 * Supplies the character set and DOCTYPE lists and exchanges the chosen entries as indexes.
 */
#include "document/dialogs/CLanguageDialog.h"

#include "res/resource.h"

// m_nCharset is a position here, not a code page: 4 means windows-1251. Raising kCharsetCount
// without adding a text would leave a null pointer at the end.
const char* const CLanguageDialog::kCharsets[kCharsetCount] = {
    "Кодировка по умолчанию",
    "Арабская (windows-1256)",
    "Балтийская (windows-1257)",
    "Центрально-Европейская (windows-1250)",
    "Кириллица (windows-1251)",
    "Греческая (windows-1253)",
    "Еврейская (windows-1255)",
    "Турецкая (windows-1254)",
};

const char* const CLanguageDialog::kDocTypes[kDocTypeCount] = {"Нет", "Transitional"};

int CLanguageDialog::TemplateId() const { return IDD_LANGUAGE; }

void CLanguageDialog::DoDataExchange(CDataExchange& dx) {
    dx.Index(IDC_LANGUAGE_CHARSET, m_nCharset, kCharsetCount);
    dx.Index(IDC_LANGUAGE_DOCTYPE, m_nDocType, kDocTypeCount);
}
