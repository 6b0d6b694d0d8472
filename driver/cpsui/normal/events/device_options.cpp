#include "events/device_options.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "attach/module.h"
#include "ddproc/ddproc_funcs.h"
#include "devoption/devoption_list.h"
#include "loader/sibling_path.h"

// The request records that ZEPLOR_D fills, laid out as it reads them.
struct OPTIONREQ_ITEM {
  char keyword[32];
  char value[32];
};
struct TRAYSTATUS_ITEM {
  char tray[32];
  char size[32];
  char direction[32];
  char mediaType[32];
  char weight[32];
  char colour[32];
  char punch[32];
  int32_t valid;
};
static_assert(sizeof(OPTIONREQ_ITEM) == 64);
static_assert(sizeof(TRAYSTATUS_ITEM) == 228);

namespace {

constexpr int kAutoTray = 7;

// Copies a keyword into a 32-byte field, cut and terminated.
template <size_t N>
void CopyKeyword(char (&dst)[N], const char* src) {
  size_t n = strnlen(src, N - 1);
  std::memset(dst, 0, N);
  std::memcpy(dst, src, n);
}

template <class Fn>
Fn Bind(HMODULE library, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

struct Entries {
  PFN_DDProc_GetPrinterIPAddress address;
  PFN_DDProc_IsEnableBdcLib enabled;
  PFN_DDProc_IsCommunicateDevice communicate;
  PFN_DDProc_OptionRequest options;
  PFN_DDProc_InputTrayStatus trays;
  bool Bound() const { return address && enabled && communicate && options && trays; }
};

// The device's network address; USB printers are left out here (their status
// exchange is not on this path), so a printer without an address answers 4.
int GetPrinterAddress(const Entries& e, const WCHAR* name, const DEVOPTION* opt, char (&address)[64]) {
  std::memset(address, 0, sizeof address);
  DWORD needed = 0;
  if (e.address(name, opt, address, sizeof address, &needed)) {
    address[63] = '\0';
    return kRequestDone;
  }
  return kRequestNoAddress;
}

int FindMediaValue(const MEDIATYPEITEM* list, const char* text, int16_t* value) {
  if (list == nullptr || text[0] == '\0') return 0;
  for (const MEDIATYPEITEM* row = list; row->head.keyword[0] != '\0'; ++row) {
    if (_stricmp(row->head.keyword, text) == 0) {
      *value = static_cast<int16_t>(row->head.value);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int CUI_DeviceOptionRequest(bool /*usbAllowed*/, HMODULE ddproc, const WCHAR* printerName, HMODULE /*uiLibrary*/,
                            DEVOPTION* opt, BOOL* optionsChanged, BOOL* traysChanged) {
  const PluginModel& model = CuiModel();
  if (ddproc == nullptr || printerName == nullptr || model.desc == nullptr || model.optionList == nullptr ||
      model.mediaTypes == nullptr || opt == nullptr) {
    return kRequestBadArguments;
  }
  Entries e{Bind<PFN_DDProc_GetPrinterIPAddress>(ddproc, "DDProc_GetPrinterIPAddress"),
            Bind<PFN_DDProc_IsEnableBdcLib>(ddproc, "DDProc_IsEnableBdcLib"),
            Bind<PFN_DDProc_IsCommunicateDevice>(ddproc, "DDProc_IsCommunicateDevice"),
            Bind<PFN_DDProc_OptionRequest>(ddproc, "DDProc_OptionRequest"),
            Bind<PFN_DDProc_InputTrayStatus>(ddproc, "DDProc_InputTrayStatus")};
  if (!e.Bound()) return kRequestEntryMissing;
  HANDLE printer = nullptr;
  if (!OpenPrinterW(const_cast<LPWSTR>(printerName), &printer, nullptr)) return kRequestPrinterNotOpened;
  char address[64];
  int result = GetPrinterAddress(e, printerName, opt, address);
  DEVOPTION work = *opt;
  BOOL optionsFlag = FALSE, traysFlag = FALSE;
  int modelOk = 0;
  if (result == kRequestDone) {
    if (!e.enabled()) {
      result = kRequestCommunicationOff;
    } else if (!e.communicate(address, &modelOk)) {
      result = kRequestNoStatus;
    } else if (!modelOk) {
      result = kRequestOtherModel;
    }
  }
  int rows = CountDevOptionRows(model.optionList);
  if (result == kRequestDone && rows > 0) {
    std::vector<OPTIONREQ_ITEM> items(rows);
    for (int i = 0; i < rows; ++i) CopyKeyword(items[i].keyword, model.optionList[i].head.keyword);
    if (!e.options(address, rows, items.data())) {
      result = kRequestOptionsFailed;
    } else {
      for (int i = 0; i < rows && i < kMaxDevOptions; ++i) {
        items[i].value[31] = '\0';
        const DEVOPTCHOICE* choices = model.optionList[i].pChoices;
        int n = CountDevOptChoices(choices);
        for (int k = 0; k < n; ++k) {
          if (_stricmp(choices[k].head.keyword, items[i].value) != 0) continue;
          if (work.Option[i] != k) {
            work.Option[i] = k;
            optionsFlag = TRUE;
          }
          break;
        }
      }
    }
  }
  std::vector<const INTRAYROW*> trays;
  if (result == kRequestDone && model.desc->InTrayRows != nullptr) {
    for (const INTRAYROW* row = model.desc->InTrayRows; row->head.keyword[0] != '\0'; ++row) {
      if (row->head.value != kAutoTray) trays.push_back(row);
    }
  }
  if (result == kRequestDone && !trays.empty()) {
    std::vector<TRAYSTATUS_ITEM> items(trays.size());
    for (size_t k = 0; k < trays.size(); ++k) {
      CopyKeyword(items[k].tray, trays[k]->head.keyword);
      if (k < static_cast<size_t>(kDevOptionTrays)) {
        CopyKeyword(work.Tray[k].szKey, trays[k]->head.keyword);
        work.Tray[k].nBin = trays[k]->head.value;
      }
    }
    if (!e.trays(address, static_cast<int>(items.size()), items.data())) {
      result = kRequestTraysFailed;
    } else {
      const MEDIATYPELISTS& media = *model.mediaTypes;
      for (size_t k = 0; k < items.size() && k < static_cast<size_t>(kDevOptionTrays); ++k) {
        TRAYSTATUS_ITEM& item = items[k];
        for (char* text : {item.size, item.direction, item.mediaType, item.weight, item.colour, item.punch}) {
          text[31] = '\0';
        }
        DEVOPTTRAY& tray = work.Tray[k];
        int16_t punch = 0;
        traysFlag |= FindMediaValue(media.pPaperSize, item.size, &tray.nPaperSize);
        traysFlag |= FindMediaValue(media.pOrientation, item.direction, &tray.nPaperDir);
        traysFlag |= FindMediaValue(media.pMediaType, item.mediaType, &tray.nPaperType);
        traysFlag |= FindMediaValue(media.pWeight, item.weight, &tray.nPaperWeight);
        traysFlag |= FindMediaValue(media.pColor, item.colour, &tray.nPaperColor);
        if (FindMediaValue(media.pHole, item.punch, &punch)) {
          tray.nPaperPrePunched = static_cast<uint8_t>(punch);
          traysFlag = TRUE;
        }
      }
    }
  }
  ClosePrinter(printer);
  if (result != kRequestDone) return result;
  if (optionsChanged != nullptr) *optionsChanged = optionsFlag;
  if (traysChanged != nullptr) *traysChanged = traysFlag;
  *opt = work;
  return kRequestDone;
}

void CUI_RefreshDevOption(const WCHAR* printerName, DEVOPTION* opt) {
  if (opt->AutoAcquisition == 0) return;
  HMODULE ddproc = LoadSiblingLibrary(CuiModule(), L"ZEPLOR_D.DLL");
  HMODULE ui = LoadSiblingLibrary(CuiModule(), L"ZEPLOR_U.DLL");
  if (ddproc != nullptr && CUI_DeviceOptionRequest(false, ddproc, printerName, ui, opt, nullptr, nullptr) == 0) {
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_ADMINISTER};
    HANDLE printer = nullptr;
    if (OpenPrinterW(const_cast<LPWSTR>(printerName), &printer, &defaults)) {
      SetPrinterDataW(printer, const_cast<LPWSTR>(L"DevOption"), REG_BINARY, reinterpret_cast<BYTE*>(opt), sizeof *opt);
      ClosePrinter(printer);
    }
  }
  if (ui != nullptr) FreeLibrary(ui);
  if (ddproc != nullptr) FreeLibrary(ddproc);
}
