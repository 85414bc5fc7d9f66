#include "platform/LogFont.h"
