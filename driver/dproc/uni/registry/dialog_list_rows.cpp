// The dialogs' lists that hold the dialog's own rows, or plain values, for
// a feature the rules name (constraints/list_item_rows.h): an item stands
// for the feature's option of the same value.
#include "dproc/uni/constraints/list_item_rows.h"

#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "common/resid/stamp_number_ids.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"

namespace {

// The stamp string list holds the fixed strings and the device's string
// slots, rows of the string table with the same values 1 to 8: a slot
// stands for the registered string of its value, any other row for the
// fixed string of its value.
bool IsStringSlotRow(const OPTIONITEM* row) { return reinterpret_cast<const DEVSLOTITEM*>(row)->deviceSlot != 0; }
bool IsFixedStringRow(const OPTIONITEM* row) { return !IsStringSlotRow(row); }

}  // namespace

const DIALOGLISTROWS kDialogListRows[] = {
    // Numbering: the HF_Type, HF_PagetoPrint and HF_Color options.
    {IDC_NME_TYPE, &g_opt_NME_Type[0].head, nullptr, nullptr},
    {IDC_NME_PAGES, &g_opt_NME_PagetoPrint[0].head, nullptr, nullptr},
    {IDC_NME_COLOR, &g_opt_NME_Color[0].head, nullptr, nullptr},
    // Copy protection's print items: CP_PatternSize and CP_Angle.
    {IDC_CPE_SIZE, &g_opt_CPE_TextSize[0].head, nullptr, nullptr},
    {IDC_CPE_ANGLE, &g_opt_CPE_TextAngle[0].head, nullptr, nullptr},
    // Its composite method: CP_Pattern and CP_Color.
    {IDC_CPE_EFFECT, &g_opt_CPE_CP_Effect[0].head, nullptr, nullptr},
    {IDC_CPE_CP_COLOR, &g_opt_CPE_CP_Color[0].head, nullptr, nullptr},
    // The stamp string list: CP_FixedStamp_op or CP_RegistStamp_op by its row.
    {IDC_CPE_STRING_LIST, &g_CopyProtectStringWork[0].option.head, &g_opt_CP_FixedStamp_op[0].head, IsFixedStringRow},
    {IDC_CPE_STRING_LIST, &g_CopyProtectStringWork[0].option.head, &g_opt_CP_RegistStamp_op[0].head, IsStringSlotRow},
    // The form and profile management dialogs' locations: each item holds
    // its location code.
    {IDC_OFM_LOCATION, nullptr, nullptr, nullptr},
    {IDC_PROF_LOCATION, nullptr, nullptr, nullptr},
    {0, nullptr, nullptr, nullptr},
};
