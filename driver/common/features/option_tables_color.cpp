// Option tables of the quality, colour matching and colour adjustment features.
#include "common/features/option_tables.h"

#define O48 ZEPLOR_O48
#define END48 ZEPLOR_END48
#define O144 ZEPLOR_O144
#define END144 ZEPLOR_END144
// A colour adjustment source and its keywords in the Text_, Img_ and Graph_ families.
#define O241(kw, v, text, img, graph) \
  { {sizeof(OPTIONITEM241), kw, v, 0, kConstrainedIconId, 0}, {}, text, img, graph, 0 }
// Adjacent string literals join, so family must be a literal, not a variable. O241F("ColAdj_sRGB",
// 1, "sRGB") gets "Text_sRGB", "Img_sRGB" and "Graph_sRGB", which are keywords that RGB_PROFILES
// also builds, there too with value 1.
#define O241F(kw, v, family) O241(kw, v, "Text_" family, "Img_" family, "Graph_" family)
// For a source with no counterpart in the Text_, Img_ and Graph_ tables; the three family keywords
// stay empty.
#define O241X(kw, v) O241(kw, v, "", "", "")
// The end row still carries its row size. Its value 0 does not set it apart, because real rows
// such as ColAdj_DeviceRGB have 0 too; the empty keyword does.
#define END241 \
  { {sizeof(OPTIONITEM241), "", 0, 0, 0, 0}, {}, "", "", "", 0 }

// RGB source profiles of one object family, values shared by the three families.
#define RGB_PROFILES(p)                                                                                             \
  {                                                                                                                 \
    O144(p "DeviceRGB", 0), O144(p "sRGB", 1), O144(p "AdobeRGB1998", 128), O144(p "AppleRGB", 129),                \
        O144(p "CIERGB", 130), O144(p "ColorMatchRGB", 131), O144(p "NTSC1953", 132), O144(p "PAL", 133),           \
        O144(p "SMPTE_C", 134), O144(p "sRGB_MS", 135), O144(p "WideGamutRGB", 136), O144(p "SMPTE_240M", 137),     \
        O144(p "EFIRGB", 138), O144(p "sRGB_Standard", 139), O144(p "ProPhotoRGB", 140), O144(p "BlueAdjust", 141), \
        END144                                                                                                      \
  }
// Four options and the end row, so each array built from it needs five places. A row added here
// needs a larger size in the Img_, Text_ and Graph_ arrays alike, or they no longer compile.
#define RGB_COLOR_MATCH(p) \
  { O144(p "Vivid", 0), O144(p "Photographic", 1), O144(p "Proof", 2), O144(p "Match", 3), END144 }
// The values match those of g_opt_Simu_CMYKGray: 0 for four colours, 1 for BandG, 2 for black
// only.
#define RGB_GRAY(p) \
  { O144(p "4Color", 0), O144(p "BandG", 1), O144(p "BlackOnly", 2), END144 }
// Serves the Img_ and Text_ families only; the Graph_ table has two more rows and is written out
// by hand.
#define HALFTONE_OPTIONS(p) \
  { O144(p "UltraDetail", 0), O144(p "Detail", 1), O144(p "Smooth", 2), END144 }

// Both keywords and values appear again in g_opt_SelectColor, which adds 2Color as a third choice.
// A change to one of the shared rows has to be made in both tables.
OPTIONITEM g_opt_SelectColor_RB[3] = {O48("FullColor", 0), O48("Grayscale", 1), END48};
OPTIONITEM144 g_opt_ColorSetting[10] = {
    O144("Color_Auto", 0), O144("Color_Doc", 1), O144("Color_Photo", 2), O144("Color_Presen", 3), O144("Color_DTP", 4),
    O144("Color_Web", 5),  O144("Color_CAD", 6), O144("Color_ICM", 7),   O144("Color_Custom", 8), END144};
// There is no row for "off" here; that choice is held by the separate EdgeType switch, with the
// keywords EdgeTypeOFF and EdgeTypeON.
OPTIONITEM144 g_opt_EdgeType_op[4] = {O144("EdgeB", 0), O144("EdgeC", 1), O144("EdgeD", 2), END144};
OPTIONITEM144 g_opt_SelectColor[4] = {O144("FullColor", 0), O144("Grayscale", 1), O144("2Color", 2), END144};
OPTIONITEM144 g_opt_TwoColors[7] = {O144("BlackRed", 0),
                                    O144("BlackGreen", 1),
                                    O144("BlackBlue", 2),
                                    O144("BlackCyan", 3),
                                    O144("BlackMagenta", 4),
                                    O144("BlackYellow", 5),
                                    END144};
OPTIONITEM144 g_opt_Pattern[3] = {O144("Pattern_Fine", 0), O144("Pattern_Coarse", 1), END144};
// Values start at 3, so a row's place is not its value: Comp_DeltaRow is at index 0 but has value
// 3.
OPTIONITEM144 g_opt_ImageCompression[3] = {O144("Comp_DeltaRow", 3), O144("Comp_JPEG", 4), END144};
OPTIONITEM g_opt_ColAdj_Object[3] = {O48("ColAdj_AllObject", 0), O48("ColAdj_EachObject", 1), END48};
OPTIONITEM144 g_opt_ColAdj_EachObject_op[4] = {O144("CM_ObjectText", 0), O144("CM_ObjectPhoto", 1),
                                               O144("CM_ObjectFigure", 2), END144};
// Automatic takes 0 and moves the rest up by one against RGB_COLOR_MATCH: vivid is 1 here and 0
// there. The numbers of the two tables cannot be exchanged.
OPTIONITEM144 g_opt_ColAdj_ColorMatchType[5] = {O144("CM_TypeAuto", 0), O144("CM_TypeVivid", 1),
                                                O144("CM_TypePhoto", 2), O144("CM_TypeColor", 3), END144};
// OFF is 1 and ON is 2 because 0 means automatic. The switch features use 0 and 1 instead, so
// their values do not fit this table.
OPTIONITEM144 g_opt_ColAdj_PureBlack[4] = {O144("OT_Auto", 0), O144("OT_PureBlack_OFF", 1), O144("OT_PureBlack_ON", 2),
                                           END144};
OPTIONITEM144 g_opt_ColAdj_Screen[5] = {O144("OT_ScreenAuto", 0), O144("OT_ScreenGrad", 1), O144("OT_ScreenReso", 2),
                                        O144("OT_ScreenHiReso", 3), END144};
// As with pure black, 0 is automatic and 1 is off; the strengths follow from 2 (dark) to 4
// (light).
OPTIONITEM144 g_opt_ColAdj_Smoothing[6] = {O144("OT_SmoothAuto", 0),  O144("OT_Smooth_OFF", 1),
                                           O144("OT_SmoothDark", 2),  O144("OT_SmoothMedium", 3),
                                           O144("OT_SmoothLight", 4), END144};
// Numbering starts at 1, so a setting left at 0 matches no option of this table. The same holds
// for g_opt_ColAdj_ScreenSmooth.
OPTIONITEM144 g_opt_ColAdj_MatchBalance[4] = {O144("Each_MB_Auto", 1), O144("Each_MB_Text", 2),
                                              O144("Each_MB_Photo", 3), END144};
OPTIONITEM144 g_opt_ColAdj_ScreenSmooth[4] = {O144("Each_SS_Auto", 1), O144("Each_SS_Text", 2),
                                              O144("Each_SS_Photo", 3), END144};
// The named profiles keep the values of RGB_PROFILES but not their order: 129 comes before 128.
// Profiles such as CIERGB (130) have no row here, so not every family value can be found in this
// table. DLnn has the value 255 + nn, from 256 for DL01 to 265 for DL10.
OPTIONITEM241 g_opt_ColAdj_RGBProf[17] = {O241F("ColAdj_DeviceRGB", 0, "DeviceRGB"),
                                          O241F("ColAdj_sRGB", 1, "sRGB"),
                                          O241F("ColAdj_AppleRGB", 129, "AppleRGB"),
                                          O241F("ColAdj_AdobeRGB1998", 128, "AdobeRGB1998"),
                                          O241F("ColAdj_ColorMatchRGB", 131, "ColorMatchRGB"),
                                          O241F("ColAdj_BlueAdjust", 141, "BlueAdjust"),
                                          O241X("ColAdj_RGBProf_DL01", 256),
                                          O241X("ColAdj_RGBProf_DL02", 257),
                                          O241X("ColAdj_RGBProf_DL03", 258),
                                          O241X("ColAdj_RGBProf_DL04", 259),
                                          O241X("ColAdj_RGBProf_DL05", 260),
                                          O241X("ColAdj_RGBProf_DL06", 261),
                                          O241X("ColAdj_RGBProf_DL07", 262),
                                          O241X("ColAdj_RGBProf_DL08", 263),
                                          O241X("ColAdj_RGBProf_DL09", 264),
                                          O241X("ColAdj_RGBProf_DL10", 265),
                                          END241};
// DLnn has the value 127 + nn here, so DL10 is 137. The RGB profile table starts its DL rows at
// 256 instead, as it has named profiles at 128, 129, 131 and 141.
OPTIONITEM241 g_opt_ColAdj_DestinationProf[12] = {
    O241("ColAdj_DestAuto", 0, "Text_DestAuto", "Img_DestAuto", "Graph_DestAuto"),
    O241X("ColAdj_DestProf_DL01", 128),
    O241X("ColAdj_DestProf_DL02", 129),
    O241X("ColAdj_DestProf_DL03", 130),
    O241X("ColAdj_DestProf_DL04", 131),
    O241X("ColAdj_DestProf_DL05", 132),
    O241X("ColAdj_DestProf_DL06", 133),
    O241X("ColAdj_DestProf_DL07", 134),
    O241X("ColAdj_DestProf_DL08", 135),
    O241X("ColAdj_DestProf_DL09", 136),
    O241X("ColAdj_DestProf_DL10", 137),
    END241};
// Values 0 to 5 agree with g_opt_SimulationProf, whose keywords start with "Simu_". The DL values
// repeat those of the destination table: 128 is DL01 in both, so a value means something only
// together with its table.
OPTIONITEM241 g_opt_ColAdj_SimulationProf[17] = {O241X("ColAdj_Simu_None", 0),
                                                 O241X("ColAdj_Simu_SWOP", 1),
                                                 O241X("ColAdj_Simu_Euroscale", 2),
                                                 O241X("ColAdj_Simu_CommercialPress", 3),
                                                 O241X("ColAdj_Simu_TOYO", 4),
                                                 O241X("ColAdj_Simu_DIC", 5),
                                                 O241X("ColAdj_SimuProf_DL01", 128),
                                                 O241X("ColAdj_SimuProf_DL02", 129),
                                                 O241X("ColAdj_SimuProf_DL03", 130),
                                                 O241X("ColAdj_SimuProf_DL04", 131),
                                                 O241X("ColAdj_SimuProf_DL05", 132),
                                                 O241X("ColAdj_SimuProf_DL06", 133),
                                                 O241X("ColAdj_SimuProf_DL07", 134),
                                                 O241X("ColAdj_SimuProf_DL08", 135),
                                                 O241X("ColAdj_SimuProf_DL09", 136),
                                                 O241X("ColAdj_SimuProf_DL10", 137),
                                                 END241};
// Same three values as g_opt_Simu_CMYKGray, under keywords of their own with the prefix "ColAdj_".
OPTIONITEM144 g_opt_ColAdj_Simu_CMYKGray[4] = {O144("ColAdj_Simu_4Color", 0), O144("ColAdj_Simu_BandG", 1),
                                               O144("ColAdj_Simu_BlackOnly", 2), END144};
OPTIONITEM144 g_opt_FontDownload[5] = {O144("FontDownloadAuto", 0), O144("OutlineDownload", 1),
                                       O144("BitmapDownload", 2), O144("NativeTTDownload", 3), END144};
// The lowest value is 2; 0 and 1 have no row and match nothing.
OPTIONITEM g_opt_ICM_Method[4] = {O48("ICM_Host", 2), O48("ICM_Printer", 3), O48("ICM_PrinterCalib", 4), END48};
// Rows are not in value order: ICM_Pictures (2) stands before ICM_Graphics (1). A row has to be
// found by its value, not by using the value as an index.
OPTIONITEM g_opt_ICM_Intent[5] = {O48("ICM_Pictures", 2), O48("ICM_Graphics", 1), O48("ICM_Proof", 3),
                                  O48("ICM_Match", 4), END48};
// Sixteen options and the end row fill the 17 places. The prefix joins each name, so "Img_" and
// "PAL" become "Img_PAL" with value 133.
OPTIONITEM144 g_opt_Img_RGBProf[17] = RGB_PROFILES("Img_");
OPTIONITEM144 g_opt_Text_RGBProf[17] = RGB_PROFILES("Text_");
OPTIONITEM144 g_opt_Graph_RGBProf[17] = RGB_PROFILES("Graph_");
OPTIONITEM144 g_opt_Img_RGBColorMatch[5] = RGB_COLOR_MATCH("Img_");
OPTIONITEM144 g_opt_Text_RGBColorMatch[5] = RGB_COLOR_MATCH("Text_");
OPTIONITEM144 g_opt_Graph_RGBColorMatch[5] = RGB_COLOR_MATCH("Graph_");
OPTIONITEM144 g_opt_Img_RGBGray[4] = RGB_GRAY("Img_");
OPTIONITEM144 g_opt_Text_RGBGray[4] = RGB_GRAY("Text_");
OPTIONITEM144 g_opt_Graph_RGBGray[4] = RGB_GRAY("Graph_");
OPTIONITEM144 g_opt_Img_Halftone[4] = HALFTONE_OPTIONS("Img_");
OPTIONITEM144 g_opt_Text_Halftone[4] = HALFTONE_OPTIONS("Text_");
// Two extra rows come first yet hold the highest values, 3 and 4, so the shared three keep 0 to 2
// as in HALFTONE_OPTIONS. Index 0 is therefore value 3, and index 2 is value 0.
OPTIONITEM144 g_opt_Graph_Halftone[6] = {O144("Graph_HalftoneText", 3), O144("Graph_HalftoneImage", 4),
                                         O144("Graph_UltraDetail", 0),  O144("Graph_Detail", 1),
                                         O144("Graph_Smooth", 2),       END144};
// The first six rows of g_opt_ColAdj_SimulationProf under other keywords, without its DL rows.
// Keep the values of both in step.
OPTIONITEM144 g_opt_SimulationProf[7] = {O144("Simu_None", 0),
                                         O144("Simu_SWOP", 1),
                                         O144("Simu_Euroscale", 2),
                                         O144("Simu_CommercialPress", 3),
                                         O144("Simu_TOYO", 4),
                                         O144("Simu_DIC", 5),
                                         END144};
// Automatic is the only choice; the DL profiles of g_opt_ColAdj_DestinationProf have no rows here.
OPTIONITEM144 g_opt_DestinationProf[2] = {O144("Dest_Auto", 0), END144};
OPTIONITEM144 g_opt_Simu_CMYKGray[4] = {O144("Simu_4Color", 0), O144("Simu_BandG", 1), O144("Simu_BlackOnly", 2),
                                        END144};
// Holds just the first two profiles of RGB_PROFILES, with the same values and without a family
// prefix.
OPTIONITEM144 g_opt_RGBProf[3] = {O144("DeviceRGB", 0), O144("sRGB", 1), END144};
OPTIONITEM144 g_opt_Img_Destination[2] = {O144("Img_DestAuto", 0), END144};
OPTIONITEM144 g_opt_Text_Destination[2] = {O144("Text_DestAuto", 0), END144};
OPTIONITEM144 g_opt_Graph_Destination[2] = {O144("Graph_DestAuto", 0), END144};
OPTIONITEM g_opt_Graphics[3] = {O48("Graph_MatchText", 0), O48("Graph_MatchImage", 1), END48};
