#pragma once
// The whole toolkit.
#include "tui/app.h"
#include "tui/control.h"
#include "tui/controls.h"
#include "tui/menu.h"
#include "tui/place.h"
#include "tui/terminal.h"
#include "tui/window.h"
