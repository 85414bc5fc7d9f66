/*
 * Registers the dialogs for menu items, their submenus and simple value entry with the factory it
 * is given. It passes only types, a model from document/dialogs and a face from dialogs, and keeps
 * no state of its own. A further dialog here needs both headers and one more line.
 */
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

void AddItemFaces(CDialogFactory& factory) {
    factory.Add<CItemPropertiesDialog, CItemPropertiesFace>();
    factory.Add<CSubmenuOptionsDialog, CSubmenuOptionsFace>();
    factory.Add<CIconImageDialog, CIconImageFace>();
    factory.Add<CArrowsDialog, CArrowsFace>();
    factory.Add<CJavaScriptDialog, CJavaScriptFace>();
    // This face and the two after it take a reference to their own model type in the constructor,
    // so each pair has to name the model its face was written for.
    factory.Add<CTextValueDialog, CTextValueFace>();
    factory.Add<CValueDialog, CValueFace>();
    factory.Add<CValueListDialog, CValueListFace>();
    factory.Add<CFindAndReplaceDialog, CFindAndReplaceFace>();
    factory.Add<CExtraHtmlDialog, CExtraHtmlFace>();
    factory.Add<CBaseUrlDialog, CBaseUrlFace>();
}
