// An exception inside an export of the device library ZEPLOR_D comes back
// to the caller as the export's failure, with a trace line naming the
// export. The exception is a real one: the next allocation of the C++ heap
// fails while the export runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/usb/usb_status_table.h"
#include "debug_capture.h"

namespace {

bool g_failNextAllocation = false;

}  // namespace

void* operator new(std::size_t size) {
  if (g_failNextAllocation) {
    g_failNextAllocation = false;
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

struct FailingExport {
  const char* name;
  // Calls the export; true when it answered its failure.
  std::function<bool(USBSTATUS_TABLE*)> failed;
};

TEST(DeviceLibraryBarrier, AnExceptionInAnExportIsItsFailure) {
  USBSTATUS_TABLE* table = MakeUsbStatusTable({{"TRAY1PAPERSIZE", "A4"}});
  ASSERT_NE(table, nullptr);
  const HANDLE anyPrinter = reinterpret_cast<HANDLE>(1);  // refused before any spooler call
  const FailingExport cases[] = {
      {"DDProc_GetPrinterStatus_USB",
       [&](USBSTATUS_TABLE*) { return DDProc_GetPrinterStatus_USB(anyPrinter) == nullptr; }},
      {"DDProc_InputTrayStatus_USB",
       [](USBSTATUS_TABLE* t) {
         TRAYSTATUS_ITEM item{};
         std::strcpy(item.tray, "InTray1");
         return DDProc_InputTrayStatus_USB(nullptr, t, 1, &item) == FALSE;
       }},
  };
  for (const FailingExport& c : cases) {
    DebugCapture capture;  // switches tracing on for its length
    g_failNextAllocation = true;
    EXPECT_TRUE(c.failed(table)) << c.name;
    // The allocation failed inside the export, not somewhere before it.
    EXPECT_FALSE(g_failNextAllocation) << c.name;
    g_failNextAllocation = false;
    EXPECT_EQ(capture.text(), "test_trace: " + std::string(c.name) + ": out of memory\n");
  }
  DDProc_DeletePrinterStatus_USB(table);
}

}  // namespace
