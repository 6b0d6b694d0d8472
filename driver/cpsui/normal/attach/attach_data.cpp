#include "attach/attach_data.h"

#include "cipher/encrypt_setting.h"
#include "devaccess/dxlk_messages.h"
#include "facts/vendor_word.h"
#include "loader/sibling_path.h"
#include "xqf/xqf_reader.h"
#include "xqf/xqf_walk.h"

void LoadAttachData(HMODULE module) {
  WCHAR path[MAX_PATH];
  if (!BuildSiblingPath(module, L"ZEPLOR_D.XQF", path, MAX_PATH)) return;
  XQFHANDLE* file = XqfOpen(path);
  if (file == nullptr) return;
  char vendor[256];
  WCHAR wide[256];
  if (XqfFindValueRowValue(file, "RegistryKeySetting", "VendorName", vendor, sizeof vendor) &&
      MultiByteToWideChar(CP_ACP, 0, vendor, -1, wide, ARRAYSIZE(wide)) > 0) {
    SetVendorWord(wide);
  }
  LoadEncryptionSetting(file);
  LoadDXLKErrorMessages(file);
  XqfClose(file);
}

void FreeAttachData() { FreeDXLKErrorMessages(); }
