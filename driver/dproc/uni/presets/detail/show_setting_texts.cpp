/*
 * Keeps the section's keys and texts in one list in the order they are read; look-ups search it
 * from the front, so the first of two equal keys wins.
 */
#include "dproc/uni/presets/detail/show_setting_texts.h"

#include <utility>
#include <vector>

#include "common/features/xqf_items.h"
#include "dproc/uni/model/attach/ui_library.h"

namespace {

constexpr size_t kShowSettingChars = 260;  // 259 characters and the terminator

std::vector<std::pair<std::string, std::wstring>> g_texts;

}  // namespace

void LoadEasyShowSetting(const DEVICEDATAREAD& data) {
  // Emptied first, so a second load does not double the items and a missing section leaves none.
  FreeEasyShowSetting();
  XqfItems items;
  if (data.file == nullptr || !XqfOpenItems(data.file, "Easy_ShowSetting", &items)) return;
  ForEachChainItem(data.file, items, [&](const xqf::ItemHead& head) {
    char key[kShowSettingChars] = {};
    WCHAR text[kShowSettingChars] = {};
    if (!ReadItemKey(data.file, head.key, key, kShowSettingChars)) return;
    ReadItemText(data.file, head.textW, text, kShowSettingChars);
    g_texts.emplace_back(key, text);
  });
}

// Swapping with an empty vector also gives up the memory, which clear() need not do.
void FreeEasyShowSetting() { std::vector<std::pair<std::string, std::wstring>>().swap(g_texts); }

std::wstring GetEasyShowSettingText(const std::string& key) {
  LoadDeviceDataOnFirstUse();  // the captions are read when the view first asks
  for (const auto& [k, text] : g_texts) {
    if (XqfNameEquals(k.c_str(), key.c_str())) return text;
  }
  return {};
}
