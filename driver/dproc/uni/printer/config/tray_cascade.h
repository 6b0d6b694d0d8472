// The paper feed units stack: a unit is installed only on the units below
// it. Choosing a tray option's choice on the Configure page carries the
// choice to the other "OpInTray<n>" options.
#pragma once

#include "common/devoption/devoption.h"
#include "common/devoption/devoption_list.h"

// Stores choice `choice` (a position in the option's choice list) for
// option row `row` and carries it to the other tray options: a choice whose
// keyword begins with "Ena" sets every tray option below (a smaller number)
// to its first "Ena" choice, any other choice sets every tray option above to
// its first "Dis" choice. Prefixes are compared without letter case; an
// option without such a choice keeps its own. Nothing happens for a row or
// choice that does not exist.
void StoreDevOptionChoice(DEVOPTION* opt, const DEVOPTITEM* list, int row, int choice);

// The number after "OpInTray" of a tray option's keyword, or -1 for any other option.
int TrayOptionNumber(const char* keyword);
