// The combined paper list.
#include "dproc/uni/model/settings/paper_list.h"

#include <cwchar>

#include "common/settings/paper_geometry.h"

namespace {

// Both limits belong to the range.
bool InRange(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

// The source may fill its field without a terminator. At most N - 1 characters are taken, so the
// copy is terminated even when the name is cut.
template <size_t N>
void CopyName(WCHAR (&dst)[N], const WCHAR* src, size_t srcChars) {
  size_t n = 0;
  while (n < srcChars && n + 1 < N && src[n] != L'\0') {
    dst[n] = src[n];
    ++n;
  }
  dst[n] = L'\0';
}

// A name field of `aChars` characters (terminated or full) equals `b` exactly.
bool NameEquals(const WCHAR* a, size_t aChars, const WCHAR* b) {
  size_t n = wcsnlen(a, aChars);
  return std::wcslen(b) == n && std::wcsncmp(a, b, n) == 0;
}

}  // namespace

// The pName pointers in the result lead into `storage`, which the caller must keep alive and
// unchanged while it uses them. A failed enumeration gives an empty vector, just as a printer
// without forms does.
std::vector<FORM_INFO_1W> EnumPrinterForms(HANDLE printer, std::vector<BYTE>* storage) {
  std::vector<FORM_INFO_1W> forms;
  if (printer == nullptr || storage == nullptr) return forms;
  // Forms may be added between the size query and the read: size by the
  // answer that is read, and retry while the buffer is too small.
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD needed = 0;
    DWORD count = 0;
    BYTE* buffer = storage->empty() ? nullptr : storage->data();
    // With empty storage the first call only asks for the size, which leaves three attempts to
    // read.
    if (EnumFormsW(printer, 1, buffer, static_cast<DWORD>(storage->size()), &needed, &count)) {
      const auto* infos = reinterpret_cast<const FORM_INFO_1W*>(buffer);
      forms.assign(infos, infos + count);
      return forms;
    }
    // Any other error, or an answer without a size, cannot be cured by a larger buffer.
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed == 0) return forms;
    storage->assign(needed, 0);
  }
  return forms;
}

// A form passes when its size lies in the user range or equals a model paper's, its orientation
// suits the model, and its name is not yet taken by a model or custom paper. userSize is cleared
// first, so a refused form leaves it at 0.
BOOL FilterServerForm(const DEVDESC& desc, const CUSTOMPAPERDATA* custom, const FORM_INFO_1W& form, int* userSize) {
  if (userSize != nullptr) *userSize = 0;
  // Without the model's data no form is within its limits.
  if (IsEmptyDevDesc(desc) || form.pName == nullptr) return FALSE;
  int64_t w = form.Size.cx;
  int64_t l = form.Size.cy;
  // Form sizes are thousandths of a millimetre and the model's limits tenths, so a limit of 2970
  // is compared as 297000. The product is formed in 64 bits, because a large limit times 100 would
  // overflow 32.
  bool inUserRange = InRange(w, int64_t{desc.UserPaperWidthMin} * 100, int64_t{desc.UserPaperWidthMax} * 100) &&
                     InRange(l, int64_t{desc.UserPaperLengthMin} * 100, int64_t{desc.UserPaperLengthMax} * 100);
  if (!inUserRange) {
    bool modelSize = false;
    for (const PAPERROW* row = desc.PaperSizeRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
      // The match has no tolerance: a model width of 2159 accepts 215900 and nothing beside it.
      if (int64_t{row->width} * 100 == w && int64_t{row->length} * 100 == l) {
        modelSize = true;
        break;
      }
    }
    if (!modelSize) return FALSE;
  }
  // Square forms pass; only those wider than long are refused.
  if (desc.sw(DevSwitch::Paper_L_LargerThan_W) != 0 && l < w) return FALSE;
  for (const PAPERROW* row = desc.PaperSizeRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    // The comparison respects case, so a name that differs only in case still joins the list.
    if (NameEquals(row->name, 48, form.pName)) return FALSE;
  }
  for (int i = 0; i < CustomPaperCount(custom); ++i) {
    if (NameEquals(custom->Entry[i].szName, 20, form.pName)) return FALSE;
  }
  if (userSize != nullptr) *userSize = inUserRange ? 1 : 0;
  return TRUE;
}

// The order is fixed: model papers, custom papers, then server forms. An index handed to the
// functions below is a position in this list, and each of them builds the list anew, so it keeps
// its meaning only while the record, the settings and the printer's papers stay the same.
std::vector<PAPERLISTENTRY> BuildCombinedPaperList(const SETTINGSMODEL& model, const OEMDEV& oem,
                                                   const DEVDMODE* devDMode, HANDLE printer) {
  std::vector<PAPERLISTENTRY> list;
  const DEVDESC& desc = model.Desc();
  int index = 0;
  for (const PAPERROW* row = desc.PaperSizeRows;
       row != nullptr && row->head.keyword[0] != '\0'; ++row, ++index) {
    PAPERLISTENTRY e{};
    e.source = PaperSource::Model;
    e.id = row->head.value;
    CopyName(e.name, row->name, 48);
    e.width = row->width;
    e.length = row->length;
    // The user-size row has no fixed measure; it shows the size held in the record.
    if (e.id == kPaperUserSize) {
      e.width = oem.sizInUserDefPaperMM.cx;
      e.length = oem.sizInUserDefPaperMM.cy;
    }
    e.modelRow = index;
    list.push_back(e);
  }
  if (printer == nullptr) return list;

  CUSTOMPAPERDATA custom{};
  bool haveCustom = GetCustomPaperData(printer, &custom) != FALSE;
  for (int i = 0; haveCustom && i < CustomPaperCount(&custom); ++i) {
    const CUSTOMPAPERENTRY& c = custom.Entry[i];
    PAPERLISTENTRY e{};
    e.source = PaperSource::Custom;
    e.id = c.nPaperId;
    CopyName(e.name, c.szName, 20);
    e.width = c.nWidth / 100;
    e.length = c.nLength / 100;
    e.modelRow = -1;
    list.push_back(e);
  }

  // The switch is read from the settings passed in; without them no server form joins.
  if (devDMode == nullptr || devDMode->DevOption.UseServerForm == 0) return list;
  std::vector<BYTE> storage;
  std::vector<FORM_INFO_1W> forms = EnumPrinterForms(printer, &storage);
  for (size_t i = 0; i < forms.size(); ++i) {
    int userSize = 0;
    if (!FilterServerForm(desc, haveCustom ? &custom : nullptr, forms[i], &userSize)) continue;
    PAPERLISTENTRY e{};
    e.source = PaperSource::ServerForm;
    // Numbered by place in the full enumeration, so refused forms leave gaps: when the first is
    // refused, the second still has number 2.
    e.id = kServerFormBit | static_cast<int32_t>(i + 1);
    // The name is copied because `storage` ends with this function while the list lives on.
    CopyName(e.name, forms[i].pName, kPaperListNameChars);
    e.width = forms[i].Size.cx / 100;
    e.length = forms[i].Size.cy / 100;
    e.modelRow = -1;
    e.userSize = userSize != 0;
    // User-defined and other forms both join here; the flags let the caller tell them apart.
    e.formFlags = forms[i].Flags;
    list.push_back(e);
  }
  return list;
}

// Counts the very list the index functions build, so valid indexes run from 0 to the count minus
// 1.
int CountPaperList(const SETTINGSMODEL& model, const OEMDEV& oem, const DEVDMODE* devDMode, HANDLE printer) {
  return static_cast<int>(BuildCombinedPaperList(model, oem, devDMode, printer).size());
}

int GetPaperListId(const SETTINGSMODEL& model, const OEMDEV& oem, const DEVDMODE* devDMode, int index, HANDLE printer) {
  auto list = BuildCombinedPaperList(model, oem, devDMode, printer);
  return (index >= 0 && static_cast<size_t>(index) < list.size()) ? list[index].id : oem.nPaperSize;
}

BOOL GetPaperListName(const SETTINGSMODEL& model, const OEMDEV& oem, const DEVDMODE* devDMode, int index, WCHAR* out,
                      int maxChars, HANDLE printer) {
  auto list = BuildCombinedPaperList(model, oem, devDMode, printer);
  if (out == nullptr || maxChars <= 0 || index < 0 || static_cast<size_t>(index) >= list.size()) return FALSE;
  lstrcpynW(out, list[index].name, maxChars);
  return TRUE;
}

BOOL GetPaperListSize(const SETTINGSMODEL& model, const OEMDEV& oem, const DEVDMODE* devDMode, int index,
                      OEMSIZE32* size, HANDLE printer) {
  auto list = BuildCombinedPaperList(model, oem, devDMode, printer);
  if (size == nullptr || index < 0 || static_cast<size_t>(index) >= list.size()) return FALSE;
  *size = {list[index].width, list[index].length};
  return TRUE;
}

// The first match wins, so if a custom paper shares an id with a model paper, the model paper's
// position is answered.
int FindPaperListIndex(const SETTINGSMODEL& model, const OEMDEV& oem, const DEVDMODE* devDMode, int paperId,
                       HANDLE printer) {
  auto list = BuildCombinedPaperList(model, oem, devDMode, printer);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].id == paperId) return static_cast<int>(i);
  }
  return -1;
}
