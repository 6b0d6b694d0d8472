// Control ids of the stamp dialogs of the Watermarks/Forms page that the
// templates of ZEPLOR_S and the dialogs of ZEPLOR_U share: Header / Footer
// Detail (185), the date and time format (2083) and the date/time/page
// edit dialog (2055, and its short form 191).
#pragma once

// Header / Footer Detail (185).
#define IDC_HFE_GROUP 2243
#define IDC_HFE_PRESET 2244
#define IDC_HFE_DETAIL 2245
#define IDC_HFE_NUMBER_GROUP 2246
#define IDC_HFE_PRINT_HEADER 2247
#define IDC_HFE_PRINT_FOOTER 2248
#define IDC_HFE_START_LABEL 2249
#define IDC_HFE_START_NUMBER 2250
#define IDC_HFE_NUMBER_EDIT 2251
#define IDC_HFE_PAGES_LABEL 2252
#define IDC_HFE_PAGES 2253
#define IDC_HFE_COLOR_LABEL 2254
#define IDC_HFE_COLOR 2255
#define IDC_HFE_HEADER_STOP 2283
#define IDC_HFE_FOOTER_STOP 2284
#define IDC_HFE_COLOR_STOP 2285

// Date and time format (2083).
#define IDC_DTF_DATE_LABEL 2084
#define IDC_DTF_DATE 2085
#define IDC_DTF_TIME_ON 2086
#define IDC_DTF_TIME 2087
#define IDC_DTF_PREVIEW_LABEL 2088
#define IDC_DTF_PREVIEW 2089

// Date/time/page edit (2055; 191 lacks the format, colour and position rows).
#define IDC_DPE_DATE_GROUP 1703
#define IDC_DPE_PAGE_GROUP 1704
#define IDC_DPE_DATE 2237
#define IDC_DPE_DATE_STOP 2195
#define IDC_DPE_FORMAT_LABEL 2058
#define IDC_DPE_FORMAT 2059
#define IDC_DPE_FORMAT_EDIT 2060
#define IDC_DPE_DATE_PAGES_LABEL 1041
#define IDC_DPE_DATE_PAGES 2238
#define IDC_DPE_DATE_COLOR_LABEL 2063
#define IDC_DPE_DATE_COLOR 2064
#define IDC_DPE_DATE_POS_LABEL 2065
#define IDC_DPE_DATE_POS 2066
#define IDC_DPE_PAGE 2239
#define IDC_DPE_PAGE_STOP 2196
#define IDC_DPE_START_PAGE_LABEL 1604
#define IDC_DPE_START_PAGE 2240
#define IDC_DPE_START_PAGE_SPIN 1376
#define IDC_DPE_START_PAGE_RANGE 1390
#define IDC_DPE_START_PAGE_STOP 2236
#define IDC_DPE_START_NUM_LABEL 1606
#define IDC_DPE_START_NUM 2241
#define IDC_DPE_START_NUM_SPIN 1378
#define IDC_DPE_START_NUM_RANGE 1392
#define IDC_DPE_COVER 2077
#define IDC_DPE_COVER_LIST 1051
#define IDC_DPE_NUM_COLOR_LABEL 2079
#define IDC_DPE_NUM_COLOR 2080
#define IDC_DPE_NUM_POS_LABEL 2081
#define IDC_DPE_NUM_POS 2082
