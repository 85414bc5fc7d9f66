/*
 * Registers the colour dialogs with the caller's factory, pairing each model type with the face
 * type written for it.
 */
#include "dialogs/CColorPickerFace.h"
#include "dialogs/CDialogFactory.h"
#include "dialogs/COpaqueColorFace.h"
#include "document/dialogs/CColorPickerDialog.h"
#include "document/dialogs/COpaqueColorDialog.h"

void AddColorFaces(CDialogFactory& factory) {
    factory.Add<CColorPickerDialog, CColorPickerFace>();
    factory.Add<COpaqueColorDialog, COpaqueColorFace>();
}
