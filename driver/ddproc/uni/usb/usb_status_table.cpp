#include "ddproc/uni/usb/usb_status_table.h"

#include <cstring>

#include "common/handles/handles.h"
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
  GlobalBlock<void> memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes));
  if (!memory) return nullptr;
  auto* table = static_cast<USBSTATUS_TABLE*>(GlobalLock(memory.get()));
  if (table == nullptr) return nullptr;
  // Kept locked: the caller holds the table and gives it back to
  // DDProc_DeletePrinterStatus_USB.
  memory.release();
  table->entries = reinterpret_cast<USBSTATUS_ENTRY*>(table + 1);
  table->count = pairs.size();
  for (size_t i = 0; i < pairs.size(); ++i) {
    CopyTextField(table->entries[i].key, pairs[i].first.c_str());
    CopyTextField(table->entries[i].value, pairs[i].second.c_str());
  }
  return table;
}

USBSTATUS_TABLE* ReadUsbStatusFile(const char* path) {
  // The section's lines ("key=value" each, terminated) give the keys: the
  // list of key names alone comes back empty when a line has no key name,
  // and would lose every key behind it.
  std::vector<char> lines;
  DWORD listed = 0;
  for (DWORD size = kFirstKeyBuffer;; size *= 2) {
    lines.assign(size, '\0');
    listed = GetPrivateProfileSectionA(kSection, lines.data(), size, path);
    if (listed != size - 2) break;
    if (size >= kLargestKeyBuffer) return nullptr;
  }
  // Each value is taken from its line, as the profile functions give it
  // (one pair of enclosing quotes removed): asking for the keys one by one
  // would cost a search of the section per key.
  std::vector<std::pair<std::string, std::string>> pairs;
  for (size_t at = 0; at < listed && at < lines.size();) {
    const char* line = lines.data() + at;
    size_t length = strnlen(line, lines.size() - at);
    std::string key(line, length), value;
    size_t equals = key.find('=');
    if (equals != std::string::npos) {
      value = key.substr(equals + 1);
      key.erase(equals);
    }
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
      value = value.substr(1, value.size() - 2);
    }
    if (!key.empty()) pairs.emplace_back(key.substr(0, 255), value.substr(0, 255));
    at += length + 1;
  }
  // An answer without a single status key says nothing about the printer:
  // it is no answer, not a printer without options.
  if (pairs.empty()) return nullptr;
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
    GlobalBlock<void> memory(GlobalHandle(table));
    if (!memory) return;
    GlobalUnlock(memory.get());
  });
}

extern "C" BOOL WINAPI DDProc_IsSupportModel_USB(HANDLE, USBSTATUS_TABLE* table) {
  return Barrier("DDProc_IsSupportModel_USB", FALSE, [&]() -> BOOL { return table != nullptr; });
}
