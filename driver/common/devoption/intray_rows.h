// The input trays whose paper the tray lists show (the InTray list of the
// user-interface library, the Media Type Setting dialogs of the device
// library) and the DEVOPTION tray row that holds each one's paper: the
// automatic tray left out, at most ten trays, as DEVOPTION has ten rows.
#pragma once

#include <string>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"

// A listed tray: the model's tray row head (from its tray name list when
// that names the tray, else its input tray row), its display name and the
// DEVOPTION tray row that holds its paper (-1 none).
struct INTRAYENTRY {
  OPTIONITEM head;
  std::wstring name;
  int row = -1;
};

// The model's listed trays in order.
std::vector<INTRAYENTRY> ListedInTrays(const DEVDESC& desc);

// The DEVOPTION tray row of the n-th listed tray `tray`: the row that names
// it or, as the device acquisition fills the rows in the order of the
// model's trays, row n when that names no listed tray of `desc` (then
// `name` writes the tray's keyword and id into it). -1 when row n names
// another listed tray: its paper is not this tray's, and renaming it would
// give one tray's paper to another.
int InTrayRowOf(const DEVDESC& desc, DEVOPTION* opt, const OPTIONITEM& tray, int n, bool name);

// The listed trays with their rows, each row named as InTrayRowOf does.
std::vector<INTRAYENTRY> NameInTrayRows(const DEVDESC& desc, DEVOPTION* opt);
