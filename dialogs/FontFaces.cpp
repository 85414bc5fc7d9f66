/*
 * Ties the font and symbol template IDs to functions that build their windows. The casts are
 * unchecked: pairing an ID with another model class would still compile and then misread the
 * object.
 */
#include <memory>

#include "dialogs/CDialogFactory.h"
#include "dialogs/CFontFace.h"
#include "dialogs/CSymbolFace.h"
#include "document/dialogs/CFontDialog.h"
#include "document/dialogs/CSymbolDialog.h"
#include "res/resource.h"

void RegisterFontFaces(CDialogFactory& factory) {
    factory.Register(IDD_FONT, [](CDialogModel& m, IUserInterface& ui, QWidget* p) {
        return std::make_unique<CFontFace>(static_cast<CFontDialog&>(m), ui, p);
    });
    factory.Register(IDD_SYMBOL, [](CDialogModel& m, IUserInterface& ui, QWidget* p) {
        return std::make_unique<CSymbolFace>(static_cast<CSymbolDialog&>(m), ui, p);
    });
}
