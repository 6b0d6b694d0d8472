// The Media Type Setting dialogs' texts: the device library's own tables,
// filled from a data file (the test variant that words a label, a column and
// the Help button its own way), and the column titles taken only from a
// code-only row whose key matches exactly and whose text is not empty.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "common/disptables/disp_str_table.h"
#include "common/xqf/xqf_reader.h"
#include "ddproc/uni/mediatype/texts/media_type_texts.h"

namespace {

DISPSTRTBL* Row(DISPSTRTBL* table, const char* key) {
  for (DISPSTRTBL* row = table; row->ids[0] != 0; ++row) {
    if (std::strcmp(row->key, key) == 0) return row;
  }
  return nullptr;
}

TEST(MediaTypeTexts, TheDataFileWordsTheDialog) {
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D_MEDIATEXTS.XQF");
  ASSERT_NE(file, nullptr);
  LoadMediaTypeTexts(file);
  XqfClose(file);
  EXPECT_EQ(DispKeyText(g_DispPaperSourceTraySetting, "Dlg_PaperSourceTraySetting"), L"Media Type Setting");
  EXPECT_EQ(DispKeyText(g_DispPaperSourceTraySetting, "MediaTypeSet_Type"), L"Kind of Paper");
  EXPECT_EQ(DispKeyText(g_DispProperty0, "Help"), L"Help Topics");
  EXPECT_EQ(DispKeyText(g_DispProperty0, "OK"), L"OK");

  const struct {
    const char* key;
    const wchar_t* builtIn;
    const wchar_t* shown;
  } cases[] = {
      {"MediaTypeList_Color", L"Color", L"Paper Color"},  // the variant's own title
      {"MediaTypeList_Size", L"Size", L"Paper Size"},     // the model's title
      {"mediatypelist_color", L"Color", L"Color"},        // keys match in their own letter case only
      {"MediaTypeSet_Type", L"Type", L"Type"},            // a label's row is no column title
      {"MediaTypeList_Unknown", L"Other", L"Other"},
  };
  for (const auto& c : cases) EXPECT_EQ(MediaColumnTitle(c.key, c.builtIn), c.shown) << c.key;

  // A row the data left empty keeps the built-in title; a text that fills
  // its whole field, with no terminator, is read within the field.
  DISPSTRTBL* weight = Row(g_DispPaperSourceTraySetting, "MediaTypeList_Weight");
  ASSERT_NE(weight, nullptr);
  weight->text[0] = L'\0';
  EXPECT_EQ(MediaColumnTitle("MediaTypeList_Weight", L"Weight"), L"Weight");
  for (WCHAR& c : weight->text) c = L'W';
  EXPECT_EQ(MediaColumnTitle("MediaTypeList_Weight", L"Weight"), std::wstring(kDispTextChars, L'W'));
}

}  // namespace
