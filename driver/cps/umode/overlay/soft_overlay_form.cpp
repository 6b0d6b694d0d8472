// Copying the chosen overlay form into the job. Only files of the user's
// own form list are read, only when their head is a valid form head and
// their body is of a size one page may hold, and their PostScript passes
// the same filter as a document's: nothing of a form leaves the PostScript
// language. A job whose form cannot be laid is refused when it starts.
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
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
// Where the recorded job's own first page begins: the form ends before it.
constexpr std::string_view kPageMarker = "(%%[Page: 1";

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

bool ReadExactly(HANDLE file, void* buffer, DWORD size) {
  DWORD read = 0;
  return ReadFile(file, buffer, size, &read, nullptr) && read == size;
}

// Why a form file cannot be laid into a job, for the job's refusal.
enum class FormFault { kNone, kUnopened, kForeign, kHeadOnly, kTooLarge };

// Opens the form file and checks its head and size; the file stands at the
// body. `error` is the system's error of an open that failed, `body` the
// size of the body.
FormFault OpenFormBody(const WCHAR* path, FileHandle* out, DWORD* error, uint64_t* body) {
  FileHandle file(
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  *error = file ? ERROR_SUCCESS : GetLastError();
  if (!file) return FormFault::kUnopened;
  FORMFILEHEADER head{};
  const uint16_t size = ReadExactly(file.get(), &head, kFormFileVersion1HeaderSize) ? FormFileHeaderSize(head) : 0;
  if (size == 0 || (size > kFormFileVersion1HeaderSize &&
                    !ReadExactly(file.get(), reinterpret_cast<char*>(&head) + kFormFileVersion1HeaderSize,
                                 size - kFormFileVersion1HeaderSize))) {
    return FormFault::kForeign;
  }
  LARGE_INTEGER total{};
  if (!GetFileSizeEx(file.get(), &total)) return FormFault::kForeign;
  *body = static_cast<uint64_t>(total.QuadPart) - size;
  // A recording that did not end leaves the head alone: no form to lay.
  if (*body == 0) return FormFault::kHeadOnly;
  if (*body > kLargestFormBody) return FormFault::kTooLarge;
  *out = std::move(file);
  return FormFault::kNone;
}

// Sends the body up to the page marker through the filter, in chunks.
void SendBody(const render::RenderJob& job, IPrintOemDriverPS* driver, std::string_view body) {
  const size_t marker = body.find(kPageMarker);
  if (marker != std::string_view::npos) body = body.substr(0, marker);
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
  const int number = job.oem->nFormListPos + 1;
  const std::wstring name = FormFilePath(job, job.oem->nFormListPos);
  const WCHAR* path = name.c_str();
  if (name.empty()) {
    Trace(L"job refused: the overlay form chosen (number %d of the user's form list) is not in the list", number);
    return ERROR_FILE_NOT_FOUND;
  }
  FileHandle file;
  DWORD error = ERROR_SUCCESS;
  uint64_t body = 0;
  switch (OpenFormBody(path, &file, &error, &body)) {
    case FormFault::kNone:
      return ERROR_SUCCESS;
    case FormFault::kUnopened:
      Trace(L"job refused: the overlay form file %ls cannot be opened", path);
      return error != ERROR_SUCCESS ? error : ERROR_OPEN_FAILED;
    case FormFault::kForeign:
      Trace(L"job refused: the overlay form file %ls is no overlay form (its head is not a form head)", path);
      return ERROR_INVALID_DATA;
    case FormFault::kHeadOnly:
      Trace(L"job refused: the overlay form file %ls holds no recorded form, only its head (its recording did "
            L"not end)", path);
      return ERROR_INVALID_DATA;
    case FormFault::kTooLarge:
      Trace(L"job refused: the overlay form file %ls holds %u MiB, more than the %u MiB a form may hold", path,
            static_cast<unsigned>(std::min<uint64_t>(body >> 20, UINT_MAX)),
            static_cast<unsigned>(kLargestFormBody >> 20));
      return ERROR_FILE_TOO_LARGE;
  }
  return ERROR_SUCCESS;
}

void WriteSoftOverlayForm(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  if (!SettingsLayForm(oem)) return;
  const std::wstring path = FormFilePath(job, oem->nFormListPos);
  if (path.empty()) return;
  FileHandle file;
  DWORD error = ERROR_SUCCESS;
  uint64_t body = 0;
  if (OpenFormBody(path.c_str(), &file, &error, &body) != FormFault::kNone) return;
  // The whole body first: a read that fails or comes short lays nothing.
  std::string text;
  if (!ReadFormBody(file.get(), body, &text)) {
    Trace(L"overlay form: %ls could not be read whole (error %lu); the page goes without it", path.c_str(),
          GetLastError());
    return;
  }
  WriteFormOpening(job, driver);
  SendBody(job, driver, text);
  SpoolText(job, driver, "\r\ncleardictstack dictstackarray {begin} forall\r\n");
  SpoolText(job, driver, "\r\nsoftoverlay restore\r\n");
  SpoolText(job, driver, "%%End:SoftOverlayForm\r\n");
}
