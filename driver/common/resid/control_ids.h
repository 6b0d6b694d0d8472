// Ids of the controls of the dialog templates in ZEPLOR_S, shared by the
// templates and the code that runs them. Each page family adds its controls
// in a block of its own. Plain #defines: the resource compiler reads this
// file too.
#ifndef ZEPLOR_RESID_CONTROL_IDS_H
#define ZEPLOR_RESID_CONTROL_IDS_H

// Common to the pages.
// Hint area of a page: the icon and the text beside it.
#define IDC_HINT_ICON 1015
#define IDC_HINT_TEXT 1016
// Button that opens the device's web page.
#define IDC_DEVICE_WEB_PAGE 1201

// Printer properties: the list of device options.
#define IDC_DEVICE_OPTION_LIST 1078
// Custom paper dialog: the list of custom papers.
#define IDC_CUSTOM_PAPER_LIST 1547
// Colour profile management: the other location's list, the profile list and
// the name field.
#define IDC_PROFILE_OTHER_LIST 1533
#define IDC_PROFILE_LIST 1538
#define IDC_PROFILE_NAME 1543
// Overlay form file management: the other location's list, the form list and
// the name field.
#define IDC_OVERLAY_FORM_OTHER_LIST 1563
#define IDC_OVERLAY_FORM_LIST 1568
#define IDC_OVERLAY_FORM_NAME 1572

// Basic page (template 100).
#define IDC_BASIC_PAPER_SIZE 1000
#define IDC_BASIC_PAPER_SIZE_LABEL 1001
#define IDC_BASIC_MEDIA_TYPE 1003
#define IDC_BASIC_MEDIA_TYPE_LABEL 1005
#define IDC_BASIC_IN_TRAY 1006
#define IDC_BASIC_IN_TRAY_LABEL 1008
#define IDC_BASIC_COPIES 1011
#define IDC_BASIC_COPIES_SPIN 1012
#define IDC_BASIC_COLLATE 1014
#define IDC_BASIC_JOB_OFFSET 1018
#define IDC_BASIC_PORTRAIT 1020
#define IDC_BASIC_LANDSCAPE 1023
#define IDC_BASIC_DEFAULT 1032
#define IDC_BASIC_ZOOM_VALUE 1033
#define IDC_BASIC_OUT_PAPER_SIZE_LABEL 1036
#define IDC_BASIC_OUT_PAPER_SIZE 1040
#define IDC_BASIC_ORIENTATION_LABEL 1063
#define IDC_BASIC_COPIES_LABEL 1064
#define IDC_BASIC_ZOOM_PERCENT 1067
#define IDC_BASIC_MEDIA_INFO_ICON 1108
#define IDC_BASIC_IN_TRAY_STOP 1110
#define IDC_BASIC_COLLATE_STOP 1111
#define IDC_BASIC_ZOOM_STOP 1115
#define IDC_BASIC_COPIES_RANGE 1126
#define IDC_BASIC_JOB_RETENTION_LABEL 1136
#define IDC_BASIC_JOB_RETENTION 1138
#define IDC_BASIC_JOB_RETENTION_STOP 1140
#define IDC_BASIC_OUT_SIZE_ICON 1141
#define IDC_BASIC_JOB_OFFSET_ICON 1145
#define IDC_BASIC_ZOOM_LABEL 1178
#define IDC_BASIC_PAPER_OPTION1 1193
#define IDC_BASIC_PAPER_OPTION2 1194
#define IDC_BASIC_PAPER_OPTION1_STOP 1195
#define IDC_BASIC_PAPER_OPTION2_STOP 1196
#define IDC_BASIC_COLLATE_ICON 1203
#define IDC_BASIC_ZOOM_SPIN 1206
#define IDC_BASIC_ORIENTATION_ICON 1211
#define IDC_BASIC_ZOOM_AUTO 1227
#define IDC_BASIC_ZOOM_MANUAL 1228
#define IDC_BASIC_USER_SETTING 1285
#define IDC_BASIC_PAPER_SETTING 1287
#define IDC_BASIC_PAPER_SETTING_AUTO 1898
#define IDC_BASIC_AUTHENTICATION 2170
#define IDC_BASIC_JOB_OFFSET_STOP 2242
#define IDC_BASIC_COPIES_STOP 2260
#define IDC_BASIC_FULL_BLEED 2500
#define IDC_BASIC_AUTHENTICATION_STOP 2504

// Layout page (template 101).
#define IDC_LAYOUT_NUP_OP 1025
#define IDC_LAYOUT_DEFAULT 1032
#define IDC_LAYOUT_DOUBLE_SIDES_LABEL 1065
#define IDC_LAYOUT_NUP_STYLE 1124
#define IDC_LAYOUT_DOUBLE_SIDES 1286
#define IDC_LAYOUT_ROTATE180 1289
#define IDC_LAYOUT_NUP 1779
// Style Setting dialog (template 116).
#define IDC_STYLE_PAGE_ORDER 3019
#define IDC_STYLE_BORDER 3020

// Finish page (template 110).
#define IDC_FINISH_STAPLE_OP 1047
#define IDC_FINISH_PUNCH_OP 1050
#define IDC_FINISH_STAPLE 1026
#define IDC_FINISH_PUNCH 1029
#define IDC_FINISH_OUTPUT_TRAY 1179
#define IDC_FINISH_OUTPUT_ORDER 1144
#define IDC_FINISH_DEFAULT 1032

#endif  // ZEPLOR_RESID_CONTROL_IDS_H
