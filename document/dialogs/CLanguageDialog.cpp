/*
 * Ties the character set and DOCTYPE choices to their lists, each kept as a position in its table.
 */
#include "document/dialogs/CLanguageDialog.h"

#include "platform/CTranslation.h"

#include "res/resource.h"

// Index 0 is the default and 4 is windows-1251. The entries do not follow the code page numbers,
// and sorting them would change what an existing m_nCharset means.
const char* const CLanguageDialog::kCharsets[kCharsetCount] = {
    QV_TR_NOOP("Core", "Кодировка по умолчанию"),
    QV_TR_NOOP("Core", "Арабская (windows-1256)"),
    QV_TR_NOOP("Core", "Балтийская (windows-1257)"),
    QV_TR_NOOP("Core", "Центрально-Европейская (windows-1250)"),
    QV_TR_NOOP("Core", "Кириллица (windows-1251)"),
    QV_TR_NOOP("Core", "Греческая (windows-1253)"),
    QV_TR_NOOP("Core", "Еврейская (windows-1255)"),
    QV_TR_NOOP("Core", "Турецкая (windows-1254)"),
};

const char* const CLanguageDialog::kDocTypes[kDocTypeCount] = {QV_TR_NOOP("Core", "Нет"), "Transitional"};

int CLanguageDialog::TemplateId() const { return IDD_LANGUAGE; }

void CLanguageDialog::DoDataExchange(CDataExchange& dx) {
    dx.Index(IDC_LANGUAGE_CHARSET, m_nCharset, kCharsetCount);
    dx.Index(IDC_LANGUAGE_DOCTYPE, m_nDocType, kDocTypeCount);
}
