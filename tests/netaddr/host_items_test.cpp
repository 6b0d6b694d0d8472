// The pushes into the host's own option items on OPTITEM records: the item
// is shown, set, handed to the host's DrvUpdateUISetting and hidden again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <compstui.h>

#include <memory>
#include <vector>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "dproc/uni/sheet/hostitems/host_opt_items.h"
#include "common/session/session_accessors.h"
#include "support/recording_driver_ui.h"

namespace {

// Each test calls a push function with a page context and then looks at what the recording driver
// UI saw during the call and at what the item holds afterwards. SetUp builds the chain the
// functions follow: the context's lParam leads to the document session, that to the OEMCUIPPARAM,
// and that to the item array. ExpectOnePush empties the record when it is done, so pushes are
// checked one at a time, and a refused push shows up as an empty record.
WCHAR kPortrait[] = L"Portrait";
WCHAR kLandscape[] = L"Landscape";

class HostItems : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = std::make_unique<DOCSESSION>();
    doc_->head = {1, kSessionKindDocument};
    doc_->cuipParam = &cuip_;
    doc_->driverUI = &driverUI_;
    cuip_.poemuiobj = &uiObject_;
    context_.lParam = reinterpret_cast<LPARAM>(doc_.get());

    // Orientation by texts, N-up by string ids, copies as an up-down range,
    // forms, and a second orientation item that must never change.
    orientParams_[0].pData = kPortrait;
    orientParams_[1].pData = kLandscape;
    // These pointers carry string ids, not addresses. Values below 65536 mark a resource id, so
    // they must be compared as numbers and never read as text.
    nupParams_[0].pData = reinterpret_cast<LPTSTR>(64865);
    nupParams_[1].pData = reinterpret_cast<LPTSTR>(64866);
    nupParams_[2].pData = reinterpret_cast<LPTSTR>(64867);
    // For an up-down type the second parameter holds the limits, the lowest value in IconID and
    // the highest in lParam. The item therefore takes values from 1 to 999, not option indexes.
    copiesParams_[1].IconID = 1;
    copiesParams_[1].lParam = 999;
    // The fourth member is the parameter count and must match the array it points to; for lists,
    // the last valid selection is that count less one.
    types_[0] = {sizeof(OPTTYPE), TVOT_2STATES, 0, 2, 0, orientParams_, 0, {}, {}};
    types_[1] = {sizeof(OPTTYPE), TVOT_LISTBOX, 0, 3, 0, nupParams_, 0, {}, {}};
    types_[2] = {sizeof(OPTTYPE), TVOT_UDARROW, 0, 2, 0, copiesParams_, 0, {}, {}};
    types_[3] = {sizeof(OPTTYPE), TVOT_LISTBOX, 0, 5, 0, formParams_, 0, {}, {}};
    const BYTE pubIds[kItems] = {DMPUB_ORIENTATION, DMPUB_NUP,         DMPUB_COPIES_COLLATE,
                                 DMPUB_FORMNAME,    DMPUB_ORIENTATION, 0};
    // Runs parallel to pubIds: item i gets pubIds[i] and types_[typeOf[i]]. Items 0 and 4 share
    // both id and type, and item 5 has public id 0, so only its name id tells it apart.
    const int typeOf[kItems] = {0, 1, 2, 3, 0, 1};
    for (int i = 0; i < kItems; ++i) {
      items_[i].cbSize = sizeof(OPTITEM);
      items_[i].Flags = OPTIF_HIDE;
      items_[i].DMPubID = pubIds[i];
      items_[i].pOptType = &types_[typeOf[i]];
    }
    items_[1].Flags = 0;  // shown before: hidden after all the same
    items_[5].pName = reinterpret_cast<LPTSTR>(kHostItemNameId);
    cuip_.pDrvOptItems = items_;
    cuip_.cDrvOptItems = kItems;
  }

  void ExpectOnePush(const OPTITEM& item, LONG sel) {
    // ASSERT leaves only this helper, not the calling test, so after a wrong count the record
    // stays uncleared and later checks fail as well.
    ASSERT_EQ(driverUI_.calls.size(), 1u);
    const UpdateCall& call = driverUI_.calls[0];
    EXPECT_EQ(call.item, &item);
    EXPECT_EQ(call.uiObject, &uiObject_);
    // Equality after masking checks two things at once: while the driver looked, the changed bit
    // was set and the hide bit was off.
    EXPECT_EQ(call.flagsSeen & (OPTIF_HIDE | OPTIF_CHANGED), static_cast<DWORD>(OPTIF_CHANGED));
    EXPECT_EQ(call.selSeen, sel);
    // Expected to be 0 on every push, even where the item's selection was 1 beforehand.
    EXPECT_EQ(call.previous, 0u);
    EXPECT_EQ(call.mode, OEMCUIP_DOCPROP);
    EXPECT_EQ(item.Sel, sel);
    EXPECT_NE(item.Flags & OPTIF_HIDE, 0u);
    driverUI_.calls.clear();
  }

  static constexpr int kItems = 6;
  std::unique_ptr<DOCSESSION> doc_;
  OEMCUIPPARAM cuip_{};
  OEMUIOBJ uiObject_{};
  RecordingDriverUI driverUI_;
  PAGECONTEXT context_{};
  OPTPARAM orientParams_[2]{};
  OPTPARAM nupParams_[3]{};
  OPTPARAM copiesParams_[2]{};
  OPTPARAM formParams_[5]{};
  OPTTYPE types_[4]{};
  OPTITEM items_[kItems]{};
};

TEST_F(HostItems, SelectionGoesToTheFirstItemWithThePublicId) {
  SetHostOptItemSel(&context_, DMPUB_ORIENTATION, 1);
  ExpectOnePush(items_[0], 1);
  EXPECT_EQ(items_[4].Sel, 0);
  EXPECT_EQ(items_[4].Flags, static_cast<DWORD>(OPTIF_HIDE));
}

TEST_F(HostItems, SelectionsTheItemDoesNotOfferAreIgnored) {
  SetHostOptItemSel(&context_, DMPUB_ORIENTATION, 2);  // two options only
  SetHostOptItemSel(&context_, DMPUB_ORIENTATION, -1);
  SetHostOptItemSel(&context_, DMPUB_COPIES_COLLATE, 1000);
  SetHostOptItemSel(&context_, DMPUB_COPIES_COLLATE, 0);
  // Item 5 uses the list of three options, so 2 is the last valid index and 3 is refused on this
  // path too.
  SetHostOptItemById(&context_, 0, 3);
  EXPECT_TRUE(driverUI_.calls.empty());
  // A refused selection must not even unhide the item for a moment, so its flags stay as SetUp
  // left them.
  EXPECT_EQ(items_[0].Flags, static_cast<DWORD>(OPTIF_HIDE));
  SetHostOptItemSel(&context_, DMPUB_COPIES_COLLATE, 25);  // copies: a value of the range
  ExpectOnePush(items_[2], 25);
}

TEST_F(HostItems, ByNameMatchesTextsAndStringIdsElseOptionZero) {
  // Starting at 1 makes the 0 after the first push a real match, not a value that was there
  // already.
  items_[0].Sel = 1;
  WCHAR portrait[] = L"Portrait";  // equal text at another address
  SetHostOptItemByName(&context_, DMPUB_ORIENTATION, portrait);
  ExpectOnePush(items_[0], 0);
  SetHostOptItemByName(&context_, DMPUB_ORIENTATION, kLandscape);
  ExpectOnePush(items_[0], 1);
  SetHostOptItemByName(&context_, DMPUB_NUP, reinterpret_cast<const WCHAR*>(64867));
  ExpectOnePush(items_[1], 2);
  // An unknown name still causes a push, with option 0, whereas an index out of range causes none.
  SetHostOptItemByName(&context_, DMPUB_NUP, reinterpret_cast<const WCHAR*>(1));
  ExpectOnePush(items_[1], 0);
  SetHostOptItemByName(&context_, DMPUB_ORIENTATION, L"Seascape");
  ExpectOnePush(items_[0], 0);
  // The id must not be read as a string pointer while the item's options are texts; the mismatch
  // counts as no match.
  SetHostOptItemByName(&context_, DMPUB_ORIENTATION, reinterpret_cast<const WCHAR*>(64753));  // id against texts
  ExpectOnePush(items_[0], 0);
}

TEST_F(HostItems, ByIdFormToLastAndCollate) {
  SetHostOptItemById(&context_, 0, 2);
  ExpectOnePush(items_[5], 2);
  // The form list has five options, so the last index is 4.
  SetHostFormToLast(&context_);
  ExpectOnePush(items_[3], 4);
  SetHostCollate(&context_, 0, TRUE);
  // ExpectOnePush does not fit here, because collate travels in the check-box flag of the copies
  // item and not in Sel. The first record is read before the second call adds another.
  ASSERT_EQ(driverUI_.calls.size(), 1u);
  EXPECT_NE(driverUI_.calls[0].flagsSeen & OPTIF_ECB_CHECKED, 0u);
  EXPECT_EQ(items_[2].Flags & (OPTIF_ECB_CHECKED | OPTIF_HIDE), static_cast<DWORD>(OPTIF_ECB_CHECKED | OPTIF_HIDE));
  SetHostCollate(&context_, 0, FALSE);
  EXPECT_EQ(items_[2].Flags & OPTIF_ECB_CHECKED, 0u);
  EXPECT_NE(items_[2].Flags & OPTIF_HIDE, 0u);
}

TEST_F(HostItems, PrinterSessionsActOnTheirParentAndNothingElseActs) {
  auto prn = std::make_unique<PRNSESSION>();
  prn->head = {1, kSessionKindPrinter};
  prn->parent = doc_.get();
  PAGECONTEXT prnContext{};
  prnContext.lParam = reinterpret_cast<LPARAM>(prn.get());
  SetHostOptItemSel(&prnContext, DMPUB_NUP, 1);
  ExpectOnePush(items_[1], 1);

  // From here on each call lacks one link: the parent, a usable context, a matching item or the
  // item array. All must end without reaching the driver.
  prn->parent = nullptr;
  SetHostOptItemSel(&prnContext, DMPUB_NUP, 2);
  SetHostOptItemSel(GetEmptyPageContext(), DMPUB_NUP, 2);
  SetHostOptItemSel(nullptr, DMPUB_NUP, 2);
  SetHostOptItemSel(&context_, DMPUB_DUPLEX, 0);  // no such item
  cuip_.pDrvOptItems = nullptr;
  SetHostFormToLast(&context_);
  SetHostCollate(&context_, 0, TRUE);
  EXPECT_TRUE(driverUI_.calls.empty());
  // The selection is still 1 from the push through the parent, so none of the later requests for 2
  // was written.
  EXPECT_EQ(items_[1].Sel, 1);
}

}  // namespace
