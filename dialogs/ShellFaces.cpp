/*
 * Registers the welcome and about dialogs with the given factory, each as a model type and its
 * face type.
 */
#include "dialogs/CAboutFace.h"
#include "dialogs/CDialogFactory.h"
#include "dialogs/CWelcomeFace.h"
#include "document/dialogs/CAboutDialog.h"
#include "document/dialogs/CWelcomeDialog.h"

void AddShellFaces(CDialogFactory& factory) {
    factory.Add<CWelcomeDialog, CWelcomeFace>();
    factory.Add<CAboutDialog, CAboutFace>();
}
