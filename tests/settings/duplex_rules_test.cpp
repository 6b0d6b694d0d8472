// Duplex translation and the normalisers of dependent fields.
#include <gtest/gtest.h>

#include "common/oemdev/oemdev_builtin.h"
#include "common/settings/duplex_rules.h"
#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"
#include "support/model_fixture.h"

namespace {

// Starts from the built-in defaults and then pins the fields that the duplex and binding rules
// depend on, so a test only has to change what it checks: A4 with matching id and size in tenths
// of a millimetre, no N-up, no combination, one-sided, automatic binding.
OEMDEV A4Record(int orientation) {
  OEMDEV oem{};
  InitBuiltinOEMDev(&oem);
  oem.nOrientation = static_cast<uint8_t>(orientation);
  oem.nPaperSize = 9;
  oem.sizPaper = {2100, 2970};
  oem.nOutPaperSize = kOutSameAsOriginal;
  oem.bNup = 0;
  oem.bLayout = 0;
  oem.nDuplex = 1;
  oem.nBinding = kBindingAuto;
  return oem;
}

// dmFields stays zero, so the rules under test have to act on dmDuplex itself without waiting for
// a DM_DUPLEX flag.
DEVMODEW Public(int orientation, int duplex) {
  DEVMODEW dm{};
  dm.dmSize = sizeof dm;
  dm.dmOrientation = static_cast<short>(orientation);
  dm.dmDuplex = static_cast<short>(duplex);
  return dm;
}

TEST(DuplexRules, MergeFromPublicDuplexPicksTheBindingEdge) {
  ModelFixture fx;
  struct Case {
    int orientation, duplex, bNup, nNup, expected;
  } cases[] = {
      {1, DMDUP_HORIZONTAL, 0, 0, kBindingTop},  // short-edge flip of a portrait page binds on top
      {1, DMDUP_VERTICAL, 0, 0, kBindingAuto},   // long-edge flip keeps the automatic (left) edge
      {2, DMDUP_VERTICAL, 0, 0, kBindingAuto},   {2, DMDUP_HORIZONTAL, 0, 0, kBindingLeft},
      {1, DMDUP_HORIZONTAL, 1, 1, kBindingLeft},  // 2-up turns the sheet
      {1, DMDUP_HORIZONTAL, 1, 6, kBindingAuto},  // other N-up values leave it
  };
  for (const Case& c : cases) {
    // The merge writes into the record, so every case needs a fresh one.
    OEMDEV oem = A4Record(c.orientation);
    oem.bNup = static_cast<uint8_t>(c.bNup);
    oem.nNup = static_cast<uint8_t>(c.nNup);
    MergeDuplexMFP(*fx.desc(), &oem, Public(c.orientation, c.duplex));
    // The record started at 1, so the merge itself must have set 2. Both flips give the same
    // nDuplex, and only nBinding tells them apart.
    EXPECT_EQ(oem.nDuplex, 2);
    EXPECT_EQ(oem.nBinding, c.expected) << c.orientation << "/" << c.duplex << " nup " << c.nNup;
  }
}

TEST(DuplexRules, PrinterTypeBindingPairs) {
  OEMDEV oem = A4Record(1);
  // The return value says whether nBinding was changed, and the record is carried from step to
  // step. 3 is no portrait code here, so the long-edge flip turns it into 0, and repeating the
  // request returns 0.
  oem.nBinding = 3;
  EXPECT_EQ(MergeDuplexPRN(&oem, DMDUP_VERTICAL), 1);
  EXPECT_EQ(oem.nBinding, 0);
  EXPECT_EQ(MergeDuplexPRN(&oem, DMDUP_VERTICAL), 0);  // already in the pair
  EXPECT_EQ(MergeDuplexPRN(&oem, DMDUP_HORIZONTAL), 1);
  EXPECT_EQ(oem.nBinding, 6);
  // The same short-edge flip has another code on a landscape sheet, so the 6 just stored becomes
  // 4. A simplex request then reports no change.
  oem.nOrientation = 2;
  EXPECT_EQ(MergeDuplexPRN(&oem, DMDUP_HORIZONTAL), 1);
  EXPECT_EQ(oem.nBinding, 4);
  EXPECT_EQ(MergeDuplexPRN(&oem, DMDUP_SIMPLEX), 0);
}

TEST(DuplexRules, PublicDuplexFollowsTheRecord) {
  ModelFixture fx;
  // dmDuplex begins at 0, which is no DMDUP value, so the simplex result below must have been
  // written by the call.
  DEVMODEW dm = Public(1, 0);
  OEMDEV oem = A4Record(1);
  UpdatePublicDuplexMFP(*fx.desc(), &dm, oem);
  EXPECT_EQ(dm.dmDuplex, DMDUP_SIMPLEX);
  oem.nDuplex = 2;
  UpdatePublicDuplexMFP(*fx.desc(), &dm, oem);  // automatic edge: left, a long edge of a portrait sheet
  EXPECT_EQ(dm.dmDuplex, DMDUP_VERTICAL);
  oem.nBinding = kBindingTop;
  UpdatePublicDuplexMFP(*fx.desc(), &dm, oem);
  EXPECT_EQ(dm.dmDuplex, DMDUP_HORIZONTAL);
  // 3 is the booklet. It reports a long-edge flip although the binding is still the top edge,
  // which gave a short-edge flip with nDuplex 2.
  oem.nDuplex = 3;
  UpdatePublicDuplexMFP(*fx.desc(), &dm, oem);
  EXPECT_EQ(dm.dmDuplex, DMDUP_VERTICAL);
  // The built-in default answers instead of the record when asked.
  OEMDEV builtin = fx.builtin();
  // The record still says booklet, so a simplex answer can only come from the built-in default
  // that the model copy points to.
  SETTINGSMODEL model = fx.model();
  builtin.nDuplex = 1;
  model.builtinDefault = &builtin;
  UpdatePublicDuplex(model, &dm, oem, true);
  EXPECT_EQ(dm.dmDuplex, DMDUP_SIMPLEX);
}

TEST(DuplexRules, BindingEdgeNormalised) {
  ModelFixture fx;
  OEMDEV oem = A4Record(1);
  // This model accepts codes 14 to 17 unchanged. An older code such as 3 is replaced by the
  // automatic edge and reported as a change.
  for (int b : {14, 15, 16, 17}) {
    oem.nBinding = static_cast<uint8_t>(b);
    EXPECT_EQ(NormalizeBindingEdge(*fx.desc(), &oem), 0);
  }
  oem.nBinding = 3;
  EXPECT_EQ(NormalizeBindingEdge(*fx.desc(), &oem), 1);
  EXPECT_EQ(oem.nBinding, kBindingAuto);

  // With only the BindingEdge switch set, the codes depend on orientation: portrait uses 0, 1, 6
  // and 7, landscape 2, 3, 4 and 5. They pair up as 0/2, 1/3, 6/4 and 7/5, so landscape 6 becomes
  // 4. Codes 14 and 15 fall back to 0 in portrait and 2 in landscape.
  DEVDESC fourBind{};
  fourBind.Switch[static_cast<size_t>(DevSwitch::BindingEdge)] = 1;
  struct Case {
    int orientation, binding, expected;
  } cases[] = {{2, 1, 3}, {2, 6, 4}, {2, 7, 5}, {2, 4, 4}, {2, 0, 2}, {2, 15, 2},
               {1, 2, 0}, {1, 3, 1}, {1, 4, 6}, {1, 5, 7}, {1, 7, 7}, {1, 14, 0}};
  for (const Case& c : cases) {
    OEMDEV r = A4Record(c.orientation);
    r.nBinding = static_cast<uint8_t>(c.binding);
    NormalizeBindingEdge(fourBind, &r);
    EXPECT_EQ(r.nBinding, c.expected) << c.orientation << "/" << c.binding;
  }
}

TEST(DuplexRules, NupStyleBookletAndCombinationNormalised) {
  ModelFixture fx;
  OEMDEV oem = A4Record(1);
  oem.bNup = 1;
  oem.nNup = 1;  // class 0
  oem.nPageLayout = 3;
  EXPECT_EQ(NormalizeNupStyle(&oem), 1);
  EXPECT_EQ(oem.nPageLayout, 1);
  // The 1 that was just accepted for two pages is not valid for a grid, so it is corrected again,
  // to 4. A poster leaves nPageLayout alone and returns 0.
  oem.nNup = 4;  // a grid
  EXPECT_EQ(NormalizeNupStyle(&oem), 1);
  EXPECT_EQ(oem.nPageLayout, 4);
  oem.nNup = 7;  // a poster
  EXPECT_EQ(NormalizeNupStyle(&oem), 0);

  // The fallback depends on orientation: 1 in portrait, where 3 is refused, and 3 in landscape.
  oem.nBookletOrder = 3;
  EXPECT_EQ(NormalizeBookletBinding(&oem), 1);
  EXPECT_EQ(oem.nBookletOrder, 1);
  oem.nOrientation = 2;
  oem.nBookletOrder = 9;
  NormalizeBookletBinding(&oem);
  EXPECT_EQ(oem.nBookletOrder, 3);

  // bLayout is 0 in this record, so the mode is corrected even while combination is off.
  OEMDEV view = A4Record(1);
  view.nLayoutMode = 2;
  EXPECT_EQ(NormalizeCombinationOp(*fx.desc(), &view), 1);
  EXPECT_EQ(view.nLayoutMode, 4);
}

TEST(DuplexRules, StapleMovesToTheBindingEdge) {
  ModelFixture fx;
  const POSITIONROW* rows = fx.desc()->StapleRows;
  ASSERT_NE(rows, nullptr);
  const POSITIONROW* leftTop = nullptr;
  // The table has no count; a row with an empty keyword ends it. Searching by keyword keeps the
  // test independent of the model's staple numbers.
  for (const POSITIONROW* r = rows; r->head.keyword[0] != '\0'; ++r) {
    if (std::string(r->head.keyword) == "OneStapleLeftTop") leftTop = r;
  }
  ASSERT_NE(leftTop, nullptr);
  OEMDEV oem = A4Record(1);
  oem.nStapleMode = static_cast<uint8_t>(leftTop->head.value);
  oem.nBinding = kBindingLeft;
  EXPECT_EQ(NormalizeStaplePosition(*fx.desc(), &oem), 0);  // no equivalent needed on the left
  oem.nBinding = kBindingRight;
  EXPECT_EQ(NormalizeStaplePosition(*fx.desc(), &oem), 1);
  // The expected value comes from the same row, so this checks which column is chosen for the
  // right edge, not the table's contents.
  EXPECT_EQ(oem.nStapleMode, leftTop->positions[4 + 2]);
}

}  // namespace
