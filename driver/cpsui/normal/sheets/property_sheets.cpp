#include "cpsui/normal/sheets/property_sheets.h"

#include <winspool.h>

#include <cstring>
#include <cwchar>
#include <memory>

#include "common/contracts/dproc_funcs.h"
#include "common/handles/held_handle.h"
#include "common/trace/barrier.h"
#include "cpsui/normal/attach/module.h"
#include "cpsui/normal/events/device_options.h"
#include "cpsui/normal/events/printer_setup.h"
#include "common/facts/excel_job_ctrl.h"
#include "common/facts/printer_facts.h"
#include "common/facts/vendor_word.h"
#include "common/host/oem_records.h"
#include "common/loader/sibling_path.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/devoption/tray_fitted.h"
#include "common/devoption/unit_fitted.h"
#include "common/session/device_read.h"
#include "common/session/device_trays.h"
#include "cpsui/normal/events/encryption_key.h"
#include "common/plugin_devmode/collate_state.h"
#include "common/plugin_devmode/printer_values.h"

namespace {

struct PageRow {
  UINT templateId;        // dialog template in ZEPLOR_S
  const char* procedure;  // page procedure exported by ZEPLOR_U
  const char* section;    // title in the data file
  const char* key;
};

// The document pages, in the order they are added.
constexpr PageRow kDocumentPages[] = {
    {100, "Prc_DocPaper1Proc", "Property_1", "Prop_Basic"},
    {101, "Prc_DocPaper2Proc", "Property_2", "Prop_Layout"},
    {110, "Prc_DocFinishingProc_T2", "Property_12", "Prop_Finisher"},
    {112, "Prc_DocCoverPageProc", "Property_3", "Prop_CoverPage"},
    {190, "Prc_DocWOProc", "Property_4", "Prop_WatermarksForms"},
    {2531, "Prc_DocQualityPrnMonoProc", "Property_6", "Prop_Quality"},
    {187, "Prc_DocOtherProc", "Property_Other", "Prop_Other"},
};
// On a model whose description says it prints colour the Quality page is the
// colour one, where the colour mode is chosen; the row above stands otherwise.
constexpr PageRow kColourQualityPage[] = {{105, "Prc_DocQualityProc", "Property_6", "Prop_Quality"}};
constexpr UINT kMonoQualityTemplate = 2531;
constexpr PageRow kPrinterPages[] = {
    {102, "Prc_PrnDeviceOptionProc", "Property_10", "Prop_Configure"},
    {107, "Prc_PrnSettingsProc", "Property_11", "Prop_Settings"},
};

// Every page procedure is an entry of ZEPLOR_U's contract.
template <size_t N>
constexpr bool NamesDprocEntries(const PageRow (&rows)[N]) {
  for (const PageRow& row : rows)
    if (!IsDprocEntry(row.procedure)) return false;
  return true;
}
static_assert(NamesDprocEntries(kDocumentPages) && NamesDprocEntries(kPrinterPages) &&
              NamesDprocEntries(kColourQualityPage));

// The row of the document page the sheet shows in the place of `row`.
const PageRow& ShownDocumentPage(const PageRow& row) {
  const bool colour = CuiDevDesc().ColorDevice != 0;
  return row.templateId == kMonoQualityTemplate && colour ? kColourQualityPage[0] : row;
}

constexpr DWORD kPsuiVersion = 0x100;
constexpr size_t kPrinterSessionBytes = 26864;
static_assert(sizeof(PRNSESSION) <= kPrinterSessionBytes);

HRESULT BadInfo() {
  SetLastError(ERROR_INVALID_PARAMETER);
  return E_FAIL;
}

// A page whose procedure ZEPLOR_U does not export still takes its place in
// the sheet, with this procedure of the plug-in instead: it shows the page's
// controls greyed, because nothing would show the settings in them or store
// a change made there, and it answers the sheet's notifications with no
// error, so the sheet's OK still stores what the other pages changed.
INT_PTR CALLBACK InertPageProc(HWND page, UINT message, WPARAM, LPARAM) {
  return Barrier("InertPageProc", 0, [&]() -> INT_PTR {
    if (message != WM_INITDIALOG) return FALSE;
    for (HWND child = GetWindow(page, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      EnableWindow(child, FALSE);
    }
    return TRUE;
  });
}

// Adds one page. Answers the result for the host.
LONG_PTR AddPage(PPROPSHEETUI_INFO info, LPARAM lParam, const PageRow& row, DOCSESSION* doc, void* session) {
  ULONG_PTR reason = info->Reason;
  if (reason == PROPSHEETUI_REASON_GET_INFO_HEADER) {
    if (auto* header = reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(lParam)) {
      header->pTitle = const_cast<LPWSTR>(L"OEM UI Page");
    }
    return 1;
  }
  if (reason == PROPSHEETUI_REASON_SET_RESULT) {
    auto* result = reinterpret_cast<SETRESULT_INFO*>(lParam);
    return result != nullptr ? result->Result : 0;
  }
  if (reason == PROPSHEETUI_REASON_DESTROY) return 1;
  if (reason != PROPSHEETUI_REASON_INIT) return 0;
  if (doc->dialogModule == nullptr) return 0;  // no templates: there is no page to show
  DLGPROC procedure = doc->uiModule != nullptr ? BindExport<DLGPROC>(doc->uiModule, row.procedure) : nullptr;
  if (procedure == nullptr) procedure = InertPageProc;
  WCHAR title[48];  // the page record's title is copied when the page is made
  PROPSHEETPAGEW page{};
  page.dwSize = sizeof page;
  page.dwFlags = PSP_HASHELP;
  page.hInstance = doc->dialogModule;
  page.pszTemplate = MAKEINTRESOURCEW(row.templateId);
  page.pfnDlgProc = procedure;
  page.lParam = reinterpret_cast<LPARAM>(session);
  if (CUI_GetPageTitle(row.section, row.key, title) && title[0] != L'\0') {
    page.pszTitle = title;
    page.dwFlags |= PSP_USETITLE;
  }
  ULONG_PTR cookie = 0;
  HANDLE context = CuiActivationContext();
  bool active = context != nullptr && ActivateActCtx(context, &cookie);
  HPROPSHEETPAGE handle = CreatePropertySheetPageW(&page);
  if (active) DeactivateActCtx(0, cookie);
  if (handle == nullptr) return 0;
  LONG_PTR added =
      info->pfnComPropSheet(info->hComPropSheet, CPSFUNC_ADD_HPROPSHEETPAGE, reinterpret_cast<LPARAM>(handle), 0);
  doc->page = reinterpret_cast<HANDLE>(added);
  return added;
}

void LoadSheetLibraries(DOCSESSION* doc) {
  if (doc->dialogModule == nullptr) doc->dialogModule = LoadSiblingLibrary(CuiModule(), L"ZEPLOR_S.DLL");
  if (doc->uiModule == nullptr) doc->uiModule = LoadSiblingLibrary(CuiModule(), L"ZEPLOR_U.DLL");
}

void FreeSheetLibraries(DOCSESSION* doc) {
  ReleaseHeld<ModuleHandle>(doc->dialogModule);
  ReleaseHeld<ModuleHandle>(doc->uiModule);
}

// The user's spreadsheet job control; a user who has none gets the model's
// default written, so that every later reader finds the user's own value.
void ReadExcelJobCtrl(HANDLE printer, DOCSESSION* doc) {
  DWORD value = 0;
  if (!FindExcelJobCtrl(printer, GetVendorWord(), &value)) {
    value = static_cast<DWORD>(CuiDevDesc().ExcelJobCtrlDefault);
    StoreExcelJobCtrl(printer, GetVendorWord(), value);
  }
  doc->work.excelJobCtrl = static_cast<int32_t>(value);
}

void WriteCollateState(HANDLE printer, const DEVOPTION& opt) {
  const PluginModel& model = CuiModel();
  WritePrinterDword(printer, L"LDCol", GetDeviceCollateState(CuiDevDesc(), model.optionList, &opt));
}

void WriteDevOption(HANDLE printer, const DEVOPTION& opt) {
  SetPrinterDataW(printer, const_cast<LPWSTR>(L"DevOption"), REG_BINARY,
                  reinterpret_cast<BYTE*>(const_cast<DEVOPTION*>(&opt)), sizeof opt);
}

// The document sheet asks the device what it has installed when the printer
// wants that; the session works on the answer and holds the trays' paper
// the device reported (its paper dialogs tell when it holds none).
void AskDeviceForDocument(const WCHAR* name, DOCSESSION* doc, OPTIONANSWERS* answers) {
  if (doc->devOption.AutoAcquisition == 0) return;
  const DEVOPTION stored = doc->devOption;
  BOOL changed = FALSE;
  const int code = RequestSheetOptions(name, doc->uiModule, &doc->devOption, answers, &changed);
  doc->work.deviceRead = DeviceReadOfRequest(code);
  if (code == kRequestDone) {
    doc->perPage.filled = kDeviceTraysAnswered;
    std::memcpy(doc->perPage.trayRows, answers->trayRows, sizeof doc->perPage.trayRows);
    // The pages show the device as it answered; jobs go by the stored
    // options until the printer properties store the answer. The pages say
    // so when the two differ in what a job depends on.
    if (JobOptionsDiffering(CuiModel().optionList, &stored, &doc->devOption, nullptr, 0) > 0)
      doc->work.flags |= kWorkDeviceReadNotStored;
  } else {
    doc->perPage.filled = doc->work.deviceRead == kDeviceReadOtherModel ? kDeviceTraysOtherModel : kDeviceTraysNoAnswer;
  }
  if (const PrinterHandle printer{OpenPrinterForSetup(name)}) WriteCollateState(printer.get(), doc->devOption);
}

// The printer sheet stores what the device answered, and the device's
// encryption key when the model uses one; a device that did not answer is
// not asked for its key (that would wait for it again), and a device of
// another model is not this printer: nothing it reports is taken, its key
// neither. Answers what the read found (kDeviceRead*).
int32_t AskDeviceForPrinter(const WCHAR* name, HANDLE printer, HMODULE uiLibrary, OEMDEV* current,
                            OPTIONANSWERS* answers) {
  DEVOPTION opt{};
  if (!GetDevOptionPrinterData(&opt, printer) || opt.AutoAcquisition == 0) return kDeviceReadNone;
  BOOL changed = FALSE;
  const int code = RequestSheetOptions(name, uiLibrary, &opt, answers, &changed);
  if (code == kRequestDone && changed) WriteDevOption(printer, opt);
  WriteCollateState(printer, opt);
  const int32_t read = DeviceReadOfRequest(code);
  const bool keyFromDevice = read != kDeviceReadSilent && read != kDeviceReadOtherModel;
  if (keyFromDevice && CuiDevDesc().sw(DevSwitch::EncryptionKey) != 0 && uiLibrary != nullptr &&
      FetchDeviceKey(uiLibrary, printer, &opt, current)) {
    WriteDevOption(printer, opt);
  }
  return read;
}

// The account record: "ChargeNumber" as ANSI, "Host" as read (terminated).
BOOL ReadChargeNumberHost(ACCOUNTRECORD* account, HANDLE printer) {
  // Read with room to spare and cut: a value stored with or without its
  // terminator, or longer than its field, never leaves a field unterminated.
  WCHAR number[16] = {};
  WCHAR host[32] = {};
  DWORD type = 0, needed = 0;
  bool haveNumber = GetPrinterDataW(printer, const_cast<LPWSTR>(L"ChargeNumber"), &type,
                                    reinterpret_cast<BYTE*>(number), sizeof number - 2, &needed) == ERROR_SUCCESS;
  bool haveHost = GetPrinterDataW(printer, const_cast<LPWSTR>(L"Host"), &type, reinterpret_cast<BYTE*>(host),
                                  sizeof host - 2, &needed) == ERROR_SUCCESS;
  if (haveNumber) {
    std::memset(account->accountNumber, 0, sizeof account->accountNumber);
    WideCharToMultiByte(CP_ACP, 0, number, static_cast<int>(wcsnlen(number, 4)), account->accountNumber,
                        sizeof account->accountNumber - 1, nullptr, nullptr);
  }
  if (haveHost) {
    host[16] = L'\0';
    std::memcpy(account->host, host, sizeof account->host);
  }
  return haveNumber && haveHost ? TRUE : FALSE;
}

// The trays of the kept settings the printer does not have: the rules show
// another tray for each, and the pages say why.
void NoteDroppedTrays(const OEMUIPSPARAM* ps, DOCSESSION* doc) {
  std::memset(doc->work.droppedTrays, 0, sizeof doc->work.droppedTrays);
  if (ps == nullptr || ps->pOEMDM == nullptr) return;
  OEMDEV kept;
  std::memcpy(&kept, ps->pOEMDM, sizeof kept);
  const DROPPEDTRAYS dropped = DropTraysNotFitted(CuiDevDesc(), &doc->devOption, CuiModel().optionList, &kept);
  static_assert(sizeof doc->work.droppedTrays == sizeof dropped.tray);
  std::memcpy(doc->work.droppedTrays, dropped.tray, sizeof dropped.tray);
}

void MarkDocSession(PPROPSHEETUI_INFO info, DOCSESSION* doc) {
  auto* ps = reinterpret_cast<OEMUIPSPARAM*>(info->lParamInit);
  doc->head.valid = 1;
  doc->head.kind = kSessionKindDocument;
  doc->sheet = reinterpret_cast<HWND>(info->hComPropSheet);
  doc->uipsParam = ps;
  doc->sheetFunction = info->pfnComPropSheet;
}

}  // namespace

BOOL CUI_GetPageTitle(const char* section, const char* key, WCHAR (&title)[48]) {
  std::memset(title, 0, sizeof title);
  const ModuleHandle library(LoadSiblingLibrary(CuiModule(), L"ZEPLOR_U.DLL"));
  if (!library) return FALSE;
  auto fn = ZEPLOR_BIND_DPROC(library.get(), SetDispStringSingle);
  BOOL found = FALSE;
  if (fn != nullptr) {
    WCHAR text[48] = {};
    found = fn(CuiModule(), section, key, text, 48);
    std::wmemcpy(title, text, 47);
    title[47] = L'\0';
  }
  return found;
}

HRESULT CUI_DocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam, DOCSESSION* doc, OPTIONANSWERS* answers) {
  if (info == nullptr || info->Version != kPsuiVersion) return BadInfo();
  auto* ps = reinterpret_cast<OEMUIPSPARAM*>(info->lParamInit);
  ULONG_PTR reason = info->Reason;
  HANDLE incoming = info->hComPropSheet;
  HANDLE group = nullptr;
  if (reason == PROPSHEETUI_REASON_INIT) {
    // DM_NOPERMISSION in the host's header stays as the host set it: the user
    // may look at the settings but not store them.
    INSERTPSUIPAGE_INFO insert{};
    insert.cbSize = sizeof insert;
    insert.Type = PSUIPAGEINSERT_GROUP_PARENT;
    insert.Mode = INSPSUIPAGE_MODE_FIRST_CHILD;
    group = reinterpret_cast<HANDLE>(info->pfnComPropSheet(
        incoming, CPSFUNC_INSERT_PSUIPAGEW, reinterpret_cast<LPARAM>(incoming), reinterpret_cast<LPARAM>(&insert)));
    if (group != nullptr) info->hComPropSheet = group;
    LoadSheetLibraries(doc);
    HANDLE printer = ps != nullptr ? ps->hPrinter : nullptr;
    doc->devOption = CuiPrinterDevOption(printer);
    WCHAR name[256] = {};
    doc->perPage = PERPAGEWORK{};  // nothing asked yet in this sheet
    doc->work.deviceRead = kDeviceReadNone;
    doc->work.flags &= ~(kWorkDeviceReadNotStored | kWorkTraysGivenUpNoted);
    if (QueryPrinterName(printer, name, 256)) AskDeviceForDocument(name, doc, answers);
    ReadExcelJobCtrl(printer, doc);
    NoteDroppedTrays(ps, doc);
    MarkDocSession(info, doc);
  }
  for (const PageRow& row : kDocumentPages) {
    info->Result = AddPage(info, lParam, ShownDocumentPage(row), doc, doc);
  }
  if (reason == PROPSHEETUI_REASON_INIT) {
    info->hComPropSheet = incoming;
    doc->sheet = reinterpret_cast<HWND>(incoming);
    bool readOnly = ps != nullptr && (ps->dwFlags & kSheetNoPermission) != 0;
    if (!readOnly && group != nullptr) {
      info->pfnComPropSheet(incoming, CPSFUNC_SET_HSTARTPAGE, reinterpret_cast<LPARAM>(group), 0);
    }
  } else if (reason == PROPSHEETUI_REASON_DESTROY) {
    FreeSheetLibraries(doc);
  } else if (reason == PROPSHEETUI_REASON_SET_RESULT) {
    if (ps != nullptr && ps->pOEMDM != nullptr) UpdateOEMDevChecksum(static_cast<OEMDEV*>(ps->pOEMDM));
  }
  return S_OK;
}

HRESULT CUI_DevicePropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam, DOCSESSION* doc, OPTIONANSWERS* answers,
                                 PRNSESSION** printerSession) {
  if (info == nullptr || info->Version != kPsuiVersion) return BadInfo();
  auto* ps = reinterpret_cast<OEMUIPSPARAM*>(info->lParamInit);
  ULONG_PTR reason = info->Reason;
  PRNSESSION* session = nullptr;
  if (reason == PROPSHEETUI_REASON_INIT && ps != nullptr) {
    WCHAR name[260] = {};
    if (ps->hPrinter != nullptr) {
      CUI_EnsureDefaultDevMode(ps->hPrinter);
      if (!CUI_GetPrinterName(ps->hPrinter, name) && ps->pPrinterName != nullptr) {
        std::wcsncpy(name, ps->pPrinterName, 259);
      }
    }
    if (name[0] != L'\0') {
      PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
      HANDLE printer = nullptr;
      if (OpenPrinterW(name, &printer, &defaults) && !CUI_IsDataInitialized(&printer)) {
        CUI_InitPrinterData(name);
        CUI_SetDataInitialized(name);
      }
    }
    LoadSheetLibraries(doc);
    auto current = std::make_unique<OEMDEV>();
    // The printer's current settings, zeros when its DEVMODE carries none.
    bool haveCurrent = CUI_GetPrinterOEMDevMode(ps->hPrinter, current.get());
    const int32_t deviceRead =
        name[0] != L'\0' ? AskDeviceForPrinter(name, ps->hPrinter, doc->uiModule, current.get(), answers)
                          : kDeviceReadNone;
    ReadExcelJobCtrl(ps->hPrinter, doc);
    session = static_cast<PRNSESSION*>(
        ps->hOEMHeap != nullptr ? HeapAlloc(ps->hOEMHeap, HEAP_ZERO_MEMORY, kPrinterSessionBytes) : nullptr);
    if (session == nullptr) {
      info->Result = 0;
      return E_OUTOFMEMORY;  // the host's heap had no room for the session
    }
    session->head.valid = 1;
    session->head.kind = kSessionKindPrinter;
    session->printer = ps->hPrinter;
    // A printer whose stored record is missing or of another size gets the
    // model's built-in one, as the document sheet and the jobs' events do: OK
    // would otherwise store zeros (no automatic acquisition, no rule
    // messages, no tray paper).
    session->devOption = CuiPrinterDevOption(ps->hPrinter);
    session->devOptionAtOpen = session->devOption;
    session->devOptionAsRead = session->devOption;
    session->parent = doc;
    session->work.deviceRead = deviceRead;
    ReadChargeNumberHost(&session->account, ps->hPrinter);
    if (haveCurrent) session->currentOEMDev = *current;
    doc->devOption = session->devOption;
    *printerSession = session;
    MarkDocSession(info, doc);
  }
  for (const PageRow& row : kPrinterPages) {
    info->Result = AddPage(info, lParam, row, doc, session);
  }
  if (reason == PROPSHEETUI_REASON_DESTROY) {
    FreeSheetLibraries(doc);
    *printerSession = nullptr;
  }
  return S_OK;
}
