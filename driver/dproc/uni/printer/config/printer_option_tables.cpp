/*
 * Defines the option table holding WebConnection, closed by its END144 entry.
 */
#include "dproc/uni/printer/config/printer_option_tables.h"

#include "common/features/option_tables.h"

#define O144 ZEPLOR_O144
#define END144 ZEPLOR_END144

OPTIONITEM144 g_opt_Orbisline[2] = {O144("WebConnection", 0), END144};
