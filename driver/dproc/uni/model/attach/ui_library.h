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
  HMODULE imageModule;   // ZEPLOR_R, loaded on first use (ImageModule())
  HMODULE dialogModule;  // ZEPLOR_S, loaded on first use (DialogModule())
  CRITICAL_SECTION openInterfaceLock;
  bool openInterfaceLockReady;
  HMODULE openInterfaceModule;  // ZEPLOR_O on first use (OpenInterfaceModule()), kept only when all its functions bound
  DXLKFUNCS dxlk;
  HGLOBAL messageBlocks[kMsgBlockCount];
  DEVDESC* devDesc;
  CONSUMABLESSETTINGS consumables;
  WCHAR presetDefaultName[32];   // name of the default preset
  WCHAR presetUntitledName[32];  // name of the untitled preset
  TABPAPERDEFAULTS tabPaper;
  HMODULE ddprocModule;  // ZEPLOR_D, loaded on first use (DDProc())
  DDPROCFUNCS ddproc;
  // Guards what is made on first use; set up at attach, gone at detach.
  CRITICAL_SECTION firstUseLock;
  bool firstUseLockReady;
  bool imageModuleTried;
  bool dialogModuleTried;
  bool ddprocTried;
  bool openInterfaceTried;
  bool messageBlocksTried;
  bool deviceDataOnFirstUseTried;
  bool deviceDataTried;
  // The first entry's step ran (the attach runs it itself when it reads the
  // device data at once): the sessions' defaults are set, and from here on
  // the areas may make what the detach frees. Before it no code of the
  // library but the attach has run.
  bool entered;
};

// The library-wide state: as an attach starts it before the first attach,
// without handles, locks or loaded data after the detach.
UILIBRARY& UiLibrary();

// The model's description that the library's entries hand the code below:
// the one the attach read, or the empty description when the data is
// missing (IsEmptyDevDesc tells which).
const DEVDESC& UiDevDesc();

// When the attach reads the device data: at once (the tests that run the
// attach from the core), or on the first call into one of the library's
// exports (the library's own entry point: nothing reads a file under the
// loader lock, and a process that only loads and unloads the library, as the
// host and the spooler do, never reads it).
enum class DeviceDataRead { AtAttach, OnFirstEntry };

// Attach and detach sequences, run from DllMain.
void AttachUiLibrary(HMODULE self, DeviceDataRead when = DeviceDataRead::AtAttach);
// Reads the device data once per attach when the attach left it to the first
// entry; returns at once once it is read. Every export runs it first
// (dll/first_entry.cpp), before any of the library's code.
void EnterUiLibrary();
// At process termination the process frees everything itself: only the
// state is dropped, nothing is freed or unloaded.
void DetachUiLibrary(bool processTerminating);

// What the attach leaves to first use: the siblings and tables that no step
// of the attach needs are loaded by the first call that needs them, once per
// attach, under the first-use lock, and freed at detach as before. A process
// that only attaches and detaches (the host, the spooler) never maps them.
// Before the attach and after the detach these make nothing and give what
// is there (null, or entries that are all null).
HMODULE ImageModule();        // ZEPLOR_R beside the library, null when missing
HMODULE DialogModule();       // ZEPLOR_S beside the library, null when missing
const DDPROCFUNCS& DDProc();  // ZEPLOR_D's entries, all null when it is missing
HMODULE OpenInterfaceModule();  // ZEPLOR_O bound whole, null when missing or incomplete

// Runs `make` once per attach (until `*done` is reset at detach) under the
// first-use lock; does nothing outside an attach. `make` may itself call
// the accessors above.
void MakeOnFirstUse(bool* done, void (*make)());
void SetUpFirstUse();
void EndFirstUse();

// ZEPLOR_O beside the library, loaded and freed by the caller inside the
// open-interface lock.
void LoadOpenInterfaceLibrary(HMODULE self);
void FreeOpenInterfaceLibrary();

// Binding of ZEPLOR_D beside the library (through DDProc()); both do nothing
// when already done.
void LoadDDProcLib(HMODULE self);
void FreeDDProcLib();

// ZEPLOR_D.XQF beside the library, opened; null when it does not open.
XQFHANDLE* OpenDeviceDataFile(HMODULE self);
// Reads ZEPLOR_D.XQF beside the library into every table the attach fills.
void LoadDeviceData(HMODULE self);
// Runs the device data steps marked for first use, once per attach, when the
// attach read the device data; does nothing outside an attach.
void LoadDeviceDataOnFirstUse();
// Frees what LoadDeviceData built.
void FreeDeviceData();

// The six message-text blocks (MsgBlock order), made on first use: allocated
// empty and, when the attach read the device data, filled from it. Only
// pages, dialogs and their rules show these texts, so an attach that no page
// follows never reads them. Outside an attach: the blocks as they are.
const HGLOBAL* MessageBlocks();
void FreeMessageBlocks();
// The device data step that fills them (allocating any block not made yet).
struct DEVICEDATAREAD;
void FillMessageBlocks(const DEVICEDATAREAD& data);
