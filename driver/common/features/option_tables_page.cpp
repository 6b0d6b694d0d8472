// Option tables of the paper, layout, finishing, cover, overlay, watermark,
// stamp and job features.
#include "common/features/option_tables.h"

// Macros end with their source file, so these short names are defined here again, with the same
// meaning as for the colour tables.
#define O48 ZEPLOR_O48
#define END48 ZEPLOR_END48
#define O144 ZEPLOR_O144
#define END144 ZEPLOR_END144
// The head stores the size of this row type. The macro must therefore match the element type of
// the array, or the row would record a wrong size.
#define O145(kw, v) \
  { {sizeof(OPTIONITEM145), kw, v, 0, kConstrainedIconId, 0}, {}, 0 }
#define END145 \
  { {sizeof(OPTIONITEM145), "", 0, 0, 0, 0}, {}, 0 }
// The host argument goes into the last field; 0 there means that the choice has no host option
// name, as for 2x2, 3x3 and 4x4.
#define O146(kw, v, host) \
  { {sizeof(OPTIONITEM146), kw, v, 0, kConstrainedIconId, 0}, {}, host }
#define END146 \
  { {sizeof(OPTIONITEM146), "", 0, 0, 0, 0}, {}, 0 }
// Writes v twice, once into the head and once into the field after it, so Duplex holds 2 in both.
// Change the value through the macro to keep the two equal.
#define O53(kw, v) \
  { {sizeof(OPTIONITEM53), kw, v, 0, kConstrainedIconId, 0}, v, 0 }
// Both copies of the value are 0 here, which no row of g_opt_DoubleSides uses.
#define END53 \
  { {sizeof(OPTIONITEM53), "", 0, 0, 0, 0}, 0, 0 }

OPTIONITEM g_opt_Orientation[3] = {O48("Portrait", 1), O48("Landscape", 2), END48};
// Automatic stands first but has value 1, and manual has 0, so index and value are opposite here.
OPTIONITEM g_opt_Zoom[3] = {O48("ZoomAuto", 1), O48("ZoomManual", 0), END48};
OPTIONITEM144 g_opt_JobRetention[6] = {O144("NoStore", 0),    O144("StoreJob", 1),   O144("PrintHold", 2),
                                       O144("SecuredJob", 3), O144("ProofPrint", 4), END144};
OPTIONITEM g_opt_JobName[3] = {O48("JobNameAuto", 0), O48("JobNameCustom", 1), END48};
// The value is the server number and the index is one less: Server01 is at index 0 with value 1.
// Twenty options and the end row make 21.
OPTIONITEM145 g_opt_ServerSetting[21] = {O145("Server01", 1),  O145("Server02", 2),  O145("Server03", 3),
                                         O145("Server04", 4),  O145("Server05", 5),  O145("Server06", 6),
                                         O145("Server07", 7),  O145("Server08", 8),  O145("Server09", 9),
                                         O145("Server10", 10), O145("Server11", 11), O145("Server12", 12),
                                         O145("Server13", 13), O145("Server14", 14), O145("Server15", 15),
                                         O145("Server16", 16), O145("Server17", 17), O145("Server18", 18),
                                         O145("Server19", 19), O145("Server20", 20), END145};
// The trailing number is the host's own option name of the same N-up choice.
OPTIONITEM146 g_opt_Nup_op[9] = {O146("2up", 1, 64866), O146("4up", 2, 64867),  O146("6up", 3, 64868),
                                 O146("9up", 4, 64869), O146("16up", 5, 64870), O146("2x2", 7, 0),
                                 O146("3x3", 8, 0),     O146("4x4", 9, 0),      END146};
OPTIONITEM53 g_opt_DoubleSides[4] = {O53("Simplex", 1), O53("Duplex", 2), O53("Booklet", 3), END53};
// Values jump and are not sorted: the first eight rows run from 0 to 7, the next four from 14 to
// 17, and the last two are 10 and 11. AutoBinding is at index 8 with value 14, LongEdge at index
// 12 with value 10. The values 8, 9, 12 and 13 have no row.
OPTIONITEM144 g_opt_BindingEdge[15] = {O144("LongEdgeLeft", 0),   O144("LongEdgeRight", 1),   O144("LongEdgeTop", 2),
                                       O144("LongEdgeBottom", 3), O144("ShortEdgeLeft", 4),   O144("ShortEdgeRight", 5),
                                       O144("ShortEdgeTop", 6),   O144("ShortEdgeBottom", 7), O144("AutoBinding", 14),
                                       O144("LeftBinding", 15),   O144("RightBinding", 16),   O144("TopBinding", 17),
                                       O144("LongEdge", 10),      O144("ShortEdge", 11),      END144};
// Values 0 to 3 name a plain direction. From 4 on, a start corner is combined with an order: even
// values go by rows and odd ones by columns, so UpperRight_Colum is 7.
OPTIONITEM144 g_opt_NupStyle[9] = {O144("LeftToRight", 0),     O144("RightToLeft", 1),      O144("TopToBottom", 2),
                                   O144("BottomToTop", 3),     O144("UpperLeft_Rows", 4),   O144("UpperLeft_Colum", 5),
                                   O144("UpperRight_Rows", 6), O144("UpperRight_Colum", 7), END144};
// Starts at 1 and has no "off" row; the BorderLine switch holds that choice.
OPTIONITEM144 g_opt_BorderLine_op[3] = {O144("BorderLine_Frame", 1), O144("BorderLine_Line", 2), END144};
OPTIONITEM g_opt_BindShift_Mode[3] = {O48("BindShift_Parallel", 0), O48("BindShift_Auto", 1), END48};
// Millimetres are 0 and inches 1, as in the other unit tables of this file. Only the keywords
// differ, so each feature keeps its own unit.
OPTIONITEM g_opt_BindShift_Unit[3] = {O48("BindShift_MM", 0), O48("BindShift_Inch", 1), END48};
OPTIONITEM g_opt_ImgShiftMFP_Setup[3] = {O48("ImgShiftMFP_Driver", 0), O48("ImgShiftMFP_Printer", 1), END48};
// In the four MFP side tables, left or top is 0 and right or bottom is 1. Front and back have
// separate keywords and can be set apart from each other.
OPTIONITEM g_opt_ImgShiftMFP_FrontH_op[3] = {O48("ImgShiftMFP_FrontL", 0), O48("ImgShiftMFP_FrontR", 1), END48};
OPTIONITEM g_opt_ImgShiftMFP_FrontV_op[3] = {O48("ImgShiftMFP_FrontT", 0), O48("ImgShiftMFP_FrontB", 1), END48};
OPTIONITEM g_opt_ImgShiftMFP_BackH_op[3] = {O48("ImgShiftMFP_BackL", 0), O48("ImgShiftMFP_BackR", 1), END48};
OPTIONITEM g_opt_ImgShiftMFP_BackV_op[3] = {O48("ImgShiftMFP_BackT", 0), O48("ImgShiftMFP_BackB", 1), END48};
OPTIONITEM g_opt_ImgShiftPrn_Unit[3] = {O48("ImgShiftPrn_MM", 0), O48("ImgShiftPrn_Inch", 1), END48};
OPTIONITEM g_opt_PrintPosition[4] = {O48("PrnPos_TopEdge", 0), O48("PrnPos_Center", 1), O48("PrnPos_BackEdge", 2),
                                     END48};
OPTIONITEM144 g_opt_PBCoverMode[5] = {O144("Cover_Blank", 1), O144("Cover_Print_1", 2), O144("Cover_Print_2", 3),
                                      O144("Cover_Print_3", 4), END144};
// Numbered trays use their own number, PI trays use 8 plus theirs (PI1 is 9, PI5 is 13), and PB is
// 14.
OPTIONITEM144 g_opt_PBCoverTray[15] = {
    O144("Cover_Tray_1", 1),    O144("Cover_Tray_2", 2),    O144("Cover_Tray_3", 3),
    O144("Cover_Tray_4", 4),    O144("Cover_Tray_5", 5),    O144("Cover_Tray_6", 6),
    O144("Cover_Tray_7", 7),    O144("Cover_Tray_8", 8),    O144("Cover_Tray_PI1", 9),
    O144("Cover_Tray_PI2", 10), O144("Cover_Tray_PI3", 11), O144("Cover_Tray_PI4", 12),
    O144("Cover_Tray_PI5", 13), O144("Cover_Tray_PB", 14),  END144};
OPTIONITEM g_opt_PerfectBinding_Unit[3] = {O48("PerfectBinding_MM", 0), O48("PerfectBinding_Inch", 1), END48};
OPTIONITEM g_opt_TABImageShift_Unit[3] = {O48("TABImageShift_MM", 0), O48("TABImageShift_Inch", 1), END48};
// Takes 1 to 3, while g_opt_FrontCover_op_PJL goes on with 4 and 5. The value alone thus tells
// which of the two tables a cover belongs to. Whether there is a cover at all is the FrontCover
// switch.
OPTIONITEM144 g_opt_FrontCover_op[4] = {O144("Blank_FCover", 1), O144("Print_S_FCover", 2), O144("Print_D_FCover", 3),
                                        END144};
// Numbered like the front covers, so front and back values differ only by the table they belong
// to.
OPTIONITEM144 g_opt_BackCover_op[4] = {O144("Blank_BCover", 1), O144("Print_S_BCover", 2), O144("Print_D_BCover", 3),
                                       END144};
// Covers that the device makes, asked for in the job header.
OPTIONITEM144 g_opt_FrontCover_op_PJL[3] = {O144("Blank_FCover_PJL", 4), O144("Print_FCover_PJL", 5), END144};
OPTIONITEM144 g_opt_BackCover_op_PJL[3] = {O144("Blank_BCover_PJL", 4), O144("Print_BCover_PJL", 5), END144};
OPTIONITEM144 g_opt_SeparatePage_op[4] = {O144("HeaderEachJob", 1), O144("HeaderEachCopy", 2),
                                          O144("TrailerEachCopy", 3), END144};
// Has the keywords and values of an on/off feature but is not in ZEPLOR_SWITCH_FEATURES, so its
// rows are written out here.
OPTIONITEM g_opt_PerPageSetting[3] = {O48("PerPageOFF", 0), O48("PerPageON", 1), END48};
// "None" is the only fixed choice, directly followed by the end row.
OPTIONITEM g_opt_Overlay_op[2] = {O48("Ovl_None", 0), END48};
// Page choices start at 2; 0 and 1 match no row.
OPTIONITEM144 g_opt_Ovl_Pages[5] = {O144("Ovl_AllPage", 2), O144("Ovl_FirstPage", 3), O144("Ovl_EvenPage", 4),
                                    O144("Ovl_OddPage", 5), END144};
OPTIONITEM144 g_opt_Ovl_Placement[3] = {O144("Ovl_Back", 0), O144("Ovl_Front", 1), END144};
OPTIONITEM g_opt_Watermark_op[2] = {O48("WM_None", 0), END48};
OPTIONITEM g_opt_WM_Sharing[3] = {O48("WM_Public", 1), O48("WM_Private", 0), END48};
// The styles are plain numbers, not flags to be combined: italic is 2 and bold is 3, but bold
// italic is 4.
OPTIONITEM144 g_opt_WM_Style[5] = {O144("WM_Style_R", 1), O144("WM_Style_I", 2), O144("WM_Style_B", 3),
                                   O144("WM_Style_BI", 4), END144};
// Colours as 0x00BBGGRR.
OPTIONITEM144 g_opt_WM_Color[9] = {O144("WM_Red", 0x0000FF),   O144("WM_Yellow", 0x00FFFF),  O144("WM_Blue", 0xFF0000),
                                   O144("WM_Green", 0x00FF00), O144("WM_Magenta", 0xFF00FF), O144("WM_Cyan", 0xFFFF00),
                                   O144("WM_Black", 0),        O144("WM_ColorSetting", -1),  END144};
OPTIONITEM144 g_opt_WM_Box[4] = {O144("WM_NoBox", 1), O144("WM_Circle", 2), O144("WM_Square", 3), END144};
OPTIONITEM144 g_opt_HF_Type[3] = {O144("Type_Stamp", 0), O144("Type_WM", 1), END144};
OPTIONITEM144 g_opt_HF_PagetoPrint[3] = {O144("NumAllPages", 0), O144("1stPageOnly", 1), END144};
// Black, red and blue are 0, 1 and 2 here, but 1, 2 and 4 in g_opt_HFE_TextColor. A colour number
// must not be carried from one table to the other.
OPTIONITEM144 g_opt_HF_Color[4] = {O144("NumberingColor_Black", 0), O144("NumberingColor_Red", 1),
                                   O144("NumberingColor_Blue", 2), END144};
OPTIONITEM144 g_opt_HF_DatePagetoPrint[3] = {O144("DateAllPages", 0), O144("DateFCoverOnly", 1), END144};
OPTIONITEM144 g_opt_HF_PrintPage[4] = {O144("PageAllPages", 0), O144("PageNotFCover", 1), O144("PageNotFBCover", 2),
                                       END144};
OPTIONITEM145 g_opt_HFE_SelectDevSetting[21] = {
    O145("HFE_DevSetting01", 1),  O145("HFE_DevSetting02", 2),  O145("HFE_DevSetting03", 3),
    O145("HFE_DevSetting04", 4),  O145("HFE_DevSetting05", 5),  O145("HFE_DevSetting06", 6),
    O145("HFE_DevSetting07", 7),  O145("HFE_DevSetting08", 8),  O145("HFE_DevSetting09", 9),
    O145("HFE_DevSetting10", 10), O145("HFE_DevSetting11", 11), O145("HFE_DevSetting12", 12),
    O145("HFE_DevSetting13", 13), O145("HFE_DevSetting14", 14), O145("HFE_DevSetting15", 15),
    O145("HFE_DevSetting16", 16), O145("HFE_DevSetting17", 17), O145("HFE_DevSetting18", 18),
    O145("HFE_DevSetting19", 19), O145("HFE_DevSetting20", 20), END145};
OPTIONITEM144 g_opt_HFE_PagetoPrint[3] = {O144("HFE_AllPages", 0), O144("HFE_1stPageOnly", 1), END144};
// The two DPE_ colour tables use this same numbering from 1 to 7, and the copy protection colours
// use a part of it.
OPTIONITEM144 g_opt_HFE_TextColor[8] = {
    O144("HFE_Black", 1),  O144("HFE_Red", 2),     O144("HFE_Green", 3), O144("HFE_Blue", 4),
    O144("HFE_Yellow", 5), O144("HFE_Magenta", 6), O144("HFE_Cyan", 7),  END144};
OPTIONITEM g_opt_CP_StampType[3] = {O48("CP_FixedStamp", 0), O48("CP_RecordStamp", 1), END48};
OPTIONITEM144 g_opt_CP_FixedStamp_op[9] = {
    O144("FixedDuplication", 1), O144("FixedCopy", 2),         O144("FixedInvalidity", 3),
    O144("FixedSecret", 4),      O144("FixedConfidential", 5), O144("FixedDraft", 6),
    O144("FixedTopSecret", 7),   O144("FixedAttention", 8),    END144};
// The value is the number in the keyword less 100: RecordStamp_101 is 1 and RecordStamp_108 is 8.
OPTIONITEM144 g_opt_CP_RegistStamp_op[9] = {
    O144("RecordStamp_101", 1), O144("RecordStamp_102", 2), O144("RecordStamp_103", 3),
    O144("RecordStamp_104", 4), O144("RecordStamp_105", 5), O144("RecordStamp_106", 6),
    O144("RecordStamp_107", 7), O144("RecordStamp_108", 8), END144};
OPTIONITEM144 g_opt_CP_Date[6] = {O144("DateYYMMDD", 0),  O144("DateMDDYYYY", 1), O144("DateMMDDYY", 2),
                                  O144("DateDDMYYYY", 3), O144("DateDDMMYY", 4),  END144};
OPTIONITEM144 g_opt_CP_Time[4] = {O144("TimeNone", 0), O144("TimeHMMI", 1), O144("TimeHHMM", 2), END144};
// Keeps the numbers of the seven-colour tables, hence the gap between 1 and 6.
OPTIONITEM144 g_opt_CP_Color[4] = {O144("ProtectBlack", 1), O144("ProtectMagenta", 6), O144("ProtectCyan", 7), END144};
OPTIONITEM144 g_opt_CP_Pattern[3] = {O144("PatternFloat", 0), O144("PatternWhiteOut", 1), END144};
// The value 2 is not used: PatternSizeL is at index 2 but has value 3.
OPTIONITEM144 g_opt_CP_PatternSize[4] = {O144("PatternSizeS", 0), O144("PatternSizeN", 1), O144("PatternSizeL", 3),
                                         END144};
// ON is 0 and OFF is 1, the reverse of the switch features. Testing this value for non-zero would
// turn the meaning round.
OPTIONITEM144 g_opt_CP_PatternOverWrite[3] = {O144("PatternOW_ON", 0), O144("PatternOW_OFF", 1), END144};
// The values number the choices and are not degrees: Angle0 is stored as 1, while 0 means
// AngleP45.
OPTIONITEM144 g_opt_CP_Angle[4] = {O144("AngleP45", 0), O144("Angle0", 1), O144("AngleM45", 2), END144};
// The keywords say "Num" where the table name says "Number", so a switch built from the table name
// would give different keywords.
OPTIONITEM g_opt_CPE_DistributionNumber[3] = {O48("CPE_DistributionNumOFF", 0), O48("CPE_DistributionNumON", 1), END48};
// All pages is 1 and first page only is 2, one higher than in g_opt_HF_DatePagetoPrint.
OPTIONITEM144 g_opt_DPE_DateTimePagetoPrint[3] = {O144("DPE_DateTimeAllPages", 1), O144("DPE_DateTime1stPageOnly", 2),
                                                  END144};
OPTIONITEM g_opt_UserAuthentication_RB[3] = {O48("PublicUser", 0), O48("RecipientUser", 1), END48};
// The keywords "Off" and "On" appear again in g_opt_UseServerForm, so a keyword identifies an
// option only within its table.
OPTIONITEM g_opt_DisplayConstMsg[3] = {O48("Off", 0), O48("On", 1), END48};
OPTIONITEM g_opt_UseServerForm[3] = {O48("Off", 0), O48("On", 1), END48};
OPTIONITEM g_opt_Paper_Unit[3] = {O48("Paper_MM", 0), O48("Paper_Inch", 1), END48};
// Copy protection stands first but has value 1; the stamp has 0.
OPTIONITEM g_opt_CPE_CompositeMethod[3] = {O48("CPE_CopyProtect", 1), O48("CPE_Stamp", 0), END48};
OPTIONITEM144 g_opt_CPE_SS_Color[4] = {O144("CPE_SS_Black", 1), O144("CPE_SS_Magenta", 6), O144("CPE_SS_Cyan", 7),
                                       END144};
OPTIONITEM144 g_opt_DPE_DateTimeColor[8] = {O144("DPE_DateTimeBlack", 1),  O144("DPE_DateTimeRed", 2),
                                            O144("DPE_DateTimeGreen", 3),  O144("DPE_DateTimeBlue", 4),
                                            O144("DPE_DateTimeYellow", 5), O144("DPE_DateTimeMagenta", 6),
                                            O144("DPE_DateTimeCyan", 7),   END144};
OPTIONITEM144 g_opt_DPE_PageNumColor[8] = {O144("DPE_PageNumBlack", 1),  O144("DPE_PageNumRed", 2),
                                           O144("DPE_PageNumGreen", 3),  O144("DPE_PageNumBlue", 4),
                                           O144("DPE_PageNumYellow", 5), O144("DPE_PageNumMagenta", 6),
                                           O144("DPE_PageNumCyan", 7),   END144};
