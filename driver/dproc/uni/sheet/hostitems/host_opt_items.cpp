/*
 * Pushes the user's choices into the host's own option items. An entry point takes a HOSTITEMS
 * from HostItemsOf, finds its item by DMPubID or by name resource id, and hands the change to
 * Push, which tells the host. HOSTITEMS points at the host's array, so a change lands in the
 * host's item itself. Without host items the count is 0, the searches find nothing and the call
 * ends there.
 */
#include "dproc/uni/sheet/hostitems/host_opt_items.h"

#include <cwchar>

#include "common/host/oem_interfaces.h"
#include "dproc/uni/sheet/hostitems/host_items_of.h"
#include "common/host/oem_records.h"
#include "common/session/session_accessors.h"

namespace {

using HostItems = HOSTITEMS;

OPTITEM* FindByPubId(const HostItems& host, BYTE dmPubId) {
  for (DWORD i = 0; i < host.count; ++i) {
    if (host.items[i].DMPubID == dmPubId) {
      return &host.items[i];
    }
  }
  return nullptr;
}

// Whether the item's option type offers `selection`: an option index for
// the list kinds, a value of the range for up-down, track and scroll bars.
bool OffersSelection(const OPTITEM& item, LONG selection) {
  const OPTTYPE* type = item.pOptType;
  if (type == nullptr) {
    return false;
  }
  switch (type->Type) {
    case TVOT_UDARROW:
    case TVOT_TRACKBAR:
    case TVOT_SCROLLBAR:
      // The range lies in the second option: IconID the lowest, lParam the highest value.
      return type->pOptParam != nullptr && type->Count >= 2 &&
             selection >= static_cast<LONG>(type->pOptParam[1].IconID) &&
             selection <= static_cast<LONG>(type->pOptParam[1].lParam);
    default:
      // Options count from 0: with Count 3 the selections 0 to 2 pass, while -1 and 3 are refused.
      return selection >= 0 && selection < static_cast<LONG>(type->Count);
  }
}

// Shows the item, lets `change` set it, tells the host, hides it again.
template <typename Change>
void Push(const HostItems& host, OPTITEM* item, Change change) {
  item->Flags = (item->Flags & ~OPTIF_HIDE) | OPTIF_CHANGED;
  change(*item);
  if (host.driverUI != nullptr) {
    host.driverUI->DrvUpdateUISetting(host.uiObject, item, 0, OEMCUIP_DOCPROP);
  }
  // Set whatever the flag was before, so an item that was visible ends up hidden too.
  item->Flags |= OPTIF_HIDE;
}

void PushSelection(const HostItems& host, OPTITEM* item, LONG selection) {
  if (item != nullptr && OffersSelection(*item, selection)) {
    Push(host, item, [selection](OPTITEM& changed) { changed.Sel = selection; });
  }
}

bool IsResourceId(const void* text) { return (reinterpret_cast<ULONG_PTR>(text) >> 16) == 0; }

bool OptionNamed(const OPTPARAM& option, const WCHAR* name) {
  const bool nameIsId = IsResourceId(name);
  // An id never matches a text, and this test keeps wcscmp from reading an id as if it were a
  // pointer.
  if (nameIsId != IsResourceId(option.pData)) {
    return false;
  }
  return nameIsId ? option.pData == name : wcscmp(option.pData, name) == 0;
}

}  // namespace

void SetHostOptItemSel(PAGECONTEXT* context, BYTE dmPubId, LONG selection) {
  const HostItems host = HostItemsOf(context);
  PushSelection(host, FindByPubId(host, dmPubId), selection);
}

void SetHostOptItemByName(PAGECONTEXT* context, BYTE dmPubId, const WCHAR* name) {
  const HostItems host = HostItemsOf(context);
  OPTITEM* item = FindByPubId(host, dmPubId);
  if (item == nullptr || item->pOptType == nullptr) {
    return;
  }
  const OPTTYPE& type = *item->pOptType;
  LONG selection = 0;
  for (WORD i = 0; name != nullptr && type.pOptParam != nullptr && i < type.Count; ++i) {
    if (OptionNamed(type.pOptParam[i], name)) {
      selection = i;
      break;
    }
  }
  // A null name, a missing option array and a name without a match all arrive here with selection
  // 0, which is pushed without asking OffersSelection.
  Push(host, item, [selection](OPTITEM& changed) { changed.Sel = selection; });
}

void SetHostOptItemById(PAGECONTEXT* context, ULONG_PTR /*reserved*/, LONG selection) {
  SetHostOptItemByResource(context, kHostItemNameId, selection);
}

void SetHostOptItemByResource(PAGECONTEXT* context, ULONG_PTR nameId, LONG selection) {
  const HostItems host = HostItemsOf(context);
  for (DWORD i = 0; i < host.count; ++i) {
    if (reinterpret_cast<ULONG_PTR>(host.items[i].pName) == nameId) {
      PushSelection(host, &host.items[i], selection);
      // The first item with this name ends the search, even when its option type refused the
      // selection.
      return;
    }
  }
}

void SetHostFormToLast(PAGECONTEXT* context) {
  const HostItems host = HostItemsOf(context);
  OPTITEM* item = FindByPubId(host, DMPUB_FORMNAME);
  // An empty option list has no last entry; with 12 options the selection becomes 11.
  if (item != nullptr && item->pOptType != nullptr && item->pOptType->Count > 0) {
    PushSelection(host, item, item->pOptType->Count - 1);
  }
}

void SetHostCollate(PAGECONTEXT* context, ULONG_PTR /*reserved*/, BOOL on) {
  const HostItems host = HostItemsOf(context);
  OPTITEM* item = FindByPubId(host, DMPUB_COPIES_COLLATE);
  if (item != nullptr) {
    // Collate is the flag of the extended check box, so Sel stays as it was and there is no
    // selection for OffersSelection to check.
    Push(host, item, [on](OPTITEM& changed) {
      changed.Flags = on ? (changed.Flags | OPTIF_ECB_CHECKED) : (changed.Flags & ~OPTIF_ECB_CHECKED);
    });
  }
}
