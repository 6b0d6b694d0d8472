/*
 * Turns the installed machine into the key id and model id its passwords are enciphered under. The
 * chosen "OpMachine" keyword is looked up in the device's machine rows, which may replace it with
 * another family name, and that name is then matched against the AES or the DES table. Both public
 * selectors share one template and differ only in the table. Texts travel with a length because
 * they come from fixed-size arrays.
 */
#include "cps/umode/pjlcrypt/model_family.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "cps/umode/data/macro_tables.h"
#include "cps/umode/data/render_device.h"
#include "common/devoption/devoption_list.h"

namespace {

constexpr char kFamilyEntry[] = "EncryptionKey";
constexpr size_t kFamilyEntryChars = sizeof kFamilyEntry - 1;

// The machine families of the model, as the device data names them in the
// choices of "OpMachine". On the AES path the key id alone chooses the key.
constexpr MODELFAMILYROW kAesFamilies[] = {
    {"M5X_35", 1, 0},
    {"M5X_45", 2, 0},
    {"M5X_55", 3, 0},
};
// The rows share key id 1 here, so the model id is what tells the families apart.
constexpr MODELFAMILYROW kDesFamilies[] = {
    {"M5X_35", 1, 35},
    {"M5X_45", 1, 45},
    {"M5X_55", 1, 55},
};

// Equal ignoring case over the shorter length; an empty text matches nothing.
bool EqualsOverShorter(const char* a, size_t aLength, const char* b, size_t bLength) {
  // The shorter text only has to be a prefix of the longer: "M5X_35" matches "M5X_35A". A short
  // text can fit several rows, as "M5X" does, and then the first row in table order wins.
  const size_t n = std::min(aLength, bLength);
  return n > 0 && _strnicmp(a, b, n) == 0;
}

template <size_t N>
void SelectKey(const MODELFAMILYROW (&table)[N], const DEVOPTION* options, const DEVOPTITEM* list, int32_t* keyId,
               int32_t* modelId) {
  // The macro file's ids are the starting values and stay in force when no family is found or no
  // row matches.
  int32_t key = PjlKeyId();
  int32_t model = PjlModelId();
  size_t length = 0;
  if (const char* family = FindModelFamily(RenderDevDesc(), options, list, &length); family != nullptr) {
    const auto row = std::find_if(std::begin(table), std::end(table), [&](const MODELFAMILYROW& r) {
      return EqualsOverShorter(r.family, strlen(r.family), family, length);
    });
    if (row != std::end(table)) {
      key = row->keyId;
      model = row->modelId;
    }
  }
  if (keyId != nullptr) *keyId = key;
  if (modelId != nullptr) *modelId = model;
}

}  // namespace

const char* FindModelFamily(const DEVDESC& desc, const DEVOPTION* options, const DEVOPTITEM* list, size_t* length) {
  if (options == nullptr || list == nullptr) return nullptr;
  const DEVOPTCHOICE* choice = nullptr;
  // A matching row with nothing chosen does not end the search; the first one that yields a choice
  // does.
  for (int row = 0, rows = CountDevOptionRows(list); row < rows && choice == nullptr; ++row)
    if (_strnicmp(list[row].head.keyword, "OpMachine", sizeof list[row].head.keyword) == 0)
      choice = GetChosenDevOptChoice(options, list, row);
  if (choice == nullptr) return nullptr;
  const char* keyword = choice->head.keyword;
  const size_t keywordLength = strnlen(keyword, sizeof choice->head.keyword);
  if (desc.MachineInfoRows != nullptr) {
    // A machine row that matches but holds no family entry is passed over, and later rows are
    // still tried.
    for (int r = 0; r < desc.MachineInfoCount; ++r) {
      const MACHINEINFOROW& info = desc.MachineInfoRows[r];
      if (!EqualsOverShorter(info.name, strnlen(info.name, sizeof info.name), keyword, keywordLength) ||
          info.entries == nullptr)
        continue;
      for (int e = 0; e < info.entryCount; ++e) {
        const MACHINEINFOENTRY& entry = info.entries[e];
        // Only the first 13 characters are compared, so a longer key that begins with the entry's
        // name matches too.
        if (strnlen(entry.key, sizeof entry.key) >= kFamilyEntryChars &&
            _strnicmp(entry.key, kFamilyEntry, kFamilyEntryChars) == 0) {
          if (length != nullptr) *length = strnlen(entry.value, sizeof entry.value);
          return entry.value;
        }
      }
    }
  }
  // Without a family entry the choice's own keyword serves as the family name.
  if (length != nullptr) *length = keywordLength;
  return keyword;
}

void GetModelKeyIdA(const DEVOPTION* options, const DEVOPTITEM* list, int32_t* keyId, int32_t* modelId) {
  SelectKey(kAesFamilies, options, list, keyId, modelId);
}

void GetModelKeyIdB(const DEVOPTION* options, const DEVOPTITEM* list, int32_t* keyId, int32_t* modelId) {
  SelectKey(kDesFamilies, options, list, keyId, modelId);
}
