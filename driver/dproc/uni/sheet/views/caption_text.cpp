/*
 * Builds the caption texts for the original and the output paper. BuildCaptionLines calls
 * PaperLine for a side, which takes the name and unit from GetPaperDisplayName and, for
 * user-defined and custom papers only, appends a size from GetPaperExtentForView. Names and
 * extents come from the model's rows, the session's lists or the settings, depending on the id.
 * The overloads that take a PAGECONTEXT fetch the model and the lists themselves and forward to
 * the same code.
 */
#include "dproc/uni/sheet/views/caption_text.h"

#include <cstring>
#include <cwchar>

#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/views/view_services.h"

#include "dproc/uni/model/settings/page_paper_list.h"
#include "common/settings/paper_geometry.h"

namespace {

// A null list counts as empty whatever `count` says, and null is returned when no entry has the
// id.
const PAPERENTRY* FindEntry(const PAPERENTRY* list, int count, int id) {
  for (int i = 0; list != nullptr && i < count; ++i)
    if (list[i].paperId == id) return &list[i];
  return nullptr;
}

// The bounded text of a fixed row field.
std::wstring FieldText(const WCHAR* text, size_t capacity) { return std::wstring(text, wcsnlen(text, capacity)); }

// A custom extent from 0.1 mm into `k`ths of an inch: rounded up at the
// model's minimum, down at its maximum, to nearest otherwise.
int ToInchUnits(int tenthsMm, int k, bool checkLimits, int minimum, int maximum) {
  // An inch is 254 tenths of a millimetre, so adding 127 before the division rounds to nearest,
  // 253 rounds up and 0 rounds down. With k = 100, a width of 2100 gives 210127 / 254 = 827, or
  // 8.27 inches; as the model's maximum it gives 826, so the text never shows more than the limit.
  int add = 127;
  if (checkLimits && tenthsMm == minimum) add = 253;
  else if (checkLimits && tenthsMm == maximum) add = 0;
  return static_cast<int>((static_cast<int64_t>(tenthsMm) * k + add) / 254);
}

std::wstring SizeSuffix(const DEVDESC& desc, int id, int unit, int width, int length, OEMSIZE32 inchUser) {
  if (unit == 0) return L" (" + FormatDecimalText(width, 10) + L"x" + FormatDecimalText(length, 10) + L"mm)";
  int k = desc.PaperFigureMFP ? 1000 : 100;
  int w, l;
  if (id == kPaperUserSize) {
    // The user size has its own inch values, already in `k`ths of an inch, so they are shown
    // without a conversion from millimetres.
    w = inchUser.cx, l = inchUser.cy;
  } else {
    // Without the model's data a custom size has no limits to keep to.
    bool limits = IsCustomPaperEntryId(id) && !IsEmptyDevDesc(desc);
    w = ToInchUnits(width, k, limits, limits ? desc.UserPaperWidthMin : 0, limits ? desc.UserPaperWidthMax : 0);
    l = ToInchUnits(length, k, limits, limits ? desc.UserPaperLengthMin : 0, limits ? desc.UserPaperLengthMax : 0);
  }
  return L" (" + FormatDecimalText(w, k) + L"x" + FormatDecimalText(l, k) + L"\")";
}

std::wstring PaperLine(const DEVDESC& desc, const PAPERLISTS& lists, const OEMDEV& oem, int id, PaperSide side,
                       int kind) {
  int unit = 0;
  std::wstring name = GetPaperDisplayName(id, desc, lists, oem, kind, &unit);
  // The output rows may have no text for the user size, and the original's text then stands in.
  // That second call sets `unit` from the input side, so the output's unit is put back after it;
  // the comma keeps both assignments under the condition.
  if (side == PaperSide::Output && name.empty() && id == kPaperUserSize)
    name = GetPaperDisplayName(id, desc, lists, oem, 1, &unit), unit = oem.byUnitOutUserDefPaper;
  if (id != kPaperUserSize && !IsCustomPaperId(id)) return name;
  int width = 0, length = 0;
  GetPaperExtentForView(desc, lists, oem, id, side, &width, &length);
  OEMSIZE32 inch = side == PaperSide::Input ? oem.sizInUserDefPaperIN : oem.sizOutUserDefPaperIN;
  return name + SizeSuffix(desc, id, unit, width, length, inch);
}

}  // namespace

std::wstring FormatDecimalText(int value, int divisor) {
  if (divisor == 0) divisor = 1;
  int q = value / divisor, r = value % divisor;
  std::wstring text = std::to_wstring(q);
  if (divisor >= 2) {
    int digits = 0;
    // Counts the decimal places of the divisor: 1000 gives 3. So 8050 splits into 8 and 50, the
    // remainder is padded to "050", and without its trailing zero the text is "8.05".
    for (long long p = 1; p < divisor; p *= 10) ++digits;
    std::wstring fraction = std::to_wstring(r < 0 ? -r : r);
    if (fraction.size() < static_cast<size_t>(digits)) fraction.insert(0, digits - fraction.size(), L'0');
    while (!fraction.empty() && fraction.back() == L'0') fraction.pop_back();
    if (!fraction.empty()) text += L"." + fraction;
  }
  // Leaves room for the terminator in a buffer of kDecimalTextChars.
  if (text.size() > kDecimalTextChars - 1) text.resize(kDecimalTextChars - 1);
  return text;
}

std::wstring FitTextWithEllipsis(const std::wstring& text, int widthNow, int allowed, const TextWidthFn& width) {
  const std::wstring dots = L"...";
  int n = static_cast<int>(text.size());
  int e = width(dots);
  // Average width in hundredths of a pixel, to keep precision in integers. With 200 pixels over 30
  // characters it is 666; if 120 pixels are allowed and the full stops take 9, the estimate is
  // 11100 / 666 = 16 characters.
  int perChar = n > 0 ? widthNow * 100 / n : 0;
  // An estimate of the characters that fit, kept within the text; a zero or
  // negative width per character leaves the whole text to the search below.
  long long k = perChar > 0 ? static_cast<long long>(allowed - e) * 100 / perChar : n;
  if (k > n) k = n;
  if (k < 0) k = 0;
  // The search only goes down from the estimate, so the head it returns fits, though a slightly
  // longer one might have fitted too.
  for (; k > 0; --k) {
    std::wstring head = text.substr(0, static_cast<size_t>(k));
    if (width(head) <= allowed - e) return head + dots;
  }
  return dots;
}

std::wstring GetPaperDisplayName(int paperId, const DEVDESC& desc, const PAPERLISTS& lists, const OEMDEV& oem,
                                 int kind, int* unit) {
  *unit = 0;
  if (IsCustomPaperId(paperId)) {
    bool output = kind == 2 || kind == 3;
    const PAPERENTRY* e = output ? FindEntry(lists.out, lists.outCount, paperId) : FindEntry(lists.in, lists.inCount, paperId);
    // Only the list of the side that `kind` stands for is searched; an id missing there gives an
    // empty name and leaves the unit at 0.
    if (e == nullptr) return std::wstring();
    *unit = e->unit;
    return FieldText(e->row.name, 48);
  }
  *unit = (kind == 2 || kind == 3) ? oem.byUnitOutUserDefPaper : oem.byUnitInUserDefPaper;
  if (kind == 2 || kind == 3) {
    // A row without the text asked for (the output's "same as the
    // original" has no size text) is passed over, never the list's end.
    for (const OUTPAPERROW* r = desc.OutPaperSizeRows; r != nullptr && r->head.keyword[0] != 0; ++r) {
      const WCHAR* text = kind == 2 ? r->name : r->secondText;
      if (r->head.value == paperId && text[0] != 0) return FieldText(text, 48);
    }
    return std::wstring();
  }
  // A row with an empty keyword ends the table, and a null table gives an empty name.
  for (const PAPERROW* r = desc.PaperSizeRows; r != nullptr && r->head.keyword[0] != 0; ++r) {
    const WCHAR* text = kind == 1 ? r->secondText : r->name;
    if (r->head.value == paperId && text[0] != 0) return FieldText(text, 48);
  }
  return std::wstring();
}

bool GetPaperExtentForView(const DEVDESC& desc, const PAPERLISTS& lists, const OEMDEV& oem, int paperId,
                           PaperSide side, int* width, int* length, int32_t* margins) {
  bool input = side == PaperSide::Input;
  const PAPERENTRY* list = input ? lists.in : lists.out;
  int count = input ? lists.inCount : lists.outCount;
  // Checked before the id is looked at, so an empty list fails even for the user size and standard
  // papers, which are not read from it. Width and length are then left unchanged.
  if (list == nullptr || count <= 0) return false;
  // The model's user-paper margins come first as the default; a standard paper's own row replaces
  // them below. The caller's buffer must hold the whole array.
  if (margins != nullptr && !IsEmptyDevDesc(desc)) std::memcpy(margins, desc.UserPaperMargins, sizeof(desc.UserPaperMargins));
  if (IsCustomPaperId(paperId)) {
    if (const PAPERENTRY* e = FindEntry(list, count, paperId)) *width = e->width, *length = e->length;
    return true;
  }
  if (paperId == kPaperUserSize) {
    const OEMSIZE16& mm = input ? oem.sizInUserDefPaperMM : oem.sizOutUserDefPaperMM;
    *width = mm.cx, *length = mm.cy;
    return true;
  }
  const PAPERROW* row = FindPaperSizeRow(desc, paperId);
  if (row == nullptr) return false;
  *width = row->width, *length = row->length;
  if (margins != nullptr) std::memcpy(margins, row->margins, sizeof(row->margins));
  return true;
}

PAPERLISTS SessionPaperLists(PAGECONTEXT* context) {
  const SESSIONWORK* work = GetSessionWork(context);
  if (work == nullptr) return PAPERLISTS{};
  // The result points at the session's lists and does not own them, so it must not be used after
  // they are freed or replaced.
  return PAPERLISTS{work->inPapers, work->inPaperCount, work->outPapers, work->outPaperCount};
}

void GetPaperDisplayName(int paperId, PAGECONTEXT* context, WCHAR* text, int length, int kind, int* unit) {
  int flag = 0;
  const OEMDEV* oem = GetCurOEMDev(context);
  std::wstring name;
  // Without current settings the name stays empty and the unit 0, so the caller's outputs are
  // still set.
  if (oem != nullptr) name = GetPaperDisplayName(paperId, ViewServices().Desc(), SessionPaperLists(context), *oem, kind, &flag);
  if (unit != nullptr) *unit = flag;
  if (text != nullptr && length > 0) lstrcpynW(text, name.c_str(), length);
}

BOOL GetPaperExtentForView(PAGECONTEXT* context, const OEMDEV* oem, int paperId, PaperSide side, int* width,
                           int* length, int32_t* margins) {
  if (oem == nullptr || width == nullptr || length == nullptr) return FALSE;
  return GetPaperExtentForView(ViewServices().Desc(), SessionPaperLists(context), *oem, paperId, side, width, length,
                               margins) ? TRUE : FALSE;
}

CAPTIONLINES BuildCaptionLines(const DEVDESC& desc, const PAPERLISTS& lists, const OEMDEV& oem) {
  CAPTIONLINES lines;
  lines.original = PaperLine(desc, lists, oem, oem.nPaperSize, PaperSide::Input, 1);
  int out = oem.nOutPaperSize;
  if (out == kOutSameAsOriginal || out == kOutSameAsOriginal2) {
    lines.output = lines.original;
  } else {
    // This value stands for a size relative to the original, so it is resolved to a paper id
    // before PaperLine looks up a name.
    if (out == kOutDoubleSize) out = ResolveOutPaperId(desc, oem.nPaperSize, out);
    lines.output = PaperLine(desc, lists, oem, out, PaperSide::Output, 3);
  }
  lines.copies = L"x" + std::to_wstring(oem.nCopies);
  return lines;
}
