/*
 * Reads the strings registered in the device into a fixed-size buffer, parses the answer and
 * merges it into the shared working list, from which the string combos are later filled.
 */
#include "dproc/uni/pages/stamps/copyprotect/device_strings_load.h"

#include <cstdint>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/trace/trace.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/stamps/copyprotect/device_strings.h"
#include "dproc/uni/sheet/devicereads/device_reads.h"

void LoadDeviceStrings(HWND owner, PAGECONTEXT* context) {
  DXLKSESSION* session = ConnectSheetDevice(owner, context);
  if (session == nullptr) return;
  std::vector<uint8_t> answer(kDeviceStringAnswerBytes, 0);
  const bool read = ReadFileInfo(session, kDeviceStringKind, kDeviceStringRequest, answer.data(), answer.size());
  DEVICESTRINGANSWER strings;
  if (read) {
    strings = ReadDeviceStringAnswer(answer.data(), answer.size());
    if (!strings.refusal.empty()) Trace(L"copy protect: device strings refused: %hs", strings.refusal.c_str());
  }
  // Also runs after a failed read: `strings` then holds nothing from the device. The session is
  // released only after the merge, on this one path.
  MergeDeviceStrings(g_CopyProtectStringWork, g_CopyProtectStringList, kCopyProtectStringRows, strings.registered);
  DXLK_Cleanup(session);
}
