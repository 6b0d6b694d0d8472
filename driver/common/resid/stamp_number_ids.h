// Ids of the controls of the copy-protect dialogs and pages (tab host,
// print items, composite method, string dialog, the two colour dialogs),
// the distribution number dialog and the numbering dialog. Plain #defines:
// the resource compiler reads this file too.
#ifndef ZEPLOR_RESID_STAMP_NUMBER_IDS_H
#define ZEPLOR_RESID_STAMP_NUMBER_IDS_H

#define IDC_STAMP_DEFAULT 1032
#define IDC_STAMP_RULE 1069

// Copy Protect tab host.
#define IDC_CPE_TABS 2125

// Print items page (and the string list of the string dialog).
#define IDC_CPE_ITEMS_GROUP 2127
#define IDC_CPE_STRING 2128
#define IDC_CPE_STRING_LIST 2129
#define IDC_CPE_DATETIME 2130
#define IDC_CPE_DATETIME_LABEL 2131
#define IDC_CPE_DATETIME_TEXT 2132
#define IDC_CPE_DATETIME_EDIT 2133
#define IDC_CPE_SERIAL 2134
#define IDC_CPE_DISTRIBUTION 2135
#define IDC_CPE_START_LABEL 2136
#define IDC_CPE_START_TEXT 2137
#define IDC_CPE_START_EDIT 2138
#define IDC_CPE_JOB 2139
#define IDC_CPE_TEXT_GROUP 2140
#define IDC_CPE_SIZE_LABEL 2141
#define IDC_CPE_SIZE 2142
#define IDC_CPE_ANGLE_LABEL 2143
#define IDC_CPE_ANGLE 2144
#define IDC_CPE_DISTRIBUTION_STOP 2230

// Composite method page (the reduced page keeps 2150-2153, 2156-2158).
#define IDC_CPE_PREVIEW 2146
#define IDC_CPE_METHOD_PATTERN 2147
#define IDC_CPE_METHOD_STAMP 2148
#define IDC_CPE_PATTERN_GROUP 2149
#define IDC_CPE_EFFECT_LABEL 2150
#define IDC_CPE_EFFECT 2151
#define IDC_CPE_CP_PLACE_LABEL 2152
#define IDC_CPE_CP_PLACE 2153
#define IDC_CPE_BACK_LABEL 2154
#define IDC_CPE_BACK 2155
#define IDC_CPE_CP_COLOR_LABEL 2156
#define IDC_CPE_CP_COLOR 2157
#define IDC_CPE_CP_COLOR_SET 2158
#define IDC_CPE_STAMP_GROUP 2159
#define IDC_CPE_SS_PLACE_LABEL 2160
#define IDC_CPE_SS_PLACE 2161
#define IDC_CPE_SS_COLOR_LABEL 2162
#define IDC_CPE_SS_COLOR_SET 2164
// The stamp colour list of the page and of the stamp colour dialog.
#define IDC_CPE_SS_COLOR 2105

// String dialog.
#define IDC_CPE_STRING_LABEL 2367

// Copy-protect pattern colour dialog.
#define IDC_CPC_COLOR_LABEL 2091
#define IDC_CPC_COLOR 2092
#define IDC_CPC_DENSITY_LABEL 2093
#define IDC_CPC_DENSITY_SLIDER 2094
#define IDC_CPC_DENSITY_EDIT 2095
#define IDC_CPC_DENSITY_SPIN 2096
#define IDC_CPC_DENSITY_LIGHT 2097
#define IDC_CPC_DENSITY_DARK 2098
#define IDC_CPC_CONTRAST_LABEL 2099
#define IDC_CPC_CONTRAST_SLIDER 2100
#define IDC_CPC_CONTRAST_EDIT 2101
#define IDC_CPC_CONTRAST_SPIN 2102
#define IDC_CPC_CONTRAST_LOW 2120
#define IDC_CPC_CONTRAST_HIGH 2121

// Stamp colour dialog (its list is IDC_CPE_SS_COLOR).
#define IDC_SSC_COLOR_LABEL 2104
#define IDC_SSC_DENSITY_LABEL 2106
#define IDC_SSC_DENSITY_SLIDER 2108
#define IDC_SSC_DENSITY_EDIT 2109
#define IDC_SSC_DENSITY_SPIN 2110
#define IDC_SSC_DENSITY_LIGHT 2111
#define IDC_SSC_DENSITY_DARK 2112

// Distribution number dialog (its edit and spin share the stamp colour
// dialog's ids).
#define IDC_DNE_START_LABEL 2165
#define IDC_DNE_START 2109
#define IDC_DNE_START_SPIN 2110
#define IDC_DNE_RANGE 2166
#define IDC_DNE_EIGHT_DIGITS 2167
#define IDC_DNE_DIGITS_NEEDED 2168
#define IDC_DNE_PREVIEW_LABEL 2088
#define IDC_DNE_PREVIEW 2169

// Numbering dialog.
#define IDC_NME_TYPE_LABEL 1705
#define IDC_NME_TYPE 1706
#define IDC_NME_PAGES_LABEL 1710
#define IDC_NME_PAGES 1708
#define IDC_NME_COLOR_LABEL 1717
#define IDC_NME_COLOR 1039
#define IDC_NME_DENSITY_LABEL 2341
#define IDC_NME_DENSITY 2342
#define IDC_NME_START_LABEL 1712
#define IDC_NME_START 1714
#define IDC_NME_START_SPIN 1715
#define IDC_NME_RANGE 1716

#endif  // ZEPLOR_RESID_STAMP_NUMBER_IDS_H
