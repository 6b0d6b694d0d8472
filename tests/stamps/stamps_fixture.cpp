/*
 * Loads the model's stamp data into the global option tables and, while a StampColourNames lives,
 * names the colour rows that have no name. That object copies the tables first and writes them
 * back at its end, so build it after StampsFixture: colour rows loaded in between would be undone.
 */
#include "stamps_fixture.h"

#include <cstring>
#include <cwchar>
#include <iterator>

#include "common/features/option_tables.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/marks/stamps/stamps_load.h"

StampsFixture::StampsFixture() {
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
  LoadStampsData(DEVICEDATAREAD{file, model_.desc()});
  XqfClose(file);
}

namespace {

OPTIONITEM144* const kColourTables[] = {g_opt_HFE_TextColor, g_opt_DPE_DateTimeColor, g_opt_DPE_PageNumColor};

}  // namespace

StampColourNames::StampColourNames() {
  const wchar_t* names[] = {L"", L"Black", L"Red", L"Green", L"Blue", L"Yellow", L"Magenta", L"Cyan"};
  for (int t = 0; t < 3; ++t) {
    std::memcpy(saved_[t], kColourTables[t], sizeof saved_[t]);
    for (int r = 0; r < 8 && kColourTables[t][r].head.keyword[0] != '\0'; ++r) {
      OPTIONITEM144& row = kColourTables[t][r];
      // A name from the data file is kept; an unnamed row of value 2 becomes "Red".
      if (row.name[0] == L'\0' && row.head.value >= 1 && row.head.value <= 7)
        wcsncpy(row.name, names[row.head.value], std::size(row.name) - 1);
    }
  }
}

StampColourNames::~StampColourNames() {
  for (int t = 0; t < 3; ++t) std::memcpy(kColourTables[t], saved_[t], sizeof saved_[t]);
}
