#include "generators/CRelativeGenerator.h"

#include "model/CMenuDef.h"

void CRelativeGenerator::Generate(CMenuDef& menu, std::string& out) {
    (void)menu;
    (void)out;
}
