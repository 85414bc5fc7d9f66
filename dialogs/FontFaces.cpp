/*
 * Adds the font and symbol dialogs to the factory passed in, model type first and face type
 * second.
 */
#include "dialogs/CDialogFactory.h"
#include "dialogs/CFontFace.h"
#include "dialogs/CSymbolFace.h"
#include "document/dialogs/CFontDialog.h"
#include "document/dialogs/CSymbolDialog.h"

void AddFontFaces(CDialogFactory& factory) {
    factory.Add<CFontDialog, CFontFace>();
    factory.Add<CSymbolDialog, CSymbolFace>();
}
