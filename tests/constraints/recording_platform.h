// A page for the constraint pass that records what the pass does to it and
// answers from what the test set: controls present, combo items, the answer
// of a question, the spooler's facts.
#pragma once

#include <map>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dproc/uni/constraints/pass_platform.h"

class RecordingPlatform : public ConstraintPlatform {
 public:
  struct Box {
    std::wstring text, caption;
    UINT type;
  };

  int32_t pageId = 100;
  std::set<int32_t> controls;  // present on the page
  std::map<int32_t, std::vector<LPARAM>> items;
  int answer = IDYES;
  PRINTERFACTS facts{true, false, false, true, false};
  bool hostEmf = true;
  const MSGSTRBLOCK* blocks[static_cast<size_t>(MsgBlock::Count)] = {};

  std::vector<Box> boxes;
  std::map<int32_t, bool> enabled;    // last state per control
  std::map<int32_t, int> selected;    // last selection per control
  std::map<int32_t, int32_t> checks;  // last check state per control
  std::map<int32_t, int32_t> numbers;
  std::map<int32_t, std::vector<int>> hints;                            // page -> rows
  std::map<int32_t, bool> iconsShown;                                   // icon -> shown
  std::map<int32_t, std::vector<int>> iconReasons;                      // icon -> tip rows
  std::map<std::pair<int32_t, int32_t>, std::vector<int>> itemReasons;  // (control, value) -> tip rows
  int factQueries = 0;
  int invalidations = 0;
  // Memory runs out as the pass draws the stop icons, after it wrote its values.
  bool outOfMemoryAtDraw = false;

  int32_t PageId() override { return pageId; }
  bool HasControl(int32_t id) override { return controls.count(id) != 0; }
  void InvalidatePage() override { ++invalidations; }
  void FocusPage() override {}
  void EnableControl(int32_t id, bool enable) override { enabled[id] = enable; }
  int ItemCount(int32_t id, bool) override { return static_cast<int>(items[id].size()); }
  LPARAM ItemData(int32_t id, bool, int index) override {
    auto& list = items[id];
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
  }
  void SelectItem(int32_t id, bool, int index) override { selected[id] = index; }
  void SetCheck(int32_t id, int32_t state) override { checks[id] = state; }
  void SetNumber(int32_t id, int32_t value) override { numbers[id] = value; }
  int ShowMessage(const WCHAR* text, const WCHAR* caption, UINT type) override {
    boxes.push_back({text, caption, type});
    return (type & MB_YESNO) != 0 ? answer : IDOK;
  }
  const WCHAR* MessageRow(MsgBlock block, int row) override {
    const MSGSTRBLOCK* b = blocks[static_cast<size_t>(block)];
    return b == nullptr || row < 0 || row >= static_cast<int>(kMsgSlots) ? L"" : b->Text(static_cast<size_t>(row));
  }
  PRINTERFACTS Facts() override {
    ++factQueries;
    return facts;
  }
  bool HostEmfSpoolOn() override { return hostEmf; }
  void ClearHints() override { hints.clear(); }
  // Every row the pass adds, as it adds it: a row added twice shows twice.
  void AddHintRow(int32_t page, int row) override {
    auto& rows = hints[page];
    if (rows.size() < 100) rows.push_back(row);
  }
  void ClearStopIcons() override {
    iconsShown.clear();
    iconReasons.clear();
  }
  void SetStopIconShown(int32_t icon, bool shown) override { iconsShown[icon] = shown; }
  bool IsStopIconShown(int32_t icon) override { return iconsShown.count(icon) != 0 && iconsShown[icon]; }
  void AppendStopIconReason(int32_t icon, int row) override { iconReasons[icon].push_back(row); }
  void FreeItemReasons() override { itemReasons.clear(); }
  void AddItemReason(int32_t control, int32_t value, int row) override { itemReasons[{control, value}].push_back(row); }
  void SetBuiltinStopIcons(int32_t, bool) override {}
  void DrawStopIcons() override {
    if (outOfMemoryAtDraw) throw std::bad_alloc();
  }
};
