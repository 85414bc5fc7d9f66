#include "dialogs/CDialogFactory.h"

void RegisterOptionFaces(CDialogFactory& factory) { (void)factory; }
