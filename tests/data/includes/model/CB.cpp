#include "model/CB.h"

#include "generators/CC.h"
#include "model/CA.h"
