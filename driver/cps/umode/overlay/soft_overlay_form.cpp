// Copying the chosen overlay form into the job. Only files of the user's
// own form list are read, only when their head is a valid form head and
// their body is whole and of a size one page may hold, and their PostScript
// passes the same filter as a document's: nothing of a form leaves the
// PostScript language. A job whose form cannot be laid is refused when it
// starts; when the form goes wrong while its pages are made (the file cut
// or replaced meanwhile), the later pages go without it and the job's note
// says so.
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/facts/printer_reg_path.h"
#include "common/facts/vendor_word.h"
#include "common/handles/handles.h"
#include "cps/umode/spool/spool_text.h"
#include "common/jobrecords/form_file.h"
#include "common/jobrecords/form_list_values.h"
#include "common/stores/named_values.h"
#include "cps/umode/overlay/form_body.h"
#include "cps/umode/overlay/overlay_writers.h"
#include "common/render_pdev/render_pdev.h"
#include "common/trace/trace.h"
#include "cps/umode/spool/uel_filter.h"

namespace {

constexpr size_t kChunkBytes = 64 * 1024;

// The most PostScript a form's body may hold: it is copied into every page
// it lies under.
constexpr uint64_t kLargestFormBody = uint64_t{64} << 20;

// The path of form `index` (0-based) of the user's form list for the
// printer, read as every reader of the list reads it (a save another process
// left half done counts as whole); empty when the list has no such entry.
std::wstring FormFilePath(const render::RenderJob& job, int index) {
  std::wstring driver, printer;
  if (index < 0 || !job.PrinterNames(&printer, &driver)) return L"";
  RegKey key;
  if (OpenUserPrinterKey(GetVendorWord(), driver.c_str(), printer.c_str(), nullptr, false, key.out()) != ERROR_SUCCESS)
    return L"";
  const RegistryValues list(std::move(key));
  std::vector<std::wstring> paths = ReadFormTexts(list, kFormPathChars);
  return static_cast<size_t>(index) < paths.size() ? paths[static_cast<size_t>(index)] : L"";
}

// What is wrong with a form file, said after its name ("the overlay form
// file X ..."); the sizes where the reading took them.
std::wstring FaultText(const LaidForm& form) {
  WCHAR text[160] = {};
  switch (form.fault) {
    case FormFault::kNone:
      break;
    case FormFault::kUnopened:
      return L"cannot be opened";
    case FormFault::kForeign:
      return L"is no overlay form (its head is not a form head)";
    case FormFault::kHeadOnly:
      return L"holds no recorded form, only its head (its recording did not end)";
    case FormFault::kTooLarge:
      swprintf(text, ARRAYSIZE(text), L"holds %u MiB, more than the %u MiB a form may hold",
               static_cast<unsigned>(std::min<uint64_t>(form.body >> 20, UINT_MAX)),
               static_cast<unsigned>(kLargestFormBody >> 20));
      return text;
    case FormFault::kUnread:
      return L"cannot be read whole";
    case FormFault::kCut:
      if (form.recorded == 0) return L"is cut: it holds less or more than its recording wrote";
      swprintf(text, ARRAYSIZE(text), L"is cut: it holds %llu bytes of form where its recording wrote %llu",
               static_cast<unsigned long long>(form.body), static_cast<unsigned long long>(form.recorded));
      return text;
    case FormFault::kUnclosed:
      return L"is cut or damaged: its PostScript ends inside a procedure or a string (or closes one it never "
             L"opened)";
    case FormFault::kUnwritten:
      return L"could not be written whole";
  }
  return L"";
}

// A form's path as a refusal names it.
const WCHAR* Shown(const std::wstring& path) {
  return path.empty() ? L"(no longer in the user's form list)" : path.c_str();
}

// The system's error that goes with a refusal.
DWORD FaultError(const LaidForm& form) {
  switch (form.fault) {
    case FormFault::kNone:
      return ERROR_SUCCESS;
    case FormFault::kUnopened:
      return form.error != ERROR_SUCCESS ? form.error : ERROR_OPEN_FAILED;
    case FormFault::kTooLarge:
      return ERROR_FILE_TOO_LARGE;
    case FormFault::kUnread:
      return form.error != ERROR_SUCCESS ? form.error : ERROR_READ_FAULT;
    case FormFault::kCut:
    case FormFault::kUnclosed:
      return ERROR_FILE_CORRUPT;
    case FormFault::kUnwritten:
      return ERROR_WRITE_FAULT;
    case FormFault::kForeign:
    case FormFault::kHeadOnly:
      break;
  }
  return ERROR_INVALID_DATA;
}

// Sends the form's PostScript through the filter, in chunks.
void SendBody(const render::RenderJob& job, IPrintOemDriverPS* driver, std::string_view body) {
  UelFilter filter;
  std::string passed;
  for (size_t at = 0; at < body.size(); at += kChunkBytes) {
    passed.clear();
    filter.Feed(body.substr(at, kChunkBytes), &passed);
    SpoolText(job, driver, passed);
  }
  passed.clear();
  filter.Finish(&passed);
  SpoolText(job, driver, passed);
  if (filter.removed()) Trace(L"overlay form: its escapes to the printer's job language were taken out");
}

void WriteFormOpening(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  SpoolText(job, driver, "%%Start:SoftOverlayForm\r\n");
  SpoolText(job, driver, "/softoverlay save def\r\n");
  SpoolText(job, driver,
            "countdictstack array dictstack dup length 3 sub 3 exch getinterval\r\n"
            "userdict begin /dictstackarray exch def end\r\n");
}

}  // namespace

bool SettingsLayForm(const OEMDEV* oem) {
  return oem != nullptr && oem->bOverlay == 1 && oem->nFormListPos >= 0 && oem->bCreateForm != 1;
}

DWORD CheckSoftOverlayForm(const render::RenderJob& job) {
  if (!SettingsLayForm(job.oem)) return ERROR_SUCCESS;
  const std::wstring path = FormFilePath(job, job.oem->nFormListPos);
  if (path.empty()) {
    Trace(L"job refused: the overlay form chosen (number %d of the user's form list) is not in the list",
          job.oem->nFormListPos + 1);
    return ERROR_FILE_NOT_FOUND;
  }
  const LaidForm form = ReadLaidForm(path.c_str(), kLargestFormBody);
  if (form.fault == FormFault::kNone) return ERROR_SUCCESS;
  Trace(L"job refused: the overlay form file %ls %ls", path.c_str(), FaultText(form).c_str());
  return FaultError(form);
}

void WriteSoftOverlayForm(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  // Once the form went wrong at a page, no later page reads it again: the
  // job's pages do not come and go with a file that changes under them.
  if (!SettingsLayForm(oem) || (job.pdev != nullptr && job.pdev->nFormFault != 0)) return;
  const std::wstring path = FormFilePath(job, oem->nFormListPos);
  // The whole form first, known whole: a form that cannot be laid so lays
  // nothing (the job goes on and stays whole PostScript), and the job's
  // note says so when it ends.
  LaidForm form;
  form.fault = FormFault::kUnopened;
  if (!path.empty()) form = ReadLaidForm(path.c_str(), kLargestFormBody);
  if (form.fault != FormFault::kNone) {
    Trace(L"overlay form: the overlay form file %ls %ls; this page and the later ones go without it", Shown(path),
          FaultText(form).c_str());
    if (job.pdev != nullptr) {
      job.pdev->nFormFault = static_cast<int32_t>(form.fault);
      job.pdev->nFormFaultPage = job.pdev->nDocPages;
    }
    return;
  }
  WriteFormOpening(job, driver);
  SendBody(job, driver, form.text);
  SpoolText(job, driver, "\r\ncleardictstack dictstackarray {begin} forall\r\n");
  SpoolText(job, driver, "\r\nsoftoverlay restore\r\n");
  SpoolText(job, driver, "%%End:SoftOverlayForm\r\n");
}

void NoteFormLostDuringJob(const render::RenderJob& job) {
  if (job.pdev == nullptr || job.pdev->nFormFault == 0) return;
  LaidForm form;
  form.fault = static_cast<FormFault>(job.pdev->nFormFault);
  const std::wstring path = job.oem != nullptr ? FormFilePath(job, job.oem->nFormListPos) : L"";
  TraceNote(
      L"the overlay form file %ls changed while the job was printed: it %ls; page %d and the pages after it "
      L"went without the form",
      Shown(path), FaultText(form).c_str(), job.pdev->nFormFaultPage);
}
