/*
 * Reads the presets a model ships out of an open device-data file, which stays the caller's.
 * LoadSeedItems collects ids and file names, and LoadEasySetNames uses those ids to find each
 * preset's name section, which LoadEasySetName reads into a zeroed record, with comments passing
 * through UnescapeSeedComment. FindShippedPresetName runs the same chain for a single file. Items
 * that cannot be read are skipped and do not fail the call.
 */
#include "dproc/uni/presets/seeding/seed_names.h"

#include <cstdio>
#include <cstring>
#include <cwchar>

#include "common/xqf/xqf_walk.h"

namespace {

constexpr size_t kSeedCommentChars = 2048;

bool StaysInFolder(const std::wstring& name) {
  if (name.empty() || name.find_first_of(L"\\/:") != std::wstring::npos) return false;
  return name != L"." && name != L"..";
}

}  // namespace

std::vector<SeedItem> LoadSeedItems(XQFHANDLE* file) {
  std::vector<SeedItem> items;
  XqfItems list;
  if (file == nullptr || !XqfOpenItems(file, kSeedListSection, &list)) return items;
  for (DWORD i = 0; i < list.count; ++i) {
    const DWORD at = XqfItemAt(file, list, i);
    xqf::ItemHead head{};
    if (at == 0 || !XqfReadItemHead(file, at, &head)) continue;
    char key[260] = {};
    WCHAR name[MAX_PATH] = {};
    if (!XqfReadStringA(file, head.key, key, sizeof key) || key[0] == '\0' ||
        !XqfReadStringW(file, head.textW, name, MAX_PATH))
      continue;
    // The mark compares offsets, not the index, so when the item the section names first is left
    // out, no later item takes it over.
    SeedItem item{key, name, at == list.firstItem};
    if (StaysInFolder(item.fileName)) items.push_back(std::move(item));
  }
  return items;
}

void UnescapeSeedComment(const WCHAR* text, WCHAR (&comment)[256]) {
  wmemset(comment, L'\0', 256);
  size_t n = 0;
  for (const WCHAR* p = text; *p != L'\0' && n < 255; ++p) {
    if (*p != L'\\' || p[1] == L'\0') {
      comment[n++] = *p;
      continue;
    }
    const WCHAR next = *++p;
    if (next == L'r') continue;
    if (next == L'n') {
      // A break takes two places of the 255: at n = 253 both fit, at n = 254 the text ends here
      // instead of keeping a lone CR.
      if (n + 2 > 255) break;
      comment[n++] = L'\r';
      comment[n++] = L'\n';
      continue;
    }
    comment[n++] = next;  // "\\" and any other escaped character
  }
}

void LoadEasySetName(XQFHANDLE* file, EasySetNameRecord* record) {
  char section[300];
  snprintf(section, sizeof section, "EasySetName_%s", record->id);
  XqfItems items;
  if (!XqfOpenItems(file, section, &items)) return;
  for (DWORD i = 0; i < items.count; ++i) {
    const DWORD at = XqfItemAt(file, items, i);
    xqf::ItemHead head{};
    char key[32] = {};
    if (at == 0 || !XqfReadItemHead(file, at, &head) || !XqfReadStringA(file, head.key, key, sizeof key)) continue;
    if (XqfNameEquals(key, "name")) {
      WCHAR name[32] = {};
      // wcsncpy adds no terminator to a name of 31 characters, so the end of the text relies on
      // the record having been zeroed by LoadEasySetNames.
      if (XqfReadStringW(file, head.textW, name, 32)) wcsncpy(record->name, name, 31);
    } else if (XqfNameEquals(key, "comment")) {
      WCHAR text[kSeedCommentChars] = {};
      if (XqfReadStringW(file, head.textW, text, kSeedCommentChars)) UnescapeSeedComment(text, record->comment);
    }
  }
}

std::vector<EasySetNameRecord> LoadEasySetNames(XQFHANDLE* file, const std::vector<SeedItem>& items) {
  std::vector<EasySetNameRecord> records(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    memset(&records[i], 0, sizeof records[i]);
    strncpy(records[i].id, items[i].id.c_str(), sizeof records[i].id - 1);
    LoadEasySetName(file, &records[i]);
  }
  return records;
}

bool FindShippedPresetName(XQFHANDLE* file, const WCHAR* path, EasySetNameRecord* record) {
  if (file == nullptr || path == nullptr || record == nullptr) return false;
  const WCHAR* name = path;
  // For sets\a.txt the name ends up at a.txt; a path that ends in a separator gives an empty name,
  // which no item has.
  for (const WCHAR* p = path; *p != L'\0'; ++p) {
    if (*p == L'\\' || *p == L'/' || *p == L':') name = p + 1;
  }
  for (const SeedItem& item : LoadSeedItems(file)) {
    if (_wcsicmp(item.fileName.c_str(), name) != 0) continue;
    const std::vector<EasySetNameRecord> names = LoadEasySetNames(file, {item});
    if (names.empty()) return false;
    *record = names.front();
    return true;
  }
  return false;
}
