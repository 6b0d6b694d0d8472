// The rendering plug-in's device data load at attach: the description and
// the factory settings through the plug-ins' one model loader, then the
// sections the rendering side reads and the encryption selection.
#include "common/cipher/encrypt_setting.h"
#include "cps/umode/data/data_path.h"
#include "cps/umode/data/device_sections.h"
#include "common/facts/registry_key_setting.h"
#include "cps/umode/data/data_completeness.h"
#include "cps/umode/data/render_data_status.h"

namespace {

PluginModel g_model;

// Shifts of 50 mm either way in 0.1 mm, binding margins up to 30 mm in
// millimetres, both also in hundredths of an inch, and 1 to 999 pages per
// divided part, until the file says otherwise.
constexpr SHIFTLIMITS kBuiltinShiftLimits = {{-500, -500, -500, -500, 0, 0},
                                             {500, 500, 500, 500, 30, 30},
                                             {-197, -197, -197, -197, 0, 0},
                                             {197, 197, 197, 197, 118, 118},
                                             1,
                                             999};
SHIFTLIMITS g_shiftLimits = kBuiltinShiftLimits;

// Lengths in 0.1 mm to inch units as the settings model derives its twins.
int16_t ToInch(int32_t tenths) { return static_cast<int16_t>((tenths * 100 + (tenths < 0 ? -127 : 127)) / 254); }

// The shift and margin ranges are in millimetres in the file; the record
// keeps image shifts in 0.1 mm and binding margins in millimetres, and both
// in hundredths of an inch.
void ReadShiftLimits(XQFHANDLE* file) {
  static const struct {
    const char* section;
    int scale;  // record units per millimetre
  } kSections[] = {{"ImgShiftPrn_FrontH", 10}, {"ImgShiftPrn_FrontV", 10}, {"ImgShiftPrn_BackH", 10},
                   {"ImgShiftPrn_BackV", 10},  {"BindShift_Front", 1},     {"BindShift_Back", 1}};
  for (int i = 0; i < 6; ++i) {
    const DWORD at = XqfFindSection(file, kSections[i].section);
    int32_t low = 0, high = 0, initial = 0;
    if (at == 0 || !XqfReadRange(file, at + xqf::kRangeOffset, &low, &high, &initial) || low > high ||
        low < -3000 || high > 3000)
      continue;
    g_shiftLimits.minimum[i] = static_cast<int16_t>(low * kSections[i].scale);
    g_shiftLimits.maximum[i] = static_cast<int16_t>(high * kSections[i].scale);
    g_shiftLimits.minimumInch[i] = ToInch(low * 10);
    g_shiftLimits.maximumInch[i] = ToInch(high * 10);
  }
  const DWORD at = XqfFindSection(file, "DivideFinish");
  int32_t low = 0, high = 0, initial = 0;
  if (at != 0 && XqfReadRange(file, at + xqf::kRangeOffset, &low, &high, &initial) && low >= 1 && low <= high &&
      high <= 32767) {
    g_shiftLimits.divideMinimum = static_cast<int16_t>(low);
    g_shiftLimits.divideMaximum = static_cast<int16_t>(high);
  }
}

constexpr WCHAR kDeviceFile[] = L"ZEPLOR_D.XQF";

// Sections a job reads besides those the description is built from; the
// model's file always has them.
const char* const kJobSections[] = {"PaperSize",     "Copies",  "InTray",           "Resolution",
                                    "FeatureSetting", "Country", "SeparatorPage",   "RegistryKeySetting",
                                    "ColorSettingCommand", "UI_Encryption"};

}  // namespace

const DEVDESC* RenderDevDesc() { return g_model.desc; }

const PluginModel& RenderModel() { return g_model; }

const SHIFTLIMITS& RenderShiftLimits() { return g_shiftLimits; }

BOOL LoadDeviceDescription(HMODULE module) {
  WCHAR path[MAX_PATH * 2];
  XQFHANDLE* file = BuildRenderDataPath(module, L"ZEPLOR_D.XQF", path, ARRAYSIZE(path)) ? XqfOpen(path) : nullptr;
  if (file == nullptr) {
    BuildPluginModel(nullptr, PluginModelUse::Renderer, &g_model);  // the built-in records stand
    NoteRenderDataFault(kDeviceFile, nullptr, L"the file is missing or cannot be read", ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  DataFinding finding;
  if (!CheckDeviceDataWhole(file, kJobSections, ARRAYSIZE(kJobSections), &finding))
    NoteRenderDataFault(kDeviceFile, finding.section.c_str(), finding.what.c_str(), ERROR_FILE_CORRUPT);
  if (!BuildPluginModel(file, PluginModelUse::Renderer, &g_model)) {
    NoteRenderDataFault(kDeviceFile, nullptr, L"no device description can be built from it", ERROR_FILE_CORRUPT);
    XqfClose(file);
    return FALSE;
  }
  ReadShiftLimits(file);
  ReadSeparatorPageTexts(file);
  ReadCountryCodePage(file);
  ReadRegistryKeySetting(file);
  ReadColorSettingCommand(file);
  ReadRefusalTexts(file);
  LoadEncryptionSetting(file);
  XqfClose(file);
  return TRUE;
}

void FreeDeviceDescription() {
  FreePluginModel(&g_model);
  FreeColorSettingCommand();
  ResetSeparatorPageTexts();
  ResetCountryCodePage();
  ResetRefusalTexts();
  g_shiftLimits = kBuiltinShiftLimits;
}
