/*
 * Opens the data file beside the module once, passes its handle to three readers in turn and
 * closes it; if the path or the file fails, nothing is read.
 */
#include "cpsui/normal/attach/attach_data.h"

#include "common/cipher/encrypt_setting.h"
#include "common/devaccess/dxlk_messages.h"
#include "common/facts/registry_key_setting.h"
#include "common/loader/sibling_path.h"
#include "common/xqf/xqf_reader.h"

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
