#include "dproc/uni/marks/stamps/stamps_load.h"

#include <cstring>

#include "common/devdesc/devdesc.h"
#include "common/features/option_tables.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/model/attach/load_helpers.h"

namespace {

constexpr uint8_t kCopyProtectWithDeviceStrings = 3;  // the dialog type listing the device's registered strings

}  // namespace

void LoadStampsData(const DEVICEDATAREAD& data) {
  XQFHANDLE* file = data.file;
  const DEVDESC* desc = data.desc;
  ReadOptionNames(file, "HFE_SelectDevSetting", g_opt_HFE_SelectDevSetting);
  std::memcpy(g_opt_HFE_SelectDevSetting_Work, g_opt_HFE_SelectDevSetting, sizeof g_opt_HFE_SelectDevSetting);
  ReadOptionNames(file, "HFE_PagetoPrint", g_opt_HFE_PagetoPrint);
  ReadOptionNames(file, "HFE_TextColor", g_opt_HFE_TextColor);
  ReadOptionNames(file, "HF_Type", g_opt_HF_Type);
  ReadOptionNames(file, "HF_PagetoPrint", g_opt_HF_PagetoPrint);
  ReadOptionNames(file, "HF_Color", g_opt_HF_Color);
  ReadOptionNames(file, "HF_DatePagetoPrint", g_opt_HF_DatePagetoPrint);
  ReadOptionNames(file, "HF_PrintPage", g_opt_HF_PrintPage);
  ReadOptionNames(file, "NME_Type", g_opt_NME_Type);
  ReadOptionNames(file, "NME_PagetoPrint", g_opt_NME_PagetoPrint);
  ReadOptionNames(file, "NME_Color", g_opt_NME_Color);
  ReadOptionNames(file, "NME_Density", desc->DensityRows);
  ReadOptionNames(file, "CP_FixedStamp", g_opt_CP_FixedStamp_op);
  ReadOptionNames(file, "CP_RecordStamp", g_opt_CP_RegistStamp_op);
  ReadOptionNames(file, "CP_Date", g_opt_CP_Date);
  ReadOptionNames(file, "CP_Time", g_opt_CP_Time);
  ReadOptionNames(file, "CP_Color", g_opt_CP_Color);
  ReadOptionNames(file, "CP_Pattern", g_opt_CP_Pattern);
  ReadOptionNames(file, "CP_PatternSize", g_opt_CP_PatternSize);
  ReadOptionNames(file, "CP_PatternOverWrite", g_opt_CP_PatternOverWrite);
  ReadOptionNames(file, "CP_Angle", g_opt_CP_Angle);
  ReadOptionNames(file, "DateFormat", g_opt_DateFormat);
  ReadOptionNames(file, "TimeFormat", g_opt_TimeFormat);
  ReadOptionNames(file, "DPE_DateTimePagetoPrint", g_opt_DPE_DateTimePagetoPrint);
  ReadOptionNames(file, "DPE_DateTimeColor", g_opt_DPE_DateTimeColor);
  ReadOptionNames(file, "DPE_DateTimePosition", g_opt_DPE_DateTimePosition);
  ReadOptionNames(file, "DPE_PageNumPrintCover", g_opt_DPE_PageNumPrintCover);
  ReadOptionNames(file, "DPE_PageNumColor", g_opt_DPE_PageNumColor);
  ReadOptionNames(file, "DPE_PageNumPosition", g_opt_DPE_PageNumPosition);
  LoadCopyProtectLists(file, desc->sw(DevSwitch::CopyProtect_DlgType) == kCopyProtectWithDeviceStrings);
}
