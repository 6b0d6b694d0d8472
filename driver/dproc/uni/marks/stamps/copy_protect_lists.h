// The lists of the copy-protect pages as the attach fills them from the
// device data file: the string list with its working copy, the background
// patterns and the small option tables of the print-item and pattern pages.
#pragma once

#include "common/features/option_item.h"
#include "common/stamps/copy_protect_strings.h"
#include "common/xqf/xqf_reader.h"

// The string list as read at attach; the pages refresh the working copy
// from it before marking the strings the device reports as registered.
extern DEVSLOTITEM (&g_CopyProtectStringList)[kCopyProtectStringRows];
extern DEVSLOTITEM (&g_CopyProtectStringWork)[kCopyProtectStringRows];
extern DEVSLOTITEM (&g_CopyProtectPatternList)[kCopyProtectPatternRows];

extern OPTIONITEM144 g_opt_CPE_TextSize[4];
extern OPTIONITEM144 g_opt_CPE_TextAngle[4];
extern OPTIONITEM144 g_opt_CPE_CP_Effect[3];
extern OPTIONITEM144 g_opt_CPE_CP_Placement[3];
extern OPTIONITEM144 g_opt_CPE_CP_Color[4];
extern OPTIONITEM144 g_opt_CPE_SS_Placement[3];
// The colours again for the short pattern page and the colour dialogs.
extern OPTIONITEM144 g_opt_CPE_CP_Color_Second[4];
extern OPTIONITEM144 g_opt_CPE_SS_Color_Second[4];

// Puts the compiled lists back (keywords, values and marks, no texts).
void ResetCopyProtectLists();

// The colour names, then the strings the device data offers: with `deviceStrings` (the dialog type
// that lists the device's registered strings) only the strings its section
// "CPE_StringTYPE3_op" lists, in its order; otherwise every string with the
// texts of "CPE_String". Then the working copy, the patterns and the names
// of the option tables.
void LoadCopyProtectLists(XQFHANDLE* file, bool deviceStrings);
