// How a device's answers about its installed options become the printer's
// device options: one rule for every read (the printer sheet's read when it
// opens, the Configure page's Acquire and its reads after Acquisition
// Setting), so that what one read stores another shows.
#pragma once

#include "common/contracts/ddproc_records.h"
#include "common/devoption/devoption.h"

// Takes the answers (`items`, one per row of `list` in its order, `rows` of
// them) into `opt`: an option whose answer names one of its choices (letter
// case aside) takes that choice; an option answered with nothing, or with
// what no choice names, keeps its own. Then each unit the device reports
// only through a part of it (the finisher through its output tray) follows
// that part's answer: installed with it, not installed without it, so the
// record never holds a unit the device said it lacks, nor lacks one it
// reported. True when a choice changed.
bool TakeDeviceAnswers(const DEVOPTITEM* list, const OPTIONREQ_ITEM* items, int rows, DEVOPTION* opt);

