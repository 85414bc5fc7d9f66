#include "generators/CFixedGenerator.h"

#include "model/CMenuDef.h"

void CFixedGenerator::Generate(CMenuDef& menu, std::string& out) {
    (void)menu;
    (void)out;
}
