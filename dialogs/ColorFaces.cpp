/*
 * Ties two colour template IDs to functions that build the matching windows. Each function
 * downcasts the general model without a run-time check, so a model must arrive under the ID of its
 * own class.
 */
#include <QDialog>

#include "dialogs/CColorPickerFace.h"
#include "dialogs/CDialogFactory.h"
#include "dialogs/COpaqueColorFace.h"
#include "document/dialogs/CColorPickerDialog.h"
#include "document/dialogs/COpaqueColorDialog.h"
#include "res/resource.h"

void RegisterColorFaces(CDialogFactory& factory) {
    factory.Register(IDD_COLOR_PICKER, [](CDialogModel& m, IUserInterface& ui, QWidget* p) {
        return std::make_unique<CColorPickerFace>(static_cast<CColorPickerDialog&>(m), ui, p);
    });
    factory.Register(IDD_COLOR, [](CDialogModel& m, IUserInterface& ui, QWidget* p) {
        return std::make_unique<COpaqueColorFace>(static_cast<COpaqueColorDialog&>(m), ui, p);
    });
}
