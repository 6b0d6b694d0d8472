/*
 * Gathers the user, host and account texts of a job from Windows, the spooler and the printer
 * data, and converts them to a byte code page. Each text is read into a wide buffer of fixed size
 * and then passes through ConvertText, which cuts it to the caller's width. Outputs are cleared
 * before a lookup can fail, so a failure leaves an empty text and not an old one.
 */
#include "cps/umode/jobid/job_names.h"

#include <cstring>
#include <cwchar>
#include <memory>
#include <new>

#include "common/facts/printer_data_reader.h"
#include "cps/umode/jobid/text_convert.h"

namespace {

constexpr DWORD kHostBytes = 34;          // 16 characters and a zero
constexpr DWORD kChargeNumberBytes = 10;  // 4 characters and a zero

// A REG_SZ printer data value that fits `bytes`, zero-filled and terminated
// within the buffer whatever was stored.
BOOL ReadPrinterText(const PrinterDataReader& data, const WCHAR* value, WCHAR* out, DWORD bytes) {
  memset(out, 0, bytes);
  if (data.printer() == nullptr) return FALSE;
  DWORD type = 0, needed = 0;
  // The type is known only after the read, when a value of another type may already lie in the
  // buffer; hence the second clearing.
  if (data.Read(value, &type, reinterpret_cast<BYTE*>(out), bytes, &needed) != ERROR_SUCCESS || type != REG_SZ) {
    memset(out, 0, bytes);
    return FALSE;
  }
  // Registry strings may be stored without their zero. For the 34 bytes of "Host" this sets
  // element 16, which leaves 16 characters.
  out[bytes / sizeof(WCHAR) - 1] = L'\0';
  return TRUE;
}

bool IsSystemAccount(const WCHAR* name) { return wcscmp(name, L"system") == 0 || wcscmp(name, L"SYSTEM") == 0; }

// The name to print for the job: the caller's, or the job owner's under the
// system account.
bool ChooseUserName(HANDLE printer, DWORD jobId, WCHAR name[kJobUserNameChars]) {
  memset(name, 0, kJobUserNameChars * sizeof(WCHAR));
  DWORD chars = kJobUserNameChars;
  if (!GetUserNameW(name, &chars) || name[0] == L'\0' || IsSystemAccount(name)) {
    // GetJobUserNameW clears the buffer again before it looks, so the system account's name cannot
    // survive a failed lookup.
    if (!GetJobUserNameW(printer, jobId, name)) return false;
  }
  name[kJobUserNameChars - 1] = L'\0';
  return name[0] != L'\0';
}

// The length excludes the terminating zero, which the converters add themselves. An empty text has
// length 0 and therefore counts as a failure.
BOOL ConvertText(const WCHAR* text, char* out, size_t outSize, UINT codePage) {
  const int length = static_cast<int>(wcslen(text));
  return codePage == CP_UTF8 ? WideToUtf8Alloc(text, length, out, outSize)
                             : WideToAnsiAlloc(text, length, out, outSize, codePage);
}

BOOL UserNameIn(HANDLE printer, DWORD jobId, char* out, size_t outSize, UINT codePage) {
  if (out == nullptr || outSize == 0) return FALSE;
  out[0] = '\0';
  WCHAR name[kJobUserNameChars];
  if (!ChooseUserName(printer, jobId, name)) return FALSE;
  return ConvertText(name, out, outSize, codePage);
}

}  // namespace

BOOL GetJobUserNameW(HANDLE printer, DWORD jobId, WCHAR out[kJobUserNameChars]) {
  if (out == nullptr) return FALSE;
  memset(out, 0, kJobUserNameChars * sizeof(WCHAR));
  if (printer == nullptr) return FALSE;
  DWORD needed = 0;
  // With no buffer this call only reports the size needed; a size below the fixed structure means
  // there is no job record to read.
  GetJobW(printer, jobId, 2, nullptr, 0, &needed);
  if (needed < sizeof(JOB_INFO_2W)) return FALSE;
  std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[needed]());
  if (!buffer || !GetJobW(printer, jobId, 2, buffer.get(), needed, &needed)) return FALSE;
  // The name lies inside the buffer, so it must be copied out before the buffer is freed on
  // return.
  const WCHAR* owner = reinterpret_cast<const JOB_INFO_2W*>(buffer.get())->pUserName;
  if (owner == nullptr) return FALSE;
  wcsncpy(out, owner, kJobUserNameChars - 1);
  out[kJobUserNameChars - 1] = L'\0';
  return TRUE;
}

BOOL GetJobUserNameUtf8(HANDLE printer, DWORD jobId, char* out, size_t outSize) {
  return UserNameIn(printer, jobId, out, outSize, CP_UTF8);
}

BOOL GetJobUserNameAnsi(HANDLE printer, DWORD jobId, char* out, size_t outSize) {
  return UserNameIn(printer, jobId, out, outSize, CP_ACP);
}

BOOL GetHostPrinterData(WCHAR out[kHostNameChars], const PrinterDataReader& data) {
  if (out == nullptr) return FALSE;
  return ReadPrinterText(data, L"Host", out, kHostBytes);
}

BOOL GetHostNameText(const PrinterDataReader& data, size_t outSize, char* out, int kind) {
  if (out == nullptr || outSize == 0) return FALSE;
  out[0] = '\0';
  if (kind != 1 && kind != 2) return FALSE;
  WCHAR host[kHostNameChars];
  if (!GetHostPrinterData(host, data)) return FALSE;
  return ConvertText(host, out, outSize, kind == 1 ? CP_UTF8 : CP_ACP);
}

BOOL GetSeparatorJobInfo(SEPARATORJOBINFO* info, const PrinterDataReader& data, DWORD jobId, UINT codePage) {
  if (info == nullptr) return FALSE;
  memset(info, 0, sizeof *info);
  WCHAR account[kChargeNumberBytes / sizeof(WCHAR)];
  BOOL ok = ReadPrinterText(data, L"ChargeNumber", account, sizeof account) &&
            ConvertText(account, info->szAccountNumber, sizeof info->szAccountNumber, codePage);
  WCHAR host[kHostNameChars];
  // `&=` does not short-circuit, so a missing account number still lets the host and user texts be
  // filled; only the result turns 0. Widths count bytes: of four double-byte account characters (8
  // bytes), two fit into the 5-byte field with its zero.
  ok &= GetHostPrinterData(host, data) && ConvertText(host, info->szHostName, sizeof info->szHostName, codePage);
  ok &= UserNameIn(data.printer(), jobId, info->szUserName, sizeof info->szUserName, codePage);
  return ok;
}
