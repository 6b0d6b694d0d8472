/*
 * Keeps a printer's form paths in numbered values so that an interrupted save can be completed. A
 * save writes a whole copy as the stage, then the values, then the count, and removes the stage
 * last; while a whole stage exists, ReadFormTexts takes the list from it instead. An append takes
 * the list's lock, finishes a leftover stage, reads the list, has the file made and then saves.
 * WriteFormTexts and FinishFormStage take no lock themselves.
 */
#include "common/jobrecords/form_list_values.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

#include "common/jobrecords/form_file.h"
#include "common/trace/trace.h"
#include "common/stores/printer_store_lock.h"
#include "common/stores/staged_rows.h"

uint32_t ReadFormCount(const NamedValues& store) {
  DWORD count = 0;
  if (!ReadPresetCount(store, kFormCountValue, &count)) return 0;
  if (count > kFormListLimit) {
    Trace(L"form list: the count %lu is cut to %u", count, kFormListLimit);
    return kFormListLimit;
  }
  return count;
}

bool ReadFormText(const NamedValues& store, uint32_t number, size_t maxChars, std::wstring* text) {
  std::vector<BYTE> bytes;
  DWORD type = 0;
  if (ReadValueBytes(store, NumberedValueName(kFormValueFormat, number).c_str(), &bytes, &type) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return false;
  // An odd last byte is dropped: 7 stored bytes give 3 characters.
  std::wstring value(bytes.size() / sizeof(WCHAR), L'\0');
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(value.size() * sizeof(WCHAR)),
            reinterpret_cast<BYTE*>(value.data()));
  value.resize(std::find(value.begin(), value.end(), L'\0') - value.begin());
  // Refused rather than cut, since a shortened path would name another file.
  if (value.size() > maxChars) return false;
  *text = std::move(value);
  return true;
}

namespace {

constexpr WCHAR kFormStageValue[] = L"FormStage";

// One path of the stage, with room for its terminator.
struct FormStageRow {
  WCHAR path[kFormPathChars + 1];
};

}  // namespace

std::vector<std::wstring> ReadFormTexts(const NamedValues& store, size_t maxChars) {
  std::vector<std::wstring> texts;
  std::vector<FormStageRow> staged;
  const StageRead stage = ReadStagedRows(store, kFormStageValue, kFormListLimit, &staged);
  if (stage == StageRead::Whole) {
    for (const FormStageRow& row : staged) {
      // The bound covers a row stored without a terminator.
      std::wstring path(row.path, wcsnlen(row.path, std::size(row.path)));
      // An overlong path becomes empty instead of being skipped, so the forms after it keep their
      // numbers.
      texts.push_back(path.size() <= maxChars ? path : std::wstring());
    }
    return texts;
  }
  if (stage == StageRead::Damaged) Trace(L"form list: a damaged stage is left out");
  const uint32_t count = ReadFormCount(store);
  for (uint32_t i = 1; i <= count; ++i) {
    std::wstring text;
    if (!ReadFormText(store, i, maxChars, &text)) text.clear();
    texts.push_back(std::move(text));
  }
  return texts;
}

bool HasFormStage(const NamedValues& store) {
  std::vector<FormStageRow> staged;
  return ReadStagedRows(store, kFormStageValue, kFormListLimit, &staged) == StageRead::Whole;
}

bool WriteFormTexts(NamedValues& store, const std::vector<std::wstring>& texts) {
  // Read before the count is overwritten, as the clean-up below needs the old length.
  DWORD old = 0;
  if (!ReadPresetCount(store, kFormCountValue, &old)) old = 0;
  std::vector<FormStageRow> rows(std::min<size_t>(texts.size(), kFormListLimit), FormStageRow{});
  for (size_t i = 0; i < rows.size(); ++i) {
    // Stops at 520 of the row's 521 characters, so the zero-filled last one terminates the path.
    const size_t n = std::min(texts[i].size(), kFormPathChars);
    std::wmemcpy(rows[i].path, texts[i].c_str(), n);
  }
  if (!WriteStagedRows(store, kFormStageValue, rows.data(), rows.size())) return false;
  Trace(L"form list: staged (%u forms)", static_cast<unsigned>(texts.size()));
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::wstring name = NumberedValueName(kFormValueFormat, static_cast<unsigned>(i + 1));
    const std::wstring& text = texts[i];
    if (store.Write(name.c_str(), REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                    static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR))) != ERROR_SUCCESS)
      return false;
    Trace(L"form list: %ls written", name.c_str());
  }
  const DWORD count = static_cast<DWORD>(texts.size());
  if (store.Write(kFormCountValue, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count) != ERROR_SUCCESS)
    return false;
  Trace(L"form list: count %lu written", count);
  // Going from 5 forms to 3 removes Form4 and Form5. The cap keeps a damaged old count from
  // causing a huge number of deletes.
  const DWORD last = std::min<DWORD>(old, kFormListLimit);
  for (DWORD i = count + 1; i <= last; ++i) {
    const std::wstring name = NumberedValueName(kFormValueFormat, i);
    store.Remove(name.c_str());
    Trace(L"form list: %ls deleted", name.c_str());
  }
  // Must come last: once the stage is gone, readers go to the numbered values, which are complete
  // only now.
  if (!ClearStoredValue(store, kFormStageValue)) return false;
  Trace(L"form list: done (%lu forms)", count);
  return true;
}

bool FinishFormStage(NamedValues& store) {
  if (!HasFormStage(store)) return true;
  // The stage is whole here, so the read returns its rows and the save runs again from the start,
  // however far the first one got.
  const bool finished = WriteFormTexts(store, ReadFormTexts(store, kFormPathChars));
  Trace(finished ? L"form list: a staged save finished" : L"form list: a staged save cannot be finished");
  return finished;
}

namespace {

bool Names(const std::vector<std::wstring>& texts, const std::wstring& path) {
  for (const std::wstring& text : texts) {
    // Ignores case, as Windows file names usually do: C:\A.frm matches c:\a.FRM.
    if (lstrcmpiW(text.c_str(), path.c_str()) == 0) return true;
  }
  return false;
}

}  // namespace

FormAppend AppendFormPath(NamedValues& store, const WCHAR* printerName, const std::wstring& path,
                          const std::function<bool()>& make, bool* named) {
  *named = false;
  if (path.empty() || path.size() > kFormPathChars) return FormAppend::kNotWritten;
  PrinterStoreLock lock(kFormListLock, printerName);
  if (!lock.Held()) return FormAppend::kNotLocked;
  if (!FinishFormStage(store)) return FormAppend::kNotWritten;
  std::vector<std::wstring> texts = ReadFormTexts(store, kFormPathChars);
  *named = Names(texts, path);
  // A path already listed passes even at 100 forms, as it needs no new entry.
  if (!*named && texts.size() >= kFormListLimit) {
    Trace(L"form list: full (%u forms); %ls is not listed", kFormListLimit, path.c_str());
    return FormAppend::kFull;
  }
  // Also runs for a listed path, whose file is then made again without a list write.
  if (!make()) return FormAppend::kNotMade;
  if (*named) return FormAppend::kListed;
  texts.push_back(path);
  if (WriteFormTexts(store, texts)) {
    *named = true;
    return FormAppend::kListed;
  }
  *named = Names(ReadFormTexts(store, kFormPathChars), path);
  // The path can be named even here: if the stage was written and Form1 then failed, the reread
  // finds it in the stage.
  return FormAppend::kNotWritten;
}
