/*
 * Fills the global option tables behind the quality settings from the device file. Sections are
 * read in groups: the short profile names first, then the colour options, then the output options.
 * The colour lists are rebuilt between the first two groups. The destination lists come last and
 * depend on a device switch.
 */
#include "dproc/uni/quality/quality_load.h"

#include "common/devdesc/devdesc.h"
#include "common/features/option_tables.h"
#include "dproc/uni/model/attach/load_helpers.h"
#include "common/features/colour_lists.h"

namespace {

constexpr int kColorSettingWithDestinations = 3;  // the colour settings dialog that lists destinations

}  // namespace

void LoadQualityPageData(const DEVICEDATAREAD& data) {
  XQFHANDLE* file = data.file;
  // Each entry pairs a section name with its table and the size of one row. Since sizeof is taken
  // from the table itself, the row size stays right if that table's row type changes.
  const OPTIONNAMESECTION profileNames[] = {
      {"ColAdj_RGBProf", g_opt_ColAdj_RGBProf, sizeof *g_opt_ColAdj_RGBProf},
      {"ColAdj_DestinationProf", g_opt_ColAdj_DestinationProf, sizeof *g_opt_ColAdj_DestinationProf},
      {"ColAdj_SimulationProf", g_opt_ColAdj_SimulationProf, sizeof *g_opt_ColAdj_SimulationProf},
      {"ColAdj_Simu_CMYKGray", g_opt_ColAdj_Simu_CMYKGray, sizeof *g_opt_ColAdj_Simu_CMYKGray},
  };
  ReadOptionNameSections(file, profileNames);
  // This call stands after the four profile sections and before the colour sections; keep it there
  // when adding a section to either group.
  RebuildColourLists(file);
  const OPTIONNAMESECTION colourNames[] = {
      {"ColAdj_EachObject", g_opt_ColAdj_EachObject_op, sizeof *g_opt_ColAdj_EachObject_op},
      {"ColAdj_ColorMatchType", g_opt_ColAdj_ColorMatchType, sizeof *g_opt_ColAdj_ColorMatchType},
      {"ColAdj_PureBlack", g_opt_ColAdj_PureBlack, sizeof *g_opt_ColAdj_PureBlack},
      {"ColAdj_Screen", g_opt_ColAdj_Screen, sizeof *g_opt_ColAdj_Screen},
      {"ColAdj_Smoothing", g_opt_ColAdj_Smoothing, sizeof *g_opt_ColAdj_Smoothing},
      {"ColAdj_MatchBalance", g_opt_ColAdj_MatchBalance, sizeof *g_opt_ColAdj_MatchBalance},
      {"ColAdj_ScreenSmooth", g_opt_ColAdj_ScreenSmooth, sizeof *g_opt_ColAdj_ScreenSmooth},
      {"SelectColor", g_opt_SelectColor, sizeof *g_opt_SelectColor},
      {"TwoColors", g_opt_TwoColors, sizeof *g_opt_TwoColors},
      {"Pattern", g_opt_Pattern, sizeof *g_opt_Pattern},
  };
  ReadOptionNameSections(file, colourNames);
  // This section goes through ReadOptionList, which is given no row size, and so it cannot simply
  // join the groups around it.
  ReadOptionList(file, "EdgeType_op", g_opt_EdgeType_op);
  const OPTIONNAMESECTION outputNames[] = {
      {"ImageCompression", g_opt_ImageCompression, sizeof *g_opt_ImageCompression},
      {"FontDownload", g_opt_FontDownload, sizeof *g_opt_FontDownload},
  };
  ReadOptionNameSections(file, outputNames);
  // Only the value 3 reads the destination lists for text, image and graphics. For another value
  // this function leaves them as they were.
  if (data.desc->sw(DevSwitch::Dlg_ColorSetting) == kColorSettingWithDestinations) {
    ReadDestinationList(file, kDestinationText);
    ReadDestinationList(file, kDestinationImage);
    ReadDestinationList(file, kDestinationGraphics);
  }
}
