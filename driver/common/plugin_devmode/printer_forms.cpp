/*
 * Lists the forms known to a printer and decides which may serve as paper beside the model's own.
 * An id with the form flag is looked up by its place in the printer's list and must pass
 * IsFormOffered, which adds the form's origin to the size and name tests of
 * IsFormWithinPaperLimits. Other ids are searched only in the model's paper rows, whose end
 * CountModelPapers finds.
 */
#include "common/plugin_devmode/printer_forms.h"

#include <winspool.h>

#include "common/devdesc/feature_switches.h"
#include "common/plugin_devmode/printer_values.h"

bool EnumPrinterForms(HANDLE printer, std::vector<PrinterForm>* forms) {
  forms->clear();
  if (printer == nullptr) return false;
  DWORD needed = 0;
  DWORD count = 0;
  EnumFormsW(printer, 1, nullptr, 0, &needed, &count);
  // The sizing call is expected to fail when there are forms; no size needed and no error means an
  // empty list, which counts as success.
  if (needed == 0) return GetLastError() == ERROR_SUCCESS;
  std::vector<BYTE> buffer(needed);
  if (!EnumFormsW(printer, 1, buffer.data(), needed, &needed, &count)) return false;
  const auto* info = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
  forms->reserve(count);
  for (DWORD i = 0; i < count; ++i) {
    forms->push_back({info[i].pName != nullptr ? info[i].pName : L"", info[i].Flags, info[i].Size.cx, info[i].Size.cy});
  }
  return true;
}

int CountModelPapers(const DEVDESC& desc) {
  if (desc.PaperSizeRows == nullptr) return 0;
  int n = 0;
  while (desc.PaperSizeRows[n].head.keyword[0] != '\0' && desc.PaperSizeRows[n].head.value != 0) ++n;
  return n;
}

const PAPERROW* FindModelPaper(const DEVDESC& desc, int paperId) {
  int n = CountModelPapers(desc);
  for (int i = 0; i < n; ++i) {
    if (desc.PaperSizeRows[i].head.value == paperId) return &desc.PaperSizeRows[i];
  }
  return nullptr;
}

BOOL IsFormWithinPaperLimits(const DEVDESC& desc, const PrinterForm& form) {
  // Without the model's data no form is within its limits.
  if (IsEmptyDevDesc(desc)) return FALSE;
  int n = CountModelPapers(desc);
  const PAPERROW* rows = desc.PaperSizeRows;
  // Form sizes are in thousandths of a millimetre, the model's in tenths: a limit of 2100 becomes
  // 210000, or 210 mm.
  bool lengthOut = form.cy < desc.UserPaperLengthMin * 100L || form.cy > desc.UserPaperLengthMax * 100L;
  bool widthOut = form.cx < desc.UserPaperWidthMin * 100L || form.cx > desc.UserPaperWidthMax * 100L;
  if (lengthOut || widthOut) {
    bool sameAsPaper = false;
    for (int i = 0; i < n && !sameAsPaper; ++i) {
      sameAsPaper = rows[i].width * 100L == form.cx && rows[i].length * 100L == form.cy;
    }
    // A form outside the limits still goes on when a model paper has exactly its size.
    if (!sameAsPaper) return FALSE;
  }
  if (desc.sw(DevSwitch::Paper_L_LargerThan_W) != 0 && form.cy < form.cx) return FALSE;
  for (int i = 0; i < n; ++i) {
    if (form.name == rows[i].name) return FALSE;
  }
  return TRUE;
}

bool IsFormOffered(const DEVDESC& desc, const DEVOPTION& opt, const PrinterForm& form) {
  return IsFormWithinPaperLimits(desc, form) && (opt.UseServerForm != 0 || form.flags == FORM_USER);
}

BOOL IsKnownPaperId(const DEVDESC& desc, HANDLE printer, int paperId) {
  if ((paperId & kFormPaperIdFlag) != 0) {
    DEVOPTION opt{};
    GetDevOptionPrinterData(&opt, printer);
    std::vector<PrinterForm> forms;
    EnumPrinterForms(printer, &forms);
    // The low 12 bits count from 1 over the unfiltered list: 0x1003 gives position 2, and 0x1000
    // gives -1, which matches no form.
    int position = (paperId & 0xFFF) - 1;
    if (position >= 0 && position < static_cast<int>(forms.size()) && IsFormOffered(desc, opt, forms[position])) {
      return TRUE;
    }
  }
  return FindModelPaper(desc, paperId) != nullptr;
}
