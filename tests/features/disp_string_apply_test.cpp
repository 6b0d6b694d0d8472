// Display texts put into real windows, and single texts from the model's file.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "dproc/uni/model/features/disp_str_table.h"

namespace {

// The window and its child controls start with placeholder texts that differ from the table's, so
// a text that still reads "template" after a call proves that the call left that window alone.
class DialogTexts : public testing::Test {
 protected:
  void SetUp() override {
    dialog_ = CreateWindowExW(0, L"STATIC", L"template caption", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                              nullptr, nullptr);
    ASSERT_NE(dialog_, nullptr);
    // Control 1 exists so that a caption text wrongly sent to it would show.
    for (int id : {1, 2, 9, 1130, 1201, 1131}) {
      CreateWindowExW(0, L"STATIC", L"template", WS_CHILD, 0, 0, 10, 10, dialog_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
  }
  // Destroying the parent destroys its child controls too, so only the one handle is kept.
  void TearDown() override { DestroyWindow(dialog_); }
  // Id 0 stands for the window's own caption here. At most 63 characters come back, since the
  // terminator takes the last place.
  std::wstring Text(int id) const {
    WCHAR buf[64] = {};
    if (id == 0) {
      GetWindowTextW(dialog_, buf, 64);
    } else {
      GetDlgItemTextW(dialog_, id, buf, 64);
    }
    return buf;
  }
  HWND dialog_ = nullptr;
};

DISPSTRTBL kTable[] = {
    {{1}, L"Caption", "Row0"},    {{1130}, L"Paper View", "Row1"},
    {{1201}, L"", "Row2"},        {{1131, 9}, L"Shared", "Row3"},
    {{-1}, L"Code only", "Row4"}, {{1130}, L"Quality View", "Row5"},
    {{2}, L"Close", "Row6"},      {{0}, L"", ""},
};

TEST_F(DialogTexts, RowZeroIsTheCaptionAndEmptyTextsAreNotApplied) {
  ASSERT_TRUE(ReplaceDlgDispString(dialog_, kTable));
  EXPECT_EQ(Text(0), L"Caption");
  EXPECT_EQ(Text(1), L"template") << "row 0 names the caption, not control 1";
  // Row 2 has an empty text but does not end the table: row 3 behind it is still applied.
  EXPECT_EQ(Text(1201), L"template");
  // Row 3 lists two ids, and both controls get its text.
  EXPECT_EQ(Text(1131), L"Shared");
  EXPECT_EQ(Text(9), L"Shared");
  EXPECT_EQ(Text(1130), L"Quality View") << "later rows for the same control win";
  EXPECT_EQ(Text(2), L"Close");
}

TEST_F(DialogTexts, CommonItemsSetRowZeroOnItsControlAndSkipRowsOneToFive) {
  ASSERT_TRUE(ReplaceDlgDispStringCmnItem(dialog_, kTable));
  EXPECT_EQ(Text(0), L"template caption");
  EXPECT_EQ(Text(1), L"Caption");
  // Control 1130 is named by rows 1 and 5, the two ends of the skipped range, while row 6 is
  // applied again.
  EXPECT_EQ(Text(1130), L"template");
  EXPECT_EQ(Text(1131), L"template");
  EXPECT_EQ(Text(2), L"Close");
}

TEST(SetDispStringSingle, ReadsOneTextOfTheModelsFileBesideTheModule) {
  WCHAR buf[48] = L"unchanged";
  EXPECT_TRUE(SetDispStringSingle(nullptr, "property_0", "HELP", buf, 48));
  EXPECT_STREQ(buf, L"Help");
  // A size of 5 leaves room for four characters and the terminator.
  EXPECT_TRUE(SetDispStringSingle(nullptr, "Property_0", "Default", buf, 5));
  EXPECT_STREQ(buf, L"Rest");
  // Earlier calls have filled the buffer, so it is set afresh to show that neither failing call
  // writes to it.
  std::wcscpy(buf, L"unchanged");
  EXPECT_FALSE(SetDispStringSingle(nullptr, "Property_0", "NoSuchKey", buf, 48));
  EXPECT_FALSE(SetDispStringSingle(nullptr, "NoSuchSection", "Help", buf, 48));
  EXPECT_STREQ(buf, L"unchanged");
}

}  // namespace

namespace {

TEST(DisplayExports, TheUserInterfaceLibraryExportsTheDisplayFunctions) {
  HMODULE lib = LoadLibraryW(L"ZEPLOR_U.DLL");
  ASSERT_NE(lib, nullptr);
  using SetDispStringSingleFn = BOOL(WINAPI*)(HINSTANCE, const char*, const char*, WCHAR*, int);
  auto single =
      reinterpret_cast<SetDispStringSingleFn>(reinterpret_cast<void*>(GetProcAddress(lib, "SetDispStringSingle")));
  ASSERT_NE(single, nullptr);
  EXPECT_NE(GetProcAddress(lib, "ReplaceDlgDispString"), nullptr);
  EXPECT_NE(GetProcAddress(lib, "ReplaceDlgDispStringCmnItem"), nullptr);
  WCHAR title[48] = {};
  EXPECT_TRUE(single(lib, "Property_0", "ViewPaper", title, 48));
  EXPECT_STREQ(title, L"Paper View");
  // The function pointers are valid only while the library is loaded, so this comes after the last
  // call.
  FreeLibrary(lib);
}

}  // namespace
