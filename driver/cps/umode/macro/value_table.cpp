#include "cps/umode/macro/value_table.h"

#include <cstdio>
#include <cstring>

#include "common/devdesc/builtin_trays.h"
#include "common/jobvalues/chapter_pages.h"
#include "cps/umode/macro/value_custom_fields.h"
#include "cps/umode/macro/value_forms.h"
#include "cps/umode/macro/value_sources.h"
#include "cps/umode/queries/paper_row.h"
#include "cps/umode/queries/sheet_queries.h"
#include "cps/umode/queries/pjl_text.h"
#include "common/settings/paper_geometry.h"

namespace {

using P = const MACRO_PLACEHOLDER&;

bool Text(ProducedValue* out, const std::string& text) {
  out->text = text;
  return true;
}
bool Number(ProducedValue* out, long value) { return Text(out, std::to_string(value)); }
bool Unsigned(ProducedValue* out, unsigned long value) { return Text(out, std::to_string(value)); }

std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
std::wstring WideField(const WCHAR* field, size_t chars) {
  size_t n = 0;
  while (n < chars && field[n] != 0) ++n;
  return std::wstring(field, field + n);
}

// ---- trays and media ---------------------------------------------------

// The bin value of the automatic tray: the built-in table's first row.
int AutomaticTray() { return g_BuiltinTrays[0].bin; }

const PTINFO* TrayEntry(const OEMDEV& oem, int tray) {
  for (const PTINFO& entry : oem.PTInfoEach)
    if (entry.nValue == tray) return &entry;
  return nullptr;
}

bool MediaDetail(const MacroJob& j) { return j.desc != nullptr && j.desc->sw(DevSwitch::MediaTypeDetail) != 0; }

// The job tray's paper type, weight or colour (0, 1, 2); false when the tray
// has no entry.
bool TrayMedia(const MacroJob& j, int what, int* number) {
  const OEMDEV& oem = *j.oem;
  if (what == 0 && !MediaDetail(j)) {
    *number = oem.nMediaType;
    return true;
  }
  const PTINFO* entry = oem.nDefaultSource == AutomaticTray() ? &oem.PTInfoAuto : TrayEntry(oem, oem.nDefaultSource);
  if (entry == nullptr) return false;
  *number = what == 0 ? entry->nPaperType2 : what == 1 ? entry->nPaperWeight : entry->nPaperColor;
  return true;
}

// The media of a cover tray (type, weight, colour, pre-punched); 0 when the
// tray has no entry.
int CoverTrayMedia(const MacroJob& j, int tray, int what) {
  const OEMDEV& oem = *j.oem;
  if (tray == kTrayNoneChosen) tray = oem.nDefaultSource;
  const PTINFO* entry = tray == AutomaticTray() ? &oem.PTInfoAuto : TrayEntry(oem, tray);
  if (entry == nullptr) return 0;
  switch (what) {
    case 0:
      return tray == AutomaticTray() && !MediaDetail(j) ? oem.nMediaType : entry->nPaperType2;
    case 1:
      return entry->nPaperWeight;
    case 2:
      return entry->nPaperColor;
    default:
      return entry->nPaperPrePunched;
  }
}

const CMDROW* MediaRows(const MacroJob& j, int what) {
  if (j.desc == nullptr) return nullptr;
  return what == 0 ? j.desc->MediaTypeRows : what == 1 ? j.desc->MediaWeightRows : j.desc->MediaColorRows;
}

bool TrayMediaCommand(const MacroJob& j, int what, ProducedValue* out) {
  int number = 0;
  if (what != 0 && !MediaDetail(j)) return false;
  if (!TrayMedia(j, what, &number)) return false;
  const char* command = RowCommand(MediaRows(j, what), number);
  return Text(out, command != nullptr ? Field(command, 128) : "");
}

template <int What>
bool CoverMedia(const MacroJob& j, int16_t tray, ProducedValue* out) {
  const int number = CoverTrayMedia(j, tray, What);
  if constexpr (What == 3) {
    return Text(out, number != 0 ? "ON" : "OFF");
  } else {
    const char* command = MatchingRowCommand(MediaRows(j, What), number);
    return Text(out, command != nullptr ? Field(command, 128) : "NOSET");
  }
}

bool BuiltinTrayCommand(int tray, ProducedValue* out) {
  for (const BUILTINTRAY& row : g_BuiltinTrays) {
    if (row.keyword[0] == 0) break;
    if (row.bin == tray) return Text(out, Field(row.command, sizeof row.command));
  }
  return false;
}

bool CoverTray(const MacroJob& j, int16_t tray, bool noneMeansDefault, ProducedValue* out) {
  if (noneMeansDefault && tray == kTrayNoneChosen) tray = j.oem->nDefaultSource;
  return BuiltinTrayCommand(tray, out);
}

bool OutputTray(const MacroJob& j, ProducedValue* out) {
  if (j.desc == nullptr || j.desc->OutputTrayRows == nullptr) return false;
  const WIDECMDROW* row = j.desc->OutputTrayRows;
  while (row->head.keyword[0] != 0 && row->head.value != 0 && row->head.value != j.oem->nOutBin) ++row;
  return Text(out, Field(row->command, sizeof row->command));
}

bool PaperArrangement(const MacroJob& j, ProducedValue* out) {
  if (j.desc == nullptr || j.desc->PaperArrangementRows == nullptr) return false;
  return Text(out, Field(RowCommand(j.desc->PaperArrangementRows, j.oem->bPaperArrangement), 128));
}

// ---- paper -------------------------------------------------------------

bool OutPaperSize(const MacroJob& j, ProducedValue* out) {
  char keyword[32] = {};
  if (!ResolvePaperRow(j.desc, *j.oem, keyword, nullptr, nullptr, nullptr)) return Text(out, "");
  return Text(out, Field(keyword, sizeof keyword));
}

long Clamp(long v, long low, long high) { return v < low ? low : v > high ? high : v; }
long ToThousandthInch(long tenthMm) { return (tenthMm * 1000 + 127) / 254; }

// Width (0) or length (1) of the output paper, clamped to the user-size limits.
bool CustomPaper(const MacroJob& j, bool length, bool inch, ProducedValue* out) {
  PAPERINFO info{};
  if (j.desc == nullptr || !GetPaperSizeAndMargins(j.desc, *j.oem, &info)) return false;
  long size = length ? info.length : info.width;
  long low = length ? j.desc->UserPaperLengthMin : j.desc->UserPaperWidthMin;
  long high = length ? j.desc->UserPaperLengthMax : j.desc->UserPaperWidthMax;
  if (inch) {
    size = ToThousandthInch(size);
    low = ToThousandthInch(low);
    high = ToThousandthInch(high);
  }
  return Unsigned(out, static_cast<unsigned long>(Clamp(size, low, high)));
}

int OutputPaperId(const MacroJob& j) {
  const OEMDEV& oem = *j.oem;
  if (oem.nOutPaperSize == kOutSameAsOriginal || oem.nOutPaperSize == kOutSameAsOriginal2) return oem.nPaperSize;
  if (oem.nOutPaperSize == kOutDoubleSize) return FindDoublePaperId(j.desc, oem.nPaperSize);
  return oem.nOutPaperSize;
}

bool Binding(const MacroJob& j, ProducedValue* out) {
  int edge = j.oem->nBinding;
  if (edge == 14) edge = GetAutoBindingPosition(j.desc, OutputPaperId(j), j.oem->nOrientation, *j.oem);
  return Text(out, BindingWord(edge));
}

// ---- the user's entries ------------------------------------------------

bool Stored(const MacroJob& j) { return j.entriesRead; }

bool StoredOrOwn(const MacroJob& j, const char* stored, size_t storedSize, const char* own, size_t ownSize,
                 ProducedValue* out) {
  return Text(out, Stored(j) ? Field(stored, storedSize) : Field(own, ownSize));
}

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
  std::snprintf(text, sizeof text, "%04u%02u%02u", now.wYear % 10000u, now.wMonth % 100u, now.wDay % 100u);
  return Text(out, text);
}

template <size_t N>
bool Chosen(const char* const (&words)[N], int index, ProducedValue* out) {
  return Text(out, index >= 0 && static_cast<size_t>(index) < N ? words[index] : words[0]);
}

#define V(name, api, text, origin, ...)                                                                       \
  {                                                                                                           \
    name, api, ValueText::text, ValueOrigin::origin, [](const MacroJob& j, P p, ProducedValue* out) -> bool { \
      (void)j, (void)p, (void)out;                                                                            \
      __VA_ARGS__                                                                                             \
    }                                                                                                         \
  }

// Names in the order the device's manuals group them; each body has `j`
// (the job), `p` (the placeholder) and `out`.
const ValueRule kValueRules[] = {
    // The job's user and host come converted already; as raw text they are
    // only made safe and cut.
    V("UserName", true, Raw, Outside, { return JobUserName(j, p.utf8, p.maxLength, &out->text); }),
    V("DateStamp", true, Ansi, Fixed,
      {
        (void)j, (void)p;
        return Today(out);
      }),
    V("JobName", true, Wide, Outside,
      {
        (void)p;
        if (j.pdev == nullptr) return false;
        out->wide = WideField(j.pdev->szDocName, kDocNameChars + 1);
        return true;
      }),
    V("JobNameCustom", false, Wide, Outside,
      {
        (void)p;
        out->wide = WideField(j.oem->szJobName, 65);
        return true;
      }),
    V("Password", false, Ansi, Secret,
      {
        (void)p;
        return DecipherSetting(j, j.oem->szJobPassword, sizeof j.oem->szJobPassword, j.oem->nJobPasswordLen,
                               &out->text);
      }),
    V("HostName", false, Raw, Outside, { return PrinterHostName(j, p.utf8, p.maxLength, &out->text); }),
    V("EmailAddress", false, Ansi, Outside,
      {
        (void)p;
        return Text(out, Field(j.oem->szEmailAddress, 129));
      }),
    V("AccessNumber", false, Ansi, Outside,
      {
        (void)p;
        return PrinterAccessNumber(j, &out->text);
      }),
    V("Copies", false, Ansi, Fixed,
      {
        // Never more than the device takes, as the job's own copy count is.
        const int most = j.desc != nullptr ? j.desc->CopiesMax : 0;
        return Unsigned(out, most > 0 && j.oem->nCopies > most ? most : j.oem->nCopies);
      }),
    V("ColAdj_Brightness", false, Ansi, Fixed,
      {
        (void)p;
        return Text(out, AdjustmentStep(j.oem->nMonoBrightness));
      }),
    V("ColAdj_Contrast", false, Ansi, Fixed,
      {
        (void)p;
        return Text(out, AdjustmentStep(j.oem->nMonoContrast));
      }),
    V("OutPaperSize", false, Ansi, Data,
      {
        (void)p;
        return OutPaperSize(j, out);
      }),
    V("CustomPaperWidthM", false, Ansi, Fixed,
      {
        (void)p;
        return CustomPaper(j, false, false, out);
      }),
    V("CustomPaperHeightM", false, Ansi, Fixed,
      {
        (void)p;
        return CustomPaper(j, true, false, out);
      }),
    V("CustomPaperWidthI", false, Ansi, Fixed,
      {
        (void)p;
        return CustomPaper(j, false, true, out);
      }),
    V("CustomPaperHeightI", false, Ansi, Fixed,
      {
        (void)p;
        return CustomPaper(j, true, true, out);
      }),
    V("InTray", false, Ansi, Data,
      {
        (void)p;
        const char* command = j.desc != nullptr ? RowCommand(j.desc->InTrayRows, j.oem->nDefaultSource) : nullptr;
        return Text(out, command != nullptr ? Field(command, 128) : "");
      }),
    V("MediaType", false, Ansi, Data,
      {
        (void)p;
        return TrayMediaCommand(j, 0, out);
      }),
    V("MediaWeight", false, Ansi, Data,
      {
        (void)p;
        return TrayMediaCommand(j, 1, out);
      }),
    V("MediaColor", false, Ansi, Data,
      {
        (void)p;
        return TrayMediaCommand(j, 2, out);
      }),
    V("OutputTray", false, Ansi, Data,
      {
        (void)p;
        return OutputTray(j, out);
      }),
    V("PaperArrangement", false, Ansi, Data,
      {
        (void)p;
        return PaperArrangement(j, out);
      }),
    V("FrontCoverTray", false, Ansi, Data,
      {
        (void)p;
        return CoverTray(j, j.oem->nFrontCoverTray, true, out);
      }),
    V("BackCoverTray", false, Ansi, Data,
      {
        (void)p;
        return CoverTray(j, j.oem->nBackCoverTray, true, out);
      }),
    V("OHPOpTray", false, Ansi, Data,
      {
        (void)p;
        return CoverTray(j, j.oem->nOHPTray, false, out);
      }),
    V("FCTrayMediaType", false, Ansi, Data,
      {
        (void)p;
        return CoverMedia<0>(j, j.oem->nFrontCoverTray, out);
      }),
    V("FCTrayMediaWeight", false, Ansi, Data,
      {
        (void)p;
        return CoverMedia<1>(j, j.oem->nFrontCoverTray, out);
      }),
    V("FCTrayMediaColor", false, Ansi, Data,
      {
        (void)p;
        return CoverMedia<2>(j, j.oem->nFrontCoverTray, out);
      }),
    V("FCTrayMediaPrePunched", false, Ansi, Fixed,
      {
        (void)p;
        return CoverMedia<3>(j, j.oem->nFrontCoverTray, out);
      }),
    V("BCTrayMediaType", false, Ansi, Data,
      {
        (void)p;
        return CoverMedia<0>(j, j.oem->nBackCoverTray, out);
      }),
    V("BCTrayMediaWeight", false, Ansi, Data,
      {
        (void)p;
        return CoverMedia<1>(j, j.oem->nBackCoverTray, out);
      }),
    V("BCTrayMediaColor", false, Ansi, Data,
      {
        (void)p;
        return CoverMedia<2>(j, j.oem->nBackCoverTray, out);
      }),
    V("BCTrayMediaPrePunched", false, Ansi, Fixed,
      {
        (void)p;
        return CoverMedia<3>(j, j.oem->nBackCoverTray, out);
      }),
    V("HolePunch", false, Ansi, Fixed,
      {
        (void)p;
        return Text(out, HolePunchWord(*j.oem));
      }),
    V("Staple", false, Ansi, Fixed,
      {
        (void)p;
        return Text(out, StapleWord(*j.oem));
      }),
    V("Binding", false, Ansi, Fixed,
      {
        (void)p;
        return Binding(j, out);
      }),
    V("Duplex", false, Ansi, Fixed,
      {
        (void)p;
        return Text(out, DuplexWord(j.desc, *j.oem));
      }),
    V("Chapter", false, Ansi, Fixed,
      {
        char list[kMacroValueLimit] = {};
        const size_t limit = p.maxLength < kMacroValueLimit ? static_cast<size_t>(p.maxLength) + 1 : sizeof list;
        FormatOptionIdList(nullptr, 0, j.oem->szChapterPage, list, limit);
        return Text(out, Field(list, sizeof list));
      }),
    V("ImgShiftMFP_FrontH", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nFrontImgShiftX);
      }),
    V("ImgShiftMFP_FrontV", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nFrontImgShiftY);
      }),
    V("ImgShiftMFP_FrontI", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nFrontImgShiftGap);
      }),
    V("ImgShiftMFP_FrontO", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nFrontImgShiftOutOfs);
      }),
    V("ImgShiftMFP_BackH", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nBackImgShiftX);
      }),
    V("ImgShiftMFP_BackV", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nBackImgShiftY);
      }),
    V("ImgShiftMFP_BackI", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nBackImgShiftGap);
      }),
    V("ImgShiftMFP_BackO", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nBackImgShiftOutOfs);
      }),
    V("RecipientUserName", false, Wide, Outside,
      {
        (void)p;
        out->wide = Stored(j) ? WideField(j.entries.userName, 81) : WideField(j.oem->szRecipientUserName, 81);
        return true;
      }),
    V("RecipientPassword", false, Ansi, Secret,
      {
        (void)p;
        return Password(j, j.entries.userPassword, 81, j.entries.userPasswordLen, j.oem->szRecipientPassword, 81,
                        j.oem->nRecipientPasswordLen, out);
      }),
    V("PublicUser", false, Ansi, Fixed,
      {
        (void)j, (void)p;
        return Text(out, "Public");
      }),
    V("DepartmentName", false, Ansi, Outside,
      {
        (void)p;
        return StoredOrOwn(j, j.entries.departmentName, 9, j.oem->szDepartmentName, 9, out);
      }),
    V("DepartmentPassword", false, Ansi, Secret,
      {
        (void)p;
        return Password(j, j.entries.departmentPassword, 73, j.entries.departmentPasswordLen,
                        j.oem->szDepartmentPassword, 73, j.oem->nDepartmentPasswordLen, out);
      }),
    V("ServerSetting", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, Stored(j) ? j.entries.serverSetting : j.oem->nServerSetting);
      }),
    V("TreeDomainName", false, Ansi, Outside,
      {
        (void)p;
        return StoredOrOwn(j, j.entries.treeDomainName, 81, j.oem->szTreeDomainName, 81, out);
      }),
    V("ExpenseCode", false, Ansi, Outside,
      {
        (void)p;
        return StoredOrOwn(j, j.entries.expenseCode, 9, j.oem->szExpenseCode, 9, out);
      }),
    V("ExpenseCodePassword", false, Ansi, Secret,
      {
        (void)p;
        return Password(j, j.entries.expenseCodePassword, 73, j.entries.expenseCodePasswordLen,
                        j.oem->szExpenseCodePassword, 73, j.oem->nExpenseCodePasswordLen, out);
      }),
    V("DateStampType", false, Ansi, Fixed,
      {
        (void)j, (void)p;
        return Text(out, "TYPE1");
      }),
    V("DPE_DateTimeDate", false, Ansi, Fixed,
      {
        (void)p;
        return j.oem->DateTimePageNo.bDateTime && Text(out, DateWord(j.oem->DPE_DateTime.wDateFormat));
      }),
    V("DPE_DateTimeTime", false, Ansi, Fixed,
      {
        (void)p;
        const STAMPDATETIME& t = j.oem->DPE_DateTime;
        return j.oem->DateTimePageNo.bDateTime && Text(out, TimeWord(t.bTimeFormat != 0 ? t.wTimeFormat : 0));
      }),
    V("PageStampStartPage", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nPageStampStartPage);
      }),
    V("PageStampStartNumber", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nPageStampStartNum);
      }),
    V("DPE_PageNumStartPage", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->DateTimePageNo.nPN_StartPage);
      }),
    V("DPE_PageNumStartNum", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->DateTimePageNo.nPN_StartNum);
      }),
    V("NumberingDensity", false, Ansi, Fixed,
      {
        (void)p;
        return Unsigned(out, j.oem->nNumberingDensity);
      }),
    V("NumberingColor", false, Ansi, Fixed,
      {
        (void)p;
        static const char* const words[] = {"BLACK", "RED", "BLUE"};
        return Chosen(words, j.oem->nNumberingColor, out);
      }),
    V("NumberingStartNumber", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nNumberingStartNum);
      }),
    V("DivideFinish", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nPageLoopNum);
      }),
    V("StartNumber", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->dwStartNumber);
      }),
    V("DriverJobId", false, Ansi, Fixed,
      {
        (void)p;
        if (j.pdev == nullptr) return false;
        return Text(out, Field(j.pdev->DriverJobId, sizeof j.pdev->DriverJobId));
      }),
    V("HFE_SelectDevSetting", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->nHFE_DevSetting);
      }),
    V("HFE_HeadStartNum", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->dwHFE_StartNumber);
      }),
    V("HFE_FootStartNum", false, Ansi, Fixed,
      {
        (void)p;
        return Number(out, j.oem->dwHFE_StartNumber);
      }),
    V("CP_Pattern", false, Ansi, Fixed,
      {
        (void)p;
        return Text(out, CopyProtectPattern(*j.oem, false));
      }),
    V("CP_Pattern2", false, Ansi, Fixed,
      {
        (void)p;
        return Text(out, CopyProtectPattern(*j.oem, true));
      }),
    V("CP_PatIdx", false, Ansi, Fixed,
      {
        (void)p;
        return Text(out, CopyProtectPatternIndex(*j.oem));
      }),
    V("CP_Date", false, Ansi, Fixed,
      {
        (void)p;
        return j.oem->bTimeDate && Text(out, DateWord(j.oem->nDateFormat));
      }),
    V("CP_Date2", false, Ansi, Fixed,
      {
        (void)p;
        return j.oem->bTimeDate && Text(out, DateWord(j.oem->CP_DateTime.wDateFormat));
      }),
    V("CP_Time", false, Ansi, Fixed,
      {
        (void)p;
        return j.oem->bTimeDate && Text(out, TimeWord(j.oem->nTimeFormat));
      }),
    V("CP_Time2", false, Ansi, Fixed,
      {
        (void)p;
        const STAMPDATETIME& t = j.oem->CP_DateTime;
        return j.oem->bTimeDate && Text(out, TimeWord(t.bTimeFormat != 0 ? t.wTimeFormat : 0));
      }),
    V("CP_PatSize", false, Ansi, Fixed,
      {
        (void)p;
        return Text(out, j.oem->nPatternSize == 1 ? "NORMAL" : j.oem->nPatternSize == 3 ? "LARGE" : "SMALL");
      }),
    V("CP_Effect", false, Ansi, Fixed,
      {
        (void)p;
        return Text(out, j.oem->nPattern == 1 ? "EFFECT2" : "EFFECT1");
      }),
    V("CP_Composition", false, Ansi, Fixed,
      {
        (void)p;
        const int placement = j.oem->bCompositeMethod ? j.oem->nCPE_CP_Placement : j.oem->nCPE_SS_Placement;
        return Text(out, placement == 1 ? "COMPOSITION2" : "COMPOSITION1");
      }),
    V("CP_Color", false, Ansi, Fixed,
      {
        (void)p;
        const int color = j.oem->bCompositeMethod ? j.oem->nCPE_CP_Color : j.oem->nCPE_SS_Color;
        return Text(out, color == 6 ? "MAGENTA" : color == 7 ? "CYAN" : "BLACK");
      }),
    V("CP_Density", false, Ansi, Fixed,
      {
        (void)p;
        const int density = j.oem->bCompositeMethod ? j.oem->nCPE_CP_Density : j.oem->nCPE_SS_Density;
        return Text(out, density == -1 ? "DENSITYL1" : density == 1 ? "DENSITYD1" : "DENSITYN");
      }),
    V("CP_Contrast", false, Ansi, Fixed,
      {
        (void)p;
        static const char* const words[] = {"CONTRASTN", "CONTRASTM2", "CONTRASTM1",
                                            "CONTRASTN", "CONTRASTP1", "CONTRASTP2"};
        const int contrast = j.oem->bCompositeMethod ? j.oem->nCPE_CP_Contrast : 0;
        return Chosen(words, contrast >= -2 && contrast <= 2 ? contrast + 3 : 0, out);
      }),
    V("CP_Angle", false, Ansi, Fixed,
      {
        (void)p;
        return Text(out, j.oem->nAngle == 0 ? "45" : j.oem->nAngle == 2 ? "315" : "0");
      }),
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
    V("PPSIndex", false, Ansi, Fixed,
      {
        (void)j;
        const unsigned n = ParseDecimalText(p.name + 8);
        return Unsigned(out, n >= 1 ? n : 1);
      }),
    // The plug-in never makes a per-page list current, so the per-page
    // values have no row to describe.
    V("PPSParam", false, Ansi, Fixed,
      {
        (void)j, (void)p, (void)out;
        return true;
      }),
    V("PPSParam2", false, Ansi, Fixed,
      {
        (void)j, (void)p, (void)out;
        return true;
      }),
    V("PPSMediaPrePrinted", false, Ansi, Fixed,
      {
        (void)j, (void)p, (void)out;
        return true;
      }),
};

#undef V

}  // namespace

const ValueRule* FindValueRule(const char* name) {
  if (name == nullptr) return nullptr;
  if (std::strncmp(name, "PPSIndex", 8) == 0) name = "PPSIndex";
  for (const ValueRule& rule : kValueRules)
    if (std::strcmp(rule.name, name) == 0) return &rule;
  return nullptr;
}
