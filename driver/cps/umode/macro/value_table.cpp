/*
 * Produces the text for each value name a template placeholder may ask for, from the job's
 * settings, the device description and the stored user entries. FindValueRule maps a name to its
 * row in a constant table, and the row's producer then fills a ProducedValue and returns true, or
 * returns false to refuse the value. A producer must fill the member that its row's text kind
 * names: wide for Wide rows, text for the others. Helpers shared by several producers come first,
 * then the producers, the table and the lookup. The functions here only read the job and keep no
 * state between calls.
 */
#include "cps/umode/macro/value_table.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "common/devdesc/builtin_trays.h"
#include "cps/umode/macro/chapter_pages.h"
#include "cps/umode/macro/value_custom_fields.h"
#include "cps/umode/macro/value_forms.h"
#include "cps/umode/macro/value_sources.h"
#include "cps/umode/queries/paper_row.h"
#include "cps/umode/queries/sheet_queries.h"
#include "cps/umode/queries/pjl_text.h"
#include "common/settings/paper_geometry.h"

namespace {

using P = const MACRO_PLACEHOLDER&;

// Always returns true so that a producer can end with it, or write "condition && Text(...)" to
// refuse when the condition fails. It sets only the text member, so a Wide row must assign
// out->wide itself.
bool Text(ProducedValue* out, const std::string& text) {
  out->text = text;
  return true;
}
// Takes a signed value, so a negative setting keeps its minus sign; Unsigned is for counts and
// sizes that have none.
bool Number(ProducedValue* out, long value) { return Text(out, std::to_string(value)); }
bool Unsigned(ProducedValue* out, unsigned long value) { return Text(out, std::to_string(value)); }

// Copies up to the first zero byte or the given size, whichever comes first, so a fixed-size field
// filled to its last byte is still read within its bounds.
std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
// The wide counterpart of Field. The size is in characters, not bytes, so callers pass std::size
// of the array, not sizeof.
std::wstring WideField(const WCHAR* field, size_t chars) {
  size_t n = 0;
  while (n < chars && field[n] != 0) ++n;
  return std::wstring(field, field + n);
}

// ---- trays and media ---------------------------------------------------

// The bin value of the automatic tray: the built-in table's first row.
int AutomaticTray() { return g_BuiltinTrays[0].bin; }

// Returns the first entry whose nValue is the tray. The pointer leads into oem's own array, so it
// must not outlive oem.
const PTINFO* TrayEntry(const OEMDEV& oem, int tray) {
  for (const PTINFO& entry : oem.PTInfoEach)
    if (entry.nValue == tray) return &entry;
  return nullptr;
}

// Decides whether paper type, weight and colour are kept per tray. When it is off, the job's tray
// uses the single job-wide type, and TrayMediaCommand refuses weight and colour.
bool MediaDetail(const MacroJob& j) { return j.desc->sw(DevSwitch::MediaTypeDetail) != 0; }

// The job tray's paper type, weight or colour (0, 1, 2); false when the tray
// has no entry.
bool TrayMedia(const MacroJob& j, int what, int* number) {
  const OEMDEV& oem = *j.oem;
  // Without per-tray detail the type comes from the job and the tray is not looked up, so this
  // case succeeds even for a tray that has no entry.
  if (what == 0 && !MediaDetail(j)) {
    *number = oem.nMediaType;
    return true;
  }
  // The automatic tray has its own record, PTInfoAuto, so it has to be told apart before the
  // search through the per-tray entries.
  const PTINFO* entry = oem.nDefaultSource == AutomaticTray() ? &oem.PTInfoAuto : TrayEntry(oem, oem.nDefaultSource);
  if (entry == nullptr) return false;
  *number = what == 0 ? entry->nPaperType2 : what == 1 ? entry->nPaperWeight : entry->nPaperColor;
  return true;
}

// The media of a cover tray (type, weight, colour, pre-punched); 0 when the
// tray has no entry.
int CoverTrayMedia(const MacroJob& j, int tray, int what) {
  // Unlike TrayMedia, this cannot report a missing entry. Its 0 goes on to CoverMedia, which turns
  // it into OFF for pre-punched and looks it up like any other number for the rest.
  const OEMDEV& oem = *j.oem;
  // The substitution must come before the entry lookup and the automatic-tray tests below, so that
  // a cover with no tray of its own takes the media of the job's tray, even when that is the
  // automatic one.
  if (tray == kTrayNoneChosen) tray = oem.nDefaultSource;
  const PTINFO* entry = tray == AutomaticTray() ? &oem.PTInfoAuto : TrayEntry(oem, tray);
  if (entry == nullptr) return 0;
  switch (what) {
    case 0:
      // The job-wide type stands in only for the automatic tray without per-tray detail. Another
      // tray reports its own entry's type even when detail is off, which differs from TrayMedia.
      return tray == AutomaticTray() && !MediaDetail(j) ? oem.nMediaType : entry->nPaperType2;
    case 1:
      return entry->nPaperWeight;
    case 2:
      return entry->nPaperColor;
    default:
      return entry->nPaperPrePunched;
  }
}

// Any number other than 0 and 1 selects the colour rows. The pre-punched case, 3, must therefore
// not get here; CoverMedia answers it before asking for rows.
const CMDROW* MediaRows(const MacroJob& j, int what) {
  return what == 0 ? j.desc->MediaTypeRows : what == 1 ? j.desc->MediaWeightRows : j.desc->MediaColorRows;
}

// Uses the same numbering as TrayMedia: 0 type, 1 weight, 2 colour. There are two outcomes without
// a command: false when the media is not known, and an empty value when the number is known but
// has no command.
bool TrayMediaCommand(const MacroJob& j, int what, ProducedValue* out) {
  int number = 0;
  // This test comes before TrayMedia because TrayMedia would read weight or colour from the tray
  // entry whatever the switch says.
  if (what != 0 && !MediaDetail(j)) return false;
  if (!TrayMedia(j, what, &number)) return false;
  const char* command = RowCommand(MediaRows(j, what), number);
  // The 128 is an upper bound on the bytes read; Field stops earlier at the terminating zero.
  return Text(out, command != nullptr ? Field(command, 128) : "");
}

// What is a compile-time choice, so each instantiation keeps only one branch: 3 gives ON or OFF
// directly, 0 to 2 go through the command rows. It always succeeds, with NOSET where
// TrayMediaCommand would give an empty value, and it does not refuse weight or colour when
// per-tray detail is off.
template <int What>
bool CoverMedia(const MacroJob& j, int16_t tray, ProducedValue* out) {
  const int number = CoverTrayMedia(j, tray, What);
  if constexpr (What == 3) {
    // A tray without an entry comes back as 0 and so reads as OFF, the same as paper that is not
    // punched.
    return Text(out, number != 0 ? "ON" : "OFF");
  } else {
    // The number may be the 0 of a missing entry; when no row matches it, the result is the word
    // NOSET and not a refusal.
    const char* command = MatchingRowCommand(MediaRows(j, What), number);
    return Text(out, command != nullptr ? Field(command, 128) : "NOSET");
  }
}

bool BuiltinTrayCommand(int tray, ProducedValue* out) {
  for (const BUILTINTRAY& row : g_BuiltinTrays) {
    // An empty keyword ends the table before the end of the array, so a row added after it would
    // not be found.
    if (row.keyword[0] == 0) break;
    if (row.bin == tray) return Text(out, Field(row.command, sizeof row.command));
  }
  // A tray that the table does not list is refused, so no command is made up for it.
  return false;
}

// noneMeansDefault separates the two uses. Front and back covers pass true and fall back to the
// job's tray, while the OHP tray passes false, so its unset value is looked up as it stands.
bool CoverTray(const MacroJob& j, int16_t tray, bool noneMeansDefault, ProducedValue* out) {
  if (noneMeansDefault && tray == kTrayNoneChosen) tray = j.oem->nDefaultSource;
  return BuiltinTrayCommand(tray, out);
}

// Picks the command of the row for the job's output bin, or of the row where the search ends. A
// device without such a table has the value refused.
bool OutputTray(const MacroJob& j, ProducedValue* out) {
  if (j.desc->OutputTrayRows == nullptr) return false;
  // The walk ends at a matching row, at a row with value 0 or at the empty keyword that closes the
  // table. With row values 1, 2, 0, bin 2 stops at the second row and bin 7 at the third. A row
  // with value 0 thus catches every bin not listed above it, and rows placed below it are
  // unreachable.
  const WIDECMDROW* row = j.desc->OutputTrayRows;
  while (row->head.keyword[0] != 0 && row->head.value != 0 && row->head.value != j.oem->nOutBin) ++row;
  return Text(out, Field(row->command, sizeof row->command));
}

bool PaperArrangement(const MacroJob& j, ProducedValue* out) {
  // A device without arrangement rows has nothing to say here, so the value is refused.
  if (j.desc->PaperArrangementRows == nullptr) return false;
  return Text(out, Field(RowCommand(j.desc->PaperArrangementRows, j.oem->bPaperArrangement), 128));
}

// ---- paper -------------------------------------------------------------

bool OutPaperSize(const MacroJob& j, ProducedValue* out) {
  // Zeroed first, so the buffer holds an empty string until the lookup writes a keyword into it.
  char keyword[32] = {};
  // Paper with no row gives an empty value and still succeeds, unlike CustomPaper, which refuses
  // when the paper cannot be measured.
  if (!ResolvePaperRow(*j.desc, *j.oem, keyword, nullptr, nullptr, nullptr)) return Text(out, "");
  return Text(out, Field(keyword, sizeof keyword));
}

// The lower limit is tested first, so if the limits were ever crossed, a value below low would
// give low.
long Clamp(long v, long low, long high) { return v < low ? low : v > high ? high : v; }
long ToThousandthInch(long tenthMm) { return (tenthMm * 1000 + 127) / 254; }

// Width (0) or length (1) of the output paper, clamped to the user-size limits.
bool CustomPaper(const MacroJob& j, bool length, bool inch, ProducedValue* out) {
  PAPERINFO info{};
  // Without a known size there is nothing to clamp, so the value is refused; returning a limit
  // instead would name a paper the job did not choose.
  if (!GetPaperSizeAndMargins(*j.desc, *j.oem, &info)) return false;
  long size = length ? info.length : info.width;
  long low = length ? j.desc->UserPaperLengthMin : j.desc->UserPaperWidthMin;
  long high = length ? j.desc->UserPaperLengthMax : j.desc->UserPaperWidthMax;
  // The size and both limits are converted together, because the clamp below compares them and
  // they must be in the same unit.
  if (inch) {
    size = ToThousandthInch(size);
    low = ToThousandthInch(low);
    high = ToThousandthInch(high);
  }
  return Unsigned(out, static_cast<unsigned long>(Clamp(size, low, high)));
}

// Turns the output paper setting into a real paper id. The setting may hold a special code for
// "same as original" or "double size", and these must be resolved first, since the callers need an
// id that names a paper.
int OutputPaperId(const MacroJob& j) {
  const OEMDEV& oem = *j.oem;
  if (oem.nOutPaperSize == kOutSameAsOriginal || oem.nOutPaperSize == kOutSameAsOriginal2) return oem.nPaperSize;
  // The double size is derived from the original paper, so it depends on the device's own list of
  // papers.
  if (oem.nOutPaperSize == kOutDoubleSize) return FindDoublePaperId(*j.desc, oem.nPaperSize);
  return oem.nOutPaperSize;
}

// Passes a fixed edge straight to BindingWord. The value 14 is not an edge but asks for one to be
// worked out.
bool Binding(const MacroJob& j, ProducedValue* out) {
  int edge = j.oem->nBinding;
  // The edge is worked out from the output paper and not the original, because scaling to another
  // paper can change which side is bound. This has to happen before BindingWord sees the value.
  if (edge == 14) edge = GetAutoBindingPosition(*j.desc, OutputPaperId(j), j.oem->nOrientation, *j.oem);
  return Text(out, BindingWord(edge));
}

// ---- the user's entries ------------------------------------------------

bool Stored(const MacroJob& j) { return j.entriesRead; }

// Once the entries have been read they win even when a field is empty; there is no fallback field
// by field. Both sizes are array sizes, so either text may lack a terminator.
bool StoredOrOwn(const MacroJob& j, const char* stored, size_t storedSize, const char* own, size_t ownSize,
                 ProducedValue* out) {
  return Text(out, Stored(j) ? Field(stored, storedSize) : Field(own, ownSize));
}

// Chooses its source as StoredOrOwn does, but keeps buffer, size and length together, since the
// length of one source does not fit the text of the other. A false from DecipherSetting refuses
// the value.
bool Password(const MacroJob& j, const char* stored, size_t storedSize, int storedLength, const char* own,
              size_t ownSize, int ownLength, ProducedValue* out) {
  return Stored(j) ? DecipherSetting(j, stored, storedSize, storedLength, &out->text)
                   : DecipherSetting(j, own, ownSize, ownLength, &out->text);
}

// ---- dates -------------------------------------------------------------

bool Today(ProducedValue* out) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  char text[16];
  // The remainders hold the year to four digits and the month and day to two, so the text is
  // always eight characters and fits the buffer with its zero. The u suffix also makes the
  // arguments unsigned, as the format expects.
  std::snprintf(text, sizeof text, "%04u%02u%02u", now.wYear % 10000u, now.wMonth % 100u, now.wDay % 100u);
  return Text(out, text);
}

// Any index outside the list, negative ones included, gives the first word, so each list must
// begin with its default. The list's length is taken from its type, so adding a word needs no
// other change.
template <size_t N>
bool Chosen(const char* const (&words)[N], int index, ProducedValue* out) {
  return Text(out, index >= 0 && static_cast<size_t>(index) < N ? words[index] : words[0]);
}

// The producers of the value rows below, one each: `j` is the job, `p` the
// placeholder and `out` the value; false refuses the value.
bool ValueUserName(const MacroJob& j, P p, ProducedValue* out) {
  // The placeholder's encoding and length limit are passed on because this row is Raw: nothing
  // converts the text afterwards.
  return JobUserName(j, p.utf8, p.maxLength, &out->text);
}

bool ValueDateStamp(const MacroJob&, P, ProducedValue* out) { return Today(out); }

bool ValueJobName(const MacroJob& j, P, ProducedValue* out) {
  // A job may come without a pdev, and the document name exists only there, so the value is
  // refused.
  if (j.pdev == nullptr) return false;
  // The extra character leaves room for the terminator after a name of full length.
  out->wide = WideField(j.pdev->szDocName, kDocNameChars + 1);
  return true;
}

bool ValueJobNameCustom(const MacroJob& j, P, ProducedValue* out) {
  out->wide = WideField(j.oem->szJobName, std::size(j.oem->szJobName));
  return true;
}

bool ValuePassword(const MacroJob& j, P, ProducedValue* out) {
  return DecipherSetting(j, j.oem->szJobPassword, sizeof j.oem->szJobPassword, j.oem->nJobPasswordLen, &out->text);
}

bool ValueHostName(const MacroJob& j, P p, ProducedValue* out) {
  return PrinterHostName(j, p.utf8, p.maxLength, &out->text);
}

bool ValueEmailAddress(const MacroJob& j, P, ProducedValue* out) {
  return Text(out, Field(j.oem->szEmailAddress, sizeof j.oem->szEmailAddress));
}

bool ValueAccessNumber(const MacroJob& j, P, ProducedValue* out) { return PrinterAccessNumber(j, &out->text); }

bool ValueCopies(const MacroJob& j, P, ProducedValue* out) {
  // Never more than the device takes, as the job's own copy count is.
  const int most = j.desc->CopiesMax;
  // A maximum of 0 or less means that no limit is applied. With a maximum of 99, 120 copies become
  // 99; with a maximum of 0 they stay 120.
  return Unsigned(out, most > 0 && j.oem->nCopies > most ? most : j.oem->nCopies);
}

bool ValueColAdj_Brightness(const MacroJob& j, P, ProducedValue* out) {
  return Text(out, AdjustmentStep(j.oem->nMonoBrightness));
}

bool ValueColAdj_Contrast(const MacroJob& j, P, ProducedValue* out) {
  return Text(out, AdjustmentStep(j.oem->nMonoContrast));
}

bool ValueOutPaperSize(const MacroJob& j, P, ProducedValue* out) { return OutPaperSize(j, out); }

bool ValueCustomPaperWidthM(const MacroJob& j, P, ProducedValue* out) { return CustomPaper(j, false, false, out); }

bool ValueCustomPaperHeightM(const MacroJob& j, P, ProducedValue* out) { return CustomPaper(j, true, false, out); }

bool ValueCustomPaperWidthI(const MacroJob& j, P, ProducedValue* out) { return CustomPaper(j, false, true, out); }

bool ValueCustomPaperHeightI(const MacroJob& j, P, ProducedValue* out) { return CustomPaper(j, true, true, out); }

bool ValueInTray(const MacroJob& j, P, ProducedValue* out) {
  const char* command = RowCommand(j.desc->InTrayRows, j.oem->nDefaultSource);
  // A tray without a command gives an empty value, whereas the cover trays are refused when they
  // are not in the built-in table.
  return Text(out, command != nullptr ? Field(command, 128) : "");
}

bool ValueMediaType(const MacroJob& j, P, ProducedValue* out) { return TrayMediaCommand(j, 0, out); }

bool ValueMediaWeight(const MacroJob& j, P, ProducedValue* out) { return TrayMediaCommand(j, 1, out); }

bool ValueMediaColor(const MacroJob& j, P, ProducedValue* out) { return TrayMediaCommand(j, 2, out); }

bool ValueOutputTray(const MacroJob& j, P, ProducedValue* out) { return OutputTray(j, out); }

bool ValuePaperArrangement(const MacroJob& j, P, ProducedValue* out) { return PaperArrangement(j, out); }

bool ValueFrontCoverTray(const MacroJob& j, P, ProducedValue* out) {
  return CoverTray(j, j.oem->nFrontCoverTray, true, out);
}

bool ValueBackCoverTray(const MacroJob& j, P, ProducedValue* out) {
  return CoverTray(j, j.oem->nBackCoverTray, true, out);
}

// Passes false, so an unset OHP tray does not quietly become the job's tray.
bool ValueOHPOpTray(const MacroJob& j, P, ProducedValue* out) { return CoverTray(j, j.oem->nOHPTray, false, out); }

bool ValueFCTrayMediaType(const MacroJob& j, P, ProducedValue* out) {
  return CoverMedia<0>(j, j.oem->nFrontCoverTray, out);
}

bool ValueFCTrayMediaWeight(const MacroJob& j, P, ProducedValue* out) {
  return CoverMedia<1>(j, j.oem->nFrontCoverTray, out);
}

bool ValueFCTrayMediaColor(const MacroJob& j, P, ProducedValue* out) {
  return CoverMedia<2>(j, j.oem->nFrontCoverTray, out);
}

bool ValueFCTrayMediaPrePunched(const MacroJob& j, P, ProducedValue* out) {
  return CoverMedia<3>(j, j.oem->nFrontCoverTray, out);
}

bool ValueBCTrayMediaType(const MacroJob& j, P, ProducedValue* out) {
  return CoverMedia<0>(j, j.oem->nBackCoverTray, out);
}

bool ValueBCTrayMediaWeight(const MacroJob& j, P, ProducedValue* out) {
  return CoverMedia<1>(j, j.oem->nBackCoverTray, out);
}

bool ValueBCTrayMediaColor(const MacroJob& j, P, ProducedValue* out) {
  return CoverMedia<2>(j, j.oem->nBackCoverTray, out);
}

bool ValueBCTrayMediaPrePunched(const MacroJob& j, P, ProducedValue* out) {
  return CoverMedia<3>(j, j.oem->nBackCoverTray, out);
}

bool ValueHolePunch(const MacroJob& j, P, ProducedValue* out) { return Text(out, HolePunchWord(*j.oem)); }

bool ValueStaple(const MacroJob& j, P, ProducedValue* out) { return Text(out, StapleWord(*j.oem)); }

bool ValueBinding(const MacroJob& j, P, ProducedValue* out) { return Binding(j, out); }

bool ValueDuplex(const MacroJob& j, P, ProducedValue* out) { return Text(out, DuplexWord(*j.desc, *j.oem)); }

bool ValueChapter(const MacroJob& j, P p, ProducedValue* out) {
  char list[kMacroValueLimit] = {};
  // The extra byte is for the terminating zero: a limit of 20 characters allows 21 bytes. The test
  // before it keeps this within the buffer, since a length below kMacroValueLimit plus one is at
  // most kMacroValueLimit.
  const size_t limit = p.maxLength < kMacroValueLimit ? static_cast<size_t>(p.maxLength) + 1 : sizeof list;
  FormatOptionIdList(nullptr, 0, j.oem->szChapterPage, list, limit);
  return Text(out, Field(list, sizeof list));
}

// This and the other image shifts go through Number so that a negative shift keeps its sign.
bool ValueImgShiftMFP_FrontH(const MacroJob& j, P, ProducedValue* out) { return Number(out, j.oem->nFrontImgShiftX); }

bool ValueImgShiftMFP_FrontV(const MacroJob& j, P, ProducedValue* out) { return Number(out, j.oem->nFrontImgShiftY); }

bool ValueImgShiftMFP_FrontI(const MacroJob& j, P, ProducedValue* out) { return Number(out, j.oem->nFrontImgShiftGap); }

bool ValueImgShiftMFP_FrontO(const MacroJob& j, P, ProducedValue* out) {
  return Number(out, j.oem->nFrontImgShiftOutOfs);
}

bool ValueImgShiftMFP_BackH(const MacroJob& j, P, ProducedValue* out) { return Number(out, j.oem->nBackImgShiftX); }

bool ValueImgShiftMFP_BackV(const MacroJob& j, P, ProducedValue* out) { return Number(out, j.oem->nBackImgShiftY); }

bool ValueImgShiftMFP_BackI(const MacroJob& j, P, ProducedValue* out) { return Number(out, j.oem->nBackImgShiftGap); }

bool ValueImgShiftMFP_BackO(const MacroJob& j, P, ProducedValue* out) {
  return Number(out, j.oem->nBackImgShiftOutOfs);
}

bool ValueRecipientUserName(const MacroJob& j, P, ProducedValue* out) {
  // Follows the same rule as StoredOrOwn, written out here because that helper handles only narrow
  // text. The row is Wide, so an empty name is refused later on.
  out->wide = Stored(j) ? WideField(j.entries.userName, std::size(j.entries.userName))
                        : WideField(j.oem->szRecipientUserName, std::size(j.oem->szRecipientUserName));
  return true;
}

bool ValueRecipientPassword(const MacroJob& j, P, ProducedValue* out) {
  // The row's origin is Secret, so the deciphered text must be handed over exactly as it is,
  // without trimming or cleaning here.
  return Password(j, j.entries.userPassword, 81, j.entries.userPasswordLen, j.oem->szRecipientPassword, 81,
                  j.oem->nRecipientPasswordLen, out);
}

bool ValuePublicUser(const MacroJob&, P, ProducedValue* out) { return Text(out, "Public"); }

bool ValueDepartmentName(const MacroJob& j, P, ProducedValue* out) {
  return StoredOrOwn(j, j.entries.departmentName, sizeof j.entries.departmentName, j.oem->szDepartmentName,
                     sizeof j.oem->szDepartmentName, out);
}

bool ValueDepartmentPassword(const MacroJob& j, P, ProducedValue* out) {
  return Password(j, j.entries.departmentPassword, 73, j.entries.departmentPasswordLen, j.oem->szDepartmentPassword, 73,
                  j.oem->nDepartmentPasswordLen, out);
}

bool ValueServerSetting(const MacroJob& j, P, ProducedValue* out) {
  return Number(out, Stored(j) ? j.entries.serverSetting : j.oem->nServerSetting);
}

bool ValueTreeDomainName(const MacroJob& j, P, ProducedValue* out) {
  return StoredOrOwn(j, j.entries.treeDomainName, sizeof j.entries.treeDomainName, j.oem->szTreeDomainName,
                     sizeof j.oem->szTreeDomainName, out);
}

bool ValueExpenseCode(const MacroJob& j, P, ProducedValue* out) {
  return StoredOrOwn(j, j.entries.expenseCode, sizeof j.entries.expenseCode, j.oem->szExpenseCode,
                     sizeof j.oem->szExpenseCode, out);
}

bool ValueExpenseCodePassword(const MacroJob& j, P, ProducedValue* out) {
  return Password(j, j.entries.expenseCodePassword, 73, j.entries.expenseCodePasswordLen, j.oem->szExpenseCodePassword,
                  73, j.oem->nExpenseCodePasswordLen, out);
}

bool ValueDateStampType(const MacroJob&, P, ProducedValue* out) { return Text(out, "TYPE1"); }

bool ValueDPE_DateTimeDate(const MacroJob& j, P, ProducedValue* out) {
  // When the date and time stamp is off, the && stops before Text: out stays untouched and the
  // value is refused, not left empty.
  return j.oem->DateTimePageNo.bDateTime && Text(out, DateWord(j.oem->DPE_DateTime.wDateFormat));
}

bool ValueDPE_DateTimeTime(const MacroJob& j, P, ProducedValue* out) {
  const STAMPDATETIME& t = j.oem->DPE_DateTime;
  // The format number counts only while bTimeFormat is set; otherwise TimeWord is given 0,
  // whatever wTimeFormat still holds.
  return j.oem->DateTimePageNo.bDateTime && Text(out, TimeWord(t.bTimeFormat != 0 ? t.wTimeFormat : 0));
}

bool ValuePageStampStartPage(const MacroJob& j, P, ProducedValue* out) {
  return Number(out, j.oem->nPageStampStartPage);
}

bool ValuePageStampStartNumber(const MacroJob& j, P, ProducedValue* out) {
  return Number(out, j.oem->nPageStampStartNum);
}

bool ValueDPE_PageNumStartPage(const MacroJob& j, P, ProducedValue* out) {
  return Number(out, j.oem->DateTimePageNo.nPN_StartPage);
}

bool ValueDPE_PageNumStartNum(const MacroJob& j, P, ProducedValue* out) {
  return Number(out, j.oem->DateTimePageNo.nPN_StartNum);
}

bool ValueNumberingDensity(const MacroJob& j, P, ProducedValue* out) { return Unsigned(out, j.oem->nNumberingDensity); }

bool ValueNumberingColor(const MacroJob& j, P, ProducedValue* out) {
  static const char* const words[] = {"BLACK", "RED", "BLUE"};
  // An index of 1 gives RED, while one such as 5 is outside the list and gives BLACK.
  return Chosen(words, j.oem->nNumberingColor, out);
}

bool ValueNumberingStartNumber(const MacroJob& j, P, ProducedValue* out) {
  return Number(out, j.oem->nNumberingStartNum);
}

bool ValueDivideFinish(const MacroJob& j, P, ProducedValue* out) { return Number(out, j.oem->nPageLoopNum); }

bool ValueStartNumber(const MacroJob& j, P, ProducedValue* out) { return Number(out, j.oem->dwStartNumber); }

bool ValueDriverJobId(const MacroJob& j, P, ProducedValue* out) {
  // The id is kept only in the pdev, so a job without one has this value refused, as with JobName.
  if (j.pdev == nullptr) return false;
  return Text(out, Field(j.pdev->DriverJobId, sizeof j.pdev->DriverJobId));
}

bool ValueHFE_SelectDevSetting(const MacroJob& j, P, ProducedValue* out) { return Number(out, j.oem->nHFE_DevSetting); }

// The head and foot start numbers read the same setting, so the two values cannot differ.
bool ValueHFE_HeadStartNum(const MacroJob& j, P, ProducedValue* out) { return Number(out, j.oem->dwHFE_StartNumber); }

bool ValueHFE_FootStartNum(const MacroJob& j, P, ProducedValue* out) { return Number(out, j.oem->dwHFE_StartNumber); }

bool ValueCP_Pattern(const MacroJob& j, P, ProducedValue* out) { return Text(out, CopyProtectPattern(*j.oem, false)); }

bool ValueCP_Pattern2(const MacroJob& j, P, ProducedValue* out) { return Text(out, CopyProtectPattern(*j.oem, true)); }

bool ValueCP_PatIdx(const MacroJob& j, P, ProducedValue* out) { return Text(out, CopyProtectPatternIndex(*j.oem)); }

bool ValueCP_Date(const MacroJob& j, P, ProducedValue* out) {
  return j.oem->bTimeDate && Text(out, DateWord(j.oem->nDateFormat));
}

bool ValueCP_Date2(const MacroJob& j, P, ProducedValue* out) {
  // Shares the bTimeDate switch with CP_Date but takes its format from CP_DateTime, so the two
  // values may show different formats for one job.
  return j.oem->bTimeDate && Text(out, DateWord(j.oem->CP_DateTime.wDateFormat));
}

bool ValueCP_Time(const MacroJob& j, P, ProducedValue* out) {
  return j.oem->bTimeDate && Text(out, TimeWord(j.oem->nTimeFormat));
}

bool ValueCP_Time2(const MacroJob& j, P, ProducedValue* out) {
  const STAMPDATETIME& t = j.oem->CP_DateTime;
  return j.oem->bTimeDate && Text(out, TimeWord(t.bTimeFormat != 0 ? t.wTimeFormat : 0));
}

bool ValueCP_PatSize(const MacroJob& j, P, ProducedValue* out) {
  // Only 1 and 3 are singled out; every other setting, 2 and unexpected values included, gives
  // SMALL.
  return Text(out, j.oem->nPatternSize == 1 ? "NORMAL" : j.oem->nPatternSize == 3 ? "LARGE" : "SMALL");
}

bool ValueCP_Effect(const MacroJob& j, P, ProducedValue* out) {
  return Text(out, j.oem->nPattern == 1 ? "EFFECT2" : "EFFECT1");
}

bool ValueCP_Composition(const MacroJob& j, P, ProducedValue* out) {
  // bCompositeMethod selects which of two groups of settings is in force. Placement, colour,
  // density and contrast all test it the same way, and they must keep doing so or one job would
  // mix both groups.
  const int placement = j.oem->bCompositeMethod ? j.oem->nCPE_CP_Placement : j.oem->nCPE_SS_Placement;
  return Text(out, placement == 1 ? "COMPOSITION2" : "COMPOSITION1");
}

bool ValueCP_Color(const MacroJob& j, P, ProducedValue* out) {
  const int color = j.oem->bCompositeMethod ? j.oem->nCPE_CP_Color : j.oem->nCPE_SS_Color;
  // Only 6 and 7 have words of their own; any other colour number is reported as BLACK.
  return Text(out, color == 6 ? "MAGENTA" : color == 7 ? "CYAN" : "BLACK");
}

bool ValueCP_Density(const MacroJob& j, P, ProducedValue* out) {
  const int density = j.oem->bCompositeMethod ? j.oem->nCPE_CP_Density : j.oem->nCPE_SS_Density;
  // A density other than -1 or 1 counts as normal, so an unexpected setting does not refuse the
  // value.
  return Text(out, density == -1 ? "DENSITYL1" : density == 1 ? "DENSITYD1" : "DENSITYN");
}

bool ValueCP_Contrast(const MacroJob& j, P, ProducedValue* out) {
  // The first word is the fallback that Chosen needs and the other five run from -2 to 2, which is
  // why CONTRASTN appears twice. Removing the apparent duplicate would shift every step by one.
  static const char* const words[] = {"CONTRASTN", "CONTRASTM2", "CONTRASTM1", "CONTRASTN", "CONTRASTP1", "CONTRASTP2"};
  // The other group has no contrast setting, so it uses 0, which ends up as CONTRASTN.
  const int contrast = j.oem->bCompositeMethod ? j.oem->nCPE_CP_Contrast : 0;
  // Adding 3 skips the fallback: -2 becomes 1, CONTRASTM2; 0 becomes 3, CONTRASTN; 2 becomes 5,
  // CONTRASTP2. A contrast of 4 fails the range test and takes index 0, also CONTRASTN.
  return Chosen(words, contrast >= -2 && contrast <= 2 ? contrast + 3 : 0, out);
}

bool ValueCP_Angle(const MacroJob& j, P, ProducedValue* out) {
  // The setting is an index, not an angle: 0 gives 45, 2 gives 315, and 1 or any other number
  // gives 0.
  return Text(out, j.oem->nAngle == 0 ? "45" : j.oem->nAngle == 2 ? "315" : "0");
}

bool ValuePPSIndex(const MacroJob&, P p, ProducedValue* out) {
  // The number follows the eight letters of "PPSIndex" in the placeholder's own name, so
  // "PPSIndex3" gives 3. Skipping eight characters is valid only because FindValueRule leads here
  // just for names with that prefix.
  const unsigned n = ParseDecimalText(p.name + 8);
  // The index counts from 1, so a parsed 0 is raised to 1.
  return Unsigned(out, n >= 1 ? n : 1);
}

// Succeeds without writing anything, which makes the value empty rather than refused. The caller
// must therefore pass a fresh ProducedValue, or text from an earlier value would show through. The
// next two producers work the same way.
bool ValuePPSParam(const MacroJob&, P, ProducedValue*) { return true; }

bool ValuePPSParam2(const MacroJob&, P, ProducedValue*) { return true; }

bool ValuePPSMediaPrePrinted(const MacroJob&, P, ProducedValue*) { return true; }

// Names in the order the device's manuals group them, each with its producer.
const ValueRule kValueRules[] = {
    // The job's user and host come converted already; as raw text they are
    // only made safe and cut.
    {"UserName", true, ValueText::Raw, ValueOrigin::Outside, &ValueUserName},
    {"DateStamp", true, ValueText::Ansi, ValueOrigin::Fixed, &ValueDateStamp},
    {"JobName", true, ValueText::Wide, ValueOrigin::Outside, &ValueJobName},
    {"JobNameCustom", false, ValueText::Wide, ValueOrigin::Outside, &ValueJobNameCustom},
    {"Password", false, ValueText::Ansi, ValueOrigin::Secret, &ValuePassword},
    {"HostName", false, ValueText::Raw, ValueOrigin::Outside, &ValueHostName},
    {"EmailAddress", false, ValueText::Ansi, ValueOrigin::Outside, &ValueEmailAddress},
    {"AccessNumber", false, ValueText::Ansi, ValueOrigin::Outside, &ValueAccessNumber},
    {"Copies", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCopies},
    {"ColAdj_Brightness", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueColAdj_Brightness},
    {"ColAdj_Contrast", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueColAdj_Contrast},
    {"OutPaperSize", false, ValueText::Ansi, ValueOrigin::Data, &ValueOutPaperSize},
    {"CustomPaperWidthM", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCustomPaperWidthM},
    {"CustomPaperHeightM", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCustomPaperHeightM},
    {"CustomPaperWidthI", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCustomPaperWidthI},
    {"CustomPaperHeightI", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCustomPaperHeightI},
    {"InTray", false, ValueText::Ansi, ValueOrigin::Data, &ValueInTray},
    {"MediaType", false, ValueText::Ansi, ValueOrigin::Data, &ValueMediaType},
    {"MediaWeight", false, ValueText::Ansi, ValueOrigin::Data, &ValueMediaWeight},
    {"MediaColor", false, ValueText::Ansi, ValueOrigin::Data, &ValueMediaColor},
    {"OutputTray", false, ValueText::Ansi, ValueOrigin::Data, &ValueOutputTray},
    {"PaperArrangement", false, ValueText::Ansi, ValueOrigin::Data, &ValuePaperArrangement},
    {"FrontCoverTray", false, ValueText::Ansi, ValueOrigin::Data, &ValueFrontCoverTray},
    {"BackCoverTray", false, ValueText::Ansi, ValueOrigin::Data, &ValueBackCoverTray},
    {"OHPOpTray", false, ValueText::Ansi, ValueOrigin::Data, &ValueOHPOpTray},
    {"FCTrayMediaType", false, ValueText::Ansi, ValueOrigin::Data, &ValueFCTrayMediaType},
    {"FCTrayMediaWeight", false, ValueText::Ansi, ValueOrigin::Data, &ValueFCTrayMediaWeight},
    {"FCTrayMediaColor", false, ValueText::Ansi, ValueOrigin::Data, &ValueFCTrayMediaColor},
    {"FCTrayMediaPrePunched", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueFCTrayMediaPrePunched},
    {"BCTrayMediaType", false, ValueText::Ansi, ValueOrigin::Data, &ValueBCTrayMediaType},
    {"BCTrayMediaWeight", false, ValueText::Ansi, ValueOrigin::Data, &ValueBCTrayMediaWeight},
    {"BCTrayMediaColor", false, ValueText::Ansi, ValueOrigin::Data, &ValueBCTrayMediaColor},
    {"BCTrayMediaPrePunched", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueBCTrayMediaPrePunched},
    {"HolePunch", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueHolePunch},
    {"Staple", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueStaple},
    {"Binding", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueBinding},
    {"Duplex", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueDuplex},
    {"Chapter", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueChapter},
    {"ImgShiftMFP_FrontH", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueImgShiftMFP_FrontH},
    {"ImgShiftMFP_FrontV", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueImgShiftMFP_FrontV},
    {"ImgShiftMFP_FrontI", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueImgShiftMFP_FrontI},
    {"ImgShiftMFP_FrontO", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueImgShiftMFP_FrontO},
    {"ImgShiftMFP_BackH", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueImgShiftMFP_BackH},
    {"ImgShiftMFP_BackV", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueImgShiftMFP_BackV},
    {"ImgShiftMFP_BackI", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueImgShiftMFP_BackI},
    {"ImgShiftMFP_BackO", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueImgShiftMFP_BackO},
    {"RecipientUserName", false, ValueText::Wide, ValueOrigin::Outside, &ValueRecipientUserName},
    {"RecipientPassword", false, ValueText::Ansi, ValueOrigin::Secret, &ValueRecipientPassword},
    {"PublicUser", false, ValueText::Ansi, ValueOrigin::Fixed, &ValuePublicUser},
    {"DepartmentName", false, ValueText::Ansi, ValueOrigin::Outside, &ValueDepartmentName},
    {"DepartmentPassword", false, ValueText::Ansi, ValueOrigin::Secret, &ValueDepartmentPassword},
    {"ServerSetting", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueServerSetting},
    {"TreeDomainName", false, ValueText::Ansi, ValueOrigin::Outside, &ValueTreeDomainName},
    {"ExpenseCode", false, ValueText::Ansi, ValueOrigin::Outside, &ValueExpenseCode},
    {"ExpenseCodePassword", false, ValueText::Ansi, ValueOrigin::Secret, &ValueExpenseCodePassword},
    {"DateStampType", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueDateStampType},
    {"DPE_DateTimeDate", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueDPE_DateTimeDate},
    {"DPE_DateTimeTime", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueDPE_DateTimeTime},
    {"PageStampStartPage", false, ValueText::Ansi, ValueOrigin::Fixed, &ValuePageStampStartPage},
    {"PageStampStartNumber", false, ValueText::Ansi, ValueOrigin::Fixed, &ValuePageStampStartNumber},
    {"DPE_PageNumStartPage", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueDPE_PageNumStartPage},
    {"DPE_PageNumStartNum", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueDPE_PageNumStartNum},
    {"NumberingDensity", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueNumberingDensity},
    {"NumberingColor", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueNumberingColor},
    {"NumberingStartNumber", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueNumberingStartNumber},
    {"DivideFinish", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueDivideFinish},
    {"StartNumber", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueStartNumber},
    {"DriverJobId", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueDriverJobId},
    {"HFE_SelectDevSetting", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueHFE_SelectDevSetting},
    {"HFE_HeadStartNum", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueHFE_HeadStartNum},
    {"HFE_FootStartNum", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueHFE_FootStartNum},
    {"CP_Pattern", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Pattern},
    {"CP_Pattern2", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Pattern2},
    {"CP_PatIdx", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_PatIdx},
    {"CP_Date", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Date},
    {"CP_Date2", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Date2},
    {"CP_Time", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Time},
    {"CP_Time2", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Time2},
    {"CP_PatSize", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_PatSize},
    {"CP_Effect", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Effect},
    {"CP_Composition", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Composition},
    {"CP_Color", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Color},
    {"CP_Density", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Density},
    {"CP_Contrast", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Contrast},
    {"CP_Angle", false, ValueText::Ansi, ValueOrigin::Fixed, &ValueCP_Angle},
    {"InpControlCount", false, ValueText::Ansi, ValueOrigin::Fixed, InpControlCount},
    {"InpControlNumber", false, ValueText::Ansi, ValueOrigin::Fixed, InpControlNumber},
    {"InpControlID", false, ValueText::Ansi, ValueOrigin::Outside, InpControlID},
    {"InpControlType", false, ValueText::Ansi, ValueOrigin::Fixed, InpControlType},
    {"InpStringValue", false, ValueText::Raw, ValueOrigin::Outside, InpStringValue},
    {"InpNumericValue", false, ValueText::Raw, ValueOrigin::Fixed, InpNumericValue},
    {"InpToggleValue", false, ValueText::Raw, ValueOrigin::Fixed, InpToggleValue},
    {"InpDateTimeYear", false, ValueText::Raw, ValueOrigin::Fixed, InpDateTimeYear},
    {"InpDateTimeMonth", false, ValueText::Raw, ValueOrigin::Fixed, InpDateTimeMonth},
    {"InpDateTimeDay", false, ValueText::Raw, ValueOrigin::Fixed, InpDateTimeDay},
    {"InpDateTimeHour", false, ValueText::Raw, ValueOrigin::Fixed, InpDateTimeHour},
    {"InpDateTimeMinute", false, ValueText::Raw, ValueOrigin::Fixed, InpDateTimeMinute},
    {"InpDateTimeTZHour", false, ValueText::Raw, ValueOrigin::Fixed, InpDateTimeTZHour},
    {"InpDateTimeTZMinute", false, ValueText::Raw, ValueOrigin::Fixed, InpDateTimeTZMinute},
    {"InpSelectionID", false, ValueText::Raw, ValueOrigin::Outside, InpSelectionID},
    {"InterimScreenID", false, ValueText::Raw, ValueOrigin::Outside, InterimScreenID},
    {"PPSIndex", false, ValueText::Ansi, ValueOrigin::Fixed, &ValuePPSIndex},
    // The plug-in never makes a per-page list current, so the per-page
    // values have no row to describe.
    {"PPSParam", false, ValueText::Ansi, ValueOrigin::Fixed, &ValuePPSParam},
    {"PPSParam2", false, ValueText::Ansi, ValueOrigin::Fixed, &ValuePPSParam2},
    {"PPSMediaPrePrinted", false, ValueText::Ansi, ValueOrigin::Fixed, &ValuePPSMediaPrePrinted},
};

}  // namespace

// Searches the table from the top, so the first of two rows with one name would win. The
// comparison is case-sensitive. The returned rule belongs to the constant table: it stays valid
// for the life of the module and must not be freed.
const ValueRule* FindValueRule(const char* name) {
  if (name == nullptr) return nullptr;
  // Compares only the first eight characters, so "PPSIndex12" is found under the plain name. Only
  // the local pointer changes; the placeholder keeps its full name, from which ValuePPSIndex later
  // reads the number.
  if (std::strncmp(name, "PPSIndex", 8) == 0) name = "PPSIndex";
  for (const ValueRule& rule : kValueRules)
    if (std::strcmp(rule.name, name) == 0) return &rule;
  // A null result is the normal answer for an unknown name, so callers must test for it before
  // using the rule.
  return nullptr;
}
