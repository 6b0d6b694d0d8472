/*
 * Fills the names of the stamp dialogs' options from the device data file, then the
 * copy-protection lists and the dialog texts. The header and footer settings go first and alone,
 * because a second table is copied from them. The other sections go through one list that pairs
 * each with its table. The tables are shared globals, apart from the density rows, which belong to
 * the model's description.
 */
#include "dproc/uni/marks/stamps/stamps_load.h"

#include <cstring>

#include "common/devdesc/devdesc.h"
#include "common/features/option_tables.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/marks/stamps/stamp_texts.h"
#include "dproc/uni/model/attach/load_helpers.h"

namespace {

constexpr uint8_t kCopyProtectWithDeviceStrings = 3;  // the dialog type listing the device's registered strings

}  // namespace

// Both data.file and data.desc must be set; the description is dereferenced without a test.
void LoadStampsData(const DEVICEDATAREAD& data) {
  XQFHANDLE* file = data.file;
  const DEVDESC& desc = *data.desc;
  ReadOptionNames(file, "HFE_SelectDevSetting", g_opt_HFE_SelectDevSetting);
  // The copy has to follow the read, or the work table would lack the names. The size is that of
  // the source, so both tables must keep the same extent. Running the load again discards what the
  // pages changed in the work table.
  std::memcpy(g_opt_HFE_SelectDevSetting_Work, g_opt_HFE_SelectDevSetting, sizeof g_opt_HFE_SelectDevSetting);
  // Each entry gives the size of one row because the tables do not all share one row type, and the
  // reader needs it to step from row to row. Section and table names do not always agree:
  // CP_RecordStamp fills g_opt_CP_RegistStamp_op, and NME_Density fills the model's own rows.
  const OPTIONNAMESECTION stampNames[] = {
      {"HFE_PagetoPrint", g_opt_HFE_PagetoPrint, sizeof *g_opt_HFE_PagetoPrint},
      {"HFE_TextColor", g_opt_HFE_TextColor, sizeof *g_opt_HFE_TextColor},
      {"HF_Type", g_opt_HF_Type, sizeof *g_opt_HF_Type},
      {"HF_PagetoPrint", g_opt_HF_PagetoPrint, sizeof *g_opt_HF_PagetoPrint},
      {"HF_Color", g_opt_HF_Color, sizeof *g_opt_HF_Color},
      {"HF_DatePagetoPrint", g_opt_HF_DatePagetoPrint, sizeof *g_opt_HF_DatePagetoPrint},
      {"HF_PrintPage", g_opt_HF_PrintPage, sizeof *g_opt_HF_PrintPage},
      {"NME_Type", g_opt_NME_Type, sizeof *g_opt_NME_Type},
      {"NME_PagetoPrint", g_opt_NME_PagetoPrint, sizeof *g_opt_NME_PagetoPrint},
      {"NME_Color", g_opt_NME_Color, sizeof *g_opt_NME_Color},
      {"NME_Density", desc.DensityRows, sizeof *desc.DensityRows},
      {"CP_FixedStamp", g_opt_CP_FixedStamp_op, sizeof *g_opt_CP_FixedStamp_op},
      {"CP_RecordStamp", g_opt_CP_RegistStamp_op, sizeof *g_opt_CP_RegistStamp_op},
      {"CP_Date", g_opt_CP_Date, sizeof *g_opt_CP_Date},
      {"CP_Time", g_opt_CP_Time, sizeof *g_opt_CP_Time},
      {"CP_Color", g_opt_CP_Color, sizeof *g_opt_CP_Color},
      {"CP_Pattern", g_opt_CP_Pattern, sizeof *g_opt_CP_Pattern},
      {"CP_PatternSize", g_opt_CP_PatternSize, sizeof *g_opt_CP_PatternSize},
      {"CP_PatternOverWrite", g_opt_CP_PatternOverWrite, sizeof *g_opt_CP_PatternOverWrite},
      {"CP_Angle", g_opt_CP_Angle, sizeof *g_opt_CP_Angle},
      {"DateFormat", g_opt_DateFormat, sizeof *g_opt_DateFormat},
      {"TimeFormat", g_opt_TimeFormat, sizeof *g_opt_TimeFormat},
      {"DPE_DateTimePagetoPrint", g_opt_DPE_DateTimePagetoPrint, sizeof *g_opt_DPE_DateTimePagetoPrint},
      {"DPE_DateTimeColor", g_opt_DPE_DateTimeColor, sizeof *g_opt_DPE_DateTimeColor},
      {"DPE_DateTimePosition", g_opt_DPE_DateTimePosition, sizeof *g_opt_DPE_DateTimePosition},
      {"DPE_PageNumPrintCover", g_opt_DPE_PageNumPrintCover, sizeof *g_opt_DPE_PageNumPrintCover},
      {"DPE_PageNumColor", g_opt_DPE_PageNumColor, sizeof *g_opt_DPE_PageNumColor},
      {"DPE_PageNumPosition", g_opt_DPE_PageNumPosition, sizeof *g_opt_DPE_PageNumPosition},
  };
  ReadOptionNameSections(file, stampNames);
  // The flag is true for dialog type 3 alone; any other type loads the lists without the device's
  // strings.
  LoadCopyProtectLists(file, desc.sw(DevSwitch::CopyProtect_DlgType) == kCopyProtectWithDeviceStrings);
  LoadStampTexts(file);
}
