#include "dialogs/CDialogFactory.h"

void RegisterShellFaces(CDialogFactory& factory) { (void)factory; }
