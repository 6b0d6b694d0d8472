// What a preset brings into the session's own watermark lists, and the list
// positions of a record kept inside the lists.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/oemdev/oemdev_builtin.h"
#include "dproc/uni/marks/watermark/wmorder.h"
#include "dproc/uni/presets/store/preset_session_lists.h"

namespace {

WMKINFO Mark(const WCHAR* title) {
  WMKINFO w{};
  wcsncpy(w.szWmkTitle, title, 31);
  wcscpy(w.szFontName, L"Arial");
  return w;
}

// A row refers to a watermark by list and title, not by position: nonzero bPublic looks in the
// shared list, zero in the personal one.
WMORDER Row(const WCHAR* title, uint32_t shared) {
  WMORDER row{};
  row.bPublic = shared;
  wcsncpy(row.szName, title, 31);
  return row;
}

// A session that holds its watermark lists: shared A and B, personal C.
struct Lists {
  WMKINFO shared[kSessionSharedWatermarks] = {Mark(L"A"), Mark(L"B")};
  WMKINFO personal[kSessionPersonalWatermarks] = {Mark(L"C")};
  WMORDER order[kSessionWatermarkOrder] = {};
  SESSIONWORK work{};
  Lists() {
    // The session record points into this object's own arrays, so a copied Lists would still work
    // on the original's arrays. The counts below must match the initializers above.
    work.sharedWatermarks = shared;
    work.sharedWatermarkCount = 2;
    work.personalWatermarks = personal;
    work.personalWatermarkCount = 1;
    work.watermarkOrder = order;
  }
  // The prefix tells a shared title from a personal one of the same name.
  std::vector<std::wstring> Order() const {
    std::vector<std::wstring> names;
    for (int i = 0; i < work.watermarkOrderCount; ++i)
      names.push_back((order[i].bPublic != 0 ? L"s:" : L"p:") + std::wstring(order[i].szName));
    return names;
  }
};

TEST(PresetSessionLists, OrderRowsKeepWhatTheListsHoldThenTheRestFollowSharedFirst) {
  Lists lists;
  // "Gone" is in no list and "A" is asked for as personal, so both rows drop out. C and B keep
  // their places, and shared A, still unplaced, is appended.
  const WMORDER rows[] = {Row(L"C", 0), Row(L"Gone", 1), Row(L"B", 1), Row(L"A", 0)};  // "A" is not personal
  ApplyEasySetWatermarkOrder(rows, 4, &lists.work);
  EXPECT_EQ(lists.Order(), (std::vector<std::wstring>{L"p:C", L"s:B", L"s:A"}));
  // Without an order buffer nothing happens.
  lists.work.watermarkOrder = nullptr;
  // An arbitrary count that must survive the call, showing that it is not reset either.
  lists.work.watermarkOrderCount = 7;
  ApplyEasySetWatermarkOrder(rows, 4, &lists.work);
  EXPECT_EQ(lists.work.watermarkOrderCount, 7);
}

TEST(PresetSessionLists, WatermarksComeWithFlagFiveAndSharedOnesWithSixForAnAdministrator) {
  SettingsWorkRecord preset;
  preset.sharedWatermarks = {Mark(L"S1")};
  preset.personalWatermarks = {Mark(L"P1"), Mark(L"P2")};
  preset.watermarkOrder = {Row(L"P2", 0), Row(L"S1", 1)};
  struct Case {
    uint8_t flag5, flag6;
    bool admin;
    const WCHAR* firstShared;
    int personal;
    std::vector<std::wstring> order;
  };
  // Flag 5 gates everything; flag 6 adds the shared list only together with flag 5 and an
  // administrator. In the middle two cases the shared list stays A and B, so the preset's S1 row
  // matches nothing and A, B and P1 follow P2.
  const Case cases[] = {
      {0, 1, true, L"A", 1, {}},
      {1, 0, true, L"A", 2, {L"p:P2", L"s:A", L"s:B", L"p:P1"}},
      {1, 1, false, L"A", 2, {L"p:P2", L"s:A", L"s:B", L"p:P1"}},
      {1, 1, true, L"S1", 2, {L"p:P2", L"s:S1", L"p:P1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.flag5) + std::to_string(c.flag6) + (c.admin ? " admin" : " user"));
    // Built anew for each case, because applying a preset changes the lists in place.
    Lists lists;
    preset.header.restoreFlags[5] = c.flag5;
    preset.header.restoreFlags[6] = c.flag6;
    ApplyEasySetWatermarks(preset, &lists.work, c.admin);
    EXPECT_STREQ(lists.shared[0].szWmkTitle, c.firstShared);
    EXPECT_EQ(lists.work.personalWatermarkCount, c.personal);
    EXPECT_EQ(lists.Order(), c.order);
  }
}

TEST(PresetSessionLists, PositionsStayInsideTheLists) {
  struct Case {
    int forms, shared, personal;
    int16_t formPos;
    uint16_t wmkPos;
    int16_t formAfter;
    uint8_t overlayAfter;
    uint16_t wmkAfter;
    int reset;
  };
  // Watermark positions count from 0 through shared and personal together: with 2 + 2, position 3
  // is the last and 4 falls back to 0. The result is a flag, not a tally: two corrections still
  // give 1, and turning form position -1 into 0 gives 0.
  const Case cases[] = {
      {3, 2, 2, 2, 3, 2, 1, 3, 0},   // both inside
      {3, 2, 2, 3, 4, 0, 1, 0, 1},   // both one past the end
      {3, 2, 2, -1, 0, 0, 1, 0, 0},  // a form list without a chosen form
      {0, 0, 0, 2, 0, -1, 0, 0, 1},  // no forms: overlays off; no watermarks
  };
  for (const Case& c : cases) {
    OEMDEV record{};
    InitBuiltinOEMDev(&record);
    // Overlays start switched on, so the case without forms can show them being turned off.
    record.bOverlay = 1;
    record.nFormListPos = c.formPos;
    record.wWmkListPos = c.wmkPos;
    EXPECT_EQ(ClampListPositions(c.forms, c.shared, c.personal, &record), c.reset);
    EXPECT_EQ(record.nFormListPos, c.formAfter);
    EXPECT_EQ(record.bOverlay, c.overlayAfter);
    EXPECT_EQ(record.wWmkListPos, c.wmkAfter);
  }
}

}  // namespace
