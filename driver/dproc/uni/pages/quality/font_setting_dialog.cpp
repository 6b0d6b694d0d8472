/*
 * Edits the font download format, the substitution switch and, outside a session, a table that
 * pairs TrueType fonts with printer fonts. The format and the switch go into the record as soon as
 * they change and pass the rules, while table edits live only in the list box until Ok writes them
 * out through RebuildTable. Each table row carries as item data an index into fonts_, which
 * SubstituteName turns back into a name. In a session the table controls are hidden, their
 * commands are ignored and the stored pairs are left alone by Ok, which informs the host's item
 * instead.
 */
#include "dproc/uni/pages/quality/font_setting_dialog.h"

#include <algorithm>
#include <cstring>
#include <cwctype>

#include "common/features/option_tables.h"
#include "common/handles/handles.h"
#include "common/loader/sibling_path.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/watermark/font_name_list.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/layout/dialog_steps.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/quality/quality_texts.h"
#include "dproc/uni/sheet/controls/row_stack.h"
#include "dproc/uni/sheet/fields/edit_text_filter.h"

namespace {

// The font-data library's file name as the driver set names it: a name
// template that no file carries, so no printer fonts are offered.
constexpr WCHAR kFontDataLibrary[] = L"@*Sub*(INDFNTRNM).DLL";
// Together with a terminator this matches the 32 places of a name field in the record.
constexpr size_t kFontNameChars = 31;

constexpr int kTableControls[] = {IDC_FNT_TABLE_GROUP, IDC_FNT_TT_CAPTION, IDC_FNT_PRN_CAPTION,
                                  IDC_FNT_TABLE,       IDC_FNT_EDIT_GROUP, IDC_FNT_TT_LABEL,
                                  IDC_FNT_TT_NAME,     IDC_FNT_PRN_LABEL,  IDC_FNT_PRN_FONT};
// The table itself is missing from this list, so withholding by it does not disable the table and
// its rows can still be looked through.
constexpr int kPermissionList[] = {IDC_FNT_DOWNLOAD_LABEL, IDC_FNT_DOWNLOAD,  IDC_FNT_SUBSTITUTE, IDC_FNT_TABLE_GROUP,
                                   IDC_FNT_TT_CAPTION,     IDC_FNT_PRN_CAPTION, IDC_FNT_EDIT_GROUP, IDC_FNT_TT_LABEL,
                                   IDC_FNT_TT_NAME,        IDC_FNT_PRN_LABEL, IDC_FNT_PRN_FONT,   1032};
const DWORD kFontHelpIds[] = {IDC_FNT_DOWNLOAD_LABEL, 6400, IDC_FNT_DOWNLOAD,  6400, IDC_FNT_SUBSTITUTE, 6410,
                          IDC_FNT_TABLE_GROUP,    6420, IDC_FNT_TT_CAPTION, 6430, IDC_FNT_PRN_CAPTION, 6440,
                          IDC_FNT_TABLE,          6450, IDC_FNT_EDIT_GROUP, 6460, IDC_FNT_TT_LABEL,   6460,
                          IDC_FNT_TT_NAME,        6460, IDC_FNT_PRN_LABEL,  6460, IDC_FNT_PRN_FONT,   6460,
                          1069,                   kNoHelpTopic, 1032,       9510, 0,                  0};

// The download formats outside a sheet: neither the automatic choice nor
// native TrueType.
bool OfferedOutsideSession(const OPTIONITEM& row) {
  return std::strcmp(row.keyword, "FontDownloadAuto") != 0 && std::strcmp(row.keyword, "NativeTTDownload") != 0;
}

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  // The sizes are compared first, as std::equal with one end iterator would otherwise read past a
  // shorter second string.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](WCHAR x, WCHAR y) {
           return std::towupper(x) == std::towupper(y);
         });
}

// The text in ANSI in a zeroed 32-byte field, cut to 31 bytes.
void ToField(const std::wstring& text, char (&field)[32]) {
  // The whole field is cleared because NameFieldSum adds all 32 bytes; leftovers behind a shorter
  // name would change its sum.
  std::memset(field, 0, sizeof field);
  const std::string ansi = CutAnsiText(ToAnsi(text), sizeof field - 1);
  std::memcpy(field, ansi.data(), ansi.size());
}

// The length is bounded, so a field filled to its last byte without a terminator is still read
// correctly.
std::string FieldText(const char (&field)[32]) { return std::string(field, strnlen(field, sizeof field)); }

std::wstring NotUsedText() {
  // The text comes from the display table and is read for at most 48 characters; an empty row
  // falls back to the built-in wording.
  const DISPSTRTBL& row = g_DispDlgFontSetting[kFontNotUsedRow];
  return row.text[0] != L'\0' ? std::wstring(row.text, wcsnlen(row.text, 48)) : L"<Not use>";
}

using InitFn = INT (*)(int);
using CountFn = WORD (*)();
using DataFn = INT (*)(WORD, void*, WCHAR*, int, int);
using TermFn = void (*)();

}  // namespace

std::vector<PRINTERFONT> LoadPrinterFonts() {
  std::vector<PRINTERFONT> fonts;
  // Only by its full path beside this library, never through a search.
  ModuleHandle owned(LoadSiblingLibrary(UiLibrary().self, kFontDataLibrary));
  HMODULE library = owned.get();
  // Without the library the list is empty, and the dialog then offers only the not-used entry.
  if (library == nullptr) return fonts;
  auto init = reinterpret_cast<InitFn>(reinterpret_cast<void*>(GetProcAddress(library, "InitXLFontData")));
  auto count = reinterpret_cast<CountFn>(reinterpret_cast<void*>(GetProcAddress(library, "GetXLFontCount")));
  auto data = reinterpret_cast<DataFn>(reinterpret_cast<void*>(GetProcAddress(library, "GetXLFontData")));
  auto term = reinterpret_cast<TermFn>(reinterpret_cast<void*>(GetProcAddress(library, "TermXLFontData")));
  // All four functions must be there before init is called, so a started library can always be
  // ended by term.
  if (init != nullptr && count != nullptr && data != nullptr && term != nullptr) {
    init(0);
    const WORD n = std::min<WORD>(count(), static_cast<WORD>(kPrinterFontRows));
    for (WORD i = 0; i < n; ++i) {
      // The record's size is the library's own: a generous zeroed buffer,
      // and a name buffer of 64 characters whatever the library counts in.
      uint8_t record[1024] = {};
      WCHAR name[65] = {};
      data(i, record, name, 64, 0);
      // Ends the name even if the library filled all 64 characters.
      name[64] = L'\0';
      // Name and index are copied out here, so nothing in the result points into the library. The
      // index is the record's first byte, which RebuildTable later stores beside the pair.
      fonts.push_back({std::wstring(name, wcsnlen(name, kFontNameChars)), record[0]});
    }
    term();
  }
  return fonts;
}

int32_t NameFieldSum(const char (&field)[32]) {
  int32_t sum = 0;
  // The cast keeps bytes above 127 from counting as negative; "AB" gives 65 + 66 = 131, and the
  // zero padding adds nothing.
  for (char c : field) sum += static_cast<unsigned char>(c);
  return sum;
}

namespace {

std::vector<std::wstring> SystemTrueTypeFonts(HWND dialog) {
  std::vector<std::wstring> names;
  const WindowDc dcOwner(dialog);
  HDC dc = dcOwner.get();
  if (dc == nullptr) return names;
  FontNameList list;
  list.FillFrom(dc);
  for (const FontNameList::Entry& e : list.entries()) names.emplace_back(e.name);
  return names;
}

}  // namespace

FONTSETTINGSOURCES SystemFontSources() { return {&LoadPrinterFonts, &SystemTrueTypeFonts}; }

const DWORD* FontSettingHelpIds() { return kFontHelpIds; }

bool FontSettingDialog::InSession() const { return !IsEmptySession(env_.context); }

std::wstring FontSettingDialog::SubstituteName(LPARAM data) const {
  // Any value outside fonts_, negative ones included, reads as an empty name, which the callers
  // take as no substitute.
  return data >= 0 && static_cast<size_t>(data) < fonts_.size() ? fonts_[static_cast<size_t>(data)].name : L"";
}

void FontSettingDialog::FillDownloadList() {
  std::vector<ListItem> items;
  // The table ends at the row with an empty keyword.
  for (const OPTIONITEM144* row = g_opt_FontDownload; row->head.keyword[0] != '\0'; ++row) {
    if (!InSession() && !OfferedOutsideSession(row->head)) continue;
    std::wstring text(row->name, wcsnlen(row->name, 48));
    if (text.empty()) text.assign(row->head.keyword, row->head.keyword + strnlen(row->head.keyword, 32));
    // The item data points into the option table itself, not to a copy, so the table must stay in
    // place as long as the list is used.
    items.push_back({std::move(text), reinterpret_cast<LPARAM>(&row->head)});
  }
  ReplaceItems(env_.view, IDC_FNT_DOWNLOAD, items);
}

void FontSettingDialog::FillTrueTypeList(int keepRow) {
  DlgView& v = env_.view;
  const OEMDEV& o = *env_.oem;
  v.ClearItems(IDC_FNT_TABLE);
  // The count comes from the record and is capped, so a larger number cannot lead past the arrays.
  const size_t pairs = std::min<size_t>(o.SubFontEntryNum, kSubstitutionPairs);
  for (const std::wstring& name : trueTypeFonts_ != nullptr ? trueTypeFonts_(v.Window()) : std::vector<std::wstring>{}) {
    LPARAM substitute = kNoSubstitute;
    std::string field = ToAnsi(name);
    for (size_t i = 0; i < pairs; ++i) {
      // The first pair with this TrueType name decides. If its printer font is not among fonts_,
      // the row shows no substitute and later pairs are not tried.
      if (FieldText(o.SubTTFontName[i]) != field) continue;
      const std::string printer = FieldText(o.SubPrnFontName[i]);
      for (size_t f = 0; f < fonts_.size(); ++f) {
        if (ToAnsi(fonts_[f].name) == printer) {
          substitute = static_cast<LPARAM>(f);
          break;
        }
      }
      break;
    }
    v.AddItem(IDC_FNT_TABLE, name, substitute);
  }
  // A kept row that is negative or beyond the new list falls back to the first row.
  v.SetSel(IDC_FNT_TABLE, keepRow >= 0 && keepRow < v.ItemCount(IDC_FNT_TABLE) ? keepRow : 0);
}

void FontSettingDialog::ShowSelectedRow() {
  DlgView& v = env_.view;
  const int row = v.GetSel(IDC_FNT_TABLE);
  if (row == kNoItem) return;
  v.SetText(IDC_FNT_TT_NAME, v.ItemText(IDC_FNT_TABLE, row));
  const std::wstring substitute = SubstituteName(v.ItemData(IDC_FNT_TABLE, row));
  if (substitute.empty()) {
    v.SetSel(IDC_FNT_PRN_FONT, 0);
    return;
  }
  int found = kNoItem;
  // Starts at 1 because item 0 is the not-used text. A substitute that is not offered leaves the
  // combo without a selection.
  for (int i = 1; i < v.ItemCount(IDC_FNT_PRN_FONT); ++i) {
    if (SameIgnoringCase(v.ItemText(IDC_FNT_PRN_FONT, i), substitute)) {
      found = i;
      break;
    }
  }
  v.SetSel(IDC_FNT_PRN_FONT, found);
}

void FontSettingDialog::ApplyEnableRule() {
  DlgView& v = env_.view;
  if (!InSession()) {
    size_t withSubstitute = 0;
    for (int i = 0; i < v.ItemCount(IDC_FNT_TABLE); ++i) {
      if (!SubstituteName(v.ItemData(IDC_FNT_TABLE, i)).empty()) ++withSubstitute;
    }
    const int row = v.GetSel(IDC_FNT_TABLE);
    const bool selectedHasOne = row != kNoItem && !SubstituteName(v.ItemData(IDC_FNT_TABLE, row)).empty();
    // The record holds kSubstitutionPairs pairs at most. Once that many rows have a substitute,
    // the combo stays enabled only for a row that already has one, so it can be changed or cleared
    // but no further pair added.
    v.Enable(IDC_FNT_PRN_FONT,
             v.IsVisible(IDC_FNT_PRN_FONT) && (withSubstitute < kSubstitutionPairs || selectedHasOne));
  }
  // Comes last, so missing permission overrides the enabling above.
  WithholdWithoutPermission(env_, kPermissionList);
}

void FontSettingDialog::Shorten() {
  HWND dialog = env_.view.Window();
  if (dialog == nullptr) return;
  HWND line = GetDlgItem(dialog, 1069);
  HWND group = GetDlgItem(dialog, IDC_FNT_TABLE_GROUP);
  if (line == nullptr || group == nullptr) return;
  RECT lineRect{}, groupRect{};
  GetWindowRect(line, &lineRect);
  GetWindowRect(group, &groupRect);
  // The controls below the table rise by the distance from the table group's top to the line: tops
  // of 80 and 200 give 120.
  RaiseAndShrink(dialog, {1069, IDOK, IDCANCEL, 1032, IDHELP}, lineRect.top - groupRect.top);
}

void FontSettingDialog::Init() {
  DlgView& v = env_.view;
  if (HWND dialog = v.Window()) ReplaceDlgDispString(dialog, g_DispDlgFontSetting);
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  if (InSession()) {
    Shorten();
    for (int id : kTableControls) {
      v.Show(id, false);
      v.Enable(id, false);
    }
  }
  FillDownloadList();
  if (!InSession()) {
    FillTrueTypeList(0);
    v.ClearItems(IDC_FNT_PRN_FONT);
    std::vector<std::pair<std::wstring, LPARAM>> named;
    for (size_t f = 0; f < fonts_.size(); ++f) {
      // The index is taken before sorting and travels with the name, so it still points to the
      // right font: Beta, Alpha sorts to Alpha with 1 and Beta with 0.
      if (!fonts_[f].name.empty()) named.emplace_back(fonts_[f].name, static_cast<LPARAM>(f));
    }
    // Sorted as the list sorts them, the not-used text first.
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
      return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.first.c_str(), -1, b.first.c_str(), -1) ==
             CSTR_LESS_THAN;
    });
    v.AddItem(IDC_FNT_PRN_FONT, NotUsedText(), kNoSubstitute);
    for (const auto& [name, index] : named) v.AddItem(IDC_FNT_PRN_FONT, name, index);
  }
  SelectByValue(v, IDC_FNT_DOWNLOAD, env_.oem->nFontDownLoad);
  // The field works the other way round from the box: 0 means checked.
  v.SetCheck(IDC_FNT_SUBSTITUTE, env_.oem->nTTFont == 0 ? BST_CHECKED : BST_UNCHECKED);
  // Needs both the table and the printer font list filled, as it looks up the row's substitute in
  // the combo.
  if (!InSession()) ShowSelectedRow();
  ApplyEnableRule();
}

bool FontSettingDialog::StoreDownload() {
  DlgView& v = env_.view;
  LPARAM value = 0;
  // With nothing selected the record keeps its old format; both callers go on without looking at
  // the answer.
  if (!SelectedValue(v, IDC_FNT_DOWNLOAD, &value)) {
    v.Focus(IDC_FNT_DOWNLOAD);
    return false;
  }
  env_.oem->nFontDownLoad = static_cast<uint8_t>(value);
  // The list position can serve as the host's selection because in a session FillDownloadList
  // leaves no row out, so position and table row agree.
  if (InSession()) env_.services.SetHostItemByResource(kHostTrueTypeItemName, v.GetSel(IDC_FNT_DOWNLOAD));
  return true;
}

void FontSettingDialog::OnDownload() {
  // Must be read before StoreDownload overwrites it, as the undo puts this value back in both the
  // record and the combo.
  const uint8_t old = env_.oem->nFontDownLoad;
  StoreDownload();
  RunChangeRules(env_, IDC_FNT_DOWNLOAD, [&] {
    env_.oem->nFontDownLoad = old;
    SelectByValue(env_.view, IDC_FNT_DOWNLOAD, old);
  });
  ApplyEnableRule();
}

void FontSettingDialog::OnSubstituteCheck() {
  const uint8_t old = env_.oem->nTTFont;
  env_.oem->nTTFont = env_.view.GetCheck(IDC_FNT_SUBSTITUTE) == BST_CHECKED ? 0 : 1;
  RunChangeRules(env_, IDC_FNT_SUBSTITUTE, [&] {
    env_.oem->nTTFont = old;
    env_.view.SetCheck(IDC_FNT_SUBSTITUTE, old == 0 ? BST_CHECKED : BST_UNCHECKED);
  });
  ApplyEnableRule();
}

void FontSettingDialog::OnPrinterFont() {
  DlgView& v = env_.view;
  const int item = v.GetSel(IDC_FNT_PRN_FONT);
  const int row = v.GetSel(IDC_FNT_TABLE);
  if (item == kNoItem || row == kNoItem) return;
  // Rewrites the row with its new substitute in the same place.
  const std::wstring name = v.ItemText(IDC_FNT_TABLE, row);
  const LPARAM substitute = item == 0 ? kNoSubstitute : v.ItemData(IDC_FNT_PRN_FONT, item);
  std::vector<ListItem> rows;
  for (int i = 0; i < v.ItemCount(IDC_FNT_TABLE); ++i) {
    rows.push_back({v.ItemText(IDC_FNT_TABLE, i), i == row ? substitute : v.ItemData(IDC_FNT_TABLE, i)});
  }
  v.ClearItems(IDC_FNT_TABLE);
  for (const ListItem& r : rows) v.AddItem(IDC_FNT_TABLE, r.text, r.data);
  // Clearing the list lost the selection, and without it the enable rule would not see the row
  // just changed.
  v.SetSel(IDC_FNT_TABLE, row);
  ApplyEnableRule();
}

void FontSettingDialog::OnDefault() {
  DlgView& v = env_.view;
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return;
  v.Focus(1032);
  OEMDEV& o = *env_.oem;
  o.nTTFont = d->nTTFont;
  o.nFontDownLoad = d->nFontDownLoad;
  // Only the pairs in use are copied, and the count set below tells readers where they end.
  const size_t pairs = std::min<size_t>(d->SubFontEntryNum, kSubstitutionPairs);
  for (size_t i = 0; i < pairs; ++i) {
    std::memcpy(o.SubTTFontName[i], d->SubTTFontName[i], sizeof o.SubTTFontName[i]);
    std::memcpy(o.SubPrnFontName[i], d->SubPrnFontName[i], sizeof o.SubPrnFontName[i]);
  }
  o.SubFontEntryNum = static_cast<uint16_t>(pairs);
  // Refilled after the names are copied, since the rows take their substitutes from the record.
  // The selected row is read before the list is cleared.
  if (!InSession()) FillTrueTypeList(v.GetSel(IDC_FNT_TABLE));
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  SelectByValue(v, IDC_FNT_DOWNLOAD, o.nFontDownLoad);
  v.SetCheck(IDC_FNT_SUBSTITUTE, o.nTTFont == 0 ? BST_CHECKED : BST_UNCHECKED);
  if (!InSession()) ShowSelectedRow();
  ApplyEnableRule();
}

INT_PTR FontSettingDialog::Command(WORD code, WORD id) {
  switch (id) {
    case IDC_FNT_DOWNLOAD:
      // CBN_SELENDOK comes when the user accepts a choice, so a list closed with Escape changes
      // nothing.
      if (code != CBN_SELENDOK) return 0;
      OnDownload();
      return 1;
    case IDC_FNT_SUBSTITUTE:
      if (code != BN_CLICKED) return 0;
      OnSubstituteCheck();
      return 1;
    case IDC_FNT_TABLE:
      if (code != LBN_SELCHANGE || InSession()) return 0;
      ShowSelectedRow();
      ApplyEnableRule();
      return 1;
    case IDC_FNT_PRN_FONT:
      if (code != CBN_SELENDOK || InSession()) return 0;
      OnPrinterFont();
      return 1;
    case 1032:
      if (code != BN_CLICKED) return 0;
      OnDefault();
      return 1;
    default:
      return 0;
  }
}

void FontSettingDialog::RebuildTable() {
  DlgView& v = env_.view;
  OEMDEV& o = *env_.oem;
  size_t i = 0;
  // Rows and pairs count separately: with substitutes on rows 0 and 2 only, they become pairs 0
  // and 1 without a gap. The second condition stops before the arrays are full to overflowing.
  for (int row = 0; row < v.ItemCount(IDC_FNT_TABLE) && i < kSubstitutionPairs; ++row) {
    const std::wstring substitute = SubstituteName(v.ItemData(IDC_FNT_TABLE, row));
    if (substitute.empty()) continue;
    bool listed = false;
    for (int f = 1; f < v.ItemCount(IDC_FNT_PRN_FONT) && !listed; ++f) {
      listed = SameIgnoringCase(v.ItemText(IDC_FNT_PRN_FONT, f), substitute);
    }
    // A substitute that the combo does not offer is dropped instead of being stored.
    if (!listed) continue;
    ToField(v.ItemText(IDC_FNT_TABLE, row), o.SubTTFontName[i]);
    ToField(substitute, o.SubPrnFontName[i]);
    // Taken from the field and not the list text, so the sum matches the name as converted and
    // cut.
    o.SubTTFontNameNumber[i] = NameFieldSum(o.SubTTFontName[i]);
    // Stays 0 unless a font of exactly this name is found; with equal names the first one gives
    // the index.
    o.bySubPrnFontIndex[i] = 0;
    for (const PRINTERFONT& f : fonts_) {
      if (f.name == substitute) {
        o.bySubPrnFontIndex[i] = f.index;
        break;
      }
    }
    ++i;
  }
  // Entries behind the new count keep their old bytes, so only this number tells which pairs
  // count.
  o.SubFontEntryNum = static_cast<uint16_t>(i);
}

// Has no check of its own that could keep the dialog open; an empty download selection just leaves
// the stored format as it was.
bool FontSettingDialog::Ok() {
  StoreDownload();
  OEMDEV& o = *env_.oem;
  o.nTTFont = env_.view.GetCheck(IDC_FNT_SUBSTITUTE) == BST_CHECKED ? 0 : 1;
  if (InSession()) {
    env_.services.SetHostItemSel(DMPUB_TTOPTION, o.nTTFont != 0 ? 1 : 0);
  } else {
    // Only outside a session: there the list was filled, whereas in a session it is empty and a
    // rebuild would set the pair count to 0 and lose the stored pairs.
    RebuildTable();
  }
  return true;
}
