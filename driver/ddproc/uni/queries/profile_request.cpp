// The colour profiles stored in the device, sorted into the three lists.
#include <cstring>
#include <vector>

#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/frame/library_state.h"
#include "ddproc/uni/frame/text_fields.h"
#include "ddproc/uni/queries/device_tables.h"
#include "ddproc/uni/snmp/snmp_api_table.h"
#include "ddproc/uni/snmp/snmp_get.h"

namespace {

struct ProfileColumns {
  char text[256];
  char name[256];
  char classes[256];
  char location[256];
};
constexpr ProfileColumns kProfileColumns = {PROFILE_COLUMN(3), PROFILE_COLUMN(4), PROFILE_COLUMN(5),
                                            PROFILE_COLUMN(2)};

struct FoundProfile {
  PROFILEINFOENTRY entry;
  bool inList[3];
};

// Asks the class column once per index: every compare of the lists uses
// the same answer.
bool WalkProfiles(SnmpQuerySession& session, bool deviceLinkProfiles, std::vector<FoundProfile>* found) {
  for (int32_t index = 1; index <= kLastTableIndex; ++index) {
    char suffix[16];
    IndexSuffix(index, suffix);
    const char* s = suffix;
    SnmpAnswer name = session.Get(PROFILE_COLUMN(4), s);
    if (!name.requestOk) return false;
    if (!name.HasText() || name.errorStatus != 0 || name.text.empty()) return true;
    SnmpAnswer classes = session.Get(PROFILE_COLUMN(5), s);
    if (!classes.requestOk) return false;
    FoundProfile profile{};
    bool any = false;
    for (int list = 0; list < 3; ++list) {
      profile.inList[list] = classes.HasInteger() && ProfileClassInList(list, classes.number);
      any |= profile.inList[list];
    }
    if (!any) continue;
    SnmpAnswer text = session.Get(PROFILE_COLUMN(3), s);
    SnmpAnswer location = text.requestOk ? session.Get(PROFILE_COLUMN(2), s) : SnmpAnswer{};
    SnmpAnswer space = location.requestOk ? session.Get(PROFILE_COLUMN(6), s) : SnmpAnswer{};
    if (!space.requestOk) return false;
    if (!deviceLinkProfiles && classes.number == 4) continue;
    const char* where = location.HasInteger() ? ProfileLocationKeyword(location.number) : nullptr;
    if (where == nullptr || !space.HasInteger() || !IsProfileColourSpace(space.number)) continue;
    CopyTextField(profile.entry.text, text.HasText() && text.errorStatus == 0 ? text.text.c_str() : "");
    CopyTextField(profile.entry.name, name.text.c_str());
    CopyTextField(profile.entry.location, where);
    profile.entry.colourSpace = space.number;
    found->push_back(profile);
  }
  return true;
}

}  // namespace

extern "C" ProfileInfo* WINAPI MIB_ProfileRequest(const char* host) {
  if (!QueryMayStart(host != nullptr)) return nullptr;
  SnmpQuerySession session(host, kQueryTimeoutMs, kQueryRetries);
  if (!session.open()) return nullptr;
  std::vector<FoundProfile> found;
  if (!WalkProfiles(session, DeviceLinkProfilesEnabled(), &found)) return nullptr;
  size_t total = 0;
  for (const FoundProfile& p : found) total += p.inList[0] + p.inList[1] + p.inList[2];
  auto* block = static_cast<ProfileInfo*>(LocalAlloc(LPTR, sizeof(ProfileInfo) + total * sizeof(PROFILEINFOENTRY)));
  if (block == nullptr) return nullptr;
  PROFILEINFOENTRY* next = reinterpret_cast<PROFILEINFOENTRY*>(block + 1);
  for (int list = 0; list < 3; ++list) {
    block->lists[list].entries = next;
    for (const FoundProfile& p : found) {
      if (!p.inList[list]) continue;
      *next++ = p.entry;
      ++block->lists[list].count;
    }
  }
  return block;
}


extern "C" const void* WINAPI MIB_CMProfReqInfo() { return &kProfileColumns; }
