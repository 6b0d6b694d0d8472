// Installable-option items of the host driver.
#include "dproc/uni/sheet/hostitems/installable_options.h"

#include <winspool.h>

#include <cstring>
#include <cwchar>

#include "common/devoption/devoption_list.h"
#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "dproc/uni/sheet/hostitems/host_items_of.h"
#include "common/resid/string_ids.h"
#include "common/session/session_accessors.h"

namespace {

// Includes the terminator. LoadStringW cuts a longer text to fit, and the cut text then serves as
// the prefix to match.
constexpr int kItemTextChars = 64;

// Host item name (from the image library's strings) and the device option
// that says whether it is installed. The memory item comes first.
struct ItemLink {
  UINT textId;
  const char* option;
};
constexpr ItemLink kLinks[] = {
    {IDS_ITEM_INSTALLED_MEMORY, "OpMemory"},
    {IDS_ITEM_PAPER_CASSETTE1, "OpInTray1"},
    {IDS_ITEM_PAPER_CASSETTE2, "OpInTray2"},
    {IDS_ITEM_PAPER_CASSETTE3, "OpInTray3"},
    {IDS_ITEM_PAPER_CASSETTE4, "OpInTray4"},
    {IDS_ITEM_PAPER_CASSETTE5, "OpInTray5"},
    {IDS_ITEM_OPTIONAL_DUPLEXER, "OpDuplex"},
    {IDS_ITEM_MANUAL_FEEDER, "OpManualFeed"},
    {IDS_ITEM_HARD_DISK, "OpHDD"},
    {IDS_ITEM_MEMORY_CARD1, "OpMemoryCard1"},
};
// An index into kLinks: it has to follow the memory row if the table is reordered, since
// FillDevOptionStatus treats that row differently from the others.
constexpr size_t kMemoryLink = 0;

using HostItems = HOSTITEMS;

HostItems ItemsOf(PAGECONTEXT* context) {
  // The default HostItems has null items, which is what the callers test before they go on.
  return context == nullptr || IsEmptySession(context) ? HostItems{} : HostItemsOf(context);
}

void Update(const HostItems& host, OPTITEM* item) {
  // OPTIF_HIDE is left to the caller. The host is told under OEMCUIP_PRNPROP, as these items
  // belong to the printer's properties and not to a document's.
  item->Flags |= OPTIF_CHANGED;
  if (host.driverUI != nullptr) host.driverUI->DrvUpdateUISetting(host.uiObject, item, 0, OEMCUIP_PRNPROP);
}

bool IsMemoryItem(const OPTITEM& item) { return reinterpret_cast<ULONG_PTR>(item.pName) == kHostMemoryItemName; }

// Row of the option whose keyword equals `keyword` ignoring case, or -1.
int FindOptionNoCase(const DEVOPTITEM* list, const char* keyword) {
  // The list ends at the first empty keyword; a null list gives -1 as well.
  for (int i = 0; list != nullptr && list[i].head.keyword[0] != '\0'; ++i) {
    if (_strnicmp(list[i].head.keyword, keyword, sizeof list[i].head.keyword) == 0) return i;
  }
  return -1;
}

// The memory amount the host's memory item shows for the memory choice.
bool MemorySelection(int choice, LONG* selection) {
  if (choice == 0) {
    *selection = 11534;
  } else if (choice >= 1 && choice <= 8) {
    *selection = 12582;
  } else if (choice == 9) {
    *selection = 0;
  } else {
    // A choice outside 0 to 9 leaves `selection` unwritten, so the caller must not use it.
    return false;
  }
  return true;
}

// Two kinds of item change: `item`, found by its text, takes the choice itself, and the items
// named by kHostMemoryItemName take the matching amount. Choice 3 gives `item` Sel 3 and the
// memory items 12582.
void SetMemory(const HostItems& host, OPTITEM* item, int choice) {
  item->Sel = choice;
  Update(host, item);
  item->Flags |= OPTIF_HIDE;
  LONG amount = 0;
  // With an unknown choice `item` has already been updated; just the memory amounts stay as they
  // were.
  if (!MemorySelection(choice, &amount)) return;
  for (DWORD i = 0; i < host.count; ++i) {
    if (!IsMemoryItem(host.items[i])) continue;
    host.items[i].Sel = amount;
    Update(host, &host.items[i]);
  }
}

void SetInstalled(const HostItems& host, OPTITEM* item, const DEVOPTCHOICE* chosen) {
  // Three letters decide, in upper or lower case, so "Enabled" counts as installed; another
  // keyword or no choice at all counts as not installed.
  bool enabled = chosen != nullptr && _strnicmp(chosen->head.keyword, "Ena", 3) == 0;
  item->Flags &= ~OPTIF_HIDE;
  item->Sel = enabled ? 1 : 0;
  Update(host, item);
  item->Flags |= OPTIF_HIDE;
}

}  // namespace

void FillDevOptionStatus(PAGECONTEXT* context, const DEVOPTITEM* list, const DEVOPTION* devOption, HMODULE strings) {
  const HostItems host = ItemsOf(context);
  if (host.items == nullptr || devOption == nullptr) return;
  WCHAR texts[sizeof kLinks / sizeof kLinks[0]][kItemTextChars] = {};
  int rows[sizeof kLinks / sizeof kLinks[0]];
  // Texts and option rows are looked up once here, before the item loop, and share the index k
  // with kLinks.
  for (size_t k = 0; k < sizeof kLinks / sizeof kLinks[0]; ++k) {
    if (strings != nullptr) LoadStringW(strings, kLinks[k].textId, texts[k], kItemTextChars);
    rows[k] = FindOptionNoCase(list, kLinks[k].option);
  }
  for (DWORD i = 0; i < host.count; ++i) {
    OPTITEM* item = &host.items[i];
    const WCHAR* name = item->pName;
    // IS_INTRESOURCE has to come before name[0]: an item named by a resource id, or by null, has
    // no text to read.
    if (item->Level != 2 || IS_INTRESOURCE(name) || name[0] == L'\0') continue;
    for (size_t k = 0; k < sizeof kLinks / sizeof kLinks[0]; ++k) {
      // Compares just the length of the loaded text, so a host item whose name goes on after that
      // text still matches.
      size_t n = std::wcslen(texts[k]);
      // A text the image library lacks matches nothing.
      if (n == 0 || std::wcsncmp(name, texts[k], n) != 0) continue;
      // A row of -1 means the device does not list the option, and the host's item is left alone.
      if (rows[k] >= 0) {
        const DEVOPTCHOICE* chosen = GetChosenDevOptChoice(devOption, list, rows[k]);
        if (k == kMemoryLink) {
          // Without a choice the memory item keeps its value, whereas SetInstalled takes a missing
          // choice as not installed.
          if (chosen != nullptr) SetMemory(host, item, devOption->Option[rows[k]]);
        } else {
          SetInstalled(host, item, chosen);
        }
      }
      // The first link whose text matches settles the item, also when its option had no row.
      break;
    }
  }
}

void SaveFreeMemData(PAGECONTEXT* context) {
  const HostItems host = ItemsOf(context);
  HANDLE printer = GetCurPrinter(context);
  if (host.items == nullptr || printer == nullptr || printer == INVALID_HANDLE_VALUE) return;
  for (DWORD i = 0; i < host.count; ++i) {
    // The loop goes on after a hit: with several memory items each write replaces the one before,
    // and the last item's Sel remains.
    if (!IsMemoryItem(host.items[i])) continue;
    DWORD value = static_cast<DWORD>(host.items[i].Sel);
    SetPrinterDataW(printer, const_cast<WCHAR*>(kFreeMemValue), REG_DWORD, reinterpret_cast<BYTE*>(&value),
                    sizeof value);
  }
}
