/*
 * Answers the host's capability questions in two stages. The sibling device library is asked
 * first, with the model, the printer's options and the job settings; what it leaves unanswered is
 * worked out here from the model's description and the printer's forms and stored data. For papers
 * and resolutions a null output asks for the count and a buffer asks for the entries, so the two
 * calls have to agree. Print rates start from the description and may then be replaced by those of
 * the chosen machine.
 */
#include "cpsui/normal/devcaps/device_capabilities.h"

#include <winspool.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <utility>
#include <vector>

#include "common/handles/handles.h"
#include "cpsui/normal/attach/module.h"
#include "common/contracts/ddproc_funcs.h"
#include "common/devoption/devoption_list.h"
#include "common/facts/system_facts.h"
#include "common/loader/sibling_path.h"
#include "common/plugin_devmode/printer_forms.h"
#include "common/plugin_devmode/printer_values.h"

namespace {

constexpr DWORD kPaperFields = DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE | DM_DEFAULTSOURCE;  // 0x21C
constexpr size_t kPaperNameChars = 64;

// The device-dependent library's own answer; false when it has none.
bool AskDeviceLibrary(const PluginModel& model, const DEVOPTION& opt, const OEMDEV* oem, WORD capability, void* output,
                      DWORD* result) {
  // Held until return, so the library stays loaded while the function found in it runs.
  const ModuleHandle library(LoadSiblingLibrary(CuiModule(), L"ZEPLOR_D.DLL"));
  if (!library) return false;
  auto ask = reinterpret_cast<PFN_DDProc_DeviceCapabilities>(
      reinterpret_cast<void*>(GetProcAddress(library.get(), "DDProc_DeviceCapabilities")));
  return ask != nullptr && ask(model.desc, model.optionList, oem, &opt, capability, output, result) != FALSE;
}

// Writes no terminator after a short name: the caller has zeroed the buffer, and that zero ends
// it. Only the entry's last character is set here, so `limit` must not exceed 64.
void CopyName(WCHAR* entry, const WCHAR* name, size_t limit) {
  size_t n = 0;
  while (n < limit && name[n] != L'\0') ++n;
  std::wmemcpy(entry, name, n);
  entry[kPaperNameChars - 1] = L'\0';
}

// Puts the model's papers first and the offered forms after them, for ids, sizes and names alike,
// so entry n means the same paper in each list.
HRESULT PaperList(const DEVDESC& desc, HANDLE printer, const DEVOPTION& opt, WORD capability, void* output, DWORD old,
                  DWORD* result) {
  std::vector<PrinterForm> forms;
  if (!EnumPrinterForms(printer, &forms)) return E_NOTIMPL;  // the host's answer stands
  int papers = CountModelPapers(desc);
  std::vector<int> offered;  // positions in the enumeration
  for (size_t j = 0; j < forms.size(); ++j) {
    if (IsFormOffered(desc, opt, forms[j])) offered.push_back(static_cast<int>(j));
  }
  DWORD count = static_cast<DWORD>(papers + offered.size());
  // Except for ready media, the count never falls below the host's. With 10 papers, 3 forms and a
  // host count of 20 the result is 20, and the last 7 entries stay zero.
  if (capability != DC_MEDIAREADY) count = std::max(count, old);
  *result = count;
  if (output == nullptr) return S_OK;
  const PAPERROW* rows = desc.PaperSizeRows;
  switch (capability) {
    case DC_PAPERS: {
      auto* ids = static_cast<WORD*>(output);
      std::memset(ids, 0, count * sizeof(WORD));
      for (int i = 0; i < papers; ++i) *ids++ = static_cast<WORD>(rows[i].head.value);
      // The id comes from the form's place among all enumerated forms, not among the offered ones:
      // position 4 gives 5 combined with the flag, even when it is the first form offered.
      for (int j : offered) *ids++ = static_cast<WORD>((j + 1) | kFormPaperIdFlag);
      break;
    }
    case DC_PAPERSIZE: {
      auto* sizes = static_cast<POINT*>(output);
      std::memset(sizes, 0, count * sizeof(POINT));
      for (int i = 0; i < papers; ++i) *sizes++ = {rows[i].width, rows[i].length};
      // Divided by 100 to reach the tenths of a millimetre that the rows use: 210000 becomes 2100.
      for (int j : offered) *sizes++ = {forms[j].cx / 100, forms[j].cy / 100};
      break;
    }
    default: {  // DC_PAPERNAMES, DC_MEDIAREADY
      auto* names = static_cast<WCHAR*>(output);
      std::memset(names, 0, count * kPaperNameChars * sizeof(WCHAR));
      for (int i = 0; i < papers; ++i, names += kPaperNameChars) CopyName(names, rows[i].name, 47);
      for (int j : offered) {
        CopyName(names, forms[j].name.c_str(), 63);
        names += kPaperNameChars;
      }
      break;
    }
  }
  return S_OK;
}

// The size question returns the host's count unchanged, and the same count later caps what is
// written; fewer distinct pairs lower *result.
HRESULT Resolutions(const DEVDESC& desc, void* output, DWORD old, DWORD* result) {
  if (output == nullptr) {
    *result = old;
    return S_OK;
  }
  std::vector<std::pair<LONG, LONG>> pairs;
  if (desc.ResolutionRows != nullptr) {
    // An empty keyword ends the table. Rows that share both values are listed once, at their first
    // place.
    for (const RESOLUTIONROW* row = desc.ResolutionRows; row->head.keyword[0] != '\0'; ++row) {
      std::pair<LONG, LONG> pair{row->xDpi, row->yDpi};
      if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
    }
  }
  // The host sized the buffer by its own answer to the size question.
  DWORD written = std::min<DWORD>(static_cast<DWORD>(pairs.size()), old);
  auto* out = static_cast<LONG*>(output);
  // Two LONGs per pair, x first: pair 1 fills out[2] and out[3].
  for (DWORD i = 0; i < written; ++i) {
    out[2 * i] = pairs[i].first;
    out[2 * i + 1] = pairs[i].second;
  }
  *result = written;
  return S_OK;
}

// Print rate overrides of the machine chosen in "OpMachine".
void MachineRateOverride(const PluginModel& model, const DEVDESC& desc, const DEVOPTION& opt, WORD capability,
                         DWORD* result) {
  if (desc.MachineInfoRows == nullptr || model.optionList == nullptr) return;
  int rows = CountDevOptionRows(model.optionList);
  const DEVOPTCHOICE* machine = nullptr;
  for (int r = 0; r < rows && machine == nullptr; ++r) {
    if (_stricmp(model.optionList[r].head.keyword, "OpMachine") == 0) {
      machine = GetChosenDevOptChoice(&opt, model.optionList, r);
    }
  }
  if (machine == nullptr) return;
  for (int r = 0; r + 1 < desc.MachineInfoCount; ++r) {
    const MACHINEINFOROW& row = desc.MachineInfoRows[r];
    // Only the shorter name's length is compared, ignoring case, so a row "AB" matches a chosen
    // "ABC". The search goes on after a match, and a later matching row can overwrite the rate of
    // an earlier one.
    size_t n =
        std::min(strnlen(row.name, sizeof row.name), strnlen(machine->head.keyword, sizeof machine->head.keyword));
    if (_strnicmp(row.name, machine->head.keyword, n) != 0 || row.entries == nullptr) continue;
    for (int e = 0; e + 1 < row.entryCount; ++e) {
      // One byte longer than the 16 copied, and zeroed, so a field filled to its end still reads
      // as a terminated string.
      char key[17] = {};
      char value[17] = {};
      std::memcpy(key, row.entries[e].key, 16);
      std::memcpy(value, row.entries[e].value, 16);
      // Exact keys: "PrintRate" must not pick up "PrintRatePPM" or "PrintRateUnit".
      if (capability == DC_PRINTRATE && _stricmp(key, "PrintRate") == 0) {
        *result = static_cast<DWORD>(std::strtol(value, nullptr, 10));
      } else if (capability == DC_PRINTRATEPPM && _strnicmp(key, "PrintRatePPM", 12) == 0) {
        *result = static_cast<DWORD>(std::strtol(value, nullptr, 10));
      } else if (capability == DC_PRINTRATEUNIT && _strnicmp(key, "PrintRateUnit", 13) == 0) {
        static constexpr std::pair<const char*, DWORD> kUnits[] = {{"CPS", PRINTRATEUNIT_CPS},
                                                                   {"LPM", PRINTRATEUNIT_LPM},
                                                                   {"IPM", PRINTRATEUNIT_IPM},
                                                                   {"PPM", PRINTRATEUNIT_PPM}};
        // A word outside the table keeps the unit already in *result.
        for (const auto& [word, unit] : kUnits) {
          if (_stricmp(value, word) == 0) *result = unit;
        }
      }
    }
  }
}

DWORD BaseRate(const DEVDESC& desc, WORD capability) {
  if (capability == DC_PRINTRATE) return static_cast<DWORD>(desc.PrintRate);
  if (capability == DC_PRINTRATEPPM) return static_cast<DWORD>(desc.PrintRatePPM);
  // Codes 2, 3 and 4 have units of their own; every other value, 0 included, counts as pages per
  // minute.
  switch (desc.PrintRateUnit) {
    case 2:
      return PRINTRATEUNIT_CPS;
    case 3:
      return PRINTRATEUNIT_LPM;
    case 4:
      return PRINTRATEUNIT_IPM;
    default:
      return PRINTRATEUNIT_PPM;
  }
}

}  // namespace

HRESULT CUI_DeviceCapabilities(HANDLE printer, WORD capability, void* output, const OEMDEV* oem, DWORD old,
                               DWORD* result) {
  if (result == nullptr) return E_NOTIMPL;
  const PluginModel& model = CuiModel();
  DEVOPTION opt{};
  GetDevOptionPrinterData(&opt, printer);
  if (AskDeviceLibrary(model, opt, oem, capability, output, result)) return S_OK;
  // Without the data file the copies, rates, staple and colour are not
  // known: the host's answer stands, or none is given.
  const bool read = CuiModelRead();
  const DEVDESC& desc = CuiDevDesc();
  bool w2kOrLater = GetOSVersionClass() >= kOs2000;
  switch (capability) {
    case DC_FIELDS:
      *result = old | kPaperFields;
      return S_OK;
    case DC_PAPERS:
    case DC_PAPERSIZE:
    case DC_PAPERNAMES:
    case DC_MEDIAREADY:
      return PaperList(desc, printer, opt, capability, output, old, result);
    case DC_ENUMRESOLUTIONS:
      return Resolutions(desc, output, old, result);
    case DC_COPIES:
      *result = read ? static_cast<DWORD>(desc.CopiesMax) : old;
      return output == nullptr ? S_OK : E_NOTIMPL;
    case DC_COLLATE:
      *result = ReadPrinterDword(printer, L"LDCol", 0);
      return S_OK;
    case DC_PRINTRATE:
    case DC_PRINTRATEUNIT:
    case DC_PRINTRATEPPM:
      if (!w2kOrLater) return E_NOTIMPL;
      *result = read ? BaseRate(desc, capability) : 0;
      // Runs after the base rate is set, since it replaces *result only on a match. Without the
      // data file there are no machine rows and the 0 remains.
      MachineRateOverride(model, desc, opt, capability, result);
      return S_OK;
    case DC_STAPLE:
      if (!w2kOrLater || !read) return E_NOTIMPL;
      *result = static_cast<DWORD>(desc.DevStaple);
      return S_OK;
    case DC_COLORDEVICE:
      if (!w2kOrLater || !read) return E_NOTIMPL;
      *result = static_cast<DWORD>(desc.ColorDevice);
      return S_OK;
    default:
      return E_NOTIMPL;
  }
}
