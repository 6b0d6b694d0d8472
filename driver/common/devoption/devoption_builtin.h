// The compiled default DEVOPTION and the fixed DEVDMODE around it.
#pragma once

#include "common/devoption/devoption.h"

// Built-in values: every tray row paper 9, direction 1, type 256, weight and
// colour 257; AutoAcquisition 1; DisplayConstMsg 1; everything else 0.
void InitBuiltinDevOption(DEVOPTION* opt);

// A fresh DEVDMODE: 2, 7, 0, the fixed colour description, `opt`, zeros.
void InitDevDMode(DEVDMODE* dst, const DEVOPTION& opt);
