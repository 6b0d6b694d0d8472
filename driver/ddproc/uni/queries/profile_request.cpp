// The colour profiles stored in the device, sorted into the three lists.
#include <cstring>
#include <vector>

#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/frame/library_state.h"
#include "ddproc/uni/frame/text_fields.h"
#include "ddproc/uni/queries/device_tables.h"
#include "ddproc/uni/snmp/snmp_api_table.h"
#include "ddproc/uni/snmp/snmp_get.h"

namespace {

// Outside callers get this block as a bare pointer, so the order and the 256-byte size of the
// fields are a fixed layout. The walk also asks columns 6 and 4 by macro, not through this block.
struct ProfileColumns {
  char text[256];
  char name[256];
  char classes[256];
  char location[256];
};
constexpr ProfileColumns kProfileColumns = {PROFILE_COLUMN(3), PROFILE_COLUMN(4), PROFILE_COLUMN(5), PROFILE_COLUMN(2)};

// One profile can belong to several lists. It is kept once with a flag for each list and copied
// out for each flag later.
struct FoundProfile {
  PROFILEINFOENTRY entry;
  bool inList[3];
};

// Asks the class column once per index: every compare of the lists uses
// the same answer. A name the table gave already ends it: the settings
// name a profile by its name, and the device's table has started over.
bool WalkProfiles(SnmpQuerySession& session, bool deviceLinkProfiles, std::vector<FoundProfile>* found) {
  TableRowsSeen seen;
  for (int32_t index = 1; index <= kLastTableIndex; ++index) {
    char suffix[16];
    IndexSuffix(index, suffix);
    const char* s = suffix;
    char name[128], text[128];
    if (!MIB_RequestText(session, PROFILE_COLUMN(4), s, name)) return false;
    if (name[0] == '\0' || !seen.First(name)) return true;
    int32_t classValue = 0, location = 0, space = 0;
    bool hasClass = false, hasLocation = false, hasSpace = false;
    if (!MIB_RequestInteger(session, PROFILE_COLUMN(5), s, &classValue, &hasClass)) return false;
    FoundProfile profile{};
    bool any = false;
    for (int list = 0; list < 3; ++list) {
      profile.inList[list] = hasClass && ProfileClassInList(list, classValue);
      any |= profile.inList[list];
    }
    // Skipping here spares three more requests for a profile that no list would take.
    if (!any) continue;
    if (!MIB_RequestText(session, PROFILE_COLUMN(3), s, text) ||
        !MIB_RequestInteger(session, PROFILE_COLUMN(2), s, &location, &hasLocation) ||
        !MIB_RequestInteger(session, PROFILE_COLUMN(6), s, &space, &hasSpace)) {
      return false;
    }
    if (!deviceLinkProfiles && classValue == 4) continue;
    const char* where = hasLocation ? ProfileLocationKeyword(location) : nullptr;
    // An unknown location keyword, a missing number or an unsupported colour space drops this
    // profile only; the walk goes on with the next index.
    if (where == nullptr || !hasSpace || !IsProfileColourSpace(space)) continue;
    CopyTextField(profile.entry.text, text);
    CopyTextField(profile.entry.name, name);
    CopyTextField(profile.entry.location, where);
    profile.entry.colourSpace = space;
    found->push_back(profile);
  }
  // Reaching the last index is a normal end too, so a table without an empty or repeated name
  // still finishes.
  return true;
}

}  // namespace

extern "C" ProfileInfo* WINAPI MIB_ProfileRequest(const char* host) {
  return Barrier("MIB_ProfileRequest", nullptr, [&]() -> ProfileInfo* {
    if (!QueryMayStart(host != nullptr)) return nullptr;
    SnmpQuerySession session(host, kQueryTimeoutMs, kQueryRetries);
    if (!session.open()) return nullptr;
    std::vector<FoundProfile> found;
    if (!WalkProfiles(session, DeviceLinkProfilesEnabled(), &found)) return nullptr;
    size_t total = 0;
    // Counts entries, not profiles: one that is in lists 0 and 2 adds 1 + 0 + 1 = 2.
    for (const FoundProfile& p : found) total += p.inList[0] + p.inList[1] + p.inList[2];
    // The header and all entries share one allocation, so a single release frees everything. LPTR
    // zeroes it, which is what lets the counts below start from 0.
    auto* block = static_cast<ProfileInfo*>(LocalAlloc(LPTR, sizeof(ProfileInfo) + total * sizeof(PROFILEINFOENTRY)));
    if (block == nullptr) return nullptr;
    PROFILEINFOENTRY* next = reinterpret_cast<PROFILEINFOENTRY*>(block + 1);
    for (int list = 0; list < 3; ++list) {
      // Set even when the list stays empty; its count of 0 then tells the caller to read nothing.
      // The lists lie one after another, and the flags counted into total are the ones tested
      // here, so next cannot pass the end.
      block->lists[list].entries = next;
      for (const FoundProfile& p : found) {
        if (!p.inList[list]) continue;
        *next++ = p.entry;
        ++block->lists[list].count;
      }
    }
    return block;
  });
}

extern "C" const void* WINAPI MIB_CMProfReqInfo() {
  return Barrier("MIB_CMProfReqInfo", nullptr, [&]() -> const void* { return &kProfileColumns; });
}
