// Copying the chosen overlay form into the job. Only files of the user's
// own form list are read, and only when their head is a valid form head.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/facts/printer_reg_path.h"
#include "common/facts/vendor_word.h"
#include "common/handles/handles.h"
#include "cps/umode/spool/spool_text.h"
#include "common/jobrecords/form_file.h"
#include "cps/umode/overlay/overlay_writers.h"
#include "common/render_pdev/render_pdev.h"

namespace {

constexpr DWORD kFormPathChars = 260;
constexpr size_t kChunkBytes = 64 * 1024;
// Where the recorded job's own first page begins: the form ends before it.
constexpr std::string_view kPageMarker = "(%%[Page: 1";

// The path of form `index` (0-based) of the user's form list for the
// printer; false when the list has no such entry.
bool FormFilePath(const render::RenderJob& job, int index, WCHAR (&path)[kFormPathChars + 1]) {
  std::wstring driver, printer;
  if (!job.PrinterNames(&printer, &driver)) return false;
  RegKey key;
  if (OpenUserPrinterKey(GetVendorWord(), driver.c_str(), printer.c_str(), nullptr, false, key.out()) != ERROR_SUCCESS)
    return false;
  WCHAR name[24];
  swprintf(name, 24, kFormValueFormat, index + 1);
  DWORD type = 0;
  DWORD size = kFormPathChars * sizeof(WCHAR);
  memset(path, 0, sizeof path);
  const LONG result = RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(path), &size);
  // The list writes its values without their terminator: the buffer's last
  // character stays zero whatever was read.
  return result == ERROR_SUCCESS && type == REG_SZ && path[0] != L'\0';
}

bool ReadExactly(HANDLE file, void* buffer, DWORD size) {
  DWORD read = 0;
  return ReadFile(file, buffer, size, &read, nullptr) && read == size;
}

// Opens the form file and checks its head; the file stands at the body.
bool OpenFormBody(const WCHAR* path, FileHandle* out) {
  FileHandle file(
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  FORMFILEHEADER head{};
  const uint16_t size = ReadExactly(file.get(), &head, kFormFileVersion1HeaderSize) ? FormFileHeaderSize(head) : 0;
  if (size == 0 || (size > kFormFileVersion1HeaderSize &&
                    !ReadExactly(file.get(), reinterpret_cast<char*>(&head) + kFormFileVersion1HeaderSize,
                                 size - kFormFileVersion1HeaderSize))) {
    return false;
  }
  *out = std::move(file);
  return true;
}

// Copies the body up to the page marker, in chunks: a marker split across
// two reads is still found. False when the first read fails (then nothing
// was written).
bool CopyBody(const render::RenderJob& job, IPrintOemDriverPS* driver, HANDLE file,
              bool (*opened)(const render::RenderJob&, IPrintOemDriverPS*)) {
  static_assert(kChunkBytes > 2 * kPageMarker.size());
  auto buffer = std::make_unique<char[]>(kChunkBytes);
  size_t held = 0;  // bytes kept from the last read that may start the marker
  bool first = true;
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file, buffer.get() + held, static_cast<DWORD>(kChunkBytes - held), &read, nullptr)) {
      if (first) return false;
      read = 0;
    }
    if (first) opened(job, driver);
    first = false;
    const size_t size = held + read;
    const std::string_view text(buffer.get(), size);
    const size_t marker = text.find(kPageMarker);
    if (marker != std::string_view::npos) {
      SpoolText(job, driver, text.substr(0, marker));
      return true;
    }
    if (read == 0) {
      SpoolText(job, driver, text);
      return true;
    }
    held = std::min(size, kPageMarker.size() - 1);
    SpoolText(job, driver, text.substr(0, size - held));
    memmove(buffer.get(), buffer.get() + size - held, held);
  }
}

bool WriteFormOpening(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  SpoolText(job, driver, "%%Start:SoftOverlayForm\r\n");
  SpoolText(job, driver, "/softoverlay save def\r\n");
  SpoolText(job, driver,
            "countdictstack array dictstack dup length 3 sub 3 exch getinterval\r\n"
            "userdict begin /dictstackarray exch def end\r\n");
  return true;
}

}  // namespace

void WriteSoftOverlayForm(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  if (oem == nullptr || oem->bOverlay != 1 || oem->nFormListPos < 0 || oem->bCreateForm == 1) return;
  WCHAR path[kFormPathChars + 1];
  if (!FormFilePath(job, oem->nFormListPos, path)) return;
  FileHandle file;
  if (!OpenFormBody(path, &file)) return;
  if (!CopyBody(job, driver, file.get(), WriteFormOpening)) return;
  SpoolText(job, driver, "\r\ncleardictstack dictstackarray {begin} forall\r\n");
  SpoolText(job, driver, "\r\nsoftoverlay restore\r\n");
  SpoolText(job, driver, "%%End:SoftOverlayForm\r\n");
}
