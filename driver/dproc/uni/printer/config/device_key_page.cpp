#include "dproc/uni/printer/config/device_key_page.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/contracts/dproc_funcs.h"
#include "common/devaccess/dxlk_exports.h"
#include "dproc/uni/printer/config/device_auth_options.h"
#include "dproc/uni/printer/middleserver/middle_server_cache.h"

namespace {

// The edit's characters are masked wherever the page has a window.
void MaskKeyEdit(DlgView& view) {
  if (HWND page = view.Window(); page != nullptr) SendDlgItemMessageW(page, kDeviceKeyEdit, EM_SETPASSWORDCHAR, L'*', 0);
}

void ShowKeyText(DlgView& view, const char* key) {
  WCHAR text[kDeviceKeyField] = {};
  MultiByteToWideChar(CP_ACP, 0, key, -1, text, static_cast<int>(std::size(text)) - 1);
  MaskKeyEdit(view);
  view.SetText(kDeviceKeyEdit, text);
  SecureZeroMemory(text, sizeof text);
}

void Wipe(std::wstring& text) {
  if (!text.empty()) SecureZeroMemory(text.data(), text.size() * sizeof(WCHAR));
  text.clear();
}

}  // namespace

AUTHKEYANSWER AcquireAuthAndEncryption(DlgView& view, HANDLE printer, const DEVDESC& desc, const char* host,
                                       DEVOPTION* opt, OEMDEV* oem, DEVICEKEYWORK* work) {
  AUTHKEYANSWER answer;
  if (opt == nullptr || work == nullptr) return answer;
  BOOL changed = FALSE;
  answer.authFetched = DXLK_GetAuthDevOption(printer, host, opt, &changed) != FALSE;
  answer.selectionChanged = answer.authFetched && changed != FALSE;
  // The middle-server copy belongs to the authentication the printer had.
  if (answer.selectionChanged && desc.sw(DevSwitch::InterimAuthenticSetting) != 0) {
    DeleteMiddleServerCache(printer);
    SetMiddleServerResetFlag(printer, 0);
  }
  if (!HasDeviceKey(desc)) return answer;
  work->fetched = false;
  uint8_t block[kEncryptionBlockBytes] = {};
  if (FetchDeviceEncryption(view.Window(), printer, host, opt, oem, block)) {
    const DEVICEKEY device = DecodeEncryptionBlock(block);
    work->fetched = true;
    work->origin = static_cast<int16_t>(device.origin);
    std::memcpy(work->key, device.text, sizeof work->key);
    answer.keyFetched = true;
    const int16_t state = DeviceKeyState(device.origin, static_cast<size_t>(device.length));
    const bool stateChanged = state != opt->nKeyState;
    if (stateChanged) {
      opt->nKeyState = state;
      if (view.HasControl(kDeviceKeyCheck)) view.SetCheck(kDeviceKeyCheck, state != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    // The key's text is the page's to store only where its edit shows it:
    // on a template without the edit the printer keeps its key, so a device
    // key other than the stored one changes nothing Apply would store.
    bool textChanged = false;
    if (view.HasControl(kDeviceKeyEdit)) {
      char stored[kDeviceKeyField];
      const int32_t storedLength = ReadStoredDeviceKey(printer, *opt, stored);
      textChanged = storedLength != device.length || _stricmp(stored, device.text) != 0;
      SecureZeroMemory(stored, sizeof stored);
    }
    answer.keyChanged = stateChanged || textChanged;
  }
  SecureZeroMemory(block, sizeof block);
  return answer;
}

void ShowDevEncryptionKey(DlgView& view, HANDLE printer, const DEVDESC& desc, const DEVOPTION& opt,
                          const DEVICEKEYWORK& work) {
  if (!HasDeviceKey(desc) || !view.HasControl(kDeviceKeyEdit)) return;
  if (work.fetched) {
    // A key of unknown origin leaves the edit as it is.
    if (work.origin == kKeyOriginFactory || work.origin == kKeyOriginUser) ShowKeyText(view, work.key);
    return;
  }
  char stored[kDeviceKeyField];
  ReadStoredDeviceKey(printer, opt, stored);
  ShowKeyText(view, stored);
  SecureZeroMemory(stored, sizeof stored);
}

bool StoreDevEncryptionKey(DlgView& view, HANDLE printer, const DEVDESC& desc, DEVOPTION* opt, DEVICEKEYWORK* work) {
  // Without the edit there is no key to take: the printer's key stays.
  if (!HasDeviceKey(desc) || opt == nullptr || work == nullptr || !view.HasControl(kDeviceKeyEdit)) return true;
  std::wstring text = view.GetText(kDeviceKeyEdit);
  char key[kDeviceKeyField] = {};
  BOOL lossy = FALSE;
  const int bytes = text.size() < kDeviceKeyField
                        ? WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), key,
                                              static_cast<int>(sizeof key) - 1, nullptr, &lossy)
                        : -1;
  Wipe(text);
  bool stored = false;
  if (bytes >= 0 && static_cast<size_t>(bytes) <= kDeviceKeyTextMax && (bytes == 0 || lossy == FALSE)) {
    stored = StoreDeviceKey(printer, key, static_cast<size_t>(bytes), opt);
    if (stored) {
      SecureZeroMemory(work->shownKey, sizeof work->shownKey);
      std::memcpy(work->shownKey, key, static_cast<size_t>(bytes));
    }
  }
  SecureZeroMemory(key, sizeof key);
  return stored;
}

namespace {

// The edit's key as ANSI bytes, at most the device key's length (a longer
// text is cut: it is refused when stored, and differs from any kept key).
void EditKey(DlgView& view, char (&key)[kDeviceKeyTextMax + 2]) {
  std::wstring text = view.GetText(kDeviceKeyEdit);
  std::memset(key, 0, sizeof key);
  WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(std::min<size_t>(text.size(), kDeviceKeyTextMax + 1)),
                      key, static_cast<int>(sizeof key) - 1, nullptr, nullptr);
  Wipe(text);
}

}  // namespace

void RememberShownKey(DlgView& view, DEVICEKEYWORK* work) {
  if (work == nullptr || !view.HasControl(kDeviceKeyEdit)) return;
  char key[kDeviceKeyTextMax + 2];
  EditKey(view, key);
  std::memcpy(work->shownKey, key, kDeviceKeyTextMax);
  work->shownKey[kDeviceKeyTextMax] = '\0';
  SecureZeroMemory(key, sizeof key);
}

bool KeyEditChanged(DlgView& view, const DEVICEKEYWORK& work) {
  if (!view.HasControl(kDeviceKeyEdit)) return false;
  char key[kDeviceKeyTextMax + 2];
  EditKey(view, key);
  const bool changed = std::strcmp(key, work.shownKey) != 0;
  SecureZeroMemory(key, sizeof key);
  return changed;
}

bool HasDeviceKey(const DEVDESC& desc) { return desc.sw(DevSwitch::EncryptionKey) != 0; }
