/*
 * Registers the option dialogs, among them export, language, colours, icons and borders, with the
 * factory it is given. Like the other registration functions it hands over pairs of types and no
 * objects, so the caller must supply a live factory and nothing else.
 */
#include "dialogs/CBorderFace.h"
#include "dialogs/CDialogFactory.h"
#include "dialogs/CExportOptionsFace.h"
#include "dialogs/CFixedOptionsFace.h"
#include "dialogs/CHtmlCodeFace.h"
#include "dialogs/CIconsFace.h"
#include "dialogs/CImageDecorationFace.h"
#include "dialogs/CLanguageFace.h"
#include "dialogs/CMenuColorsFace.h"
#include "dialogs/CMenuIdFace.h"
#include "dialogs/CModernExportFace.h"
#include "dialogs/CStandardOptionsFace.h"
#include "document/dialogs/CBorderDialog.h"
#include "document/dialogs/CExportOptionsDialog.h"
#include "document/dialogs/CFixedOptionsDialog.h"
#include "document/dialogs/CHtmlCodeDialog.h"
#include "document/dialogs/CIconsDialog.h"
#include "document/dialogs/CImageDecorationDialog.h"
#include "document/dialogs/CLanguageDialog.h"
#include "document/dialogs/CMenuColorsDialog.h"
#include "document/dialogs/CMenuIdDialog.h"
#include "document/dialogs/CModernExportDialog.h"
#include "document/dialogs/CStandardOptionsDialog.h"

// In each line the first type is the model, which holds the values and rules, and the second is
// the face that displays them. Each model is listed once, so changing which face serves a dialog
// means editing a single line here.
void AddOptionFaces(CDialogFactory& factory) {
    factory.Add<CFixedOptionsDialog, CFixedOptionsFace>();
    factory.Add<CStandardOptionsDialog, CStandardOptionsFace>();
    factory.Add<CImageDecorationDialog, CImageDecorationFace>();
    factory.Add<CLanguageDialog, CLanguageFace>();
    factory.Add<CExportOptionsDialog, CExportOptionsFace>();
    factory.Add<CModernExportDialog, CModernExportFace>();
    factory.Add<CMenuColorsDialog, CMenuColorsFace>();
    factory.Add<CIconsDialog, CIconsFace>();
    factory.Add<CMenuIdDialog, CMenuIdFace>();
    factory.Add<CBorderDialog, CBorderFace>();
    factory.Add<CHtmlCodeDialog, CHtmlCodeFace>();
}
