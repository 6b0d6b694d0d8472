// Every dialog template of ZEPLOR_S exists in language 0x411 with its id,
// caption and font, and can be created.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <set>
#include <string>
#include <vector>

#include "resource_library.h"

namespace {

using zeplor_test::FindJapanese;
using zeplor_test::LoadedLibrary;

// The header checks, the exact set of ids and the window creation all run over these rows. A
// template added to or dropped from the library needs its row changed here, and the expected count
// of ids changed with it.
struct TemplateRow {
  int id;
  const wchar_t* caption;  // nullptr: the template has no caption
};

// The templates of the dialog library with their captions.
constexpr TemplateRow kTemplates[] = {
    {100, L"Basics"},
    {101, L"Layout"},
    {102, L"Configure"},
    {104, L"Overlay"},
    {105, L"Quality"},
    {106, L"Version"},
    {107, L"Settings"},
    {108, nullptr},
    {109, L"Finish"},
    {110, L"Finish"},
    {111, L"Watermark Setting"},
    {112, L"Cover Page"},
    {113, L"Cover Page"},
    {115, L"Custom Paper Setting"},
    {116, L"Style Setting"},
    {117, L"Binding Margin Setting"},
    {119, L"Overlay Information"},
    {121, L"Font Setting"},
    {122, L"Color Setting"},
    {123, L"Color Setting"},
    {124, L"Color Setting"},
    {125, L"Color Setting"},
    {126, L"Color Profile Management"},
    {127, L"Overlay Form file Management"},
    {128, L"Color Setting"},
    {129, L"ICM Setting"},
    {130, L"Paper Setting"},
    {131, L"User Setting"},
    {132, L"User Setting"},
    {134, L"Booklet Setting"},
    {135, L"Image Shift Setting"},
    {136, L"Image Shift Setting"},
    {137, L"Per Page Setting"},
    {138, L"List Name Edit"},
    {139, L"Punch Setting"},
    {140, L"Index Paper Setting"},
    {141, L"Caption Detail"},
    {142, L"Header / Footer Detail"},
    {143, L"Header / Footer Detail"},
    {144, L"Tint block Detail"},
    {145, L"Color Adjustment"},
    {146, L"Color Adjust"},
    {147, nullptr},
    {148, nullptr},
    {149, nullptr},
    {151, L"User Defined Paper"},
    {152, L"Consumables"},
    {153, L"Staple Setting"},
    {154, L"Acquisition Setting"},
    {155, L"Media Type Setting"},
    {156, L"Configure"},
    {157, L"Setting"},
    {158, L"Attestation Setting"},
    {159, L"Email Setting"},
    {160, L"Department Setting"},
    {161, L"Initialize"},
    {162, nullptr},
    {163, L"PrintPositionSetting"},
    {164, L"Paper Settings - auto tray"},
    {165, L"Media Type Setting"},
    {166, L"Media Type Setting"},
    {167, L"Save Easy Set"},
    {168, L"Edit Easy Set"},
    {169, nullptr},
    {170, L"Easy Set Option Setting"},
    {171, L"FAX"},
    {172, L"FAX Cover Sheet Setting"},
    {173, nullptr},
    {174, nullptr},
    {175, nullptr},
    {176, nullptr},
    {177, L"Configure"},
    {178, L"Save Cover Sheet Setting"},
    {179, L"Edit Cover Sheet Setting"},
    {180, L"Fax popup"},
    {181, L"Fax mode details"},
    {182, L"Image Shift Setting"},
    {183, L"Dlg_ShareNumber"},
    {184, L"Setting"},
    {185, L"Header / Footer Detail"},
    {186, L"Version"},
    {187, L"Other"},
    {188, L"OK"},
    {189, nullptr},
    {190, L"Overlay"},
    {191, L"Date / Time / Page Edit"},
    {192, nullptr},
    {193, L"Numbering"},
    {194, L"Overlay Form file Management"},
    {195, L"Overlay Information"},
    {196, L"Quality"},
    {197, L"Color Adjustment"},
    {198, L"Dlg_CopyProtectEdit"},
    {2055, L"Date / Time / Page Edit"},
    {2083, L"Dlg_DateTime"},
    {2090, L"Dlg_UCopyCAdjust"},
    {2103, L"Dlg_PspCAdjust"},
    {2124, L"Dlg_CopyProtectEdit"},
    {2126, nullptr},
    {2145, nullptr},
    {2171, L"Authentication / Department Setting"},
    {2178, L"Authentication Server Setting"},
    {2288, L"Cover Page"},
    {2297, L"Per Page Setting"},
    {2308, L"Perfect Binding Setting"},
    {2322, L"TABImageShift setting"},
    {2505, L"Color Setting"},
    {2506, L"Color Setting"},
    {2507, L"Color Setting"},
    {2508, L"Color Setting"},
    {2524, L"Color Profile Management"},
    {2529, L"Color Setting"},
    {2530, L"Color Setting"},
    {2531, L"Quality"},
};

// What a DLGTEMPLATEEX header says, read field by field.
struct TemplateHeader {
  DWORD style = 0;
  WORD items = 0;
  // In dialog units, which scale with the dialog's font, not in pixels.
  short cx = 0, cy = 0;
  // Comes from the style bits and not from the text, so a caption style with an empty title still
  // counts as a caption.
  bool hasCaption = false;
  std::wstring caption;
  // Stays 0, and the typeface stays empty, when the template lacks DS_SETFONT. The font checks
  // therefore fail for a template without that style as well as for one with another font.
  WORD pointSize = 0;
  std::wstring typeface;
};

// Steps over a menu or class field and returns the word after it. The field is either 0xFFFF with
// one ordinal word, two words in all, or a null-terminated string. An empty field is a lone zero
// word, so p moves by one.
const WORD* SkipNameOrOrdinal(const WORD* p) {
  if (*p == 0xFFFF) return p + 2;
  while (*p) ++p;
  return p + 1;
}

// Appends to `text`, so the caller passes an empty string. The result points past the terminator,
// where the next field begins, which lets the reads be chained.
const WORD* ReadText(const WORD* p, std::wstring& text) {
  for (; *p; ++p) text.push_back(static_cast<wchar_t>(*p));
  return p + 1;
}

// Reads the fixed part at known offsets, then walks the variable fields behind it. It needs a
// fresh `header`, because the caption and typeface are appended and the font fields are set only
// when present.
bool ReadHeader(const BYTE* data, DWORD size, TemplateHeader& header) {
  // The fixed part takes 26 bytes: version and signature 4, help id 4, extended style 4, style 4,
  // item count 2, and x, y, cx and cy 8.
  if (size < 26) return false;
  auto words = reinterpret_cast<const WORD*>(data);
  // The older DLGTEMPLATE starts with its style instead of this pair and has other offsets, so it
  // is refused rather than misread.
  if (words[0] != 1 || words[1] != 0xFFFF) return false;  // DLGTEMPLATEEX
  header.style = *reinterpret_cast<const DWORD*>(data + 12);
  header.items = *reinterpret_cast<const WORD*>(data + 16);
  // Bytes 18 to 21 hold x and y, which no test looks at.
  header.cx = *reinterpret_cast<const short*>(data + 22);
  header.cy = *reinterpret_cast<const short*>(data + 24);
  const WORD* p = reinterpret_cast<const WORD*>(data + 26);
  // The order is fixed by the format, and each field's start is known only once the one before it
  // has been walked. Leaving out a step would read the class or the caption from the wrong place.
  p = SkipNameOrOrdinal(p);  // menu
  p = SkipNameOrOrdinal(p);  // window class
  p = ReadText(p, header.caption);
  // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. A plain nonzero test would take a
  // template with only a border for one with a caption.
  header.hasCaption = (header.style & WS_CAPTION) == WS_CAPTION;
  if (header.style & DS_SETFONT) {
    header.pointSize = p[0];
    // Italic and charset are one byte each and share the third word, so the typeface starts three
    // words on.
    p = ReadText(p + 3, header.typeface);  // point size, weight, italic and charset
  }
  return reinterpret_cast<const BYTE*>(p) <= data + size;
}

// Gives each test the loaded library and a hidden owner window. The library is a member, so it is
// constructed before SetUp checks it. The owner is needed because a WS_CHILD template cannot
// become a window without a parent.
class DialogTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(library_.get(), nullptr) << "error " << GetLastError();
    owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW, 0, 0, 600, 500, nullptr, nullptr, nullptr,
                             nullptr);
    ASSERT_NE(owner_, nullptr);
  }
  // Runs even when SetUp failed, hence the null check. Destroying the owner also destroys its
  // child and owned windows, so a dialog left behind by a failed ASSERT goes with it.
  void TearDown() override {
    if (owner_) DestroyWindow(owner_);
  }
  // A window of template `id` with a dialog procedure that handles nothing;
  // null when the template is missing or makes no window.
  HWND CreateFromTemplate(int id) {
    auto resource = FindJapanese(library_.get(), RT_DIALOG, id);
    if (resource.data == nullptr) return nullptr;
    // Builds the window from the bytes FindJapanese returned, the same data the header tests read,
    // instead of letting the system choose a language for the id.
    return CreateDialogIndirectParamW(
        library_.get(), reinterpret_cast<LPCDLGTEMPLATEW>(resource.data), owner_,
        [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
  }
  LoadedLibrary library_{L"ZEPLOR_S.DLL"};
  HWND owner_ = nullptr;
};

TEST_F(DialogTemplates, EveryListedTemplateHasItsCaptionAndFont) {
  for (const TemplateRow& row : kTemplates) {
    SCOPED_TRACE(row.id);
    auto resource = FindJapanese(library_.get(), RT_DIALOG, row.id);
    ASSERT_NE(resource.data, nullptr);
    TemplateHeader header;
    ASSERT_TRUE(ReadHeader(resource.data, resource.size, header));
    // Style and text are checked separately: a row with a null caption demands both that the
    // caption style is absent and that the text is empty.
    EXPECT_EQ(header.hasCaption, row.caption != nullptr);
    EXPECT_EQ(header.caption, row.caption ? row.caption : L"");
    EXPECT_EQ(header.typeface, L"MS Shell Dlg");
    EXPECT_EQ(header.pointSize, 8);
    EXPECT_GT(header.cx, 0);
    EXPECT_GT(header.cy, 0);
  }
}

TEST_F(DialogTemplates, HoldsExactlyTheListedTemplates) {
  std::set<int> listed;
  for (const TemplateRow& row : kTemplates) listed.insert(row.id);
  // Guards the table itself: the set drops duplicates, so an id mistyped as one already listed
  // would leave 113.
  EXPECT_EQ(listed.size(), 114u);
  // Comparing whole sets fails both for a listed template the library lacks and for one it holds
  // that has no row.
  EXPECT_EQ(zeplor_test::ResourceIds(library_.get(), RT_DIALOG), listed);
}

// The pages that the user-interface plug-in adds to its two sheets are child
// windows with a caption, of the large property page size; the sub-dialogs
// are pop-up windows.
TEST_F(DialogTemplates, PagesAreChildPagesAndSubDialogsPopUps) {
  // Only the headers are read here, no window is made. The size is in dialog units and must match
  // exactly.
  for (int id : {100, 101, 110, 112, 190, 2531, 187, 102, 107}) {
    SCOPED_TRACE(id);
    auto resource = FindJapanese(library_.get(), RT_DIALOG, id);
    TemplateHeader header;
    ASSERT_TRUE(ReadHeader(resource.data, resource.size, header));
    EXPECT_TRUE(header.style & WS_CHILD);
    EXPECT_EQ(header.cx, 376);
    EXPECT_EQ(header.cy, 218);
  }
  for (int id : {111, 116, 131, 151, 183, 197, 2171, 2308}) {
    SCOPED_TRACE(id);
    auto resource = FindJapanese(library_.get(), RT_DIALOG, id);
    TemplateHeader header;
    ASSERT_TRUE(ReadHeader(resource.data, resource.size, header));
    EXPECT_TRUE(header.style & WS_POPUP);
    // A window cannot be both a child and a pop-up, so the child bit is checked as well as the
    // pop-up bit.
    EXPECT_FALSE(header.style & WS_CHILD);
  }
}

// Goes further than the header checks: creation walks the template's controls too, and without
// DS_NOFAILCREATE it fails if one of them cannot be made, for instance because its window class is
// not registered.
TEST_F(DialogTemplates, EveryTemplateCreatesAWindow) {
  for (const TemplateRow& row : kTemplates) {
    SCOPED_TRACE(row.id);
    HWND dialog = CreateFromTemplate(row.id);
    ASSERT_NE(dialog, nullptr) << "error " << GetLastError();
    // The longest caption in the table has 35 characters, so none is cut off; GetWindowTextW would
    // shorten a longer one to 63.
    wchar_t caption[64] = {};
    GetWindowTextW(dialog, caption, 64);
    EXPECT_STREQ(caption, row.caption ? row.caption : L"");
    DestroyWindow(dialog);
  }
}

// Lets the system find the template by its id, where CreateFromTemplate passes the bytes itself.
TEST_F(DialogTemplates, CreateDialogParamFindsATemplateById) {
  HWND page = CreateDialogParamW(
      library_.get(), MAKEINTRESOURCEW(100), owner_, [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
  ASSERT_NE(page, nullptr) << "error " << GetLastError();
  RECT client{};
  GetClientRect(page, &client);
  RECT units{0, 0, 376, 218};
  // Converts dialog units to pixels with the font the dialog really uses, so the test holds at
  // other font sizes. With base units of 6 by 13, for example, 376 by 218 becomes 564 by 354. A
  // template's size describes the client area, which is why that is what gets compared.
  MapDialogRect(page, &units);
  EXPECT_EQ(client.right, units.right);
  EXPECT_EQ(client.bottom, units.bottom);
  DestroyWindow(page);
}

// The picture lists of the Layout and Finish pages and of their dialogs (and
// the option lists of the printer pages and media dialogs) are
// owner-drawn combo boxes, and every stop icon and hint icon that their rules
// and hints show has its control in the template: a missing one would leave
// a refused choice without its sign.
TEST_F(DialogTemplates, LayoutAndFinishCarryTheirPictureListsAndStopIcons) {
  // What one template must contain. An empty list means that this kind of control is not checked
  // for the template, not that it must be absent.
  struct TEMPLATECONTROLS {
    int id;
    std::vector<int> pictureLists;
    std::vector<int> stopIcons;
    // Unlike the lists, this is checked both ways: false demands that control 1015 is absent.
    bool hintIcon;
  };
  const TEMPLATECONTROLS rows[] = {
      {101, {1025, 1031, 1046, 1286}, {1112, 1113, 1125, 2209, 2210, 2211, 2212, 2223, 2224, 2279}, true},
      {110, {1047, 1050, 1053, 1144, 1179, 2118},
       {2197, 2198, 2199, 2200, 2201, 2202, 2203, 2204, 2205, 2206, 2207, 2208, 2303}, true},
      {116, {1025, 1405, 1578}, {}, false},
      {134, {1590}, {1608}, false},
      {163, {}, {1891}, true},
      {117, {}, {1399}, false},
      {135, {}, {1425}, false},
      // The printer pages: the Configure page's choice and web-connection
      // lists show a refused choice's warning icon.
      {102, {1081, 1841}, {2502, 2222}, true},
      {156, {1081, 1841}, {2502, 2222}, true},
      {177, {1081, 1841}, {2502, 2222}, true},
      {157, {}, {2503, 2534, 2535}, true},
      // The Media Type Setting dialogs: the settings of the selected tray.
      {155, {1860, 1862, 1003, 1086, 1091, 1094}, {}, false},
      {165, {1860, 1862, 1003, 1091, 1094}, {}, false},
      {166, {1860, 1862, 1003}, {}, false},
  };
  for (const TEMPLATECONTROLS& row : rows) {
    SCOPED_TRACE(row.id);
    HWND dialog = CreateFromTemplate(row.id);
    ASSERT_NE(dialog, nullptr);
    for (int id : row.pictureLists) {
      HWND combo = GetDlgItem(dialog, id);
      ASSERT_NE(combo, nullptr) << "list " << id;
      EXPECT_NE(GetWindowLongW(combo, GWL_STYLE) & CBS_OWNERDRAWFIXED, 0) << "list " << id;
      // An owner-drawn combo box stores its items' text only with this style; without it the box
      // holds just the item data.
      EXPECT_NE(GetWindowLongW(combo, GWL_STYLE) & CBS_HASSTRINGS, 0) << "list " << id;
    }
    for (int id : row.stopIcons) {
      HWND icon = GetDlgItem(dialog, id);
      ASSERT_NE(icon, nullptr) << "stop icon " << id;
      // Button types are values in the low four bits, not separate flags. BS_OWNERDRAW is 0xB and
      // contains the bits of BS_AUTOCHECKBOX, 0x3, so the type has to be masked out and compared
      // whole.
      EXPECT_EQ(GetWindowLongW(icon, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << "stop icon " << id;
    }
    HWND hint = GetDlgItem(dialog, 1015);
    EXPECT_EQ(hint != nullptr, row.hintIcon);
    if (hint != nullptr) {
      // Static control types are values as well, so they are masked and compared in the same way.
      // The hint is tested as a static control, the stop icons as buttons.
      EXPECT_EQ(GetWindowLongW(hint, GWL_STYLE) & SS_TYPEMASK, SS_OWNERDRAW);
    }
    DestroyWindow(dialog);
  }
}

// The Watermarks/Forms page: the plug-in's reduced template 190 holds the
// watermark and overlay groups only; the full template 104 that outside
// callers show holds them and every stamp control with its stop icon, each of
// the kind its page handles.
TEST_F(DialogTemplates, TheWatermarksPageTemplatesHoldTheirGroups) {
  // Selects the check in the switch below: the three button kinds are told apart by their type
  // bits, the list and the combo box by window class.
  enum Kind { Check, List, Button, Stop, Combo };
  const struct {
    int id;
    Kind kind;
    bool reduced;  // in 190 as well
  } controls[] = {
      {1208, Check, true},   {1280, List, true},    {1255, Button, true},  {2215, Stop, true},   {2216, Stop, true},
      {2523, Stop, true},    {1276, Check, true},   {2533, Stop, true},    {1205, Check, true},  {1326, List, true},
      {1219, Stop, true},    {1279, Button, true},  {1032, Button, true},  {1164, Check, false}, {1166, Button, false},
      {2113, Check, false},  {2114, Check, false},  {2115, Button, false}, {1202, Check, false}, {2116, Combo, false},
      {1162, Button, false}, {2338, Check, false},  {2339, Button, false}, {2191, Stop, false},  {2192, Stop, false},
      {2193, Stop, false},   {2194, Stop, false},   {2340, Stop, false},
  };
  for (int templateId : {104, 190}) {
    SCOPED_TRACE(templateId);
    HWND dialog = CreateFromTemplate(templateId);
    ASSERT_NE(dialog, nullptr);
    for (const auto& c : controls) {
      HWND control = GetDlgItem(dialog, c.id);
      // Absence is part of the rule: a control of the full template that turned up in 190 fails
      // here. The rest of the loop is skipped, as there is no window to inspect.
      if (templateId == 190 && !c.reduced) {
        EXPECT_EQ(control, nullptr) << c.id;
        continue;
      }
      ASSERT_NE(control, nullptr) << c.id;
      WCHAR className[32] = {};
      GetClassNameW(control, className, 32);
      const LONG style = GetWindowLongW(control, GWL_STYLE);
      switch (c.kind) {
        case Check: EXPECT_EQ(style & BS_TYPEMASK, BS_AUTOCHECKBOX) << c.id; break;
        case Button: EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON) << c.id; break;
        case Stop: EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW) << c.id; break;
        // Window class names do not depend on case, so the comparison ignores it.
        case List: EXPECT_EQ(_wcsicmp(className, L"ListBox"), 0) << c.id; break;
        case Combo:
          EXPECT_EQ(_wcsicmp(className, L"ComboBox"), 0) << c.id;
          EXPECT_NE(style & CBS_OWNERDRAWFIXED, 0) << c.id;
          break;
      }
    }
    // Control 1280 is in both templates and was asserted above, so the handle is valid here. It
    // must be owner-drawn besides being a list box; 1326 need only be a list box.
    EXPECT_NE(GetWindowLongW(GetDlgItem(dialog, 1280), GWL_STYLE) & LBS_OWNERDRAWFIXED, 0);
    DestroyWindow(dialog);
  }
}

// The Color Setting templates: a Graphics group that holds only its two
// choices stands across the width under Images and Text, so no column is
// left empty below it; every control lies inside the dialog.
TEST_F(DialogTemplates, TheColorSettingTemplatesLeaveNoEmptyColumn) {
  auto rectIn = [](HWND dialog, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    // GetWindowRect gives screen coordinates. Mapping the rectangle as two points brings it into
    // the dialog's client area, where it can be compared with `client` and with the other groups.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  for (int templateId : {122, 123, 124, 125, 128, 2505, 2506, 2507, 2508, 2529, 2530}) {
    SCOPED_TRACE(templateId);
    HWND dialog = CreateFromTemplate(templateId);
    ASSERT_NE(dialog, nullptr);
    RECT client{};
    GetClientRect(dialog, &client);
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      const RECT r = rectIn(dialog, GetDlgCtrlID(child));
      // Right and bottom lie just past the last pixel, so a control may touch the client edge.
      EXPECT_LE(r.right, client.right) << GetDlgCtrlID(child);
      EXPECT_LE(r.bottom, client.bottom) << GetDlgCtrlID(child);
    }
    const RECT images = rectIn(dialog, 1501), text = rectIn(dialog, 1506), graphics = rectIn(dialog, 1473);
    // A Graphics group lower in height than Text is taken for the one with only two choices. If
    // Text were 100 pixels high and Graphics 40, Graphics would have to start at or below the
    // lower end of both upper groups and reach from the left of Images to the right of Text. At
    // equal or greater height it may stand as a column, and its place is not checked.
    if (graphics.bottom - graphics.top < text.bottom - text.top) {
      EXPECT_GE(graphics.top, std::max(images.bottom, text.bottom));
      EXPECT_EQ(graphics.left, images.left);
      EXPECT_EQ(graphics.right, text.right);
    }
    DestroyWindow(dialog);
  }
}

}  // namespace
