// The description a library hands down when the model's data is missing:
// the code below reads it as it read no description at all, and tells it
// apart from a description read from a file that happens to be empty.
#include <gtest/gtest.h>

#include <memory>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/default_paper.h"
#include "common/oemdev/kept_ranges.h"
#include "common/settings/paper_geometry.h"

namespace {

struct FreeDesc {
  void operator()(DEVDESC* d) const { FreeDevDesc(d); }
};

TEST(EmptyDescription, StandsForMissingDataOnly) {
  const std::unique_ptr<DEVDESC, FreeDesc> read(BuildDevDesc(nullptr, DevDescLibrary::Other));
  ASSERT_NE(read, nullptr);
  struct Case {
    const char* name;
    const DEVDESC& desc;
    bool missing;
  } cases[] = {
      {"null handed down", DevDescOrEmpty(nullptr), true},
      {"the stand-in itself", EmptyDevDesc(), true},
      {"read from an empty file", DevDescOrEmpty(read.get()), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsEmptyDevDesc(c.desc), c.missing) << c.name;
    // Without data the forms are the user's own files, as before.
    EXPECT_EQ(HasSoftOverlays(c.desc), c.missing || c.desc.sw(DevSwitch::Overlay_DlgType) != 0) << c.name;
  }
  EXPECT_EQ(EmptyDevDesc().PaperSizeRows, nullptr);
  EXPECT_EQ(EmptyDevDesc().sw(DevSwitch::BindingEdge), 0);
}

TEST(EmptyDescription, CodeBelowKeepsWhatItKeptWithoutADescription) {
  const DEVDESC& missing = EmptyDevDesc();
  const OEMRANGE copies = CopiesRange(missing);
  EXPECT_EQ(copies.low, 1);
  EXPECT_EQ(copies.high, 9999);
  EXPECT_EQ(FindPaperSizeRow(missing, kPaperA4), nullptr);
  EXPECT_EQ(ResolveOutPaperId(missing, kPaperA4, kOutDoubleSize), kPaperA4);

  // No user-size limits to hold an application's size to: the record keeps its own.
  OEMDEV oem{};
  oem.sizInUserDefPaperMM = {2100, 2970};
  TakeUserPaperSize(missing, &oem, 1000, 1500);
  EXPECT_EQ(oem.sizInUserDefPaperMM.cx, 2100);
  EXPECT_EQ(oem.sizInUserDefPaperMM.cy, 2970);
}

}  // namespace
