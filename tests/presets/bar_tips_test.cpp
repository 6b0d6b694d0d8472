// The comment tip of the bar's open list: where it goes beside the
// highlighted item, when it shows, and which items have one.
#include <gtest/gtest.h>
#include <windows.h>

#include "dproc/uni/presets/bar/bar_tips.h"
#include "presets/preset_fixtures.h"

namespace {

TEST(PresetBarTips, TheTipStandsBesideTheHighlightedItemWhileItIsInView) {
  const RECT list{100, 200, 300, 290}, combo{100, 178, 300, 198};
  struct Case {
    bool listFound;
    int top, index;
    POINT at;
    bool visible;
  };
  const Case cases[] = {
      {true, 0, 2, {300, 236}, true},    // two items of 18 pixels above it
      {true, 3, 4, {300, 218}, true},    // scrolled: counted from the top item
      {true, 3, 1, {300, 200}, false},   // scrolled out above the list
      {true, 0, 4, {300, 272}, true},    // its last pixel row is the list's
      {true, 0, 5, {300, 290}, false},   // below the list
      {false, 0, 1, {300, 216}, false},  // no list window: placed under the combo, but not shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const EASYSETTIPPLACE place = EasySetTipPlace(list, c.listFound, combo, c.top, c.index, 18);
    EXPECT_EQ(place.at.x, c.at.x);
    EXPECT_EQ(place.at.y, c.at.y);
    EXPECT_EQ(place.visible, c.visible);
  }
}

TEST(PresetBarTips, EachPresetWithACommentHasATipAtItsIndex) {
  ListPtr list = ListWithDefault(1, 1);
  list->first->header.comment[0] = L'\0';  // "Default" has no comment
  RebuildEasySetTips(list.get());
  ASSERT_NE(list->tips, nullptr);
  EXPECT_EQ(EasySetTipText(*list->tips, 0), nullptr);
  ASSERT_NE(EasySetTipText(*list->tips, 2), nullptr);
  EXPECT_STREQ(EasySetTipText(*list->tips, 2), L"About Mine 1");
  EXPECT_EQ(EasySetTipText(*list->tips, 3), nullptr);  // the untitled item
  FreeEasySetTipState(list.get());
  EXPECT_EQ(list->tips, nullptr);
}

}  // namespace
