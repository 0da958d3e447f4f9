#include "core/cp437.h"
