#include "dialogs/CDialogFactory.h"

void RegisterFontFaces(CDialogFactory& factory) { (void)factory; }
