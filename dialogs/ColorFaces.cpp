#include "dialogs/CDialogFactory.h"

void RegisterColorFaces(CDialogFactory& factory) { (void)factory; }
