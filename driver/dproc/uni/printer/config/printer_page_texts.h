// The display texts of the printer pages (Configure, Settings) and of the
// Configure page's Acquisition Setting dialog, filled from the model's data
// at attach; the Configure page's option group names are code-only rows.
#pragma once

#include <windows.h>

#include <string>

#include "dproc/uni/model/features/disp_str_table.h"

extern DISPSTRTBL g_DispConfigurePage[];
extern DISPSTRTBL g_DispSettingsPage[];
extern DISPSTRTBL g_DispAcquisitionSetting[];
extern DISPSTRTBL g_DispConsumables[];

struct DEVICEDATAREAD;
void LoadPrinterPageTexts(const DEVICEDATAREAD& data);
