/*
 * Holds the default watermarks, the new-watermark template, the font names and the overlay texts,
 * first with compiled content and then with what the device data file supplies. The four globals
 * start from constexpr builders; ResetWatermarkTables runs the same builders again, and the Load
 * functions write over the result, so a reset has to come before the loads. A section the file
 * lacks leaves the compiled content it would have replaced. The template is shared: the font load
 * sets its face and the watermark load its colour, so those two may run in either order.
 */
#include "dproc/uni/marks/watermark/watermark_tables.h"

#include <array>
#include <cstring>
#include <iterator>

#include "common/features/xqf_items.h"
#include "common/oemdev/oemdev_text.h"
#include "common/oemdev/section_defaults.h"
#include "common/xqf/xqf_walk.h"

namespace {

// Colours are laid out as a COLORREF, 0x00BBGGRR, so red is the low byte.
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGrey = 0x808080;

// Offsets in the 80-byte "Watermark" record.
constexpr DWORD kTitle = 20, kText = 32, kFont = 44, kStyle = 48, kSize = 52, kColor = 56, kAngle = 60, kPos = 64,
                kFrame = 72, kSwitches = 76;

struct BuiltinWatermark {
  const char* key;
  const wchar_t* title;
  const wchar_t* text;
  int16_t style;
  uint16_t size;
  int16_t angle;
  int32_t x, y;
  uint16_t frame;
};

// The position fixes the row: DefaultWatermarkRow(3) builds WM_004. Font, colour and bBkGrnd are
// the same for all six and are set there, so they have no column here.
constexpr BuiltinWatermark kBuiltin[] = {
    {"WM_001", L"CONFIDENTIAL", L"Confidential", 1, 200, 0, 0, 0, 2},
    {"WM_002", L"TOP SECRET", L"Top Secret", 3, 48, 0, 28, -36, 3},
    {"WM_003", L"COPY", L"Copy", 3, 48, 0, 28, -36, 3},
    {"WM_004", L"DO NOT COPY", L"Do Not Copy", 3, 48, -45, 50, -50, 3},
    {"WM_005", L"DRAFT", L"Draft", 1, 114, 45, 0, 0, 1},
    {"WM_006", L"FINAL", L"Final", 1, 88, 45, 0, 0, 1},
};

constexpr const wchar_t* kInfoLabels[kOverlayInfoLabels] = {
    L"Overlay Name:", L"File Name:", L"Folder:", L"Paper Size:", L"Orientation:", L"Color:", L"Resolution:"};
// Paired with kInfoLabels by index: the text found under key 3, OvlInfo_Paper, replaces label 3,
// "Paper Size:". Reorder both arrays together.
constexpr const char* kInfoLabelKeys[kOverlayInfoLabels] = {
    "OvlInfo_FormName",    "OvlInfo_FileName", "OvlInfo_Folder",    "OvlInfo_Paper",
    "OvlInfo_Orientation", "OvlInfo_Color",    "OvlInfo_Resolution"};

template <typename T>
T ReadAt(XQFHANDLE* f, DWORD at) {
  // Zeroed first, so a read that stores nothing yields zero and not stack content.
  T v{};
  XqfReadWhole(f, at, sizeof v, &v);
  return v;
}

// A text of the record stored elsewhere: its offset lies at `field`.
void ReadRecordText(XQFHANDLE* f, DWORD item, DWORD field, WCHAR* dst, size_t capacity) {
  const DWORD at = ReadAt<DWORD>(f, item + field);
  // Offset 0 means the record has no such text; dst then keeps what it held, an empty string in a
  // cleared watermark row or the compiled text in noWatermark.
  if (at != 0) XqfReadStringW(f, at, dst, capacity);
}

// The text of the item with `key` in `section` when it is not empty.
void TakeItemText(XQFHANDLE* f, const char* section, const char* key, WCHAR* dst, size_t capacity) {
  const DWORD item = FindItem(f, section, key);
  // An item that is not found leaves dst alone, which is how the compiled text survives as the
  // fallback.
  if (item != 0) ReadItemText(f, ReadItemHead(f, item).textW, dst, capacity);
}

// Key, title and text stay empty here; only the look of a new watermark is preset.
constexpr WMKINFO NewTemplate() {
  WMKINFO w{};
  SetFieldTextW(w.szFontName, L"Arial");
  w.nStyle = 1;
  w.wSize = 72;
  w.crColor = kRed;
  w.wFrame = 1;
  w.bBkGrnd = 1;
  return w;
}

// Default watermark row `i`: the built-in watermark of that row, or an empty row.
constexpr WMKINFO DefaultWatermarkRow(size_t i) {
  WMKINFO w{};
  // Rows 6 to 19 come out all zero, so their empty title ends the count in DefaultWatermarkCount.
  if (i >= std::size(kBuiltin)) return w;
  const BuiltinWatermark& b = kBuiltin[i];
  SetFieldTextA(w.szKey, b.key);
  SetFieldTextW(w.szWmkTitle, b.title);
  SetFieldTextW(w.szWmkStr, b.text);
  SetFieldTextW(w.szFontName, L"Arial");
  w.nStyle = b.style;
  w.wSize = b.size;
  w.crColor = kRed;
  w.nAngle = b.angle;
  w.ptWmkPos = {b.x, b.y};
  w.wFrame = b.frame;
  w.bBkGrnd = 1;
  return w;
}

constexpr WATERMARKFONTS CompiledWatermarkFonts() {
  WATERMARKFONTS fonts{};
  SetFieldTextW(fonts.defaultFace, L"Arial");
  return fonts;
}

constexpr OVERLAYTEXTS CompiledOverlayTexts() {
  OVERLAYTEXTS texts{};
  SetFieldTextW(texts.noOverlay, L"<None>");
  SetFieldTextW(texts.noWatermark, L"<None>");
  for (size_t i = 0; i < kOverlayInfoLabels; ++i) SetFieldTextW(texts.infoLabels[i], kInfoLabels[i]);
  SetFieldTextW(texts.createTitle, L"Create New Overlay Form File");
  SetFieldTextW(texts.importTitle, L"Import Overlay Form File");
  SetFieldTextW(texts.pathTooLong,
                L"The path of the form file would be longer than 259 characters. Choose a shorter name or folder.");
  SetFieldTextW(texts.cannotMake,
                L"The form file %s cannot be made: its folder does not exist or cannot be written to. Choose "
                L"another folder.");
  return texts;
}

}  // namespace

// The built-in rows, then empty rows.
static_assert(std::size(kBuiltin) == 6);
// Built at compile time, so no code runs at load. The rows not listed are zero, the same as
// DefaultWatermarkRow gives for them, which keeps this equal to what a reset writes. A further
// built-in needs its own call here; the assert above stops the build until someone looks.
constinit WMKINFO g_DefaultWatermarks[kDefaultWatermarkRows] = {
    DefaultWatermarkRow(0), DefaultWatermarkRow(1), DefaultWatermarkRow(2),
    DefaultWatermarkRow(3), DefaultWatermarkRow(4), DefaultWatermarkRow(5),
};
constinit WMKINFO g_NewWatermarkTemplate = NewTemplate();
constinit WATERMARKFONTS g_WatermarkFonts = CompiledWatermarkFonts();
constinit OVERLAYTEXTS g_OverlayTexts = CompiledOverlayTexts();

size_t DefaultWatermarkCount() {
  // The bound is tested before the title, so a table with all 20 titles filled ends at 20 without
  // reading past the array.
  size_t rows = 0;
  while (rows < kDefaultWatermarkRows && g_DefaultWatermarks[rows].szWmkTitle[0] != L'\0') ++rows;
  return rows;
}

const WMKINFO* FindDefaultWatermark(const char* key) {
  if (key == nullptr || key[0] == '\0') return nullptr;
  for (const WMKINFO& row : g_DefaultWatermarks) {
    // The length limit keeps the comparison inside szKey even when a key fills the field with no
    // terminator. All 20 rows are searched, not just those DefaultWatermarkCount counts.
    if (row.szKey[0] != '\0' && _strnicmp(row.szKey, key, sizeof row.szKey) == 0) return &row;
  }
  return nullptr;
}

void ResetWatermarkTables() {
  // All 20 rows are rewritten, not just the six built-ins: a file that had filled 12 rows would
  // otherwise leave rows 6 to 11 behind.
  for (size_t i = 0; i < kDefaultWatermarkRows; ++i) g_DefaultWatermarks[i] = DefaultWatermarkRow(i);
  g_NewWatermarkTemplate = NewTemplate();
  g_WatermarkFonts = CompiledWatermarkFonts();
  g_OverlayTexts = CompiledOverlayTexts();
}

void LoadOverlayTexts(XQFHANDLE* file) {
  OVERLAYTEXTS& t = g_OverlayTexts;
  TakeItemText(file, "Dlg_CreateOvlForm", "Dlg_CreateOvlForm", t.createTitle, std::size(t.createTitle));
  TakeItemText(file, "Dlg_ImportOvlForm", "Dlg_ImportOvlForm", t.importTitle, std::size(t.importTitle));
  // The two messages are kept in the create dialog's section, beside its title.
  TakeItemText(file, "Dlg_CreateOvlForm", "OvlForm_PathTooLong", t.pathTooLong, std::size(t.pathTooLong));
  TakeItemText(file, "Dlg_CreateOvlForm", "OvlForm_CannotMake", t.cannotMake, std::size(t.cannotMake));
  for (size_t i = 0; i < kOverlayInfoLabels; ++i) {
    TakeItemText(file, "Dlg_OverlayInfo", kInfoLabelKeys[i], t.infoLabels[i], std::size(t.infoLabels[i]));
  }
  // Every item of "Overlay" names the entry in turn; the last one stays.
  XqfItems items;
  if (XqfOpenItems(file, "Overlay", &items)) {
    ForEachChainItem(file, items, [&](const xqf::ItemHead& head) {
      ReadItemText(file, head.textW, t.noOverlay, std::size(t.noOverlay));
    });
  }
}

void LoadWatermarkFonts(XQFHANDLE* file) {
  XqfItems items;
  if (!XqfOpenItems(file, "WM_Font", &items)) return;
  // Cleared only once the section is known to exist, so that no name of an earlier load remains
  // after a shorter list.
  std::memset(g_WatermarkFonts.names, 0, sizeof g_WatermarkFonts.names);
  // Names beyond the table are dropped: of 40 items the first 32 are read. An item that cannot be
  // located leaves its own place blank and does not move the later ones up.
  const DWORD n = items.count < kWatermarkFontNames ? items.count : static_cast<DWORD>(kWatermarkFontNames);
  for (DWORD i = 0; i < n; ++i) {
    const DWORD item = XqfItemAt(file, items, i);
    if (item != 0) ReadItemText(file, ReadItemHead(file, item).textW, g_WatermarkFonts.names[i], 32);
  }
  // Only the first name can become the default face. When it is blank, the default face and the
  // template keep the font they had, even if later names were read.
  if (g_WatermarkFonts.names[0][0] != L'\0') {
    CopyTextW(g_WatermarkFonts.defaultFace, std::size(g_WatermarkFonts.defaultFace), g_WatermarkFonts.names[0]);
    CopyTextW(g_NewWatermarkTemplate.szFontName, std::size(g_NewWatermarkTemplate.szFontName),
              g_WatermarkFonts.defaultFace);
  }
}

void LoadWatermarkTable(XQFHANDLE* file, bool colourDevice) {
  // Done before the section is opened, so the template turns grey even when the file has no
  // "Watermark" section.
  if (!colourDevice) g_NewWatermarkTemplate.crColor = kGrey;
  XqfItems items;
  if (!XqfOpenItems(file, "Watermark", &items)) return;
  // From here the file's list replaces the built-in one entirely; the two are never merged.
  std::memset(g_DefaultWatermarks, 0, sizeof g_DefaultWatermarks);
  // The limit is on items, and an item takes at most one row, so rows cannot run past the table.
  const DWORD n = items.count < kDefaultWatermarkRows ? items.count : static_cast<DWORD>(kDefaultWatermarkRows);
  size_t rows = 0;
  for (DWORD i = 0; i < n; ++i) {
    const DWORD item = XqfItemAt(file, items, i);
    char key[32];
    if (item == 0 || !ReadItemKeyAt(file, item, key)) continue;
    // This item is the list entry for no watermark, not a watermark: only its title is used and it
    // takes no row.
    if (XqfNameEquals(key, "WM_None")) {
      ReadRecordText(file, item, kTitle, g_OverlayTexts.noWatermark, std::size(g_OverlayTexts.noWatermark));
      continue;
    }
    // Rows are packed: the items WM_None, A, B fill rows 0 and 1. A gap left for a skipped item
    // would have an empty title and end the count early.
    WMKINFO& w = g_DefaultWatermarks[rows++];
    CopyTextA(w.szKey, sizeof w.szKey, key);
    ReadRecordText(file, item, kTitle, w.szWmkTitle, std::size(w.szWmkTitle));
    ReadRecordText(file, item, kText, w.szWmkStr, std::size(w.szWmkStr));
    ReadRecordText(file, item, kFont, w.szFontName, std::size(w.szFontName));
    w.nStyle = ReadAt<int16_t>(file, item + kStyle);
    w.wSize = ReadAt<uint16_t>(file, item + kSize);
    // On a device without colour the stored colour is not read at all.
    w.crColor = colourDevice ? ReadAt<int32_t>(file, item + kColor) : kGrey;
    w.nAngle = ReadAt<int16_t>(file, item + kAngle);
    w.ptWmkPos = ReadAt<OEMPOINT32>(file, item + kPos);
    w.wFrame = ReadAt<uint16_t>(file, item + kFrame);
    // The three switches are consecutive bytes, 76 to 78 of the 80-byte record, fetched in one
    // read.
    const auto switches = ReadAt<std::array<uint8_t, 3>>(file, item + kSwitches);
    w.bBkGrnd = switches[0];
    w.bFstPg = switches[1];
    w.bMultiStamp = switches[2];
  }
}
