/*
 * Defines the choices of the date, time, page-number and numbering lists as pairs of a data-file
 * key and a stored value, each table closed by an end row. The display names come later, when
 * LoadStampsData reads them by key. Row position and value are separate things, so code must look
 * a value up and not use it as an index.
 */
#include "dproc/uni/marks/stamps/stamp_option_tables.h"

#include "common/features/option_tables.h"

#define O144 ZEPLOR_O144
#define END144 ZEPLOR_END144
// Nine rows and the end row, which is why the position tables have 10 entries. The prefix is
// joined to each literal, so "DPE_DateTime" gives the key DPE_DateTimeTopLeft with value 1; values
// run left to right, top to bottom.
#define POSITIONS(prefix)                                                                                        \
  O144(prefix "TopLeft", 1), O144(prefix "Top", 2), O144(prefix "TopRight", 3), O144(prefix "Left", 4),          \
      O144(prefix "Center", 5), O144(prefix "Right", 6), O144(prefix "BottomLeft", 7), O144(prefix "Bottom", 8), \
      O144(prefix "BottomRight", 9), END144

// Rows in the order the lists show them, not by value.
OPTIONITEM144 g_opt_DateFormat[6] = {O144("DateFormat_YYMMDD", 0),  O144("DateFormat_DDMYYYY", 3),
                                     O144("DateFormat_MDDYYYY", 1), O144("DateFormat_DDMMYY", 4),
                                     O144("DateFormat_MMDDYY", 2),  END144};
// The values start at 1, so a stored 0 matches no row here.
OPTIONITEM144 g_opt_TimeFormat[3] = {O144("TimeFormat_HMMI", 1), O144("TimeFormat_HHMM", 2), END144};
OPTIONITEM144 g_opt_DPE_DateTimePosition[10] = {POSITIONS("DPE_DateTime")};
OPTIONITEM144 g_opt_DPE_PageNumPrintCover[3] = {O144("DPE_PageNumPrintFBCover", 1), O144("DPE_PageNumPrintBCover", 2),
                                                END144};
OPTIONITEM144 g_opt_DPE_PageNumPosition[10] = {POSITIONS("DPE_PageNum")};
OPTIONITEM144 g_opt_NME_Type[3] = {O144("NME_Type_Stamp", 0), O144("NME_Type_WM", 1), END144};
OPTIONITEM144 g_opt_NME_PagetoPrint[3] = {O144("NME_PTP_AllPages", 0), O144("NME_PTP_1stPageOnly", 1), END144};
OPTIONITEM144 g_opt_NME_Color[4] = {O144("NME_Color_Black", 0), O144("NME_Color_Red", 1), O144("NME_Color_Blue", 2),
                                    END144};
// All zero until LoadStampsData copies the feature's own table over it.
OPTIONITEM145 g_opt_HFE_SelectDevSetting_Work[21];
