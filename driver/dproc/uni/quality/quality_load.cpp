#include "dproc/uni/quality/quality_load.h"

#include "common/devdesc/devdesc.h"
#include "common/features/option_tables.h"
#include "dproc/uni/model/attach/load_helpers.h"
#include "dproc/uni/quality/colour_lists.h"

namespace {

constexpr int kColorSettingWithDestinations = 3;  // the colour settings dialog that lists destinations

}  // namespace

void LoadQualityPageData(const DEVICEDATAREAD& data) {
  XQFHANDLE* file = data.file;
  ReadOptionNames(file, "ColAdj_RGBProf", g_opt_ColAdj_RGBProf);
  ReadOptionNames(file, "ColAdj_DestinationProf", g_opt_ColAdj_DestinationProf);
  ReadOptionNames(file, "ColAdj_SimulationProf", g_opt_ColAdj_SimulationProf);
  ReadOptionNames(file, "ColAdj_Simu_CMYKGray", g_opt_ColAdj_Simu_CMYKGray);
  RebuildColourLists(file);
  ReadOptionNames(file, "ColAdj_EachObject", g_opt_ColAdj_EachObject_op);
  ReadOptionNames(file, "ColAdj_ColorMatchType", g_opt_ColAdj_ColorMatchType);
  ReadOptionNames(file, "ColAdj_PureBlack", g_opt_ColAdj_PureBlack);
  ReadOptionNames(file, "ColAdj_Screen", g_opt_ColAdj_Screen);
  ReadOptionNames(file, "ColAdj_Smoothing", g_opt_ColAdj_Smoothing);
  ReadOptionNames(file, "ColAdj_MatchBalance", g_opt_ColAdj_MatchBalance);
  ReadOptionNames(file, "ColAdj_ScreenSmooth", g_opt_ColAdj_ScreenSmooth);
  ReadOptionNames(file, "SelectColor", g_opt_SelectColor);
  ReadOptionNames(file, "TwoColors", g_opt_TwoColors);
  ReadOptionNames(file, "Pattern", g_opt_Pattern);
  ReadOptionList(file, "EdgeType_op", g_opt_EdgeType_op);
  ReadOptionNames(file, "ImageCompression", g_opt_ImageCompression);
  ReadOptionNames(file, "FontDownload", g_opt_FontDownload);
  if (data.desc->sw(DevSwitch::Dlg_ColorSetting) == kColorSettingWithDestinations) {
    ReadDestinationList(file, kDestinationText);
    ReadDestinationList(file, kDestinationImage);
    ReadDestinationList(file, kDestinationGraphics);
  }
}
