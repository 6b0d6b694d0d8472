/*
 * Holds the option tables and lists of the copy-protect pages, and fills them from the device
 * data. The string, working and pattern lists share one record that starts with compiled rows; the
 * public names are references into it, so resetting the record resets what they show. Loading
 * replaces the strings first and then copies them to the working list.
 */
#include "dproc/uni/marks/stamps/copy_protect_lists.h"

#include <algorithm>
#include <iterator>

#include "dproc/uni/model/attach/load_helpers.h"
#include "common/features/option_tables.h"

#define O144 ZEPLOR_O144
#define END144 ZEPLOR_END144

namespace {

// The three lists in one record, so they can start with the compiled rows
// as one constant initialiser: loading the library runs no code for them.
struct COPYPROTECTLISTS {
  DEVSLOTITEM strings[kCopyProtectStringRows];
  DEVSLOTITEM work[kCopyProtectStringRows];
  DEVSLOTITEM patterns[kCopyProtectPatternRows];
};

// Value initialisation zeroes any rows beyond the compiled ones. The string list and its working
// copy start out equal.
constexpr COPYPROTECTLISTS CompiledLists() {
  COPYPROTECTLISTS lists{};
  std::copy(std::begin(kCopyProtectStrings), std::end(kCopyProtectStrings), lists.strings);
  std::copy(std::begin(kCopyProtectStrings), std::end(kCopyProtectStrings), lists.work);
  std::copy(std::begin(kCopyProtectPatterns), std::end(kCopyProtectPatterns), lists.patterns);
  return lists;
}

// constinit makes the build fail if the initialiser needs code at run time, yet the record stays
// writable.
constinit COPYPROTECTLISTS g_lists = CompiledLists();

}  // namespace

// These are bound to the members themselves, so they stay valid when the whole record is assigned.
DEVSLOTITEM (&g_CopyProtectStringList)[kCopyProtectStringRows] = g_lists.strings;
DEVSLOTITEM (&g_CopyProtectStringWork)[kCopyProtectStringRows] = g_lists.work;
DEVSLOTITEM (&g_CopyProtectPatternList)[kCopyProtectPatternRows] = g_lists.patterns;

// The closing END144 takes a place of its own, so three choices need four elements. The number
// beside a keyword is not its row: Large is the third row but carries 3.
OPTIONITEM144 g_opt_CPE_TextSize[4] = {O144("CPE_TextSize_Small", 0), O144("CPE_TextSize_Normal", 1),
                                       O144("CPE_TextSize_Large", 3), END144};
OPTIONITEM144 g_opt_CPE_TextAngle[4] = {O144("CPE_TextAngle_P45", 0), O144("CPE_TextAngle_0", 1),
                                        O144("CPE_TextAngle_M45", 2), END144};
OPTIONITEM144 g_opt_CPE_CP_Effect[3] = {O144("CPE_CP_EmbossText", 0), O144("CPE_CP_EmbossBackground", 1), END144};
OPTIONITEM144 g_opt_CPE_CP_Placement[3] = {O144("CPE_CP_Front", 0), O144("CPE_CP_Back", 1), END144};
OPTIONITEM144 g_opt_CPE_CP_Color[4] = {O144("CPE_CP_Black", 1), O144("CPE_CP_Magenta", 6), O144("CPE_CP_Cyan", 7),
                                       END144};
// The same rows as g_opt_CPE_CP_Color, in a separate table that has to be filled separately.
OPTIONITEM144 g_opt_CPE_CP_Color_Second[4] = {O144("CPE_CP_Black", 1), O144("CPE_CP_Magenta", 6),
                                              O144("CPE_CP_Cyan", 7), END144};
OPTIONITEM144 g_opt_CPE_SS_Placement[3] = {O144("CPE_SS_Front", 0), O144("CPE_SS_Back", 1), END144};
OPTIONITEM144 g_opt_CPE_SS_Color_Second[4] = {O144("CPE_SS_Black", 1), O144("CPE_SS_Magenta", 6),
                                              O144("CPE_SS_Cyan", 7), END144};

// Restores only the three lists of the record; the option tables keep the names last read.
void ResetCopyProtectLists() { g_lists = CompiledLists(); }

void LoadCopyProtectLists(XQFHANDLE* file, bool deviceStrings) {
  ReadOptionNames(file, "CPE_CP_Color", g_opt_CPE_CP_Color);
  ReadOptionNames(file, "CPE_SS_Color", g_opt_CPE_SS_Color);
  if (deviceStrings) {
    ReadOptionList(file, "CPE_StringTYPE3_op", g_CopyProtectStringList);
  } else {
    ReadOptionNames(file, "CPE_String", g_CopyProtectStringList);
  }
  // Has to follow the string load, or the working copy would keep the earlier rows.
  std::copy(std::begin(g_CopyProtectStringList), std::end(g_CopyProtectStringList), g_CopyProtectStringWork);
  ReadOptionNames(file, "CPE_TextSize", g_opt_CPE_TextSize);
  ReadOptionNames(file, "CPE_TextAngle", g_opt_CPE_TextAngle);
  ReadOptionNames(file, "CPE_CP_Effect", g_opt_CPE_CP_Effect);
  ReadOptionNames(file, "CPE_CP_Placement", g_opt_CPE_CP_Placement);
  ReadOptionList(file, "CPE_CP_Pattern", g_CopyProtectPatternList);
  // The section is read a second time because the second colour table shares no storage with the
  // first.
  ReadOptionNames(file, "CPE_CP_Color", g_opt_CPE_CP_Color_Second);
  ReadOptionNames(file, "CPE_SS_Placement", g_opt_CPE_SS_Placement);
  ReadOptionNames(file, "CPE_SS_Color", g_opt_CPE_SS_Color_Second);
}
