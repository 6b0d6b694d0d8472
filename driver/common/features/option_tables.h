// The option tables of the features that are not on/off switches, as the
// settings record stores their values. Display names are filled from the
// device data file at attach.
#pragma once

#include "common/features/option_item.h"

// The values follow OPTIONITEM's field order. Each row carries its own size as the stride, starts
// unconstrained, and has its warning icon set in advance, so constraining it needs only the flag.
#define ZEPLOR_O48(kw, v) \
  { sizeof(OPTIONITEM), kw, v, 0, kConstrainedIconId, 0 }
// The empty keyword stops every walk. The row size is still filled in, because a lookup reads the
// stride from the first row even when that row is the end row.
#define ZEPLOR_END48 \
  { sizeof(OPTIONITEM), "", 0, 0, 0, 0 }
// Same head with the wider stride; the display name starts as zeros, an empty string until it is
// filled.
#define ZEPLOR_O144(kw, v)                                       \
  {                                                              \
    {sizeof(OPTIONITEM144), kw, v, 0, kConstrainedIconId, 0}, {} \
  }
#define ZEPLOR_END144                           \
  {                                             \
    {sizeof(OPTIONITEM144), "", 0, 0, 0, 0}, {} \
  }

// Array bounds here include the end row: [3] holds two options and the end. Code walking a table
// must use its own row size, since the row types below differ.
extern OPTIONITEM g_opt_Orientation[3];
extern OPTIONITEM g_opt_Zoom[3];
extern OPTIONITEM144 g_opt_JobRetention[6];
extern OPTIONITEM g_opt_JobName[3];
// Rows of 145 bytes, so the stride is odd and rows after the first are not aligned; the packed row
// type takes care of that. There is room for 20 settings.
extern OPTIONITEM145 g_opt_ServerSetting[21];
extern OPTIONITEM146 g_opt_Nup_op[9];
// Rows of 53 bytes have no display name: OptionNameCapacity gives 0 for this size, and what
// follows the head is the value copy, not text.
extern OPTIONITEM53 g_opt_DoubleSides[4];
extern OPTIONITEM144 g_opt_BindingEdge[15];
extern OPTIONITEM144 g_opt_NupStyle[9];
extern OPTIONITEM144 g_opt_BorderLine_op[3];
extern OPTIONITEM g_opt_BindShift_Mode[3];
extern OPTIONITEM g_opt_BindShift_Unit[3];
extern OPTIONITEM g_opt_ImgShiftMFP_Setup[3];
extern OPTIONITEM g_opt_ImgShiftMFP_FrontH_op[3];
extern OPTIONITEM g_opt_ImgShiftMFP_FrontV_op[3];
extern OPTIONITEM g_opt_ImgShiftMFP_BackH_op[3];
extern OPTIONITEM g_opt_ImgShiftMFP_BackV_op[3];
extern OPTIONITEM g_opt_ImgShiftPrn_Unit[3];
extern OPTIONITEM g_opt_PrintPosition[4];
extern OPTIONITEM144 g_opt_PBCoverMode[5];
extern OPTIONITEM144 g_opt_PBCoverTray[15];
extern OPTIONITEM g_opt_PerfectBinding_Unit[3];
extern OPTIONITEM g_opt_TABImageShift_Unit[3];
extern OPTIONITEM144 g_opt_FrontCover_op[4];
extern OPTIONITEM144 g_opt_BackCover_op[4];
extern OPTIONITEM144 g_opt_FrontCover_op_PJL[3];
extern OPTIONITEM144 g_opt_BackCover_op_PJL[3];
extern OPTIONITEM144 g_opt_SeparatePage_op[4];
extern OPTIONITEM g_opt_PerPageSetting[3];
extern OPTIONITEM g_opt_Overlay_op[2];
extern OPTIONITEM144 g_opt_Ovl_Pages[5];
extern OPTIONITEM144 g_opt_Ovl_Placement[3];
extern OPTIONITEM g_opt_Watermark_op[2];
extern OPTIONITEM g_opt_WM_Sharing[3];
extern OPTIONITEM144 g_opt_WM_Style[5];
extern OPTIONITEM144 g_opt_WM_Color[9];
extern OPTIONITEM144 g_opt_WM_Box[4];
extern OPTIONITEM144 g_opt_HF_Type[3];
extern OPTIONITEM144 g_opt_HF_PagetoPrint[3];
extern OPTIONITEM144 g_opt_HF_Color[4];
extern OPTIONITEM144 g_opt_HF_DatePagetoPrint[3];
extern OPTIONITEM144 g_opt_HF_PrintPage[4];
extern OPTIONITEM145 g_opt_HFE_SelectDevSetting[21];
extern OPTIONITEM144 g_opt_HFE_PagetoPrint[3];
extern OPTIONITEM144 g_opt_HFE_TextColor[8];
extern OPTIONITEM g_opt_CP_StampType[3];
extern OPTIONITEM144 g_opt_CP_FixedStamp_op[9];
extern OPTIONITEM144 g_opt_CP_RegistStamp_op[9];
extern OPTIONITEM144 g_opt_CP_Date[6];
extern OPTIONITEM144 g_opt_CP_Time[4];
extern OPTIONITEM144 g_opt_CP_Color[4];
extern OPTIONITEM144 g_opt_CP_Pattern[3];
extern OPTIONITEM144 g_opt_CP_PatternSize[4];
extern OPTIONITEM144 g_opt_CP_PatternOverWrite[3];
extern OPTIONITEM144 g_opt_CP_Angle[4];
extern OPTIONITEM g_opt_CPE_DistributionNumber[3];
extern OPTIONITEM144 g_opt_DPE_DateTimePagetoPrint[3];
extern OPTIONITEM g_opt_SelectColor_RB[3];
// RebuildColourLists refills this list from the file, up to nine options. Values come from the
// rows present before the refill, matched by keyword; an unmatched keyword gets 0, except
// "Color_Disable", which gets 9.
extern OPTIONITEM144 g_opt_ColorSetting[10];
extern OPTIONITEM144 g_opt_EdgeType_op[4];
extern OPTIONITEM144 g_opt_SelectColor[4];
extern OPTIONITEM144 g_opt_TwoColors[7];
extern OPTIONITEM144 g_opt_Pattern[3];
extern OPTIONITEM144 g_opt_ImageCompression[3];
extern OPTIONITEM g_opt_ColAdj_Object[3];
extern OPTIONITEM144 g_opt_ColAdj_EachObject_op[4];
extern OPTIONITEM144 g_opt_ColAdj_ColorMatchType[5];
extern OPTIONITEM144 g_opt_ColAdj_PureBlack[4];
extern OPTIONITEM144 g_opt_ColAdj_Screen[5];
extern OPTIONITEM144 g_opt_ColAdj_Smoothing[6];
extern OPTIONITEM144 g_opt_ColAdj_MatchBalance[4];
extern OPTIONITEM144 g_opt_ColAdj_ScreenSmooth[4];
// One row stands for the same choice in text, image and graphics, with a separate keyword for
// each, hence the 241-byte stride.
extern OPTIONITEM241 g_opt_ColAdj_RGBProf[17];
extern OPTIONITEM241 g_opt_ColAdj_DestinationProf[12];
extern OPTIONITEM241 g_opt_ColAdj_SimulationProf[17];
extern OPTIONITEM144 g_opt_ColAdj_Simu_CMYKGray[4];
extern OPTIONITEM144 g_opt_FontDownload[5];
extern OPTIONITEM g_opt_ICM_Method[4];
extern OPTIONITEM g_opt_ICM_Intent[5];
// Room for 16 source profiles; further items in the file are dropped. The first two rows are also
// copied to the family's short list after a rebuild.
extern OPTIONITEM144 g_opt_Img_RGBProf[17];
extern OPTIONITEM144 g_opt_Text_RGBProf[17];
// Unlike the image and text lists, this one is emptied when the file has no section for it.
extern OPTIONITEM144 g_opt_Graph_RGBProf[17];
extern OPTIONITEM144 g_opt_Img_RGBColorMatch[5];
extern OPTIONITEM144 g_opt_Text_RGBColorMatch[5];
extern OPTIONITEM144 g_opt_Graph_RGBColorMatch[5];
extern OPTIONITEM144 g_opt_Img_RGBGray[4];
extern OPTIONITEM144 g_opt_Text_RGBGray[4];
extern OPTIONITEM144 g_opt_Graph_RGBGray[4];
extern OPTIONITEM144 g_opt_Img_Halftone[4];
extern OPTIONITEM144 g_opt_Text_Halftone[4];
// The rebuild takes its capacity from the array bound, so this list accepts five options where the
// image and text lists accept three. Changing a bound changes how many file items are kept.
extern OPTIONITEM144 g_opt_Graph_Halftone[6];
// Values are item positions in the file, not built-in numbers. A skipped item still uses up its
// position: if item 1 of three has no readable key, the rows get values 0 and 2.
extern OPTIONITEM144 g_opt_SimulationProf[7];
extern OPTIONITEM144 g_opt_DestinationProf[2];
extern OPTIONITEM144 g_opt_Simu_CMYKGray[4];
extern OPTIONITEM144 g_opt_RGBProf[3];
// Each destination list holds one option and the end row, and ReadDestinationList writes both. Row
// 0 must hold the built-in keyword and value when that call starts, because they are saved from it
// and the file's items are matched against the keyword.
extern OPTIONITEM144 g_opt_Img_Destination[2];
extern OPTIONITEM144 g_opt_Text_Destination[2];
extern OPTIONITEM144 g_opt_Graph_Destination[2];
extern OPTIONITEM g_opt_Graphics[3];
extern OPTIONITEM g_opt_UserAuthentication_RB[3];
extern OPTIONITEM g_opt_DisplayConstMsg[3];
extern OPTIONITEM g_opt_UseServerForm[3];
extern OPTIONITEM g_opt_Paper_Unit[3];
extern OPTIONITEM g_opt_CPE_CompositeMethod[3];
extern OPTIONITEM144 g_opt_CPE_SS_Color[4];
extern OPTIONITEM144 g_opt_DPE_DateTimeColor[8];
extern OPTIONITEM144 g_opt_DPE_PageNumColor[8];
