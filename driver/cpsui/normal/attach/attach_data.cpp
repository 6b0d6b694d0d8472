#include "attach/attach_data.h"

#include "cipher/encrypt_setting.h"
#include "devaccess/dxlk_messages.h"
#include "facts/registry_key_setting.h"
#include "loader/sibling_path.h"
#include "xqf/xqf_reader.h"

void LoadAttachData(HMODULE module) {
  WCHAR path[MAX_PATH];
  if (!BuildSiblingPath(module, L"ZEPLOR_D.XQF", path, MAX_PATH)) return;
  XQFHANDLE* file = XqfOpen(path);
  if (file == nullptr) return;
  ReadRegistryKeySetting(file);
  LoadEncryptionSetting(file);
  LoadDXLKErrorMessages(file);
  XqfClose(file);
}

void FreeAttachData() { FreeDXLKErrorMessages(); }
