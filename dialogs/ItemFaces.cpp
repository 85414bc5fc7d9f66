#include "dialogs/CDialogFactory.h"

void RegisterItemFaces(CDialogFactory& factory) { (void)factory; }
