#include "cpsui/normal/sheets/host_items.h"

#include <winspool.h>

#include <cstring>
#include <cwchar>
#include <vector>

#include "common/handles/handles.h"
#include "common/oemdev/record_facts.h"
#include "common/trace/barrier.h"
#include "common/trace/trace.h"
#include "cpsui/normal/attach/module.h"
#include "cpsui/normal/sheets/devoption_merge.h"
#include "common/contracts/dproc_funcs.h"
#include "common/devoption/tray_fitted.h"
#include "common/session/device_read.h"
#include "common/devaccess/dxlk_exports.h"
#include "common/facts/host_emf_spool.h"
#include "common/facts/printer_facts.h"
#include "common/facts/system_facts.h"
#include "common/loader/sibling_path.h"
#include "common/netaddr/device_host.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/plugin_devmode/collate_state.h"
#include "common/plugin_devmode/printer_values.h"
#include "common/resid/string_ids.h"

namespace {

// Host items that the plug-in's pages replace: public DEVMODE items 1-12 and
// 15-17, and three of the host's own items named by its resource ids.
bool IsReplacedDocItem(const OPTITEM& item) {
  DWORD id = item.DMPubID;
  if ((id >= 1 && id <= 12) || (id >= 15 && id <= 17)) return true;
  auto name = reinterpret_cast<ULONG_PTR>(item.pName);
  return (name >> 16) == 0 && (name == 459 || name == 464 || name == 471);
}

bool IsTextName(const OPTITEM& item) { return (reinterpret_cast<ULONG_PTR>(item.pName) >> 16) != 0; }

// `name` begins with `prefix`; an empty prefix (a string that could not be
// loaded) matches nothing.
bool StartsWith(const WCHAR* name, const std::wstring& prefix) {
  return !prefix.empty() && std::wcsncmp(name, prefix.c_str(), prefix.size()) == 0;
}

std::wstring LoadText(HMODULE module, UINT id) {
  WCHAR text[260] = {};
  if (module == nullptr || LoadStringW(module, id, text, 260) <= 0) return L"";
  return text;
}

void HideOkCancel(HWND dialog) {
  if (dialog == nullptr) return;
  for (int id : {IDOK, IDCANCEL}) {
    if (HWND control = GetDlgItem(dialog, id)) {
      SetWindowPos(control, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    }
  }
}

void SetResultOk(const DOCSESSION* session) {
  // Only a real sheet handle is told; a handle without its upper bits is the host's own business.
  auto sheet = reinterpret_cast<ULONG_PTR>(session->sheet);
  if (session->sheetFunction != nullptr && (sheet >> 16) != 0) {
    session->sheetFunction(reinterpret_cast<HANDLE>(session->sheet), CPSFUNC_SET_RESULT, 0, CPSUI_OK);
  }
}

struct PrnUserData {
  IPrintOemDriverUI* driverUI;
  HMODULE dialogModule;
  DOCSESSION* session;
  PRNSESSION* const* printerSession;  // the plug-in's slot of the open printer sheet
};

// "ChargeNumber": the five ANSI bytes of the account number as five UTF-16
// characters (10 bytes, as stored).
void WriteChargeNumber(HANDLE printer, const ACCOUNTRECORD& account) {
  WCHAR number[5] = {};
  char text[sizeof account.accountNumber] = {};
  std::memcpy(text, account.accountNumber, sizeof text);
  MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(strnlen(text, sizeof text)), number, 5);
  SetPrinterDataW(printer, const_cast<LPWSTR>(L"ChargeNumber"), REG_SZ, reinterpret_cast<BYTE*>(number), sizeof number);
}

// "Host" goes into the job's header and banner, so only an empty text or a
// host name is stored; anything else keeps what the printer holds.
void WriteHost(HANDLE printer, const ACCOUNTRECORD& account) {
  WCHAR host[17] = {};
  std::memcpy(host, account.host, sizeof host);
  host[16] = L'\0';
  if (host[0] != L'\0' && !IsHostName(host)) return;
  SetPrinterDataW(printer, const_cast<LPWSTR>(L"Host"), REG_SZ, reinterpret_cast<BYTE*>(host), sizeof host);
}

}  // namespace

WCHAR* CUI_LoadResString(HANDLE heap, HMODULE module, UINT id) {
  if (heap == nullptr) return nullptr;
  auto* text = static_cast<WCHAR*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, 520));
  if (text == nullptr) return nullptr;
  int n = module != nullptr ? LoadStringW(module, id, text, 260) : 0;
  if (n <= 0) {
    HeapFree(heap, 0, text);
    return nullptr;
  }
  void* shrunk = HeapReAlloc(heap, 0, text, (n + 1) * sizeof(WCHAR));
  return shrunk != nullptr ? static_cast<WCHAR*>(shrunk) : text;
}

HRESULT CUI_DocCommonUIProp(OEMCUIPPARAM* param, DOCSESSION* session) {
  if (param->pOEMOptItems == nullptr) {
    param->cOEMOptItems = 1;
    return S_OK;
  }
  param->OEMCUIPCallback = CUI_DocPropCallback;
  param->pOEMUserData = session;
  const ModuleHandle strings(LoadSiblingLibrary(CuiModule(), L"ZEPLOR_R.DLL"));
  for (DWORD i = 0; i < param->cOEMOptItems; ++i) {
    ZeroMemory(&param->pOEMOptItems[i], sizeof(OPTITEM));
    param->pOEMOptItems[i].cbSize = sizeof(OPTITEM);
  }
  HANDLE heap = param->hOEMHeap;
  OPTITEM& item = param->pOEMOptItems[0];
  auto* type = static_cast<OPTTYPE*>(heap != nullptr ? HeapAlloc(heap, HEAP_ZERO_MEMORY, sizeof(OPTTYPE)) : nullptr);
  auto* params =
      static_cast<OPTPARAM*>(heap != nullptr ? HeapAlloc(heap, HEAP_ZERO_MEMORY, 2 * sizeof(OPTPARAM)) : nullptr);
  if (type == nullptr || params == nullptr) {
    return E_OUTOFMEMORY;  // the host's heap had no room for the item
  }
  const auto* oem = static_cast<const OEMDEV*>(param->pOEMDM);
  item.Level = 1;
  item.Flags = OPTIF_CALLBACK;
  item.pName = CUI_LoadResString(heap, strings.get(), IDS_ITEM_PASS_THROUGH);
  item.Sel = oem != nullptr && oem->bPassthruOff == 0 ? 1 : 0;
  item.DMPubID = 0;
  type->cbSize = sizeof(OPTTYPE);
  type->Type = TVOT_COMBOBOX;
  type->Count = 2;
  type->pOptParam = params;
  params[0].cbSize = sizeof(OPTPARAM);
  params[0].pData = CUI_LoadResString(heap, strings.get(), IDS_OPTION_DISABLE);
  params[1].cbSize = sizeof(OPTPARAM);
  params[1].pData = CUI_LoadResString(heap, strings.get(), IDS_OPTION_ENABLE);
  item.pOptType = type;

  session->hfPsCompatible = static_cast<int32_t>(ReadPrinterDword(param->hPrinter, L"HF_PsCompatible", 0));
  session->hfImageMode = static_cast<int32_t>(ReadPrinterDword(param->hPrinter, L"HF_ImageMode", 0));
  for (DWORD i = 0; i < param->cDrvOptItems; ++i) {
    if (IsReplacedDocItem(param->pDrvOptItems[i])) param->pDrvOptItems[i].Flags |= OPTIF_HIDE;
  }
  return S_OK;
}

HRESULT CUI_PrnCommonUIProp(OEMCUIPPARAM* param, DOCSESSION* session, PRNSESSION* const* printerSession) {
  if (param->pOEMOptItems == nullptr) {
    param->cOEMOptItems = 0;
    return S_OK;
  }
  const ModuleHandle strings(LoadSiblingLibrary(CuiModule(), L"ZEPLOR_R.DLL"));
  std::wstring duplexUnit = LoadText(strings.get(), IDS_ITEM_DUPLEX_UNIT);
  std::vector<std::wstring> installable;
  for (UINT id : {IDS_ITEM_INSTALLED_MEMORY, IDS_ITEM_MEMORY_CARD1, IDS_ITEM_PAPER_CASSETTE1, IDS_ITEM_PAPER_CASSETTE2,
                  IDS_ITEM_PAPER_CASSETTE3, IDS_ITEM_PAPER_CASSETTE4, IDS_ITEM_PAPER_CASSETTE5,
                  IDS_ITEM_OPTIONAL_DUPLEXER, IDS_ITEM_MANUAL_FEEDER, IDS_ITEM_HARD_DISK}) {
    installable.push_back(LoadText(strings.get(), id));
  }
  bool hideInstallable = GetOSVersionClass() != kOsUnknown;
  for (DWORD i = 0; i < param->cDrvOptItems; ++i) {
    OPTITEM& item = param->pDrvOptItems[i];
    if (item.Level == 2 && IsTextName(item)) {
      if (StartsWith(item.pName, duplexUnit)) {
        item.Flags |= OPTIF_CALLBACK;
        item.DMPubID = 101;
      }
      if (hideInstallable && item.pName[0] != L'\0') {
        for (const std::wstring& prefix : installable) {
          if (StartsWith(item.pName, prefix)) item.Flags |= OPTIF_HIDE;
        }
      }
    } else if (hideInstallable && item.Level == 1 && reinterpret_cast<ULONG_PTR>(item.pName) == 407) {
      item.Flags |= OPTIF_HIDE;
    }
  }
  param->OEMCUIPCallback = CUI_PrnPropCallback;
  auto* data = static_cast<PrnUserData*>(
      param->hOEMHeap != nullptr ? HeapAlloc(param->hOEMHeap, HEAP_ZERO_MEMORY, sizeof(PrnUserData)) : nullptr);
  if (data != nullptr) *data = {session->driverUI, session->dialogModule, session, printerSession};
  param->pOEMUserData = data;
  for (DWORD i = 0; i < param->cOEMOptItems; ++i) {
    ZeroMemory(&param->pOEMOptItems[i], sizeof(OPTITEM));
    param->pOEMOptItems[i].cbSize = sizeof(OPTITEM);
  }
  return data != nullptr ? S_OK : E_OUTOFMEMORY;
}

namespace {

// The trays the sheet gave up when it opened (the kept settings named trays
// the printer lacks) that the settings it hands out still give way: the
// job's owner hears why, as from a job that gave them up itself, naming the
// record the sheet went by.
void NoteTraysGivenUp(DOCSESSION& doc, OEMDEV& oem) {
  if ((doc.work.flags & kWorkTraysGivenUpNoted) != 0) return;
  doc.work.flags |= kWorkTraysGivenUpNoted;
  const WCHAR* record = doc.work.deviceRead == kDeviceReadAnswered ? kDeviceReadRecord : kStoredOptionsRecord;
  for (int i = 0; i < kTrayUseCount; ++i) {
    const int16_t tray = doc.work.droppedTrays[i];
    const auto use = static_cast<TrayUse>(i);
    if (tray == 0 || !TrayUseAsked(oem, use)) continue;
    if (TrayOfUse(oem, use) != (use == TrayUse::Job ? kTrayAuto : kTrayNoneChosen)) continue;
    NoteTrayGivenUp(CuiDevDesc(), use, tray, record);
  }
}

}  // namespace

LONG APIENTRY CUI_DocPropCallback(PCPSUICBPARAM callback, POEMCUIPPARAM param) {
  return Barrier("CUI_DocPropCallback", CPSUICB_ACTION_NONE, [&]() -> LONG {
    if (callback == nullptr || param == nullptr) return CPSUICB_ACTION_NONE;
    HideOkCancel(callback->hDlg);
    if (callback->Reason == CPSUICB_REASON_SETACTIVE) return 1;
    if (callback->Reason != CPSUICB_REASON_APPLYNOW) return CPSUICB_ACTION_NONE;
    auto* session = static_cast<DOCSESSION*>(param->pOEMUserData);
    auto* oem = static_cast<OEMDEV*>(param->pOEMDM);
    if (session == nullptr || oem == nullptr) return CPSUICB_ACTION_NONE;
    // Posters need what a booklet needs; ZEPLOR_U knows the rule.
    if (auto fix = ZEPLOR_BIND_DPROC(session->uiModule, FixLayoutForSpool)) fix(session);
    // Booklet needs the host's EMF spooling and a queue that takes more than RAW.
    bool emfOn = GetOSVersionClass() <= kOsNT4 || IsHostEMFSpoolOn(param->pDrvOptItems, param->cDrvOptItems);
    if (IsBooklet(*oem) && !emfOn) oem->nDuplex = CuiModel().defaultOEMDev.nDuplex;
    if (IsBooklet(*oem) && IsPrinterRawOnly(param->hPrinter)) oem->nDuplex = CuiModel().defaultOEMDev.nDuplex;
    if (param->pOEMOptItems != nullptr && param->cOEMOptItems > 0) {
      oem->bPassthruOff = param->pOEMOptItems[0].Sel != 1 ? 1 : 0;
    }
    NoteTraysGivenUp(*session, *oem);
    UpdateOEMDevChecksum(oem);
    SetResultOk(session);
    return CPSUICB_ACTION_NONE;
  });
}

namespace {

LONG CUI_PrnPropCallbackWork(PCPSUICBPARAM callback, POEMCUIPPARAM param) {
  if (callback == nullptr || param == nullptr) return CPSUICB_ACTION_NONE;
  switch (callback->Reason) {
    case CPSUICB_REASON_SEL_CHANGED:
    case CPSUICB_REASON_PUSHBUTTON:
      return callback->pCurItem != nullptr && callback->pCurItem->DMPubID == 102 ? CPSUICB_ACTION_REINIT_ITEMS
                                                                                 : CPSUICB_ACTION_NONE;
    case CPSUICB_REASON_SETACTIVE:
      return 1;
    case CPSUICB_REASON_OPTITEM_SETFOCUS:
      return GetOSVersionClass() == kOsNT4 ? 1 : 0;
    case CPSUICB_REASON_APPLYNOW:
      break;
    default:
      return CPSUICB_ACTION_NONE;
  }
  auto* data = static_cast<PrnUserData*>(param->pOEMUserData);
  if (data == nullptr || data->session == nullptr) return CPSUICB_ACTION_NONE;
  // What the open printer sheet holds is stored, on the pages' apply (whose
  // record names that sheet's session's values) and on the host's own alike.
  // The callback's user data is never read: on the host's apply it is the
  // host's own, no record of ours.
  PRNSESSION* session = data->printerSession != nullptr ? *data->printerSession : nullptr;
  const DEVOPTION* opt = session != nullptr ? &session->devOption : &data->session->devOption;
  const ACCOUNTRECORD* account = session != nullptr ? &session->account : nullptr;
  HANDLE printer = param->hPrinter;
  DEVOPTION stored{};
  if (session != nullptr && GetDevOptionPrinterData(&stored, printer)) {
    // Only what this sheet changed: a settings import or another sheet that
    // stored its device options while this one was open keeps the rest.
    if (std::memcmp(&stored, &session->devOptionAsRead, sizeof stored) != 0)
      Trace(L"printer sheet: the device options were stored by another process since the sheet read them; "
            L"only the sheet's own changes are written over them");
    session->devOption = MergeDevOptionEdits(session->devOptionAsRead, session->devOption, stored);
  }
  if (session != nullptr) session->devOptionAsRead = session->devOption;
  const PluginModel& model = CuiModel();
  WritePrinterDword(printer, L"LDCol", GetDeviceCollateState(CuiDevDesc(), model.optionList, opt));
  SetResultOk(data->session);
  if (account != nullptr) {
    WriteChargeNumber(printer, *account);
    WriteHost(printer, *account);
  }
  SetPrinterDataW(printer, const_cast<LPWSTR>(L"DevOption"), REG_BINARY,
                  reinterpret_cast<BYTE*>(const_cast<DEVOPTION*>(opt)), sizeof *opt);
  PRINTER_INFO_7W publish{nullptr, DSPRINT_UPDATE};
  SetPrinterW(printer, 7, reinterpret_cast<BYTE*>(&publish), 0);
  return CPSUICB_ACTION_NONE;
}

}  // namespace

LONG APIENTRY CUI_PrnPropCallback(PCPSUICBPARAM callback, POEMCUIPPARAM param) {
  return Barrier("CUI_PrnPropCallback", CPSUICB_ACTION_NONE, [&] { return CUI_PrnPropCallbackWork(callback, param); });
}
