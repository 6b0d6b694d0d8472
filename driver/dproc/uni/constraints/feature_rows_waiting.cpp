/*
 * Holds the constant list of constraint rows, each keyed by page, keyword and second name, and
 * answers by a linear search whether a given definition is on it. The array and its count serve
 * code that walks the list itself, while WaitsForItsPage serves code that starts from one row.
 * Nothing here changes at run time, so calls need no set-up and no order.
 */
#include "dproc/uni/constraints/feature_rows_waiting.h"

#include <cstring>
#include <iterator>

// By page, in the order of the feature table.
const FEATUREROWWAITING kFeatureRowsWaiting[] = {
    // Paper Setting (130, 164)
    {130, "MediaType_Tray2", ""},
    {130, "MediaType_Tray3", ""},
    {130, "MediaType_Tray4", ""},
    {130, "MediaType_LCT", ""},
    {130, "MediaType_Manual", ""},
    // Basic page (100)
    {100, "PaperOption2", ""},
    // User Defined Paper (151)
    {151, "OutUserPaper_Width", ""},
    {151, "OutUserPaper_Length", ""},
    // Basic page (100, 130)
    {100, "DevStatusCopy", ""},
    // Watermark / Overlay page (104)
    {104, "WM_Transparent", ""},
    {104, "WM_FirstPage", ""},
    {104, "WM_Repeat", ""},
    // Header / Footer Detail (185)
    {185, "HF_Numbering", ""},
    {185, "HF_PagetoPrint", ""},
    {185, "HF_StartNumber", ""},
    {185, "HF_Color", ""},
    // Copy protection (Share Number) (183)
    {183, "CP_StampText", ""},
    {183, "CP_StampType", "CP_FixedStamp"},
    {183, "CP_StampType", "CP_RecordStamp"},
    {183, "CP_FixedStamp_op", ""},
    {183, "CP_RegistStamp_op", ""},
    {183, "CP_DateTime", ""},
    {183, "CP_SerialNumber", ""},
    {183, "CP_Color", ""},
    {183, "CP_Pattern", ""},
    {183, "CP_PatternSize", ""},
    {183, "CP_PatternOverWrite", ""},
    {183, "CP_Angle", ""},
    // Color Setting (122, 123, 124, 125, 128)
    {122, "RGBProf", ""},
    {122, "Img_RGBProf", ""},
    {122, "Img_RGBGray", ""},
    {122, "Img_Destination", ""},
    {122, "Img_Halftone", ""},
    {122, "Text_RGBProf", ""},
    {122, "Text_RGBColorMatch", ""},
    {122, "Text_RGBGray", ""},
    {122, "Text_Destination", ""},
    {122, "Text_Halftone", ""},
    {122, "Graphics", "Graph_MatchImage"},
    {122, "Graphics", "Graph_MatchText"},
    {122, "Graph_RGBProf", ""},
    {122, "Graph_RGBColorMatch", ""},
    {122, "Graph_RGBGray", ""},
    {122, "Graph_Destination", ""},
    {122, "Graph_Halftone", ""},
    {122, "Img_Edge", ""},
    {122, "Text_Edge", ""},
    {122, "Graph_Edge", ""},
    {122, "SimulationProf", ""},
    {122, "MatchPaperColor", ""},
    {122, "Simu_CMYKGray", ""},
    {122, "DestinationProf", ""},
    // Quality page (2531, 105)
    {2531, "ManageProfile", ""},
    {2531, "Profile_Download", ""},
    // Color Profile Management (126)
    {126, "Prof_Add", ""},
    {126, "Prof_AddAll", ""},
    {126, "Prof_Remove", ""},
    {126, "Prof_New", ""},
    {126, "Prof_FileName", ""},
    {126, "Prof_ProfName", ""},
    {126, "Prof_Location", ""},
    // Driver profile management (2524)
    {2524, "Prof_Remove", ""},
    {2524, "Prof_New", ""},
    {2524, "Prof_FileName", ""},
    {2524, "Prof_ProfName", ""},
    {2524, "Prof_Location", ""},
    // Other page (187)
    {187, "UserAuthentication", ""},
    {187, "UserAuthenticationSetting", ""},
    {187, "AccountTrack", ""},
    {187, "AccountTrackSetting", ""},
    {187, "DepartmentPassword", ""},
};

// The extern declaration of the array gives no bound and the array has no end row, so other source
// files can learn its length only from this constant. It follows the array when entries are added
// or removed.
const size_t kFeatureRowsWaitingCount = std::size(kFeatureRowsWaiting);

// All three parts of the key must agree, because no single one is unique: Prof_Remove is listed
// under both 126 and 2524, and CP_StampType under two second names.
bool WaitsForItsPage(const UIFEATUREDEF& row) {
  for (const FEATUREROWWAITING& waiting : kFeatureRowsWaiting) {
    // Only the row's first page is compared, and strcmp keeps case, so an entry must spell the
    // definition exactly. A CP_StampType row on page 183 with second "CP_FixedStamp" matches its
    // entry, but with an empty second it matches neither.
    if (waiting.page == row.pages[0] && std::strcmp(waiting.keyword, row.keyword) == 0 &&
        std::strcmp(waiting.second, row.second) == 0) {
      return true;
    }
  }
  return false;
}
