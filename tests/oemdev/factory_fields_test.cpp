// The model's factory settings and the field list agree: a field that
// BuildDefaultOEMDev, or the locale's paper and units after it, sets says
// model(...) in its row's init column, and every row that says so is set with
// one of the data files here. A field added to
// the record is so either given to the factory settings or kept at its
// built-in value on purpose, never left out unnoticed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/default_paper.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_defaults.h"
#include "common/oemdev/oemdev_fields.h"

namespace {

struct FieldRow {
  const char* name;
  size_t offset;
  size_t size;
  bool byModel;
};

#define FIELD_ROW(member, offset, form, key, bind, range, job, init, clean) \
  FieldRow{#member, offsetof(OEMDEV, member), sizeof(OEMDEV_MEMBER_TYPE(member)), OEMDEV_BY_MODEL(init)},
const FieldRow kFieldRows[] = {OEMDEV_FIELDS(FIELD_ROW)};
#undef FIELD_ROW

bool Differ(const OEMDEV& a, const OEMDEV& b, const FieldRow& row) {
  return std::memcmp(reinterpret_cast<const uint8_t*>(&a) + row.offset,
                     reinterpret_cast<const uint8_t*>(&b) + row.offset, row.size) != 0;
}

// The rows the factory settings write with one data file and locale paper:
// they run on the built-in image and on that image with every byte inverted,
// and a row they write differs from where it started in one run or the other.
std::vector<bool> RowsWritten(const wchar_t* file, const char* paper) {
  XQFHANDLE* f = XqfOpen(file);
  DEVDESC* desc = f != nullptr ? BuildDevDesc(f, DevDescLibrary::UserInterface) : nullptr;
  EXPECT_TRUE(f != nullptr && desc != nullptr) << "cannot load the data file";
  OEMDEV starts[2];
  InitBuiltinOEMDev(&starts[0]);
  starts[1] = starts[0];
  for (uint8_t& b : reinterpret_cast<uint8_t(&)[sizeof(OEMDEV)]>(starts[1])) b = static_cast<uint8_t>(~b);
  std::vector<bool> written(std::size(kFieldRows), false);
  for (const OEMDEV& start : starts) {
    OEMDEV built = start;
    PERPAGEDEFAULTS perPage{};
    BuildDefaultOEMDev(f, desc, paper, &built, &perPage);
    SetDefaultPaperGlobals(*desc, &built);
    for (size_t i = 0; i < std::size(kFieldRows); ++i) written[i] = written[i] || Differ(built, start, kFieldRows[i]);
  }
  FreeDevDesc(desc);
  XqfClose(f);
  return written;
}

TEST(FactoryFields, TheFactorySettingsSetExactlyTheRowsThatSaySo) {
  struct Run {
    const wchar_t* file;
    const char* paper;
  };
  // The model's own file last: it puts back the option tables the device-made
  // covers point elsewhere.
  const Run runs[] = {{L"OEMDEV_DEFAULTS_A.XQF", "A4"}, {L"OEMDEV_DEFAULTS_B.XQF", "Letter"},
                      {L"OEMDEV_DEVICEMADE.XQF", "A4"}, {L"OEMDEV_MORESECTIONS.XQF", "A4"},
                      {L"ZEPLOR_D.XQF", "Letter"},      {L"ZEPLOR_D.XQF", "A4"}};
  std::vector<bool> everWritten(std::size(kFieldRows), false);
  for (const Run& run : runs) {
    SCOPED_TRACE(std::wstring(run.file).c_str());
    const std::vector<bool> written = RowsWritten(run.file, run.paper);
    for (size_t i = 0; i < std::size(kFieldRows); ++i) {
      EXPECT_TRUE(!written[i] || kFieldRows[i].byModel)
          << kFieldRows[i].name << ": the factory settings set it, its row says it keeps the built-in value";
      everWritten[i] = everWritten[i] || written[i];
    }
  }
  for (size_t i = 0; i < std::size(kFieldRows); ++i) {
    EXPECT_TRUE(everWritten[i] || !kFieldRows[i].byModel)
        << kFieldRows[i].name << ": its row says the factory settings set it, no data file here makes them";
  }
}

}  // namespace
