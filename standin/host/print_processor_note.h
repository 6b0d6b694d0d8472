// What the printer's print processor would do with a job that this host's
// print processor leaves undone, told to the person who printed it.
#pragma once

#include <string>

#include "common/oemdev/oemdev.h"

// A booklet is imposed after the renderer, by the driver set's print
// processor, from the job's settings: two pages to each side of the sheet
// in booklet order. The stand-in print processor passes pages through.
// The note names the booklet settings the job carries for the imposition;
// empty when the job is no booklet.
std::wstring PrintProcessorNote(const OEMDEV& oem);
