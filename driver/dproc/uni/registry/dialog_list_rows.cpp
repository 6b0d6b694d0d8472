// The dialogs' lists that hold the dialog's own rows, or plain values, for
// a feature the rules name (constraints/list_item_rows.h): an item stands
// for the feature's option of the same value.
#include "dproc/uni/constraints/list_item_rows.h"

#include "common/resid/control_ids.h"
#include "common/resid/stamp_number_ids.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"

const DIALOGLISTROWS kDialogListRows[] = {
    // Numbering: the HF_Type, HF_PagetoPrint and HF_Color options.
    {IDC_NME_TYPE, &g_opt_NME_Type[0].head},
    {IDC_NME_PAGES, &g_opt_NME_PagetoPrint[0].head},
    {IDC_NME_COLOR, &g_opt_NME_Color[0].head},
    // Copy protection's print items: CP_PatternSize and CP_Angle.
    {IDC_CPE_SIZE, &g_opt_CPE_TextSize[0].head},
    {IDC_CPE_ANGLE, &g_opt_CPE_TextAngle[0].head},
    // Its composite method: CP_Pattern and CP_Color.
    {IDC_CPE_EFFECT, &g_opt_CPE_CP_Effect[0].head},
    {IDC_CPE_CP_COLOR, &g_opt_CPE_CP_Color[0].head},
    // The form and profile management dialogs' locations: each item holds
    // its location code.
    {IDC_OFM_LOCATION, nullptr},
    {IDC_PROF_LOCATION, nullptr},
    {0, nullptr},
};
