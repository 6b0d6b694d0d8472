// Which printers are of the model's monochrome driver, whose settings print
// in black and white from the start.
#pragma once

#include <windows.h>

// 1 when the printer's driver name ends with "Mono" (case counts); 0 when
// it does not or cannot be read.
BOOL IsMonoDriverOfPrinter(HANDLE printer);
