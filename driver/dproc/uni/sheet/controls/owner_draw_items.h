// Moved: the owner-drawing helpers are shared with the device library.
#pragma once

#include "common/ownerdraw/owner_draw_items.h"
