#include "generators/CStandardGenerator.h"

#include "model/CMenuDef.h"

void CStandardGenerator::Generate(CMenuDef& menu, std::string& out) {
    (void)menu;
    (void)out;
}
