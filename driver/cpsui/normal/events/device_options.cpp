/*
 * Asks a printer for its installed options and tray media and merges the answers into a DEVOPTION
 * record. CUI_DeviceOptionRequest finds a route through CUI_GetPrinterIPAddress, either a network
 * address or a USB queue that is ready, checks the model, then runs AskOptions and AskTrays on a
 * working copy. Each step returns a request code, and the first one other than kRequestDone stops
 * the rest and leaves the caller's record as it was. CUI_RefreshDevOption wraps this for printers
 * set to acquire automatically and stores the result with the printer.
 */
#include "cpsui/normal/events/device_options.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "common/handles/handles.h"
#include "common/oemdev/record_facts.h"
#include "cpsui/normal/attach/module.h"
#include "common/contracts/ddproc_funcs.h"
#include "common/contracts/ddproc_records.h"
#include "common/contracts/dproc_funcs.h"
#include "common/devaccess/dxlk_exports.h"
#include "common/devaccess/printer_queue.h"
#include "common/devoption/device_answers.h"
#include "common/devoption/devoption_list.h"
#include "common/loader/sibling_path.h"
#include "common/handles/printer_by_name.h"

namespace {

// Copies a keyword into a 32-byte field, cut and terminated.
template <size_t N>
void CopyKeyword(char (&dst)[N], const char* src) {
  // At most N - 1 characters are taken: with a 32-byte field a 40-character keyword keeps its
  // first 31. Clearing the field first supplies the terminator and leaves no stale bytes behind
  // it.
  size_t n = strnlen(src, N - 1);
  std::memset(dst, 0, N);
  std::memcpy(dst, src, n);
}

struct Entries {
  PFN_DDProc_GetPrinterIPAddress address;
  PFN_DDProc_GetPrinterStatus_USB usbStatus;
  PFN_DDProc_DeletePrinterStatus_USB usbFree;
  PFN_DDProc_IsSupportModel_USB usbModel;
  PFN_DDProc_IsEnableBdcLib enabled;
  PFN_DDProc_IsCommunicateDevice communicate;
  PFN_DDProc_OptionRequest options;
  PFN_DDProc_OptionRequest_USB usbOptions;
  PFN_DDProc_InputTrayStatus trays;
  PFN_DDProc_InputTrayStatus_USB usbTrays;
  // The USB entries are required even for a network printer, so a library that lacks one export is
  // refused as a whole before any request is made.
  bool Bound() const {
    return address && usbStatus && usbFree && usbModel && enabled && communicate && options && usbOptions && trays &&
           usbTrays;
  }
};

Entries BindEntries(HMODULE ddproc) {
  // The values fill Entries by position, so this order must stay that of its fields.
  return {BindExport<PFN_DDProc_GetPrinterIPAddress>(ddproc, "DDProc_GetPrinterIPAddress"),
          BindExport<PFN_DDProc_GetPrinterStatus_USB>(ddproc, "DDProc_GetPrinterStatus_USB"),
          BindExport<PFN_DDProc_DeletePrinterStatus_USB>(ddproc, "DDProc_DeletePrinterStatus_USB"),
          BindExport<PFN_DDProc_IsSupportModel_USB>(ddproc, "DDProc_IsSupportModel_USB"),
          BindExport<PFN_DDProc_IsEnableBdcLib>(ddproc, "DDProc_IsEnableBdcLib"),
          BindExport<PFN_DDProc_IsCommunicateDevice>(ddproc, "DDProc_IsCommunicateDevice"),
          BindExport<PFN_DDProc_OptionRequest>(ddproc, "DDProc_OptionRequest"),
          BindExport<PFN_DDProc_OptionRequest_USB>(ddproc, "DDProc_OptionRequest_USB"),
          BindExport<PFN_DDProc_InputTrayStatus>(ddproc, "DDProc_InputTrayStatus"),
          BindExport<PFN_DDProc_InputTrayStatus_USB>(ddproc, "DDProc_InputTrayStatus_USB")};
}

// A USB printer that can answer: bidirectional, online, not paused, idle.
int UsbQueueResult(HANDLE printer) {
  // Any state without a case of its own counts as ready.
  switch (ReadUsbQueue(printer)) {
    case UsbQueue::NoBidi:
      return kRequestNoBidi;
    case UsbQueue::Offline:
      return kRequestOffline;
    case UsbQueue::Paused:
      return kRequestPaused;
    case UsbQueue::JobsQueued:
      return kRequestJobsQueued;
    default:
      return kRequestDone;
  }
}

int FindMediaValue(const MEDIATYPEITEM* list, const char* text, int16_t* value) {
  // An empty text is turned away before the search: it stands for no answer, and the empty keyword
  // is also what ends the list.
  if (list == nullptr || text[0] == '\0') return 0;
  for (const MEDIATYPEITEM* row = list; row->head.keyword[0] != '\0'; ++row) {
    // The match ignores case. Without one the value is not touched, so the tray keeps what it had;
    // 1 means a match was found, even if the value is the same as before.
    if (_stricmp(row->head.keyword, text) == 0) {
      *value = static_cast<int16_t>(row->head.value);
      return 1;
    }
  }
  return 0;
}

}  // namespace

// Finds how to reach the printer. An address from the lookup wins and leaves *usb FALSE; the USB
// port is tried only after the lookup fails. A ready USB printer gives kRequestDone with *usb TRUE
// and an empty address, so callers must look at *usb before they use the address.
int CUI_GetPrinterIPAddress(bool usbAllowed, HMODULE ddproc, const WCHAR* printerName, const DEVOPTION* opt, BOOL* usb,
                            char (&address)[64]) {
  std::memset(address, 0, sizeof address);
  *usb = FALSE;
  if (ddproc == nullptr || printerName == nullptr || opt == nullptr) return kRequestBadArguments;
  auto lookUp = BindExport<PFN_DDProc_GetPrinterIPAddress>(ddproc, "DDProc_GetPrinterIPAddress");
  if (lookUp == nullptr) return kRequestEntryMissing;
  PrinterByName owned(printerName);
  if (owned.get() == nullptr) return kRequestPrinterNotOpened;
  HANDLE printer = owned.get();
  int result = kRequestNoAddress;
  DWORD needed = 0;
  if (lookUp(printerName, opt, address, sizeof address, &needed)) {
    address[63] = '\0';
    result = kRequestDone;
  } else {
    // A failed lookup may have written part of the buffer, and callers must not see that as an
    // address.
    std::memset(address, 0, sizeof address);
    // If one of these conditions fails, the result stays kRequestNoAddress; otherwise the state of
    // the queue decides it.
    if (usbAllowed && IsNt6OrLater() && IsPrinterOnUsbPort(printer)) {
      result = UsbQueueResult(printer);
      *usb = result == kRequestDone;
    }
  }
  return result;
}

namespace {

// The device's answers for the options of the model's option list into `work`.
int AskOptions(const Entries& e, bool usb, HANDLE printer, USBSTATUS_TABLE* table, const char* address, DEVOPTION* work,
               BOOL* changed) {
  const PluginModel& model = CuiModel();
  int rows = CountDevOptionRows(model.optionList);
  if (rows <= 0) return kRequestDone;
  std::vector<OPTIONREQ_ITEM> items(rows);
  // Item i belongs to row i of the option list, and the later steps take the items with that same
  // list and row count.
  for (int i = 0; i < rows; ++i) CopyKeyword(items[i].keyword, model.optionList[i].head.keyword);
  BOOL answered = usb ? e.usbOptions(printer, table, rows, items.data()) : e.options(address, rows, items.data());
  if (!answered) return kRequestOptionsFailed;
  // The answers are terminated here because they are handled as strings from now on.
  for (OPTIONREQ_ITEM& item : items) item.value[31] = '\0';
  // A device that does not answer as one of this model is another printer:
  // none of its answers is taken.
  if (!AnswersFromThisModel(model.optionList, items.data(), rows)) return kRequestOtherModel;
  // The answer is the keyword of the matching choice of the model's data
  // ("512MB" for "OpMemory"); an answer that matches no choice leaves the
  // option as it was. "OpMachine" is such a case by design: its choices are
  // the engine speeds that the cipher key material and the device
  // capabilities use, while the device answers only "OpMachine1" (the right
  // model), so the speed the user set stays.
  if (TakeDeviceAnswers(model.optionList, items.data(), rows, work)) *changed = TRUE;
  return kRequestDone;
}

// The media the device reports in its trays into the tray rows of `work`.
int AskTrays(const Entries& e, bool usb, HANDLE printer, USBSTATUS_TABLE* table, const char* address, DEVOPTION* work,
             BOOL* changed) {
  const PluginModel& model = CuiModel();
  std::vector<const INTRAYROW*> trays;
  if (const INTRAYROW* rows = CuiDevDesc().InTrayRows; rows != nullptr) {
    for (const INTRAYROW* row = rows; row->head.keyword[0] != '\0'; ++row) {
      // Skipping the automatic row shifts the numbering: for the rows Auto, A, B, tray A becomes
      // item 0 and Tray[0] of the record.
      if (row->head.value != kTrayAuto) trays.push_back(row);
    }
  }
  if (trays.empty()) return kRequestDone;
  std::vector<TRAYSTATUS_ITEM> items(trays.size());
  for (size_t k = 0; k < trays.size(); ++k) {
    CopyKeyword(items[k].tray, trays[k]->head.keyword);
    // Trays beyond the record's kDevOptionTrays rows are still asked for, but they have no row to
    // go into and their answers are dropped.
    if (k < static_cast<size_t>(kDevOptionTrays)) {
      CopyKeyword(work->Tray[k].szKey, trays[k]->head.keyword);
      work->Tray[k].nBin = trays[k]->head.value;
    }
  }
  int count = static_cast<int>(items.size());
  BOOL answered = usb ? e.usbTrays(printer, table, count, items.data()) : e.trays(address, count, items.data());
  if (!answered) return kRequestTraysFailed;
  const MEDIATYPELISTS& media = *model.mediaTypes;
  for (size_t k = 0; k < items.size() && k < static_cast<size_t>(kDevOptionTrays); ++k) {
    TRAYSTATUS_ITEM& item = items[k];
    // The lookups below compare these fields as strings, so each one is terminated first.
    for (char* text : {item.size, item.direction, item.mediaType, item.weight, item.colour, item.punch}) {
      text[31] = '\0';
    }
    DEVOPTTRAY& tray = work->Tray[k];
    // FindMediaValue writes 16 bits while the record's punch field takes a uint8_t, so the value
    // goes through a local and is narrowed after a match.
    int16_t punch = 0;
    *changed |= FindMediaValue(media.pPaperSize, item.size, &tray.nPaperSize);
    *changed |= FindMediaValue(media.pOrientation, item.direction, &tray.nPaperDir);
    *changed |= FindMediaValue(media.pMediaType, item.mediaType, &tray.nPaperType);
    *changed |= FindMediaValue(media.pWeight, item.weight, &tray.nPaperWeight);
    *changed |= FindMediaValue(media.pColor, item.colour, &tray.nPaperColor);
    if (FindMediaValue(media.pHole, item.punch, &punch)) {
      tray.nPaperPrePunched = static_cast<uint8_t>(punch);
      *changed = TRUE;
    }
  }
  return kRequestDone;
}

}  // namespace

int CUI_DeviceOptionRequest(bool usbAllowed, HMODULE ddproc, const WCHAR* printerName, HMODULE uiLibrary,
                            DEVOPTION* opt, BOOL* optionsChanged, BOOL* traysChanged) {
  const PluginModel& model = CuiModel();
  if (ddproc == nullptr || printerName == nullptr || !CuiModelRead() || model.optionList == nullptr ||
      model.mediaTypes == nullptr || opt == nullptr) {
    return kRequestBadArguments;
  }
  Entries e = BindEntries(ddproc);
  if (!e.Bound()) return kRequestEntryMissing;
  PrinterByName owned(printerName);
  if (owned.get() == nullptr) return kRequestPrinterNotOpened;
  HANDLE printer = owned.get();
  char address[64];
  BOOL usb = FALSE;
  int result = CUI_GetPrinterIPAddress(usbAllowed, ddproc, printerName, opt, &usb, address);
  // The steps below change only this copy. If the tray request fails after the options were
  // answered, the new options are discarded with it.
  DEVOPTION work = *opt;
  BOOL optionsFlag = FALSE, traysFlag = FALSE;
  USBSTATUS_TABLE* table = nullptr;
  if (result == kRequestDone) {
    int modelOk = 0;
    if (usb) {
      table = e.usbStatus(printer);
      // Without a status table there is nothing to check the model against, and the USB requests
      // below need the same table.
      if (table == nullptr) {
        result = kRequestNoStatus;
      } else if (!e.usbModel(printer, table)) {
        result = kRequestOtherModel;
      }
    } else if (!e.enabled()) {
      // The order matters: the device is contacted only when the library reports communication
      // enabled, and modelOk is looked at only after that contact succeeded.
      result = kRequestCommunicationOff;
    } else if (!e.communicate(address, &modelOk)) {
      result = kRequestNoStatus;
    } else if (!modelOk) {
      result = kRequestOtherModel;
    }
  }
  // Both outcomes of the checks above meet here, and each later step runs only while the result is
  // still kRequestDone.
  if (result == kRequestDone) result = AskOptions(e, usb, printer, table, address, &work, &optionsFlag);
  if (result == kRequestDone && !usb) {
    // The device's authentication options, when ZEPLOR_U can ask for them.
    auto authOptions = ZEPLOR_BIND_DPROC(uiLibrary, DXLK_GetAuthDevOption);
    BOOL authChanged = FALSE;
    // This call is optional: a missing export or a failed call leaves the result at kRequestDone,
    // and the trays are still asked for.
    if (authOptions != nullptr && authOptions(printer, address, &work, &authChanged) && authChanged) {
      optionsFlag = TRUE;
    }
  }
  if (result == kRequestDone) result = AskTrays(e, usb, printer, table, address, &work, &traysFlag);
  // The option and tray requests over USB both use the table, so it is freed only after them. It
  // is null on the network route.
  if (table != nullptr) e.usbFree(table);
  owned.reset();
  if (result != kRequestDone) return result;
  // A flag tells a change only when the record ends other than it came: an
  // answer that repeats what is stored, or one step's change that a later
  // step undoes, changes nothing.
  optionsFlag = optionsFlag && (work.OptionCount != opt->OptionCount ||
                                !std::equal(std::begin(work.Option), std::end(work.Option), opt->Option));
  // The tray names and bins that AskTrays fills in cannot raise this flag alone; a media match
  // must have set it first. If a tray goes from A4 to A4, the match sets it and the comparison
  // clears it again.
  traysFlag = traysFlag && std::memcmp(work.Tray, opt->Tray, sizeof work.Tray) != 0;
  // The flags are written only on success, so a caller that reads them after a failure finds its
  // own starting values. Either pointer may be null.
  if (optionsChanged != nullptr) *optionsChanged = optionsFlag;
  if (traysChanged != nullptr) *traysChanged = traysFlag;
  *opt = work;
  return kRequestDone;
}

// Updates the record in place, so the caller sees fresh options even when they cannot be stored
// with the printer. opt is read at once and must not be null. A failed request leaves both the
// record and the stored value alone.
void CUI_RefreshDevOption(const WCHAR* printerName, DEVOPTION* opt) {
  if (opt->AutoAcquisition == 0) return;
  const ModuleHandle ddproc(LoadSiblingLibrary(CuiModule(), L"ZEPLOR_D.DLL"));
  const ModuleHandle ui(LoadSiblingLibrary(CuiModule(), L"ZEPLOR_U.DLL"));
  // USB is not allowed here, so a printer without a network address keeps its record. The UI
  // library may be missing, which only skips the authentication options.
  if (ddproc && CUI_DeviceOptionRequest(false, ddproc.get(), printerName, ui.get(), opt, nullptr, nullptr) == 0) {
    // Setting printer data needs administer access; for a user without it the open fails and the
    // store is skipped.
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_ADMINISTER};
    PrinterHandle printer;
    if (OpenPrinterW(const_cast<LPWSTR>(printerName), printer.out(), &defaults)) {
      SetPrinterDataW(printer.get(), const_cast<LPWSTR>(L"DevOption"), REG_BINARY, reinterpret_cast<BYTE*>(opt),
                      sizeof *opt);
    }
  }
}
