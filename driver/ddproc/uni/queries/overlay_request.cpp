// The overlays stored in the device.
#include <cstring>
#include <vector>

#include "common/handles/handles.h"
#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/queries/device_tables.h"
#include "ddproc/uni/snmp/snmp_api_table.h"
#include "ddproc/uni/snmp/snmp_get.h"

namespace {

struct OverlayColumns {
  char path[256];
  char text[256];
  char kind[256];
};
constexpr OverlayColumns kOverlayColumns = {OVERLAY_COLUMN(3), OVERLAY_COLUMN(4), OVERLAY_COLUMN(5)};

// The entries found, or false when a request failed. A path the table
// gave already ends it: one path names one stored file, so the device's
// table has started over.
bool WalkOverlays(SnmpQuerySession& session, int32_t storageKind, std::vector<OVERLAYENTRY>* found) {
  TableRowsSeen seen;
  for (int32_t index = 1; index <= kLastTableIndex; ++index) {
    char suffix[16];
    IndexSuffix(index, suffix);
    char path[128], text[128];
    if (!MIB_RequestText(session, OVERLAY_COLUMN(3), suffix, path)) return false;
    if (path[0] == '\0' || !seen.First(path)) return true;
    int32_t kind = 0;
    bool isNumber = false;
    if (!MIB_RequestInteger(session, OVERLAY_COLUMN(2), suffix, &kind, &isNumber)) return false;
    if (!isNumber || kind != storageKind) continue;
    if (!MIB_RequestText(session, OVERLAY_COLUMN(4), suffix, text)) return false;
    OVERLAYENTRY entry{};
    FillOverlayEntry(path, text, &entry);
    found->push_back(entry);
  }
  return true;
}

}  // namespace

extern "C" OverlayInfo* WINAPI MIB_OverlayRequest(const char* host, int kind) {
  return Barrier("MIB_OverlayRequest", nullptr, [&]() -> OverlayInfo* {
    if (!QueryMayStart(host != nullptr && (kind == 0 || kind == 1))) return nullptr;
    SnmpQuerySession session(host, kQueryTimeoutMs, kQueryRetries);
    if (!session.open()) return nullptr;
    std::vector<OVERLAYENTRY> found;
    if (!WalkOverlays(session, kind == 0 ? 1 : 2, &found)) return nullptr;
    auto* block =
        static_cast<OverlayInfo*>(LocalAlloc(LPTR, sizeof(OverlayInfo) + found.size() * sizeof(OVERLAYENTRY)));
    if (block == nullptr) return nullptr;
    block->count = static_cast<uint32_t>(found.size());
    block->entries = reinterpret_cast<OVERLAYENTRY*>(block + 1);
    if (!found.empty()) std::memcpy(block->entries, found.data(), found.size() * sizeof(OVERLAYENTRY));
    return block;
  });
}

// One release for both result blocks (and the own SNMP client's memory).
extern "C" void WINAPI MIB_FreeOverlayInfo(OverlayInfo* block) {
  Barrier("MIB_FreeOverlayInfo", [&] { LocalBlock<OverlayInfo> owned(block); });
}

extern "C" const void* WINAPI MIB_OvlReqInfo() {
  return Barrier("MIB_OvlReqInfo", nullptr, [&]() -> const void* { return &kOverlayColumns; });
}
