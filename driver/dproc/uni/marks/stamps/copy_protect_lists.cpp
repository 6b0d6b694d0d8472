#include "dproc/uni/marks/stamps/copy_protect_lists.h"

#include <algorithm>
#include <iterator>

#include "dproc/uni/model/attach/load_helpers.h"
#include "common/features/option_tables.h"

#define O144 ZEPLOR_O144
#define END144 ZEPLOR_END144

DEVSLOTITEM g_CopyProtectStringList[kCopyProtectStringRows];
DEVSLOTITEM g_CopyProtectStringWork[kCopyProtectStringRows];
DEVSLOTITEM g_CopyProtectPatternList[kCopyProtectPatternRows];

OPTIONITEM144 g_opt_CPE_TextSize[4] = {O144("CPE_TextSize_Small", 0), O144("CPE_TextSize_Normal", 1),
                                       O144("CPE_TextSize_Large", 3), END144};
OPTIONITEM144 g_opt_CPE_TextAngle[4] = {O144("CPE_TextAngle_P45", 0), O144("CPE_TextAngle_0", 1),
                                        O144("CPE_TextAngle_M45", 2), END144};
OPTIONITEM144 g_opt_CPE_CP_Effect[3] = {O144("CPE_CP_EmbossText", 0), O144("CPE_CP_EmbossBackground", 1), END144};
OPTIONITEM144 g_opt_CPE_CP_Placement[3] = {O144("CPE_CP_Front", 0), O144("CPE_CP_Back", 1), END144};
OPTIONITEM144 g_opt_CPE_CP_Color[4] = {O144("CPE_CP_Black", 1), O144("CPE_CP_Magenta", 6), O144("CPE_CP_Cyan", 7),
                                       END144};
OPTIONITEM144 g_opt_CPE_CP_Color_Second[4] = {O144("CPE_CP_Black", 1), O144("CPE_CP_Magenta", 6),
                                              O144("CPE_CP_Cyan", 7), END144};
OPTIONITEM144 g_opt_CPE_SS_Placement[3] = {O144("CPE_SS_Front", 0), O144("CPE_SS_Back", 1), END144};
OPTIONITEM144 g_opt_CPE_SS_Color_Second[4] = {O144("CPE_SS_Black", 1), O144("CPE_SS_Magenta", 6),
                                              O144("CPE_SS_Cyan", 7), END144};

void ResetCopyProtectLists() {
  std::copy(std::begin(kCopyProtectStrings), std::end(kCopyProtectStrings), g_CopyProtectStringList);
  std::copy(std::begin(kCopyProtectStrings), std::end(kCopyProtectStrings), g_CopyProtectStringWork);
  std::copy(std::begin(kCopyProtectPatterns), std::end(kCopyProtectPatterns), g_CopyProtectPatternList);
}

void LoadCopyProtectLists(XQFHANDLE* file, bool deviceStrings) {
  ReadOptionNames(file, "CPE_CP_Color", g_opt_CPE_CP_Color);
  ReadOptionNames(file, "CPE_SS_Color", g_opt_CPE_SS_Color);
  if (deviceStrings) {
    ReadOptionList(file, "CPE_StringTYPE3_op", g_CopyProtectStringList);
  } else {
    ReadOptionNames(file, "CPE_String", g_CopyProtectStringList);
  }
  std::copy(std::begin(g_CopyProtectStringList), std::end(g_CopyProtectStringList), g_CopyProtectStringWork);
  ReadOptionNames(file, "CPE_TextSize", g_opt_CPE_TextSize);
  ReadOptionNames(file, "CPE_TextAngle", g_opt_CPE_TextAngle);
  ReadOptionNames(file, "CPE_CP_Effect", g_opt_CPE_CP_Effect);
  ReadOptionNames(file, "CPE_CP_Placement", g_opt_CPE_CP_Placement);
  ReadOptionList(file, "CPE_CP_Pattern", g_CopyProtectPatternList);
  ReadOptionNames(file, "CPE_CP_Color", g_opt_CPE_CP_Color_Second);
  ReadOptionNames(file, "CPE_SS_Placement", g_opt_CPE_SS_Placement);
  ReadOptionNames(file, "CPE_SS_Color", g_opt_CPE_SS_Color_Second);
}
