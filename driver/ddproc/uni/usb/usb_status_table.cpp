#include "ddproc/uni/usb/usb_status_table.h"

#include <cstring>

#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/frame/text_fields.h"

namespace {

constexpr DWORD kFirstKeyBuffer = 128;
constexpr DWORD kLargestKeyBuffer = 1u << 20;
constexpr char kSection[] = "PrinterStatus";

}  // namespace

USBSTATUS_TABLE* MakeUsbStatusTable(const std::vector<std::pair<std::string, std::string>>& pairs) {
  SIZE_T bytes = sizeof(USBSTATUS_TABLE) + pairs.size() * sizeof(USBSTATUS_ENTRY);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  if (memory == nullptr) return nullptr;
  auto* table = static_cast<USBSTATUS_TABLE*>(GlobalLock(memory));
  if (table == nullptr) {
    GlobalFree(memory);
    return nullptr;
  }
  table->entries = reinterpret_cast<USBSTATUS_ENTRY*>(table + 1);
  table->count = pairs.size();
  for (size_t i = 0; i < pairs.size(); ++i) {
    CopyTextField(table->entries[i].key, pairs[i].first.c_str());
    CopyTextField(table->entries[i].value, pairs[i].second.c_str());
  }
  return table;
}

USBSTATUS_TABLE* ReadUsbStatusFile(const char* path) {
  std::vector<char> keys;
  for (DWORD size = kFirstKeyBuffer;; size *= 2) {
    keys.assign(size, '\0');
    DWORD n = GetPrivateProfileStringA(kSection, nullptr, "", keys.data(), size, path);
    if (n != size - 2) break;
    if (size >= kLargestKeyBuffer) return nullptr;
  }
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const char* key = keys.data(); *key != '\0'; key += std::strlen(key) + 1) {
    char value[256] = {};
    GetPrivateProfileStringA(kSection, key, "", value, sizeof value, path);
    pairs.emplace_back(std::string(key, strnlen(key, 255)), value);
  }
  return MakeUsbStatusTable(pairs);
}

const char* FindUsbStatus(const USBSTATUS_TABLE* table, const char* key) {
  if (table == nullptr) return nullptr;
  for (uint64_t i = 0; i < table->count; ++i) {
    if (std::strcmp(table->entries[i].key, key) == 0) return table->entries[i].value;
  }
  return nullptr;
}

extern "C" void WINAPI DDProc_DeletePrinterStatus_USB(USBSTATUS_TABLE* table) {
  Barrier("DDProc_DeletePrinterStatus_USB", [&] {
    if (table == nullptr) return;
    HGLOBAL memory = GlobalHandle(table);
    if (memory == nullptr) return;
    GlobalUnlock(memory);
    GlobalFree(memory);
  });
}

extern "C" BOOL WINAPI DDProc_IsSupportModel_USB(HANDLE, USBSTATUS_TABLE* table) {
  return Barrier("DDProc_IsSupportModel_USB", FALSE, [&]() -> BOOL { return table != nullptr; });
}
