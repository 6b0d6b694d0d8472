/*
 * Turns a device's profile answer into the lists the dialogs show, in two stages.
 * SplitDeviceProfileAnswer sorts the usable entries into three lists inside one allocated block,
 * changing location words into keywords. BuildDeviceProfileEntries later looks those keywords up
 * in the model's location table and makes UTF-16 entries, dropping those whose location the model
 * does not know. Fixed text fields may be full without a terminator, so they are read through
 * length-limited helpers.
 */
#include "dproc/uni/quality/profiles/device_profiles.h"

#include <cstring>
#include <string>

namespace {

// The text of a fixed field: up to its first terminator or its end.
template <size_t N>
std::string Field(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

template <size_t N>
bool FieldIs(const char (&field)[N], const char* text) {
  return Field(field) == text;
}

// Copies at most N - 1 characters and ends the field.
template <size_t N>
void PutField(char (&field)[N], const std::string& text) {
  const size_t n = text.size() < N - 1 ? text.size() : N - 1;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

const char* LocationKeyword(const std::string& word) {
  if (word == "DownloadHdd") return "Prof_HDD";
  if (word == "DownloadFlashRom") return "Prof_Flash";
  if (word == "DownloadRam") return "Prof_Memory";
  // An unknown word gives an empty keyword, which FindProfileLocationId refuses, so the entry is
  // dropped in the second stage.
  return "";
}

PROFILEINFOENTRY InfoEntry(const DXLKPROFILEENTRY& e, int32_t colourSpace) {
  PROFILEINFOENTRY out{};
  PutField(out.text, Field(e.text));
  PutField(out.name, Field(e.file));
  PutField(out.location, LocationKeyword(Field(e.location)));
  out.colourSpace = colourSpace;
  return out;
}

// ANSI text of at most `bytes` bytes into a UTF-16 field of N units, cut to
// N - 1 characters.
template <size_t N>
void WideField(WCHAR (&field)[N], const char* text, size_t bytes) {
  std::memset(field, 0, sizeof field);
  const int length = static_cast<int>(strnlen(text, bytes));
  if (length == 0) return;
  WCHAR wide[256] = {};
  // The limit of 255 leaves room for a terminator. If the conversion fails it answers 0, and the
  // field stays empty from the memset, which also ends shorter text.
  const int got = MultiByteToWideChar(CP_ACP, 0, text, length, wide, 255);
  const int n = got < static_cast<int>(N) - 1 ? got : static_cast<int>(N) - 1;
  if (n > 0) std::memcpy(field, wide, static_cast<size_t>(n) * sizeof(WCHAR));
}

}  // namespace

ProfileInfo* SplitDeviceProfileAnswer(const DXLKPROFILEANSWER& answer) {
  // Read as unsigned, a count of -1 becomes 65535 and is capped to the size of the entry array
  // instead of being negative.
  const uint16_t stated = static_cast<uint16_t>(answer.count);
  const int n = stated >= kDxlkProfileEntries ? kDxlkProfileEntries : stated;
  std::vector<PROFILEINFOENTRY> lists[kProfileListCount];
  for (int i = 0; i < n; ++i) {
    const DXLKPROFILEENTRY& e = answer.entries[i];
    if (!FieldIs(e.state, "On")) continue;
    const bool sourceClass = FieldIs(e.profileClass, "Scnr") || FieldIs(e.profileClass, "Mntr");
    if (sourceClass && FieldIs(e.colourSpace, "RGB")) {
      lists[0].push_back(InfoEntry(e, kColourSpaceRgb));
    } else if (FieldIs(e.profileClass, "Prtr") && FieldIs(e.colourSpace, "CMYK")) {
      // A CMYK printer profile goes into both the second and the third list, so it takes two
      // places in the block.
      lists[1].push_back(InfoEntry(e, kColourSpaceCmyk));
      lists[2].push_back(InfoEntry(e, kColourSpaceCmyk));
    }
  }
  const size_t total = lists[0].size() + lists[1].size() + lists[2].size();
  // The entries of all lists follow the header in this one block, and the list pointers lead into
  // it. One LocalFree by the caller releases everything, and the pointers are invalid from then
  // on.
  auto* block = static_cast<ProfileInfo*>(LocalAlloc(LPTR, sizeof(ProfileInfo) + total * sizeof(PROFILEINFOENTRY)));
  if (block == nullptr) return nullptr;
  auto* next = reinterpret_cast<PROFILEINFOENTRY*>(block + 1);
  for (int list = 0; list < kProfileListCount; ++list) {
    block->lists[list].count = static_cast<uint32_t>(lists[list].size());
    // An empty list still gets a pointer that is not null, so only its count tells that there is
    // nothing to read.
    block->lists[list].entries = next;
    for (const PROFILEINFOENTRY& e : lists[list]) *next++ = e;
  }
  return block;
}

bool FindProfileLocationId(const DEVDESC& desc, const char* keyword, int32_t* id) {
  if (desc.ProfLocationRows == nullptr || keyword == nullptr || keyword[0] == '\0') return false;
  // A row with an empty keyword ends the table, which is why an empty search keyword is turned
  // away above.
  for (const WIDECMDROW* row = desc.ProfLocationRows; row->head.keyword[0] != '\0'; ++row) {
    if (strncmp(row->head.keyword, keyword, sizeof row->head.keyword) == 0) {
      *id = row->head.value;
      return true;
    }
  }
  return false;
}

DeviceProfileLists BuildDeviceProfileEntries(const ProfileInfo* info, const DEVDESC& desc) {
  DeviceProfileLists out;
  if (info == nullptr) return out;
  for (int list = 0; list < kProfileListCount; ++list) {
    const PROFILELIST& from = info->lists[list];
    if (from.entries == nullptr) continue;
    // The limit applies to the entries read, not to those kept: entries skipped below are not made
    // up for by later ones.
    const uint32_t n = from.count < kDeviceProfileLimit ? from.count : kDeviceProfileLimit;
    for (uint32_t i = 0; i < n; ++i) {
      const PROFILEINFOENTRY& e = from.entries[i];
      const std::string location = Field(e.location);
      int32_t id = 0;
      if (!FindProfileLocationId(desc, location.c_str(), &id)) continue;
      PROFILEENTRY entry{};
      WideField(entry.szProfileName, e.text, sizeof e.text);
      WideField(entry.szDownloadName, e.name, sizeof e.name);
      entry.dwSrcType = id;
      // The entry has no field for the colour space, so it travels in the reserved bytes.
      // DeviceProfileColourSpace reads it back, and both copies rely on that field being as large
      // as an int32_t.
      std::memcpy(entry.reserved, &e.colourSpace, sizeof entry.reserved);
      out[static_cast<size_t>(list)].push_back(entry);
    }
  }
  return out;
}

int32_t DeviceProfileColourSpace(const PROFILEENTRY& entry) {
  int32_t space = 0;
  std::memcpy(&space, entry.reserved, sizeof space);
  return space;
}
