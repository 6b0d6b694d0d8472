// The option tables of the Layout page and its dialogs whose names the
// attach fills from the device data file.
#pragma once

#include "common/features/option_item.h"
#include "common/xqf/xqf_reader.h"

struct DEVDESC;

// The N-up choices for hosts whose own N-up names are not used: the same
// eight rows as the feature's table, copied from it at attach.
extern OPTIONITEM146 g_opt_Nup_op_Second[9];

// Page orders by layout class: two pages on a portrait sheet, two pages on a
// landscape sheet, four pages and more.
extern OPTIONITEM144 g_opt_NupOrder_TwoPortrait[3];
extern OPTIONITEM144 g_opt_NupOrder_TwoLandscape[3];
extern OPTIONITEM144 g_opt_NupOrder_Many[5];

extern OPTIONITEM144 g_opt_DoubleSides_Display[4];
extern OPTIONITEM144 g_opt_BindingEdge_PRN_Portrait[5];
extern OPTIONITEM144 g_opt_BindingEdge_PRN_Landscape[5];
extern OPTIONITEM144 g_opt_BookletBinding_Port[3];
extern OPTIONITEM144 g_opt_BookletBinding_Land[3];

// "Nup" into the feature's table and its copy; "NupStyle" into the style
// table and, by keyword, into the three page-order tables.
void LoadNupTables(XQFHANDLE* file);
// Names of the duplex, binding-edge (the device's own list included), border
// and booklet tables.
void LoadLayoutOptionNames(XQFHANDLE* file, const DEVDESC& desc);
