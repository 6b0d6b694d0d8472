// What the user-interface library builds once when a process loads it and
// releases when the process unloads it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/contracts/ddproc_funcs.h"
#include "dproc/uni/model/features/msg_str_block.h"
#include "common/contracts/dxlk_funcs.h"
#include "common/xqf/xqf_reader.h"

struct DEVDESC;
class SiblingLoader;

inline constexpr size_t kMsgBlockCount = static_cast<size_t>(MsgBlock::Count);
inline constexpr size_t kSettingTextChars = 256;  // 255 characters and the terminator

// Values of the consumables and download-manager settings from the device data file.
struct CONSUMABLESSETTINGS {
  uint8_t webShop;                     // "RMart": the consumables page offers the web shop
  char url[kSettingTextChars];         // "ConsumSetting" "URL"
  char dlFileName[kSettingTextChars];  // "DLManagerSetting" "DLFileName"
};

// Defaults of the tab paper of per-page lists: paper id, width, length, tab
// offset, tab count, space above, space below, gap, text position.
struct TABPAPERDEFAULTS {
  int32_t values[9];
  WCHAR fontFace[32];
};

struct UILIBRARY {
  HMODULE self;
  HMODULE imageModule;   // ZEPLOR_R
  HMODULE dialogModule;  // ZEPLOR_S (stays loaded at detach)
  CRITICAL_SECTION openInterfaceLock;
  bool openInterfaceLockReady;
  HMODULE openInterfaceModule;  // ZEPLOR_O, kept only when all its functions bound
  DXLKFUNCS dxlk;
  HGLOBAL messageBlocks[kMsgBlockCount];
  DEVDESC* devDesc;
  CONSUMABLESSETTINGS consumables;
  WCHAR presetDefaultName[32];   // name of the default preset
  WCHAR presetUntitledName[32];  // name of the untitled preset
  TABPAPERDEFAULTS tabPaper;
  HMODULE ddprocModule;  // ZEPLOR_D
  DDPROCFUNCS ddproc;
};

// The library-wide state; zero before the attach and after the detach.
UILIBRARY& UiLibrary();

// Attach and detach sequences, run from DllMain.
void AttachUiLibrary(HMODULE self);
// At process termination the process frees everything itself: only the
// state is dropped, nothing is freed or unloaded.
void DetachUiLibrary(bool processTerminating);

// ZEPLOR_O beside the library, loaded and freed by the caller inside the
// open-interface lock.
void LoadOpenInterfaceLibrary(HMODULE self);
void LoadOpenInterfaceLibrary(SiblingLoader& loader);
void FreeOpenInterfaceLibrary();

// Binding of ZEPLOR_D beside the library; both do nothing when already done.
void LoadDDProcLib(HMODULE self);
void LoadDDProcLib(SiblingLoader& loader);
void FreeDDProcLib();

// Reads ZEPLOR_D.XQF beside the library into every table the load fills.
void LoadDeviceData(HMODULE self);
// Frees what LoadDeviceData built.
void FreeDeviceData();

// The six message-text blocks, allocated zeroed at attach.
void AllocateMessageBlocks();
void FreeMessageBlocks();
void FillMessageBlocks(XQFHANDLE* file);
