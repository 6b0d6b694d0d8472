/*
 * Carries the lists of the settings record: per-page sheets, overlays, watermarks and the
 * watermark order. Each list passes its count first, on a read makes room for that many rows, then
 * runs CodecRow with a table of members over each row. Restore flags hold back reads only; a write
 * ignores them. A read replaces the old list before its rows are known to be good, so after a
 * failure the record may hold partial lists and the pass result decides. Watermarks get a further
 * check once their list is complete.
 */
#include "dproc/uni/presets/exchange/codec/settings_lists.h"

#include <cstddef>
#include <cwchar>
#include <new>
#include <string>
#include <type_traits>

#include "dproc/uni/marks/watermark/watermark_limits.h"

namespace {

// The name in the text need not be the struct's own, and the offset counts from the start of one
// row.
struct RowField {
  const WCHAR* member;
  FieldSpec spec;
};

// The key is the member's spelling, nested ones included (ptWmkPos.x), so renaming such a member
// changes the file format.
#define ROW_INT(type, member, form) {L"" #member, {FieldForm::form, offsetof(type, member), 0}}
// A text row's width is its member's: the units of the array.
#define ROW_UNITS(type, member) std::extent_v<decltype(type::member)>
// The key is given apart from the member, so printer.szFname can stand in the text as szFname.
#define ROW_TEXT(type, member, key) {key, {FieldForm::Text, offsetof(type, member), ROW_UNITS(type, member)}}
#define ROW_TEXTA(type, member, key) {key, {FieldForm::TextA, offsetof(type, member), ROW_UNITS(type, member)}}

// Offsets come from PERPAGEROW while CodecOneInterSheet steps by kInterSheetRowBytes; the two must
// agree or rows would run into each other.
const RowField kPerPageFields[] = {
    ROW_TEXT(PERPAGEROW, szPageNumber, L"szPageNumber"),
    ROW_INT(PERPAGEROW, nPrintType, S32),
    ROW_INT(PERPAGEROW, nPaperSource, S32),
    ROW_INT(PERPAGEROW, nStaple, S16),
    ROW_INT(PERPAGEROW, nHolePunch, S16),
    ROW_INT(PERPAGEROW, fgStapleEnd, S32),
    ROW_INT(PERPAGEROW, fgUseTabPaper, S32),
    ROW_TEXT(PERPAGEROW, szTabText, L"TabText.szText"),
    {L"TabText.nTabPos", {FieldForm::S32, offsetof(PERPAGEROW, nTabPos), 0}},
    {L"TabText.nOrient", {FieldForm::S32, offsetof(PERPAGEROW, nOrient), 0}},
    {L"TabText.nPositionV", {FieldForm::S32, offsetof(PERPAGEROW, nPositionV), 0}},
    {L"TabText.nPositionH", {FieldForm::S32, offsetof(PERPAGEROW, nPositionH), 0}},
    ROW_TEXT(PERPAGEROW, szTabFontName, L"TabText.szFontName"),
    {L"TabText.nStyle", {FieldForm::S32, offsetof(PERPAGEROW, nStyle), 0}},
    {L"TabText.dwSize", {FieldForm::S32, offsetof(PERPAGEROW, dwSize), 0}},
    {L"TabText.nRealTabPos", {FieldForm::S32, offsetof(PERPAGEROW, nRealTabPos), 0}},
    ROW_INT(PERPAGEROW, nIndex, S32),
};
static_assert(std::size(kPerPageFields) == 17);

// Position is meaning here: key i is the i-th 32-bit number of TabSettingData, so TabPaper.nGap,
// at index 7, lies at byte 28. A key moved in this list would read another key's number.
const WCHAR* const kTabPaperKeys[] = {L"TabPaper.nPaperSize",   L"TabPaper.sizPaper.cx", L"TabPaper.sizPaper.cy",
                                      L"TabPaper.ofsHorzTab",   L"TabPaper.nNumberOfTab", L"TabPaper.nSpaceAbove",
                                      L"TabPaper.nSpaceBelow",  L"TabPaper.nGap",         L"TabPaper.nTextPosition"};
static_assert(std::size(kTabPaperKeys) == 9);

const RowField kWatermarkFields[] = {
    ROW_TEXTA(WMKINFO, szKey, L"szKey"),
    ROW_TEXT(WMKINFO, szWmkTitle, L"szWmkTitle"),
    ROW_TEXT(WMKINFO, szWmkStr, L"szWmkStr"),
    ROW_TEXT(WMKINFO, szFontName, L"szFontName"),
    ROW_INT(WMKINFO, nStyle, S16),
    ROW_INT(WMKINFO, wSize, U16),
    ROW_INT(WMKINFO, crColor, S32),
    ROW_INT(WMKINFO, nAngle, S16),
    ROW_INT(WMKINFO, ptWmkPos.x, S32),
    ROW_INT(WMKINFO, ptWmkPos.y, S32),
    ROW_INT(WMKINFO, ptStrPOS.x, S32),
    ROW_INT(WMKINFO, ptStrPOS.y, S32),
    ROW_INT(WMKINFO, wFrame, U16),
    ROW_INT(WMKINFO, bBkGrnd, U8),
    ROW_INT(WMKINFO, bFstPg, U8),
    ROW_INT(WMKINFO, bMultiStamp, U8),
};
static_assert(std::size(kWatermarkFields) == 16);

const RowField kOrderFields[] = {
    ROW_INT(WMORDER, bPublic, S32),
    ROW_TEXT(WMORDER, szName, L"szName"),
};

// Both tables describe the same row type; the record's softOverlays switch decides which one
// CodecOverlay uses.
const RowField kSoftOverlayFields[] = {ROW_TEXT(OVERLAYROW, szPath, L"szPath")};
const RowField kPrinterOverlayFields[] = {
    ROW_TEXTA(OVERLAYROW, printer.szFname, L"szFname"),
    ROW_TEXTA(OVERLAYROW, printer.szFormName, L"szFormName"),
    ROW_INT(OVERLAYROW, printer.nLocation, S32),
};

template <size_t N>
void CodecRow(CodecPass& pass, const WCHAR* section, const WCHAR* prefix, uint32_t number, void* row,
              const RowField (&fields)[N]) {
  for (const RowField& field : fields) {
    // Row 2 with prefix WMInfo and member nAngle gives WMInfo2.nAngle. A failed field does not
    // stop the rest of the row.
    const std::wstring key = RowKey(prefix, number, field.member);
    CodecField(pass, section, key.c_str(), row, field.spec);
  }
}

bool Wanted(const CodecPass& pass, const uint8_t* flags, int flag) { return pass.writing() || flags[flag] != 0; }

// Sizes a list for a read; false (the section ends) when memory runs out.
template <typename T>
bool SizeRows(CodecPass& pass, std::vector<T>* rows, uint32_t count) {
  try {
    // Old rows are replaced by blank ones, not merely resized: a missing text key keeps its field,
    // and would otherwise let a former row's text show through.
    rows->assign(count, T{});
    return true;
  } catch (const std::bad_alloc&) {
    // A failed assign may leave the old rows standing; they must not pass for the list just read.
    rows->clear();
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    pass.Fail();
    return false;
  }
}

void CodecOneInterSheet(CodecPass& pass, SettingsWorkRecord* work, int n) {
  WCHAR section[16];
  swprintf(section, 16, L"InterSheet%d", n);
  // A reference, so that the list made below lands in the record itself. Lists are numbered from 1
  // and slots from 0.
  InterSheetPtr& slot = work->perPage[n - 1];
  if (pass.writing() && slot == nullptr) return;
  if (!pass.writing()) {
    // Made even when the text lacks this section. The slot then holds an empty list rather than
    // null, and a later write puts out the section with a count of 0.
    slot = NewInterSheetList();
    if (slot == nullptr) return pass.Fail();
  }
  INTERSHEETLIST* list = slot.get();
  CodecField(pass, section, L"InterSheetListName", list,
             {FieldForm::Text, offsetof(INTERSHEETLIST, szInterSheetListName), kInterSheetNameChars});
  // A list without row data counts as 0 rows whatever its stored number says, which keeps the row
  // loop off a null pointer.
  const uint32_t count =
      CodecCount(pass, section, L"ISPerPageNum", list->pPageListData != nullptr ? list->dwPageListNum : 0,
                 kMaxInterSheetRows);
  if (!pass.writing()) {
    // The number stays 0 until the block exists, so a failed allocation leaves no announced rows
    // without storage.
    list->dwPageListNum = 0;
    if (count > 0) {
      // GPTR zeroes the block, so texts with missing keys are empty. The product is formed in
      // SIZE_T to avoid 32-bit wrap on 64-bit builds.
      list->pPageListData = static_cast<BYTE*>(GlobalAlloc(GPTR, static_cast<SIZE_T>(count) * kInterSheetRowBytes));
      if (list->pPageListData == nullptr) return pass.Fail();
      list->dwPageListNum = count;
    }
  }
  // Row 0 in memory is ISPerPage1 in the text.
  for (uint32_t row = 0; row < count; ++row)
    CodecRow(pass, section, L"ISPerPage", row + 1, list->pPageListData + row * kInterSheetRowBytes, kPerPageFields);
  // The tab settings belong to the list, not to a row, and are carried even when there are no
  // rows.
  for (size_t i = 0; i < std::size(kTabPaperKeys); ++i)
    CodecField(pass, section, kTabPaperKeys[i], list->TabSettingData,
               {FieldForm::S32, static_cast<uint32_t>(i * sizeof(int32_t)), 0});
}

}  // namespace

std::wstring RowKey(const WCHAR* prefix, uint32_t number, const WCHAR* member) {
  // Longer keys do not fit; a null member gives the bare row name, such as Form3.
  WCHAR key[96];
  swprintf(key, 96, member != nullptr ? L"%ls%u.%ls" : L"%ls%u", prefix, number, member);
  return key;
}

void CodecInterSheet(CodecPass& pass, SettingsWorkRecord* work, const uint8_t* flags) {
  // Tested before any slot is touched, so a read without this flag leaves the existing lists
  // alone.
  if (!Wanted(pass, flags, kRestorePerPage)) return;
  for (int n = 1; n <= kPerPageLists; ++n) CodecOneInterSheet(pass, work, n);
}

void CodecOverlay(CodecPass& pass, SettingsWorkRecord* work, const uint8_t* flags) {
  if (!Wanted(pass, flags, kRestoreOverlays)) return;
  const uint32_t count =
      CodecCount(pass, L"Overlay", L"FormListNum", static_cast<uint32_t>(work->overlays.size()), kMaxOverlayRows);
  // A refused count comes back as 0, so the old overlays are dropped in that case too.
  if (!pass.writing() && !SizeRows(pass, &work->overlays, count)) return;
  for (uint32_t i = 0; i < count; ++i) {
    if (work->softOverlays)
      CodecRow(pass, L"Overlay", L"Form", i + 1, &work->overlays[i], kSoftOverlayFields);
    else
      CodecRow(pass, L"Overlay", L"Form", i + 1, &work->overlays[i], kPrinterOverlayFields);
  }
}

void CodecWatermarks(CodecPass& pass, SettingsWorkRecord* work, bool shared, const uint8_t* flags) {
  // Shared marks need both flags: with flag 6 set but flag 5 clear, neither watermark list is
  // read.
  if (!pass.writing() && (flags[kRestoreWatermarks] == 0 || (shared && flags[kRestoreSharedMarks] == 0))) return;
  const WCHAR* section = shared ? L"Watermark_Public" : L"Watermark_Private";
  std::vector<WMKINFO>& rows = shared ? work->sharedWatermarks : work->personalWatermarks;
  const uint32_t count = CodecCount(pass, section, L"WMInfoCnt", static_cast<uint32_t>(rows.size()),
                                    shared ? kMaxSharedWatermarks : kMaxPersonalWatermarks);
  if (!pass.writing() && !SizeRows(pass, &rows, count)) return;
  for (uint32_t i = 0; i < count; ++i) CodecRow(pass, section, L"WMInfo", i + 1, &rows[i], kWatermarkFields);
  // The pass is shared with the sections before this one, so an earlier failure anywhere in it
  // skips these checks as well. They are meant for rows that were read whole.
  if (pass.writing() || !pass.ok) return;
  // A list read from a text is taken only when every watermark in it could
  // have been made in the Edit Watermark dialog: titles among them once.
  for (uint32_t i = 0; i < count; ++i) {
    // A null member means no fault. The first fault ends the check, so titles are compared only in
    // a list whose rows are all sound by themselves.
    const WatermarkFault fault = FindWatermarkFault(rows[i]);
    if (fault.member == nullptr) continue;
    SetLastError(ERROR_INVALID_DATA);
    pass.At(section, RowKey(L"WMInfo", i + 1, fault.member));
    return pass.Fail(fault.what.c_str());
  }
  // Gives the index of the later of two equal titles, or a negative number if there is none: index
  // 2 is reported as WMInfo3.szWmkTitle.
  const int repeated = FindRepeatedTitle(rows);
  if (repeated >= 0) {
    SetLastError(ERROR_INVALID_DATA);
    pass.At(section, RowKey(L"WMInfo", static_cast<uint32_t>(repeated) + 1, L"szWmkTitle"));
    pass.Fail(L"an earlier watermark of the list has this title");
  }
}

void CodecWatermarkOrder(CodecPass& pass, SettingsWorkRecord* work, const uint8_t* flags) {
  // The order goes with the personal marks' flag alone; the flag for shared marks has no say,
  // although rows may refer to either kind.
  if (!Wanted(pass, flags, kRestoreWatermarks)) return;
  const uint32_t count = CodecCount(pass, L"Watermark_Order", L"WMOrderCnt",
                                    static_cast<uint32_t>(work->watermarkOrder.size()), kMaxWatermarkOrderRows);
  if (!pass.writing() && !SizeRows(pass, &work->watermarkOrder, count)) return;
  // A row refused for its bPublic value fails the pass but does not end the loop, so the rows
  // after it are still read.
  for (uint32_t i = 0; i < count; ++i) {
    CodecRow(pass, L"Watermark_Order", L"WMOrder", i + 1, &work->watermarkOrder[i], kOrderFields);
    // A row read from a text is matched by its title: no key.
    if (!pass.writing() && work->watermarkOrder[i].bPublic > 1) {
      SetLastError(ERROR_INVALID_DATA);
      pass.At(L"Watermark_Order", RowKey(L"WMOrder", i + 1, L"bPublic"));
      pass.Fail(L"the value must be 0 or 1");
    }
  }
}
