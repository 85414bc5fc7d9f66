/*
 * Connects the template IDs of the option dialogs with their windows, through one helper that
 * builds a factory function from a face class and a model class. The helper sits in an unnamed
 * namespace, so a function of the same name in another source file does not clash with it.
 */
#include <QDialog>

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
#include "document/dialogs/CStandardOptionsDialog.h"
#include "res/resource.h"

namespace {
// Face must derive from QDialog and have a constructor taking a Model reference, the user
// interface and a parent. Model must derive from CDialogModel and be fully defined here, or the
// downcast does not compile.
template <class Face, class Model>
void RegisterFace(CDialogFactory& factory, int templateId) {
    factory.Register(templateId,
                     [](CDialogModel& m, IUserInterface& ui, QWidget* p) -> std::unique_ptr<QDialog> {
                         // The cast trusts the ID: the caller's model has to be the class listed
                         // with that ID. The new window is owned by the returned pointer.
                         return std::make_unique<Face>(static_cast<Model&>(m), ui, p);
                     });
}
}  // namespace

// Each line is the only place where these three names meet, so a changed model class or template
// ID must be changed here too.
void RegisterOptionFaces(CDialogFactory& factory) {
    RegisterFace<CFixedOptionsFace, CFixedOptionsDialog>(factory, IDD_FIXED_OPTIONS);
    RegisterFace<CStandardOptionsFace, CStandardOptionsDialog>(factory, IDD_STANDARD_OPTIONS);
    RegisterFace<CImageDecorationFace, CImageDecorationDialog>(factory, IDD_IMAGE_DECORATION);
    RegisterFace<CLanguageFace, CLanguageDialog>(factory, IDD_LANGUAGE);
    RegisterFace<CExportOptionsFace, CExportOptionsDialog>(factory, IDD_EXPORT_OPTIONS);
    RegisterFace<CMenuColorsFace, CMenuColorsDialog>(factory, IDD_MENU_COLORS);
    RegisterFace<CIconsFace, CIconsDialog>(factory, IDD_ICONS);
    RegisterFace<CMenuIdFace, CMenuIdDialog>(factory, IDD_MENU_ID);
    RegisterFace<CBorderFace, CBorderDialog>(factory, IDD_BORDERS);
    RegisterFace<CHtmlCodeFace, CHtmlCodeDialog>(factory, IDD_HTML_CODE);
}
