#include "core/glf_file.h"
