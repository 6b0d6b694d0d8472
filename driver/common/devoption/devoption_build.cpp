/*
 * Turns sections of the model's data file into the option list and the defaults of a DEVOPTION.
 * BuildDevOptionList walks the "DeviceOption" items and has BuildDevOptionChoices read the section
 * named by each key, so every option row owns its own choice array. The positions given to kept
 * rows are what DEVOPTION.Option stores, so a record fits only a list built with the same
 * interim-server flag. BuildDefaultDevOption fills the tray and acquisition fields and needs a
 * record that already holds the built-in values, because it overwrites only what the file
 * supplies.
 */
#include "common/devoption/devoption_build.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "common/devoption/devoption_list.h"

#include "common/oemdev/section_defaults.h"
#include "common/xqf/xqf_walk.h"

namespace {

// The paper id of a "PaperSize" record item.
constexpr DWORD kPaperIdOffset = 16;

// The buffers match a row's fields: a keyword of 31 characters and a name of 47, each with its
// terminator.
struct ItemEntry {
  char key[32];
  WCHAR name[48];
};

// Key and display name of item i through the offset table; false for an item
// without a key (it would end the list).
bool ReadEntry(XQFHANDLE* file, const XqfItems& items, DWORD i, ItemEntry* e) {
  std::memset(e, 0, sizeof *e);
  const DWORD at = XqfItemAt(file, items, i);
  xqf::ItemHead head{};
  if (at == 0 || !XqfReadItemHead(file, at, &head)) return false;
  if (!XqfReadStringA(file, head.key, e->key, sizeof e->key) || e->key[0] == '\0') return false;
  XqfReadStringW(file, head.textW, e->name, std::size(e->name));  // no text: empty name
  return true;
}

bool IsDroppedChoice(bool offerInterimServer, const char* option, const char* choice) {
  return !offerInterimServer && XqfNameEquals(option, "DevUserAuthentication") &&
         XqfNameEquals(choice, "DevUserAuthentic_InterSV");
}

}  // namespace

DEVOPTCHOICE* BuildDevOptionChoices(XQFHANDLE* file, bool offerInterimServer, const char* option,
                                    int32_t* defaultIndex) {
  XqfItems items;
  if (option == nullptr || !XqfOpenItems(file, option, &items)) return nullptr;
  char defaultKey[32] = {};
  ReadDefaultKeyword(file, option, defaultKey);

  // One zeroed row more than there are items leaves room for the end row even when every item is
  // kept; skipped items only leave spare rows behind it.
  auto* rows = new (std::nothrow) DEVOPTCHOICE[items.count + 1]();
  if (rows == nullptr) return nullptr;
  int32_t kept = 0;
  for (DWORD i = 0; i < items.count; ++i) {
    ItemEntry e;
    if (!ReadEntry(file, items, i, &e) || IsDroppedChoice(offerInterimServer, option, e.key)) continue;
    // The value is the kept position, not the item number: if the second of three items is
    // dropped, the third gets 1. Value and array index must agree, since Option[] is used as an
    // index.
    SetOptionRow(&rows[kept], kDevOptChoiceSize, e.key, kept, e.name);
    // Tested only for kept choices. When the default itself is dropped, the caller's 0 stands and
    // the first kept choice becomes the default.
    if (defaultIndex != nullptr && defaultKey[0] != '\0' && XqfNameEquals(e.key, defaultKey)) *defaultIndex = kept;
    ++kept;
  }
  rows[kept].head.rowSize = kDevOptChoiceSize;
  return rows;
}

DEVOPTITEM* BuildDevOptionList(XQFHANDLE* file, bool offerInterimServer, DEVOPTION* defaults, int* count) {
  if (count != nullptr) *count = 0;
  // Cleared before the section is opened, so that a null return leaves no choices of an earlier
  // list in the record.
  if (defaults != nullptr) {
    defaults->OptionCount = 0;
    std::fill(std::begin(defaults->Option), std::end(defaults->Option), 0);
  }
  XqfItems items;
  if (!XqfOpenItems(file, "DeviceOption", &items)) return nullptr;

  auto* list = new (std::nothrow) DEVOPTITEM[items.count + 1]();
  if (list == nullptr) return nullptr;
  int rows = 0;
  for (DWORD i = 0; i < items.count; ++i) {
    ItemEntry e;
    if (!ReadEntry(file, items, i, &e)) continue;
    int32_t defaultIndex = 0;
    DEVOPTCHOICE* choices = BuildDevOptionChoices(file, offerInterimServer, e.key, &defaultIndex);
    if (choices == nullptr) {
      // The failing row has not been filled yet, so its keyword is still empty and the freeing
      // loop stops there. Earlier rows have already stored their defaults, hence the second
      // clearing; OptionCount is still 0.
      FreeDevOptionList(list);
      if (defaults != nullptr) std::fill(std::begin(defaults->Option), std::end(defaults->Option), 0);
      return nullptr;
    }
    SetOptionRow(&list[rows], kDevOptItemSize, e.key, rows, e.name);
    list[rows].pChoices = choices;
    if (defaults != nullptr && rows < kMaxDevOptions) defaults->Option[rows] = defaultIndex;
    ++rows;
  }
  list[rows].head.rowSize = kDevOptItemSize;
  // Rows past the 64th stay in the list but have no place in Option: 70 rows give a count of 64.
  const int used = std::min(rows, kMaxDevOptions);
  if (defaults != nullptr) defaults->OptionCount = used;
  if (count != nullptr) *count = used;
  return list;
}

void BuildDefaultDevOption(XQFHANDLE* file, const char* paperKeyword, DEVOPTION* opt) {
  int32_t paper = 0, type = 0, weight = 0, color = 0, punched = 0;
  const DWORD paperItem = FindItemOrFirst(file, "PaperSize", paperKeyword);
  DWORD id = 0;
  if (paperItem != 0 && XqfReadWhole(file, paperItem + kPaperIdOffset, sizeof id, &id)) {
    paper = static_cast<int32_t>(id);
  }
  ReadFirstItemValue(file, "MediaType", &type);
  ReadFirstItemValue(file, "MediaWeight", &weight);
  ReadFirstItemValue(file, "MediaColor", &color);
  ReadFirstItemValue(file, "MediaPrePunched", &punched);
  // A 0 here means the file gave no value, and the tray keeps what it had.
  for (DEVOPTTRAY& t : opt->Tray) {
    if (paper != 0) t.nPaperSize = static_cast<int16_t>(paper);
    if (type != 0) t.nPaperType = static_cast<int16_t>(type);
    if (weight != 0) t.nPaperWeight = static_cast<int16_t>(weight);
    if (color != 0) t.nPaperColor = static_cast<int16_t>(color);
    if (punched != 0) t.nPaperPrePunched = static_cast<uint8_t>(punched);
  }
  int32_t v = 0;
  // Unlike the tray values, a 0 that was read is stored, so the file can turn off AutoAcquisition,
  // which is built in as 1.
  if (ReadFirstItemValue(file, "AutoAcquisition", &v)) opt->AutoAcquisition = static_cast<uint16_t>(v);
  if (ReadFirstItemValue(file, "EMFSpool", &v)) opt->EMFSpool = static_cast<int16_t>(v);
  if (ReadFirstItemValue(file, "EncryptionKey", &v)) opt->nKeyState = static_cast<int16_t>(v);
}
