#pragma once
#include "model/CB.h"
