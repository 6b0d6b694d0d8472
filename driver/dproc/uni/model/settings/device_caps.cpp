// Device capabilities from the model.
#include "dproc/uni/model/settings/device_caps.h"

#include <cstring>
#include <utility>
#include <vector>

#include "common/devoption/devoption_list.h"
#include "common/facts/system_facts.h"
#include "dproc/uni/model/settings/paper_list.h"
#include "common/xqf/xqf_reader.h"

namespace {

// These are the DC_* numbers of the Win32 DeviceCapabilities call. Numbers without an entry, such
// as 6 (DC_BINS) and 12 (DC_BINNAMES), reach the default case unless the model's own function
// answers them.
enum : WORD {
  kCapFields = 1,
  kCapPapers = 2,
  kCapPaperSize = 3,
  kCapMinExtent = 4,
  kCapMaxExtent = 5,
  kCapDuplex = 7,
  kCapSize = 8,
  kCapExtra = 9,
  kCapVersion = 10,
  kCapDriver = 11,
  kCapEnumResolutions = 13,
  kCapTrueType = 15,
  kCapPaperNames = 16,
  kCapOrientation = 17,
  kCapCopies = 18,
  kCapCollate = 22,
  kCapPrintRate = 26,
  kCapPrintRateUnit = 27,
  kCapMediaReady = 29,
  kCapStaple = 30,
  kCapPrintRatePPM = 31,
  kCapColorDevice = 32,
  kCapMediaTypeNames = 34,
  kCapMediaTypes = 35,
};

// Compares only as many characters as the shorter name has, ignoring case: "AB" matches "abc". An
// empty name matches everything, which is why GetPrintRate skips rows without a name.
bool NamesMatchShorter(const char* a, const char* b) {
  size_t n = std::min(std::strlen(a), std::strlen(b));
  return _strnicmp(a, b, n) == 0;
}

// Slots lie 64 characters apart, so slot 2 starts at character 128. A longer name is cut to 63
// characters plus the terminator, and the rest of the slot is zero.
void WriteNameSlot(void* output, size_t i, const WCHAR* name) {
  WCHAR* slot = static_cast<WCHAR*>(output) + i * kCapsNameSlotChars;
  std::memset(slot, 0, kCapsNameSlotChars * sizeof(WCHAR));
  lstrcpynW(slot, name, static_cast<int>(kCapsNameSlotChars));
}

// The caller must provide room for the whole list: one WORD per id, one POINT per size or 64
// WCHARs per name. The count returned is the same with and without a buffer.
DWORD PaperAnswer(const std::vector<PAPERLISTENTRY>& list, WORD cap, void* output) {
  for (size_t i = 0; output != nullptr && i < list.size(); ++i) {
    if (cap == kCapPapers) {
      static_cast<WORD*>(output)[i] = static_cast<WORD>(list[i].id);
    } else if (cap == kCapPaperSize) {
      static_cast<POINT*>(output)[i] = {list[i].width, list[i].length};
    } else {
      WriteNameSlot(output, i, list[i].name);
    }
  }
  return static_cast<DWORD>(list.size());
}

DWORD ExtentAnswer(int32_t width, int32_t length, void* output) {
  if (output != nullptr) *static_cast<POINT*>(output) = {width, length};
  // Width goes in the low word and length in the high word: 1000 by 1500 gives 0x05DC03E8. The
  // POINT carries the full 32-bit values.
  return MAKELONG(static_cast<WORD>(width), static_cast<WORD>(length));
}

// Collects the distinct pairs first and writes them afterwards, so the count matches what a buffer
// receives. Rows 600x600, 1200x600, 600x600 give 2 and the LONGs 600, 600, 1200, 600, in order of
// first appearance.
DWORD Resolutions(const DEVDESC& desc, void* output) {
  std::vector<std::pair<LONG, LONG>> seen;
  for (const RESOLUTIONROW* row = desc.ResolutionRows;
       row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    std::pair<LONG, LONG> p{row->xDpi, row->yDpi};
    bool known = false;
    for (const auto& s : seen) known = known || s == p;
    if (!known) seen.push_back(p);
  }
  for (size_t i = 0; output != nullptr && i < seen.size(); ++i) {
    static_cast<LONG*>(output)[2 * i] = seen[i].first;
    static_cast<LONG*>(output)[2 * i + 1] = seen[i].second;
  }
  return static_cast<DWORD>(seen.size());
}

DWORD MediaTypes(const DEVDESC& desc, WORD cap, void* output) {
  DWORD n = 0;
  for (const CMDROW* row = desc.MediaTypeRows;
       row != nullptr && row->head.keyword[0] != '\0'; ++row, ++n) {
    // The loop still advances n here, so a null output gets the full count.
    if (output == nullptr) continue;
    if (cap == kCapMediaTypes) {
      static_cast<DWORD*>(output)[n] = static_cast<DWORD>(row->head.value);
    } else {
      // The row's name may fill its field without a terminator; the zeroed extra place ends it, as
      // long as the field holds no more than 32 characters.
      WCHAR name[33] = {};
      std::memcpy(name, row->name, sizeof row->name);
      WriteNameSlot(output, n, name);
    }
  }
  return n;
}

// Text that names no known unit keeps the unit found so far instead of resetting it to PPM.
int UnitOfText(const char* text, int current) {
  static const struct {
    const char* word;
    int unit;
  } kUnits[] = {{"CPS", 2}, {"LPM", 3}, {"IPM", 4}, {"PPM", 1}};
  for (const auto& u : kUnits) {
    if (_stricmp(text, u.word) == 0) return u.unit;
  }
  return current;
}

}  // namespace

// Starts from the description's values and overrides them from machine information rows whose name
// matches the chosen "OpMachine" keyword. Without a DEVDMODE, rows or a choice, the description's
// values stand.
PRINTRATE GetPrintRate(const SETTINGSMODEL& model, const DEVDMODE* devDMode) {
  PRINTRATE r{};
  const DEVDESC& desc = model.Desc();
  // Without the model's data the rate is unknown: all three stay 0.
  if (!IsEmptyDevDesc(desc)) {
    r.rate = desc.PrintRate;
    // A unit outside 2..4 counts as 1 (PPM), so 0 or 7 both give 1.
    r.unit = (desc.PrintRateUnit >= 2 && desc.PrintRateUnit <= 4) ? desc.PrintRateUnit : 1;
    r.ppm = desc.PrintRatePPM;
  }
  if (devDMode == nullptr || desc.MachineInfoRows == nullptr) return r;
  int option = FindDevOption(model.options, "OpMachine");
  const DEVOPTCHOICE* choice = GetChosenDevOptChoice(&devDMode->DevOption, model.options, option);
  if (option < 0 || choice == nullptr) return r;
  char keyword[33] = {};
  std::memcpy(keyword, choice->head.keyword, 32);
  // Rate and unit are taken together from the first matching row that has either; pages per minute
  // come from the first that has that key. If row one has only PrintRate 20 and row two has unit
  // IPM and PrintRatePPM 30, the result is 20, the description's unit, and 30.
  bool rateDone = false;
  bool ppmDone = false;
  for (int i = 0; i < desc.MachineInfoCount; ++i) {
    const MACHINEINFOROW& row = desc.MachineInfoRows[i];
    char name[17] = {};
    std::memcpy(name, row.name, 16);
    if (name[0] == '\0' || !NamesMatchShorter(name, keyword)) continue;
    // Kept apart from rateDone so that the second key of the pair is still accepted within the
    // same row, in either order.
    bool rateHere = false;
    for (int j = 0; row.entries != nullptr && j < row.entryCount; ++j) {
      char key[17] = {};
      char value[17] = {};
      std::memcpy(key, row.entries[j].key, 16);
      std::memcpy(value, row.entries[j].value, 16);
      if (!rateDone && _stricmp(key, "PrintRate") == 0) {
        r.rate = XqfParseInt(value);
        rateHere = true;
      } else if (!rateDone && _stricmp(key, "PrintRateUnit") == 0) {
        r.unit = UnitOfText(value, r.unit);
        rateHere = true;
      } else if (!ppmDone && _stricmp(key, "PrintRatePPM") == 0) {
        r.ppm = XqfParseInt(value);
        ppmDone = true;
      }
    }
    rateDone = rateDone || rateHere;
    if (rateDone && ppmDone) break;
  }
  return r;
}

DWORD DeviceCapabilities(const SETTINGSMODEL& model, const DEVMODEW* dm, const OEMDEV* oem, const DEVDMODE* devDMode,
                         DWORD capability, void* output, HANDLE printer) {
  if (dm == nullptr || oem == nullptr) return kCapsNotAnswered;
  WORD cap = LOWORD(capability);
  if (model.deviceCapabilities != nullptr && devDMode != nullptr) {
    DWORD result = 0;
    // A nonzero return makes the model's result final. On zero the result is dropped and the
    // shared answers below apply.
    if (model.deviceCapabilities(model.desc, model.options, oem, &devDMode->DevOption, cap, output, &result)) {
      return result;
    }
  }
  const DEVDESC& desc = model.Desc();
  bool modernOs = GetOSVersionClass() >= kOs2000;
  switch (cap) {
    case kCapFields:
      return dm->dmFields;
    case kCapPapers:
    case kCapPaperSize:
    case kCapPaperNames:
      return PaperAnswer(BuildCombinedPaperList(model, *oem, devDMode, printer), cap, output);
    case kCapMediaReady:
      // Every paper in the combined list is reported as ready, in the same name slots as the paper
      // names.
      return PaperAnswer(BuildCombinedPaperList(model, *oem, devDMode, printer), kCapPaperNames, output);
    case kCapMinExtent:
      // An empty description has no user paper limits to report, so the question stays unanswered
      // instead of giving a zero extent.
      return IsEmptyDevDesc(desc) ? kCapsNotAnswered
                                  : ExtentAnswer(desc.UserPaperWidthMin, desc.UserPaperLengthMin, output);
    case kCapMaxExtent:
      return IsEmptyDevDesc(desc) ? kCapsNotAnswered
                                  : ExtentAnswer(desc.UserPaperWidthMax, desc.UserPaperLengthMax, output);
    case kCapDuplex:
      return 1;
    case kCapSize:
      return dm->dmSize;
    case kCapExtra:
      return dm->dmDriverExtra;
    case kCapVersion:
      return dm->dmSpecVersion;
    case kCapDriver:
      return dm->dmDriverVersion;
    case kCapEnumResolutions:
      return Resolutions(desc, output);
    case kCapTrueType:
      // Values of nTTFont other than 0 and 1 give 0, no TrueType capability.
      return oem->nTTFont == 0 ? DCTT_SUBDEV : (oem->nTTFont == 1 ? DCTT_DOWNLOAD : 0);
    case kCapOrientation:
      // The answer is the angle in degrees between portrait and landscape.
      return oem->bRotate270 != 0 ? 270 : 90;
    case kCapCopies:
      return static_cast<DWORD>(desc.CopiesMax);
    case kCapCollate:
      return 0;
    case kCapPrintRate:
      // Below kOs2000 the three rate questions are unanswered, while staple and colour below
      // answer 0.
      return modernOs ? static_cast<DWORD>(GetPrintRate(model, devDMode).rate) : kCapsNotAnswered;
    case kCapPrintRateUnit:
      return modernOs ? static_cast<DWORD>(GetPrintRate(model, devDMode).unit) : kCapsNotAnswered;
    case kCapPrintRatePPM:
      return modernOs ? static_cast<DWORD>(GetPrintRate(model, devDMode).ppm) : kCapsNotAnswered;
    case kCapStaple:
      return (modernOs && desc.DevStaple != 0) ? 1 : 0;
    case kCapColorDevice:
      return modernOs ? static_cast<DWORD>(desc.ColorDevice) : 0;
    case kCapMediaTypeNames:
    case kCapMediaTypes:
      return MediaTypes(desc, cap, output);
    default:
      return kCapsNotAnswered;
  }
}
