/*
 * Fetches what a job's values need from outside its plain settings: stored secrets, command rows,
 * printer data, and user and host names. The secrets go through one Decipher, with a flag choosing
 * the cipher, and the row lookups through one FindRow. Functions that fill a string answer false
 * when the source gives nothing usable; the row lookups answer null for a missing list.
 */
#include "cps/umode/macro/value_sources.h"

#include <cstring>

#include "common/cipher/setting_cipher.h"
#include "common/facts/printer_data_reader.h"
#include "cps/umode/jobid/job_names.h"

namespace {

// Works for any row type with a `head` of keyword and value. An empty keyword marks the end row,
// which is returned when nothing matches; of duplicate values the first row wins.
template <class Row>
const Row* FindRow(const Row* rows, int value, bool endAtZero) {
  if (rows == nullptr) return nullptr;
  const Row* row = rows;
  for (; row->head.keyword[0] != 0; ++row) {
    if (row->head.value == value) return row;
    if (endAtZero && row->head.value == 0) return row;
  }
  return row;
}

bool Decipher(const MacroJob& job, const char* field, size_t fieldSize, int length, std::string* text, bool aes) {
  if (length < 0 || static_cast<size_t>(length) > fieldSize) return false;
  // A secret that was never stored is an empty value, not a failure, and the cipher is not called.
  if (length == 0) {
    text->clear();
    return true;
  }
  char buffer[512] = {};
  std::memcpy(buffer, field, fieldSize);
  const int32_t plain =
      aes ? AesDecryptSettingString(job.printer, buffer, static_cast<uint32_t>(length), sizeof buffer - 1)
          : DecryptSettingString(job.printer, buffer, static_cast<uint32_t>(length), sizeof buffer - 1);
  // Stored bytes that decipher to nothing are refused like a failed decipherment.
  if (plain <= 0) return false;
  text->assign(buffer, static_cast<size_t>(plain));
  // SecureZeroMemory is used because the compiler may drop a plain memset on a buffer that is
  // about to go out of scope.
  SecureZeroMemory(buffer, sizeof buffer);
  return true;
}

}  // namespace

bool DecipherSetting(const MacroJob& job, const char* field, size_t fieldSize, int length, std::string* text) {
  return Decipher(job, field, fieldSize, length, text, false);
}

bool DecipherAesSetting(const MacroJob& job, const char* field, size_t fieldSize, int length, std::string* text) {
  return Decipher(job, field, fieldSize, length, text, true);
}

const char* RowCommand(const CMDROW* rows, int value) {
  const CMDROW* row = FindRow(rows, value, false);
  return row != nullptr ? row->command : nullptr;
}

const char* RowCommand(const WIDECMDROW* rows, int value) {
  const WIDECMDROW* row = FindRow(rows, value, false);
  return row != nullptr ? row->command : nullptr;
}

const char* RowCommand(const INTRAYROW* rows, int value) {
  const INTRAYROW* row = FindRow(rows, value, false);
  return row != nullptr ? row->command : nullptr;
}

const char* MatchingRowCommand(const CMDROW* rows, int value) {
  const CMDROW* row = FindRow(rows, value, false);
  // The empty keyword tells the end row from a match, so its fallback command is not returned
  // here.
  return row != nullptr && row->head.keyword[0] != 0 ? row->command : nullptr;
}

bool PrinterAccessNumber(const MacroJob& job, std::string* number) {
  WCHAR text[5] = {};  // a 10-byte buffer: four characters and the zero
  DWORD type = 0, needed = 0;
  if (job.printer == nullptr || job.job == nullptr) return false;
  if (job.job->data().Read(L"ChargeNumber", &type, reinterpret_cast<BYTE*>(text), sizeof text, &needed) !=
      ERROR_SUCCESS)
    return false;
  // Stored data need not end in a zero, and the conversion below reads up to one.
  text[4] = 0;
  char ansi[5] = {};
  // The result must fit five bytes with its zero. Four double-byte characters would need nine, so
  // the call returns 0 and the number is refused. Empty text returns 1 and passes.
  const int bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, ansi, sizeof ansi, nullptr, nullptr);
  if (bytes <= 0) return false;
  number->assign(ansi);
  return true;
}

bool JobUserName(const MacroJob& job, bool utf8, size_t limit, std::string* name) {
  if (job.pdev == nullptr) return false;
  // One byte more than `limit` leaves room for the terminator; assigning from c_str() then drops
  // the unused rest.
  std::string text(limit + 1, '\0');
  const DWORD jobId = static_cast<DWORD>(job.pdev->dwJobId);
  const BOOL done = utf8 ? GetJobUserNameUtf8(job.printer, jobId, text.data(), text.size())
                         : GetJobUserNameAnsi(job.printer, jobId, text.data(), text.size());
  if (!done) return false;
  name->assign(text.c_str());
  // An empty name counts as no name, even though the call succeeded.
  return !name->empty();
}

bool PrinterHostName(const MacroJob& job, bool utf8, size_t limit, std::string* name) {
  std::string text(limit + 1, '\0');
  if (job.job == nullptr || !GetHostNameText(job.job->data(), text.size(), text.data(), utf8 ? 1 : 2)) return false;
  name->assign(text.c_str());
  return !name->empty();
}
