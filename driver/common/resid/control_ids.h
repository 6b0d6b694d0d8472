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

#endif  // ZEPLOR_RESID_CONTROL_IDS_H
