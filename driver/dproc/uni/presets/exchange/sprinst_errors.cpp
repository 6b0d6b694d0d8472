#include "dproc/uni/presets/exchange/sprinst_errors.h"

#include <windows.h>

#include <iterator>
#include <list>
#include <string>

#include "common/features/xqf_items.h"
#include "common/handles/held_handle.h"
#include "common/xqf/xqf_walk.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"

namespace {

constexpr size_t kTextBytes = 290;   // 289 characters and the terminator
constexpr uint32_t kCodedRows = 15;  // ERMSG_00 to ERMSG_14; ERMSG_XX follows

struct SprinstErrorRow {
  const char* key;
  HGLOBAL block = nullptr;  // kept locked while the text is set
  const char* text = nullptr;
};

SprinstErrorRow g_rows[] = {{"ERMSG_00"}, {"ERMSG_01"}, {"ERMSG_02"}, {"ERMSG_03"}, {"ERMSG_04"}, {"ERMSG_05"},
                            {"ERMSG_06"}, {"ERMSG_07"}, {"ERMSG_08"}, {"ERMSG_09"}, {"ERMSG_10"}, {"ERMSG_11"},
                            {"ERMSG_12"}, {"ERMSG_13"}, {"ERMSG_14"}, {"ERMSG_XX"}};
static_assert(std::size(g_rows) == kCodedRows + 1);

// Texts joined with a refusal note. Each distinct text is kept once, under a
// lock, until the messages are freed: a pointer handed out stays valid while
// another thread asks for a text with another note.
std::list<std::string> g_joined;
SRWLOCK g_joinedLock = SRWLOCK_INIT;

const char* KeptJoinedText(std::string text) {
  AcquireSRWLockExclusive(&g_joinedLock);
  const char* kept = nullptr;
  for (const std::string& known : g_joined) {
    if (known == text) kept = known.c_str();
  }
  if (kept == nullptr) kept = g_joined.emplace_back(std::move(text)).c_str();
  ReleaseSRWLockExclusive(&g_joinedLock);
  return kept;
}

}  // namespace

void LoadSprinstErrorMessages(XQFHANDLE* file) {
  XqfItems items;
  if (!XqfOpenItems(file, "DDQOR_ErrMsg", &items)) return;
  ForEachChainItem(file, items, [&](const xqf::ItemHead& head) {
    char key[32];
    if (!ReadItemKey(file, head.key, key, sizeof key)) return;
    for (SprinstErrorRow& row : g_rows) {
      if (row.text != nullptr || !XqfNameEquals(row.key, key)) continue;
      GlobalBlock<void> block(GlobalAlloc(GHND, kTextBytes));
      auto* text = block ? static_cast<char*>(GlobalLock(block.get())) : nullptr;
      if (text == nullptr) return;
      ReadItemKey(file, head.textA, text, kTextBytes);
      row.block = block.release();
      row.text = text;
    }
  });
}

void FreeSprinstErrorMessages() {
  for (SprinstErrorRow& row : g_rows) {
    if (row.block != nullptr) GlobalUnlock(row.block);
    FreeHeld<GlobalBlock>(row.block);
    row.text = nullptr;
  }
  AcquireSRWLockExclusive(&g_joinedLock);
  g_joined.clear();
  ReleaseSRWLockExclusive(&g_joinedLock);
}

const char* GetSprinstErrorText(uint32_t code) {
  const char* text = code < kCodedRows ? g_rows[code].text : nullptr;
  if (text == nullptr) text = g_rows[kCodedRows].text;
  if (text == nullptr) text = "";
  // A refused file or personal value: where and why follow the message (kept by the library,
  // as the rows are).
  const std::wstring note = RefusalNote();
  if ((code == kSprinstFileRead || code == kSprinstFileWrite || code == kSprinstPersonalValue) && !note.empty()) {
    std::string ansi;
    if (EncodeAnsi(note, &ansi)) return KeptJoinedText(std::string(text) + "\r\n" + ansi);
  }
  return text;
}

void LoadSettingsFileMessages(const DEVICEDATAREAD& data) { LoadSprinstErrorMessages(data.file); }
