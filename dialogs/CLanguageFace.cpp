/*
 * Offers two drop-down lists, for the character set and the DOCTYPE, and leaves it to the base
 * class to exchange the chosen rows with the model.
 */
#include "dialogs/CLanguageFace.h"

#include <QComboBox>

#include "document/dialogs/CLanguageDialog.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

CLanguageFace::CLanguageFace(CLanguageDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 203, 100, parent) {
    using D = CLanguageDialog;
    QStringList charsets;
    for (const char* name : D::kCharsets) charsets << QString::fromUtf8(CTranslation::Text(name));
    QStringList docTypes;
    for (const char* name : D::kDocTypes) docTypes << QString::fromUtf8(CTranslation::Text(name));
    // The exchanged value is the row number, so the rows must keep the order of kCharsets: row 0
    // is its first entry.
    AddLabel(tr("Кодировка:"), 7, 8, 100, 8, AddList(IDC_LANGUAGE_CHARSET, charsets, 7, 18, 189, 100));
    AddLabel(tr("DOCTYPE:"), 7, 38, 100, 8, AddList(IDC_LANGUAGE_DOCTYPE, docTypes, 7, 48, 100, 40));
    AddOkCancel(44, 76, 108, 76);
    Open();
    setWindowTitle(tr("Язык Меню"));
}
