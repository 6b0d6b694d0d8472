// The marker-supply request of the consumables dialog.
#include <cstring>

#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/frame/text_fields.h"
#include "ddproc/uni/queries/supply_table.h"
#include "ddproc/uni/snmp/snmp_api_table.h"
#include "ddproc/uni/snmp/own_client.h"
#include "ddproc/uni/snmp/snmp_get.h"

namespace {

// The match ignores case. The pointer leads into the constant table, so it stays valid and is not
// freed.
const MRKSUP_ROW* FindSupplyRow(const char* name) {
  const MRKSUP_ROW* rows = SupplyTable();
  for (int i = 0; i < kSupplyRows; ++i) {
    if (_stricmp(rows[i].name, name) == 0) return &rows[i];
  }
  return nullptr;
}

// Fills the item only when there is something to tell. On a failed request or a non-number it
// returns with the item as the caller zeroed it, and the caller asks the session whether the cause
// was silence.
void AnswerSupply(SnmpQuerySession& session, const MRKSUP_ROW& row, MRKSUP_ITEM* item) {
  if (row.kind == kSupplyNone) return;
  if (row.kind == kSupplyNotAsked) {
    item->kind = kSupplyNotAsked;
    return;
  }
  const MRKSUP_OBJECTS& objects = SupplyObjects();
  int32_t maximum = 0, level = 0;
  bool ok = false;
  // Both numbers are needed before any kind is chosen, and a failure here also saves the second
  // request.
  if (!MIB_RequestInteger(session, objects.maxCapacity, row.suffix, &maximum, &ok) || !ok) return;
  if (!MIB_RequestInteger(session, objects.level, row.suffix, &level, &ok) || !ok) return;
  if (row.kind == kSupplyPercent) {
    int32_t percent = SupplyPercent(maximum, level);
    if (percent < 0) {
      // No percent to show, yet the device says the supply is not used up.
      if (SupplySomeLeft(maximum, level)) {
        // A percent row can thus come back as a status item. With maximum 0 and level 30 there is
        // no percent, but the level shows that some is left.
        item->kind = kSupplyStatus;
        item->value = kSupplySomeLeft;
      }
      return;
    }
    item->kind = kSupplyPercent;
    item->value = percent;
    item->colour = row.colour;
  } else if (row.kind == kSupplyStatus) {
    item->kind = kSupplyStatus;
    item->value = SupplyStatusCode(level, row.statusVariant != 0);
  }
}

}  // namespace

extern "C" BOOL WINAPI MIB_MrkSupRequest(const char* host, int count, MRKSUP_ITEM* items) {
  return Barrier("MIB_MrkSupRequest", FALSE, [&]() -> BOOL {
    if (!QueryMayStart(host != nullptr && items != nullptr && count >= 0)) return FALSE;
    SnmpQuerySession session(host, kQueryTimeoutMs, kQueryRetries);
    if (!session.open()) return FALSE;
    // All items are cleared before the first request, so whatever ends the round early, the items
    // not reached hold zeros and not the caller's old values.
    for (int i = 0; i < count; ++i) {
      items[i].kind = items[i].value = 0;
      items[i].colour = 0;
    }
    for (int i = 0; i < count; ++i) {
      MRKSUP_ITEM& item = items[i];
      char name[sizeof item.name];
      CopyTextField(name, item.name);
      const MRKSUP_ROW* row = FindSupplyRow(name);
      // An unknown name fails the whole call, though the items before it keep their answers.
      if (row == nullptr) return FALSE;
      AnswerSupply(session, *row, &item);
      // A device that stops answering ends the round at once, not after
      // every later object's own time-out; the supplies that are never
      // asked are still told.
      if (session.LastUnanswered()) {
        for (int j = i + 1; j < count; ++j) {
          char later[sizeof items[j].name];
          CopyTextField(later, items[j].name);
          const MRKSUP_ROW* other = FindSupplyRow(later);
          if (other != nullptr && other->kind == kSupplyNotAsked) items[j].kind = kSupplyNotAsked;
        }
        // Set last, after the lookups, so that the caller finds this code beside FALSE.
        SetLastError(kSnmpNoAnswer);
        return FALSE;
      }
    }
    return TRUE;
  });
}

extern "C" const void* WINAPI GET_MrkSupItemList() {
  return Barrier("GET_MrkSupItemList", nullptr, [&]() -> const void* { return SupplyTable(); });
}
extern "C" const void* WINAPI MIB_MrkSupReqInfo() {
  return Barrier("MIB_MrkSupReqInfo", nullptr, [&]() -> const void* { return &SupplyObjects(); });
}
