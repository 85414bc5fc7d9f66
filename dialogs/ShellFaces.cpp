/*
 * Ties the welcome and about template IDs to functions that build their windows. The welcome face
 * keeps a reference to its model, so that model must outlive the window; each model must match its
 * ID, because the downcast is unchecked.
 */
#include <memory>

#include "dialogs/CAboutFace.h"
#include "dialogs/CDialogFactory.h"
#include "dialogs/CWelcomeFace.h"
#include "document/dialogs/CAboutDialog.h"
#include "document/dialogs/CWelcomeDialog.h"
#include "res/resource.h"

void RegisterShellFaces(CDialogFactory& factory) {
    factory.Register(IDD_WELCOME, [](CDialogModel& m, IUserInterface& ui, QWidget* p) -> std::unique_ptr<QDialog> {
        return std::make_unique<CWelcomeFace>(static_cast<CWelcomeDialog&>(m), ui, p);
    });
    factory.Register(IDD_ABOUTBOX, [](CDialogModel& m, IUserInterface& ui, QWidget* p) -> std::unique_ptr<QDialog> {
        return std::make_unique<CAboutFace>(static_cast<CAboutDialog&>(m), ui, p);
    });
}
