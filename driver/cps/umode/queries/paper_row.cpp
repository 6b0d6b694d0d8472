/*
 * Works out which paper row, size, margins and command text stand for a job's output paper.
 * GetLayoutPaper is tried first nearly everywhere: when the settings give a booklet half sheet,
 * that sheet wins over the output id. Otherwise the id is resolved to the input paper, the
 * user-size row or a row of its own. ResolvePaperRow gathers the whole answer and relies on
 * GetPaperSizeAndMargins for the dimensions, which may come from the settings record instead of
 * the row.
 */
#include "cps/umode/queries/paper_row.h"

#include <cstring>

#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"

namespace {

bool IsUserPaper(int id) { return id == kPaperUserSize || IsCustomPaperId(id); }
bool IsSameAsOriginal(int out) { return out == kOutSameAsOriginal || out == kOutSameAsOriginal2; }

// The source may fill its field without a terminator, so the scan stops at fromSize. Longer text
// is cut to fit: a capacity of 32 keeps at most 31 characters and the closing zero. The capacity
// must be at least 1.
void CopyText(char* to, size_t capacity, const char* from, size_t fromSize) {
  const size_t n = strnlen(from, fromSize);
  const size_t kept = n < capacity ? n : capacity - 1;
  memcpy(to, from, kept);
  to[kept] = '\0';
}

// Group D, imageable area and the three flags of the row.
void TakeRowLayout(const PAPERROW& row, PAPERINFO* info) {
  memcpy(info->groupD, row.groupD, sizeof info->groupD);
  memcpy(info->area, row.area, sizeof info->area);
  info->marginsFlag = row.marginsFlag;
  info->groupDFlag = row.groupDFlag;
  info->areaFlag = row.areaFlag;
}

void TakeRowPaper(const PAPERROW& row, PAPERINFO* info) {
  info->width = row.width;
  info->length = row.length;
  memcpy(info->margins, row.margins, sizeof info->margins);
}

}  // namespace

// FALSE also means simply that no half sheet applies, and callers then go on to the ordinary
// lookup. The layout is not written until every check has passed.
BOOL GetLayoutPaper(const DEVDESC& desc, const OEMDEV& oem, LAYOUTPAPER* layout) {
  PAPEREXTENT half;
  if (layout == nullptr || !GetBookletOutExtent(desc, oem, &half)) return FALSE;
  // The half sheet's size and look come from the settings model; its name,
  // id and command from the same row: the user-size row for papers the
  // model's rows do not describe, else the row's alternative paper.
  const int id = ResolveOutPaperId(desc, oem.nPaperSize, oem.nOutPaperSize);
  const bool user = IsUserPaper(id);
  const PAPERROW* row = FindPaperSizeRow(desc, user ? kPaperUserSize : id);
  if (row == nullptr) return FALSE;
  *layout = {};
  if (user) {
    CopyText(layout->keyword, sizeof layout->keyword, row->head.keyword, sizeof row->head.keyword);
    layout->id = row->head.value;
    CopyText(layout->command, sizeof layout->command, row->command, sizeof row->command);
  } else {
    CopyText(layout->keyword, sizeof layout->keyword, row->altKeyword, sizeof row->altKeyword);
    layout->id = row->altValues[0];
    CopyText(layout->command, sizeof layout->command, row->altCommand, sizeof row->altCommand);
  }
  layout->info.width = half.width;
  layout->info.length = half.length;
  memcpy(layout->info.margins, half.margins, sizeof layout->info.margins);
  memcpy(layout->info.groupD, half.groupD, sizeof layout->info.groupD);
  memcpy(layout->info.area, half.area, sizeof layout->info.area);
  // The flags come from the row even though the values they go with were taken from the half
  // sheet.
  layout->info.marginsFlag = row->marginsFlag;
  layout->info.groupDFlag = row->groupDFlag;
  layout->info.areaFlag = row->areaFlag;
  return TRUE;
}

// Fills only the width, length and margins; group D, the area and the flags of info stay as the
// caller left them.
BOOL GetPaperSizeAndMargins(const DEVDESC& desc, const OEMDEV& oem, PAPERINFO* info) {
  if (info == nullptr) return FALSE;
  const int out = oem.nOutPaperSize;
  LAYOUTPAPER layout;
  const auto fromRecord = [&] {
    info->width = oem.sizPaper.cx;
    info->length = oem.sizPaper.cy;
    info->margins[0] = oem.rcMargin.left;
    info->margins[1] = oem.rcMargin.top;
    info->margins[2] = oem.rcMargin.right;
    info->margins[3] = oem.rcMargin.bottom;
    return TRUE;
  };
  // Double size is answered before the half-sheet lookup, so a booklet layout cannot replace the
  // recorded size.
  if (out == kOutDoubleSize) return fromRecord();
  if (GetLayoutPaper(desc, oem, &layout)) {
    info->width = layout.info.width;
    info->length = layout.info.length;
    memcpy(info->margins, layout.info.margins, sizeof info->margins);
    return TRUE;
  }
  if (IsSameAsOriginal(out)) return fromRecord();
  if (IsUserPaper(out)) {
    const PAPERROW* user = FindPaperSizeRow(desc, kPaperUserSize);
    if (user == nullptr) return FALSE;
    // The user size and the other custom ids keep their dimensions in different fields, but both
    // take their margins from the user-size row.
    const OEMSIZE16& size = out == kPaperUserSize ? oem.sizOutUserDefPaperMM : oem.sizOutPaper;
    info->width = size.cx;
    info->length = size.cy;
    memcpy(info->margins, user->margins, sizeof info->margins);
    return TRUE;
  }
  const PAPERROW* row = FindPaperSizeRow(desc, out);
  if (row == nullptr) return FALSE;
  TakeRowPaper(*row, info);
  return TRUE;
}

// Each output pointer may be null and is then skipped. The keyword buffer must hold 32 bytes and
// the text buffer kPaperCommandBytes.
BOOL ResolvePaperRow(const DEVDESC& desc, const OEMDEV& oem, char* keyword, int* id, PAPERINFO* info, char* text) {
  const int out = oem.nOutPaperSize;
  LAYOUTPAPER layout;
  if (out != kOutDoubleSize && GetLayoutPaper(desc, oem, &layout)) {
    if (keyword != nullptr) CopyText(keyword, 32, layout.keyword, sizeof layout.keyword);
    if (id != nullptr) *id = layout.id;
    if (info != nullptr) *info = layout.info;
    if (text != nullptr) CopyText(text, kPaperCommandBytes, layout.command, sizeof layout.command);
    return TRUE;
  }
  int paper = IsSameAsOriginal(out) || out == kOutDoubleSize ? oem.nPaperSize : out;
  if (IsUserPaper(paper)) paper = kPaperUserSize;
  const PAPERROW* row = FindPaperSizeRow(desc, paper);
  if (row == nullptr) return FALSE;
  if (keyword != nullptr) CopyText(keyword, 32, row->head.keyword, sizeof row->head.keyword);
  if (id != nullptr) *id = row->head.value;
  if (info != nullptr) {
    TakeRowPaper(*row, info);
    // The order matters: the row's own size goes in first and remains if this call fails, since
    // its result is not checked. On success the job's actual dimensions replace it.
    GetPaperSizeAndMargins(desc, oem, info);
    TakeRowLayout(*row, info);
  }
  if (text != nullptr) CopyText(text, kPaperCommandBytes, row->command, sizeof row->command);
  return TRUE;
}

// Same-as-original does not count when a half sheet applies, because the output then has that
// sheet's size.
BOOL IsOutputSizeOriginal(const DEVDESC& desc, const OEMDEV& oem) {
  if (oem.nOutPaperSize == kOutDoubleSize) return TRUE;
  LAYOUTPAPER layout;
  return IsSameAsOriginal(oem.nOutPaperSize) && !GetLayoutPaper(desc, oem, &layout) ? TRUE : FALSE;
}
