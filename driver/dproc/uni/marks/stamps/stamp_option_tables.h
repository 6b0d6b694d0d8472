// Option tables of the date, time, page-number and numbering dialogs whose
// names the attach fills from the device data file.
#pragma once

#include "common/features/option_item.h"

extern OPTIONITEM144 g_opt_DateFormat[6];
extern OPTIONITEM144 g_opt_TimeFormat[3];
extern OPTIONITEM144 g_opt_DPE_DateTimePosition[10];
extern OPTIONITEM144 g_opt_DPE_PageNumPrintCover[3];
extern OPTIONITEM144 g_opt_DPE_PageNumPosition[10];
extern OPTIONITEM144 g_opt_NME_Type[3];
extern OPTIONITEM144 g_opt_NME_PagetoPrint[3];
extern OPTIONITEM144 g_opt_NME_Color[4];
// The header and footer settings stored in the device: the pages change
// this copy; the feature's own table keeps the names as read.
extern OPTIONITEM145 g_opt_HFE_SelectDevSetting_Work[21];
