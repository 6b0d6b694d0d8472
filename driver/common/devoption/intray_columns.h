// The columns of the lists that show the paper of each input tray (the
// Configure page's InTray Information list in the user-interface library,
// the Media Type Setting dialogs in the device library): which the model
// shows, in order.
#pragma once

#include <vector>

#include "common/devdesc/devdesc.h"

// One column: its title and the key of its display text.
struct INTRAYCOLUMN {
  const wchar_t* title;
  const char* key;
};

// Tray, Size, Orientation and Type always; Weight when the media dialog's
// kind is neither 2 nor 3 and the model has weights; Color and Hole when the
// kind is not 3 and the model has colours or pre-punched paper. Hidden
// columns are not created, so the later ones move left.
std::vector<INTRAYCOLUMN> InTrayColumns(const DEVDESC& desc);
