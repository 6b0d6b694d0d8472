// A preset applied or settings imported reach the host driver's own items:
// paper form, orientation, media, source, copies and collate, N-up, duplex,
// colour matching, TrueType and quality, each from the current record.
#include <gtest/gtest.h>
#include <windows.h>

#include <compstui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/features/option_tables.h"
#include "dproc/uni/model/settings/page_paper_list.h"
#include "dproc/uni/pages/hostpush/host_record_push.h"
#include "page_fixture.h"

namespace {

// The three helpers spell an item the way the recording services list it, so expected lists can be
// compared as text. The BYTE id is promoted to int and comes out in decimal; a colon leads to a
// name or a name's id, "=" to a selection.
std::wstring ByName(BYTE id, const std::wstring& name) { return std::to_wstring(id) + L":" + name; }
std::wstring ById(BYTE id, WORD name) { return std::to_wstring(id) + L":" + std::to_wstring(name); }
std::wstring Sel(BYTE id, LONG sel) { return std::to_wstring(id) + L"=" + std::to_wstring(sel); }

template <typename Row>
std::wstring Name(const Row& row) {
  // The bound is counted in characters, not bytes, and stops at the array's end when a name fills
  // it without a terminator. row.name must be a real array: with a pointer the sizeof quotient
  // would be wrong.
  return std::wstring(row.name, wcsnlen(row.name, sizeof(row.name) / sizeof(row.name[0])));
}

TEST(HostSettingsPush, EveryHostItemTakesTheRecord) {
  PageFixture f({});
  const DEVDESC* desc = &f.env->desc;
  ASSERT_NE(desc->MediaTypeRows, nullptr);
  ASSERT_NE(desc->InTrayRows, nullptr);
  ASSERT_GT(f.work().inPaperCount, 2);
  const PAPERENTRY& paper = f.work().inPapers[2];
  const CMDROW& media = desc->MediaTypeRows[1];
  const INTRAYROW& tray = desc->InTrayRows[1];
  const OPTIONITEM146& nup = g_opt_Nup_op[1];
  OEMDEV& oem = f.oem();
  oem.nPaperSize = static_cast<int16_t>(paper.paperId);
  oem.nOrientation = 2;
  oem.nMediaType = static_cast<int16_t>(media.head.value);
  oem.nDefaultSource = static_cast<int16_t>(tray.head.value);
  oem.nCopies = 3;
  oem.bCollate = 1;
  oem.bNup = 1;
  oem.nNup = static_cast<int16_t>(nup.head.value);
  oem.nDuplex = 1;
  oem.ColorICM.nIntent = 2;
  oem.nTTFont = 1;
  oem.byResolution = 1;

  // The pushed numbers are the host's, not the record's: nOrientation 2 goes out as name 64754,
  // nDuplex 1 as 9015, and nIntent 2 as method 0 with intent 1.
  PushSettingsToHost(*f.env);
  // The whole list is compared, so the order counts too: an extra, missing or swapped item fails.
  // Copies and collate are one selection followed by a "collate" entry.
  const std::vector<std::wstring> expected = {
      ByName(DMPUB_FORMNAME, Name(paper.row)),
      ById(DMPUB_ORIENTATION, 64754),
      ByName(DMPUB_MEDIATYPE, Name(media)),
      ByName(DMPUB_DEFSOURCE, Name(tray)),
      Sel(DMPUB_COPIES_COLLATE, 3),
      L"collate",
      ById(DMPUB_NUP, nup.hostNameId != 0 ? nup.hostNameId : 64865),
      ById(DMPUB_DUPLEX, 9015),
      Sel(DMPUB_ICMMETHOD, 0),
      Sel(DMPUB_ICMINTENT, 1),
      Sel(DMPUB_TTOPTION, 1),
      Sel(DMPUB_PRINTQUALITY, 1),
  };
  EXPECT_EQ(f.services.hostItems, expected);
  // Besides the host's items, the push writes the media and source ids into the public DEVMODE.
  EXPECT_EQ(f.dm.dmMediaType, static_cast<DWORD>(media.head.value));
  EXPECT_EQ(f.dm.dmDefaultSource, tray.head.value);
}

TEST(HostSettingsPush, UserSizeNoNupAndUnknownIds) {
  PageFixture f({});
  OEMDEV& oem = f.oem();
  oem.nPaperSize = 256;  // the user defined size: the host's last form
  oem.nOrientation = 1;
  oem.bNup = 0;
  oem.nMediaType = 9999;  // no media row: the host's media item stays
  oem.nDefaultSource = 9998;
  oem.nDuplex = 2;
  PushSettingsToHost(*f.env);
  const std::vector<std::wstring>& items = f.services.hostItems;
  // Guards the fixed indexes below; a failed ASSERT ends the test before they are read.
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[0], L"form:last");
  EXPECT_EQ(items[1], ById(DMPUB_ORIENTATION, 64753));
  // With media and source left out, the copies item moves up from index 4 to index 2.
  EXPECT_EQ(items[2], Sel(DMPUB_COPIES_COLLATE, oem.nCopies)) << "neither media nor source without a row";
  // Without N-up the item is still pushed, with 64865, the same name a row without a hostNameId
  // falls back to.
  EXPECT_NE(std::find(items.begin(), items.end(), ById(DMPUB_NUP, 64865)), items.end());
  // Two-sided printing has two host names. Which one applies depends on the model and the record,
  // so the test asks the same function and then looks for its answer in the list.
  const WORD duplex = HostDuplexNameId(f.env->desc, oem);
  EXPECT_TRUE(duplex == 9016 || duplex == 9017);
  EXPECT_NE(std::find(items.begin(), items.end(), ById(DMPUB_DUPLEX, duplex)), items.end());
  EXPECT_EQ(f.dm.dmDefaultSource, 9998) << "the public source follows in any case";

  // A paper id the session's list lacks leaves the host's form as it was.
  f.services.hostItems.clear();
  // The list was cleared, so index 0 belongs to this push; with no form item, orientation comes
  // first.
  oem.nPaperSize = 31999;
  PushSettingsToHost(*f.env);
  ASSERT_FALSE(f.services.hostItems.empty());
  EXPECT_EQ(f.services.hostItems[0], ById(DMPUB_ORIENTATION, 64753));
}

}  // namespace
