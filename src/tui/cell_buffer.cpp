#include "tui/terminal.h"
