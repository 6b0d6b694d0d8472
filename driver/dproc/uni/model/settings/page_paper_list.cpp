// Page paper lists.
#include "dproc/uni/model/settings/page_paper_list.h"

#include <winspool.h>

#include <cstring>
#include <vector>

#include "common/devdesc/count_rows.h"
#include "common/facts/printer_facts.h"
#include "common/handles/held_handle.h"
#include "common/session/session_accessors.h"
#include "common/settings/paper_geometry.h"
#include "dproc/uni/model/settings/paper_list.h"
#include "common/handles/printer_by_name.h"

namespace {

constexpr int32_t kEntrySize = sizeof(PAPERENTRY);
constexpr int16_t kPaperIcon = kConstrainedIconId;

// A form of the printer's enumeration that joins the lists, with its id.
struct ACCEPTEDFORM {
  // Points into the enumerated vector, whose names in turn point into the enumeration's byte
  // buffer, so both must outlive this record.
  const FORM_INFO_1W* form;
  int32_t id;
  int userSize;
};

// Relies on a zeroed entry: the loop writes no terminator and stops one short of kOptionNameChars,
// so the last character stays zero. The name needs no terminator of its own as long as nameChars
// gives its field length. The id goes both into the row's value and into paperId, which must stay
// equal.
void SetHead(PAPERENTRY* e, const char* keyword, int32_t id, const WCHAR* name, size_t nameChars) {
  e->row.head.rowSize = kEntrySize;
  lstrcpynA(e->row.head.keyword, keyword, sizeof e->row.head.keyword);
  e->row.head.value = id;
  e->row.head.iconId = kPaperIcon;
  size_t n = 0;
  while (n < nameChars && n + 1 < kOptionNameChars && name[n] != L'\0') {
    e->row.name[n] = name[n];
    ++n;
  }
  e->paperId = id;
}

// Custom papers are measured in thousandths of a millimetre and entries in tenths, hence the
// division by 100: 210000 becomes 2100. rcImage holds the edges of the printable area, not
// margins, so right and bottom are subtracted from the paper size first: width 210000 with a right
// edge at 205000 gives a margin of 50, which is 5 mm.
void SetCustom(PAPERENTRY* e, const CUSTOMPAPERENTRY& c, const char* keyword) {
  SetHead(e, keyword, c.nPaperId, c.szName, 20);
  e->width = c.nWidth / 100;
  e->length = c.nLength / 100;
  e->margins[0] = c.rcImage[0] / 100;
  e->margins[1] = c.rcImage[1] / 100;
  e->margins[2] = (c.nWidth - c.rcImage[2]) / 100;
  e->margins[3] = (c.nLength - c.rcImage[3]) / 100;
  e->unit = c.nUnit;
}

// The extra row stays zeroed by LPTR and ends the list, so even a list of no papers is a valid
// block that can be walked and freed.
PAPERENTRY* AllocateRows(int rows) {
  return static_cast<PAPERENTRY*>(LocalAlloc(LPTR, static_cast<size_t>(rows + 1) * sizeof(PAPERENTRY)));
}

}  // namespace

int BuildPaperEntryList(const DEVDESC& desc, const WCHAR* printerName, const CUSTOMPAPERDATA* custom, bool allForms,
                        PAPERENTRY** out) {
  if (out == nullptr) return 0;
  *out = nullptr;
  const PAPERROW* rows = desc.PaperSizeRows;
  int modelRows = CountRows(rows);
  int customRows = CustomPaperCount(custom);

  // One enumeration both counts and fills: a form added in between can never
  // write past the rows allocated.
  std::vector<BYTE> storage;
  std::vector<FORM_INFO_1W> forms;
  PrinterByName printer(printerName);
  // Without a printer that opens, the forms stay empty and the list holds just the model's and the
  // custom papers.
  if (printer.get() != nullptr) forms = EnumPrinterForms(printer.get(), &storage);
  std::vector<ACCEPTEDFORM> accepted;
  for (size_t i = 0; i < forms.size(); ++i) {
    int userSize = 0;
    // The filter also reports whether the size lies in the user range, which
    // BuildOutPaperEntryList needs later.
    if (!FilterServerForm(desc, custom, forms[i], &userSize)) continue;
    // FORM_USER is zero, so it has to be compared for equality; a bit test would match no form.
    if (!allForms && forms[i].Flags != FORM_USER) continue;
    // The id comes from the position in the full enumeration, not among the accepted forms: if the
    // second of three is refused, the third still gets kServerFormBit | 3. BuildCombinedPaperList
    // numbers forms the same way, so the two must change together.
    accepted.push_back({&forms[i], kServerFormBit | static_cast<int32_t>(i + 1), userSize});
  }

  int total = modelRows + customRows + static_cast<int>(accepted.size());
  PAPERENTRY* list = AllocateRows(total);
  if (list == nullptr) return 0;
  PAPERENTRY* e = list;
  for (int i = 0; i < modelRows; ++i, ++e) {
    const PAPERROW& r = rows[i];
    e->row.head = r.head;
    // The copied head brings the model row's own size, which must give way to the size of the
    // entry that now holds it.
    e->row.head.rowSize = kEntrySize;
    std::memcpy(e->row.name, r.name, sizeof e->row.name);
    // The name is copied as a whole field, so a name that fills it would otherwise run on into
    // paperId.
    e->row.name[kOptionNameChars - 1] = L'\0';
    e->paperId = r.head.value;
    e->width = r.width;
    e->length = r.length;
    std::memcpy(e->margins, r.margins, sizeof e->margins);
  }
  for (int i = 0; i < customRows; ++i, ++e) SetCustom(e, custom->Entry[i], "CustomPaper");
  for (const ACCEPTEDFORM& f : accepted) {
    SetHead(e, "ServerPaper", f.id, f.form->pName, kOptionNameChars);
    e->width = f.form->Size.cx / 100;
    e->length = f.form->Size.cy / 100;
    // The form's own printable area is not used; server forms take the model's margins for
    // user-defined paper.
    std::memcpy(e->margins, desc.UserPaperMargins, sizeof e->margins);
    e->userSize = f.userSize;
    ++e;
  }
  *out = list;
  return static_cast<int>(e - list);
}

// Works in two passes over the input list, one to count and one to copy. Both must test the same
// condition, or the copy would write past the rows allocated.
int BuildOutPaperEntryList(const DEVDESC& desc, const CUSTOMPAPERDATA* custom, const PAPERENTRY* in, int inCount,
                           PAPERENTRY** out) {
  if (out == nullptr) return 0;
  *out = nullptr;
  const OUTPAPERROW* rows = desc.OutPaperSizeRows;
  int outRows = CountRows(rows);
  int customRows = CustomPaperCount(custom);
  int forms = 0;
  for (int i = 0; in != nullptr && i < inCount; ++i) {
    // A form accepted only because its size equals a model paper has userSize 0 and is left out
    // here.
    if (in[i].userSize == 1 && std::strcmp(in[i].row.head.keyword, "ServerPaper") == 0) ++forms;
  }
  PAPERENTRY* list = AllocateRows(outRows + customRows + forms);
  if (list == nullptr) return 0;
  PAPERENTRY* e = list;
  // Output rows get a head, a name and an id; their size and margins stay zero.
  for (int i = 0; i < outRows; ++i, ++e) {
    e->row.head = rows[i].head;
    e->row.head.rowSize = kEntrySize;
    std::memcpy(e->row.name, rows[i].name, sizeof e->row.name);
    e->row.name[kOptionNameChars - 1] = L'\0';
    e->paperId = rows[i].head.value;
  }
  for (int i = 0; i < customRows; ++i, ++e) SetCustom(e, custom->Entry[i], "OutCustomPaper");
  for (int i = 0; in != nullptr && i < inCount; ++i) {
    // The row is copied whole, so the form keeps its id and its "ServerPaper" keyword in the
    // output list.
    if (in[i].userSize == 1 && std::strcmp(in[i].row.head.keyword, "ServerPaper") == 0) *e++ = in[i];
  }
  *out = list;
  return static_cast<int>(e - list);
}

int BuildSessionPaperLists(const DEVDESC& desc, PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  if (work == nullptr || work->paperListsBuilt != 0) return 0;
  HANDLE printer = GetCurPrinter(context);
  // Both an invalid and a null handle mean no printer; from here on a null test is enough.
  if (printer == INVALID_HANDLE_VALUE) printer = nullptr;
  const CUSTOMPAPERDATA* custom = nullptr;
  if (IsEmptySession(context)) {
    auto* data = reinterpret_cast<CUSTOMPAPERDATA*>(work->customPaperData);
    if (GetCustomPaperData(printer, data)) custom = data;
  }
  const DEVOPTION* option = GetCurDevOption(context);
  bool allForms = !IsSessionChanged(context) && option != nullptr && option->UseServerForm != 0;
  WCHAR name[MAX_PATH] = {};
  // The list builder opens the printer itself by name, so a handle whose name cannot be read
  // yields no server forms.
  const WCHAR* printerName = printer != nullptr && QueryPrinterName(printer, name, MAX_PATH) ? name : nullptr;
  // The input list has to come first, because the output list takes its server forms from it.
  if (work->inPapers == nullptr) {
    work->inPaperCount = BuildPaperEntryList(desc, printerName, custom, allForms, &work->inPapers);
  }
  if (work->outPapers == nullptr) {
    work->outPaperCount = BuildOutPaperEntryList(desc, custom, work->inPapers, work->inPaperCount, &work->outPapers);
  }
  // Set whatever the builders answered, so the printer is not enumerated again until
  // FreeSessionPaperLists clears the flag.
  work->paperListsBuilt = 1;
  return 1;
}

void FreeSessionPaperLists(SESSIONWORK* work) {
  if (work == nullptr) return;
  FreeHeld<LocalBlock>(work->inPapers);
  FreeHeld<LocalBlock>(work->outPapers);
  work->inPaperCount = 0;
  work->outPaperCount = 0;
  work->paperListsBuilt = 0;
}
