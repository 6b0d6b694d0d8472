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

#endif  // ZEPLOR_RESID_CONTROL_IDS_H
