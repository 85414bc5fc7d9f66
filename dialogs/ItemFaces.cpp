/*
 * Connects the template IDs of the item dialogs with the windows that draw them. One helper
 * template turns a face class and a model class into a factory function, and the registration
 * routine lists the pairings. When such a function is called, it casts the general model to its
 * real class and hands it, the user interface and the parent widget to a new face.
 */
#include <memory>

#include "dialogs/CArrowsFace.h"
#include "dialogs/CBaseUrlFace.h"
#include "dialogs/CDialogFactory.h"
#include "dialogs/CExtraHtmlFace.h"
#include "dialogs/CFindAndReplaceFace.h"
#include "dialogs/CIconImageFace.h"
#include "dialogs/CItemPropertiesFace.h"
#include "dialogs/CJavaScriptFace.h"
#include "dialogs/CSubmenuOptionsFace.h"
#include "dialogs/CTextValueFace.h"
#include "dialogs/CValueFace.h"
#include "dialogs/CValueListFace.h"
#include "document/dialogs/CArrowsDialog.h"
#include "document/dialogs/CBaseUrlDialog.h"
#include "document/dialogs/CExtraHtmlDialog.h"
#include "document/dialogs/CFindAndReplaceDialog.h"
#include "document/dialogs/CIconImageDialog.h"
#include "document/dialogs/CItemPropertiesDialog.h"
#include "document/dialogs/CJavaScriptDialog.h"
#include "document/dialogs/CSubmenuOptionsDialog.h"
#include "document/dialogs/CTextValueDialog.h"
#include "document/dialogs/CValueDialog.h"
#include "document/dialogs/CValueListDialog.h"
#include "res/resource.h"

namespace {

// The face drawing model class M for its template.
template <typename Face, typename M>
void RegisterFace(CDialogFactory& factory, int templateId) {
    // The lambda captures nothing: the face and model types are fixed by the template arguments,
    // so each pairing gets a function of its own. The return type is spelled out because
    // make_unique yields a pointer to the face class, which is converted here to a QDialog
    // pointer.
    factory.Register(templateId,
                     [](CDialogModel& m, IUserInterface& ui, QWidget* p) -> std::unique_ptr<QDialog> {
                         // static_cast does no run-time check. The model passed in must really be
                         // an M, which holds only while the ID and the model class are paired
                         // correctly in the list below.
                         return std::make_unique<Face>(static_cast<M&>(m), ui, p);
                     });
}

}  // namespace

// To add a dialog, include its face and model headers and add one line here. A face that cannot
// take the model fails to compile, but a wrong ID does not.
void RegisterItemFaces(CDialogFactory& factory) {
    RegisterFace<CItemPropertiesFace, CItemPropertiesDialog>(factory, IDD_ITEM);
    RegisterFace<CSubmenuOptionsFace, CSubmenuOptionsDialog>(factory, IDD_SUBMENU);
    RegisterFace<CIconImageFace, CIconImageDialog>(factory, IDD_ICON_IMAGE);
    RegisterFace<CArrowsFace, CArrowsDialog>(factory, IDD_ARROWS);
    RegisterFace<CJavaScriptFace, CJavaScriptDialog>(factory, IDD_JAVASCRIPT);
    RegisterFace<CTextValueFace, CTextValueDialog>(factory, IDD_TEXT);
    RegisterFace<CValueFace, CValueDialog>(factory, IDD_VALUE);
    // The value list pair goes under IDD_PADDING; IDD_VALUE belongs to the single-value pair
    // above.
    RegisterFace<CValueListFace, CValueListDialog>(factory, IDD_PADDING);
    RegisterFace<CFindAndReplaceFace, CFindAndReplaceDialog>(factory, IDD_FIND_REPLACE);
    RegisterFace<CExtraHtmlFace, CExtraHtmlDialog>(factory, IDD_EXTRA_HTML);
    RegisterFace<CBaseUrlFace, CBaseUrlDialog>(factory, IDD_BASE_URL);
}
