/*
 * Stores watermark lists and their display order as numbered binary values, the shared list in the
 * printer's data and the personal list and order under the user's registry key. Every write first
 * puts the complete new list into a stage value, then updates the single values, and clears the
 * stage last. Every read looks for a whole stage first, so a write that was cut short still yields
 * the complete new list. A record list has a count, while order rows simply run until a name is
 * missing. The order read back is reconciled with the lists, so it names the watermarks they hold.
 */
#include "dproc/uni/marks/watermark/watermark_store.h"

#include <winspool.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <utility>

#include "common/facts/printer_reg_path.h"
#include "common/facts/vendor_word.h"
#include "common/handles/handles.h"
#include "common/trace/trace.h"
#include "common/stores/staged_rows.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"

namespace {

constexpr const WCHAR* kCountValue = L"WMInfoCnt";
constexpr const WCHAR* kRecordStage = L"WMInfoStage";
constexpr const WCHAR* kOrderStage = L"WMOrderStage";
constexpr const WCHAR* kOrderKey = L"WMOrder";
// Old values past the new list are visited up to here: a damaged count must
// not turn into millions of writes.
constexpr uint32_t kStaleLimit = 1000;
constexpr size_t kOrderCapacity = kSessionWatermarkOrder;

// Records are numbered from 1 and order rows from 0 with at least two digits: "WaterMark1" but
// "WMOrder00". The longest number has ten digits, which fits the 24 characters in both cases.
void RecordName(WCHAR (&name)[24], uint32_t i) { swprintf(name, 24, L"WaterMark%u", i); }
void OrderName(WCHAR (&name)[24], uint32_t i) { swprintf(name, 24, L"WMOrder%02u", i); }

// The staged list, when a whole one is there.
template <typename Row>
bool ReadStage(NamedValues& store, const WCHAR* stageName, size_t capacity, std::vector<Row>* out) {
  const StageRead read = ReadStagedRows(store, stageName, capacity, out);
  if (read == StageRead::Damaged) Trace(L"watermark store: a damaged stage %ls is left out", stageName);
  // An absent or damaged stage gives false, and the caller goes on to the single values.
  return read == StageRead::Whole;
}

template <typename Row>
bool WriteStage(NamedValues& store, const WCHAR* stageName, const Row* rows, size_t n) {
  return WriteStagedRows(store, stageName, rows, n);
}

// Sets count only on success. A value that is not exactly four bytes long is reported as invalid
// data, which keeps it apart from a count that was never stored.
DWORD ReadCount(NamedValues& store, uint32_t* count) {
  std::vector<BYTE> bytes;
  const DWORD status = ReadValueBytes(store, kCountValue, &bytes, nullptr);
  if (status != ERROR_SUCCESS) return status;
  if (bytes.size() != sizeof(uint32_t)) return ERROR_INVALID_DATA;
  std::memcpy(count, bytes.data(), sizeof *count);
  return ERROR_SUCCESS;
}

bool Cleared(NamedValues& store, const WCHAR* name) { return ClearStoredValue(store, name); }

// Returns an empty key when a name is missing or the key cannot be opened, so callers need to test
// only the key.
RegKey UserPrinterKey(const WCHAR* printerName, const WCHAR* driverName, const WCHAR* subKey, bool create) {
  RegKey key;
  if (printerName == nullptr || driverName == nullptr ||
      OpenUserPrinterKey(GetVendorWord(), driverName, printerName, subKey, create, key.out()) != ERROR_SUCCESS)
    key.reset();
  return key;
}

}  // namespace

ListLoad ReadWatermarkList(NamedValues& store, const WCHAR* listName, size_t capacity, std::vector<WMKINFO>* out) {
  out->clear();
  // A stage still present means that the last write did not finish, and the single values may be a
  // mixture of old and new.
  if (ReadStage(store, kRecordStage, capacity, out)) return ListLoad::Loaded;
  uint32_t count = 0;
  const DWORD status = ReadCount(store, &count);
  // No count means that no list was ever stored, which is no failure: the session may save its
  // list later, as it may not after Failed.
  if (status == ERROR_FILE_NOT_FOUND) return ListLoad::Absent;
  if (status != ERROR_SUCCESS) {
    Trace(L"watermark store: the %ls count cannot be read (%lu)", listName, status);
    return ListLoad::Failed;
  }
  // A count of 35 with a capacity of 30 reads records 1 to 30.
  if (count > capacity) {
    Trace(L"watermark store: the %ls list counts %u watermarks, %u are read", listName, count,
          static_cast<unsigned>(capacity));
    count = static_cast<uint32_t>(capacity);
  }
  for (uint32_t i = 1; i <= count; ++i) {
    WCHAR name[24];
    RecordName(name, i);
    std::vector<BYTE> bytes;
    const DWORD read = ReadValueBytes(store, name, &bytes, nullptr);
    if (read != ERROR_SUCCESS && read != ERROR_FILE_NOT_FOUND) {
      Trace(L"watermark store: %ls %ls cannot be read (%lu)", listName, name, read);
      // One unreadable record fails the whole list. Handing back the rest as loaded would let the
      // next save drop the missing watermark from the store.
      out->clear();
      return ListLoad::Failed;
    }
    // A record of another size is not a watermark: it alone is left out.
    if (read == ERROR_FILE_NOT_FOUND || bytes.size() != sizeof(WMKINFO)) {
      Trace(L"watermark store: %ls %ls holds %u bytes, not a watermark; left out", listName, name,
            static_cast<unsigned>(bytes.size()));
      // The result can therefore be shorter than the count: with record 2 of 3 left out, records 1
      // and 3 become neighbours.
      continue;
    }
    WMKINFO record;
    std::memcpy(&record, bytes.data(), sizeof record);
    out->push_back(record);
  }
  return ListLoad::Loaded;
}

bool WriteWatermarkList(NamedValues& store, const WCHAR* listName, const WMKINFO* records, size_t n, StaleTail tail) {
  if (n != 0 && records == nullptr) return false;
  uint32_t old = 0;
  // The old count must be read before it is overwritten below, as it alone tells how far the old
  // records reach. If it cannot be read, no old records are visited.
  if (ReadCount(store, &old) != ERROR_SUCCESS) old = 0;
  // Until the stage is written no single value has changed, so a failure here leaves the old
  // records and count as they were.
  if (!WriteStage(store, kRecordStage, records, n)) return false;
  Trace(L"watermark store: %ls staged", listName);
  for (uint32_t i = 1; i <= n; ++i) {
    WCHAR name[24];
    RecordName(name, i);
    if (store.Write(name, REG_BINARY, reinterpret_cast<const BYTE*>(&records[i - 1]), sizeof(WMKINFO)) != ERROR_SUCCESS)
      return false;
    Trace(L"watermark store: %ls %ls written", listName, name);
  }
  const DWORD count = static_cast<DWORD>(n);
  // The count follows the records, so it never covers one that is not yet written: while a list
  // grows from 3 to 5, it says 3 until records 4 and 5 are there.
  if (store.Write(kCountValue, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count) != ERROR_SUCCESS)
    return false;
  Trace(L"watermark store: %ls count written", listName);
  const uint32_t last = std::min(old, kStaleLimit);
  // Going from 8 records to 5 visits 6, 7 and 8; with an old count of 5000 the loop ends at 1000.
  // Keep skips it altogether.
  for (uint32_t i = static_cast<uint32_t>(n) + 1; tail != StaleTail::Keep && i <= last; ++i) {
    WCHAR name[24];
    RecordName(name, i);
    // The list is whole without them: a failure here loses nothing.
    if (tail == StaleTail::Empty)
      store.Write(name, REG_BINARY, nullptr, 0);
    else
      store.Remove(name);
  }
  // Must be the last step, since readers prefer the stage as long as it exists. If clearing fails
  // the result is false, although the records and count are complete.
  if (!Cleared(store, kRecordStage)) return false;
  Trace(L"watermark store: %ls done", listName);
  return true;
}

ListLoad ReadOrderRows(NamedValues& store, size_t capacity, std::vector<WMORDER>* out) {
  out->clear();
  if (ReadStage(store, kOrderStage, capacity, out)) return ListLoad::Loaded;
  // Two limits are needed: rows of a wrong size do not fill the list, so the capacity alone would
  // not bound a long run of them.
  for (uint32_t k = 0; out->size() < capacity && k < kStaleLimit; ++k) {
    WCHAR name[24];
    OrderName(name, k);
    std::vector<BYTE> bytes;
    const DWORD read = ReadValueBytes(store, name, &bytes, nullptr);
    if (read == ERROR_FILE_NOT_FOUND) break;
    // Rows read before the error are kept, unlike with records: a lost row costs only a place in
    // the order, and MergeWatermarkOrder adds the watermark again at the end.
    if (read != ERROR_SUCCESS) return out->empty() ? ListLoad::Failed : ListLoad::Loaded;
    if (bytes.size() != sizeof(WMORDER)) {
      Trace(L"watermark store: order %ls holds %u bytes, not a row; left out", name,
            static_cast<unsigned>(bytes.size()));
      // A row of another size is passed over without ending the run; only a missing name does
      // that.
      continue;
    }
    WMORDER row;
    std::memcpy(&row, bytes.data(), sizeof row);
    out->push_back(row);
  }
  return out->empty() ? ListLoad::Absent : ListLoad::Loaded;
}

bool WriteOrderRows(NamedValues& store, const WMORDER* rows, size_t n) {
  if (n != 0 && rows == nullptr) return false;
  if (!WriteStage(store, kOrderStage, rows, n)) return false;
  Trace(L"watermark store: order staged");
  for (uint32_t i = 0; i < n; ++i) {
    WCHAR name[24];
    OrderName(name, i);
    if (store.Write(name, REG_BINARY, reinterpret_cast<const BYTE*>(&rows[i]), sizeof(WMORDER)) != ERROR_SUCCESS)
      return false;
    Trace(L"watermark store: order %ls written", name);
  }
  // The rows run to the first gap: the old ones after the new go.
  for (uint32_t i = static_cast<uint32_t>(n); i < static_cast<uint32_t>(n) + kStaleLimit; ++i) {
    WCHAR name[24];
    OrderName(name, i);
    std::vector<BYTE> bytes;
    // Only a missing name ends the loop. Going from 8 rows to 5 clears WMOrder05 to WMOrder07 and
    // stops at WMOrder08.
    if (ReadValueBytes(store, name, &bytes, nullptr) == ERROR_FILE_NOT_FOUND) break;
    // A failure counts here, unlike with old records, because no count hides a leftover row.
    // Returning early leaves the stage in place, and readers go on using that.
    if (!Cleared(store, name)) return false;
  }
  if (!Cleared(store, kOrderStage)) return false;
  Trace(L"watermark store: order done");
  return true;
}

// Keeps stored rows that still name a listed watermark, in their order, then appends the unplaced
// shared ones and after them the unplaced personal ones. With shared A and B, personal C and
// stored rows C, X, A, the result is C, A, B. A list pointer may be null only when its count is 0.
std::vector<WMORDER> MergeWatermarkOrder(const std::vector<WMORDER>& stored, const WMKINFO* shared, size_t s,
                                         const WMKINFO* personal, size_t p) {
  std::vector<WMORDER> placed;
  const size_t n = s + p;
  // Each watermark is placed once: the first row naming it takes it.
  std::vector<bool> sharedTaken(s, false), personalTaken(p, false);
  for (const WMORDER& row : stored) {
    if (placed.size() >= n) break;
    const bool isShared = row.bPublic != 0;
    const WMKINFO* list = isShared ? shared : personal;
    std::vector<bool>& taken = isShared ? sharedTaken : personalTaken;
    const size_t count = isShared ? s : p;
    for (size_t i = 0; list != nullptr && i < count; ++i) {
      // Skipping taken entries lets two watermarks of the same name each get a row: the second row
      // naming them goes to the second one.
      if (taken[i] || !IsSameWatermark(row, list[i])) continue;
      taken[i] = true;
      placed.push_back(row);
      break;
    }
  }
  for (size_t i = 0; i < s && placed.size() < n; ++i) {
    if (sharedTaken[i]) continue;
    // Zeroed first because the whole row is later written as raw bytes.
    WMORDER row{};
    CopyWatermarkName(&row, shared[i], 1);
    placed.push_back(row);
  }
  for (size_t i = 0; i < p && placed.size() < n; ++i) {
    if (personalTaken[i]) continue;
    WMORDER row{};
    CopyWatermarkName(&row, personal[i], 0);
    placed.push_back(row);
  }
  return placed;
}

ListLoad GetPrinterWatermarks(HANDLE printer, std::vector<WMKINFO>* out) {
  if (printer == nullptr || out == nullptr) return ListLoad::Failed;
  PrinterDataValues values(printer);
  return ReadWatermarkList(values, L"shared", kSessionSharedWatermarks, out);
}

bool SetPrinterWatermarks(const WCHAR* printerName, const WMKINFO* records, size_t n) {
  if (printerName == nullptr || n > static_cast<size_t>(kSessionSharedWatermarks)) return false;
  PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ACCESS_ADMINISTER};
  HANDLE raw = nullptr;
  // Opens a handle of its own with the right to administer, so the write does not depend on the
  // rights of the handle the lists were read with.
  if (!OpenPrinterW(const_cast<WCHAR*>(printerName), &raw, &access)) return false;
  PrinterHandle printer(raw);
  PrinterDataValues values(printer.get());
  return WriteWatermarkList(values, L"shared", records, n, StaleTail::Empty);
}

ListLoad GetUserWatermarks(const WCHAR* printerName, const WCHAR* driverName, std::vector<WMKINFO>* out) {
  if (out == nullptr) return ListLoad::Failed;
  out->clear();
  RegKey key = UserPrinterKey(printerName, driverName, nullptr, false);
  // A user without a key for this printer has simply not stored any watermarks yet.
  if (!key) return ListLoad::Absent;
  RegistryValues values(std::move(key));
  return ReadWatermarkList(values, L"personal", kSessionPersonalWatermarks, out);
}

bool SetUserWatermarks(const WCHAR* printerName, const WCHAR* driverName, const WMKINFO* records, size_t n) {
  if (n > static_cast<size_t>(kSessionPersonalWatermarks)) return false;
  // Creates the key on the first save, where the reading side only opens an existing one.
  RegKey key = UserPrinterKey(printerName, driverName, nullptr, true);
  if (!key) return false;
  RegistryValues values(std::move(key));
  return WriteWatermarkList(values, L"personal", records, n, StaleTail::Delete);
}

std::vector<WMORDER> GetUserWatermarkOrder(const WCHAR* printerName, const WCHAR* driverName, const WMKINFO* shared,
                                           size_t s, const WMKINFO* personal, size_t p) {
  std::vector<WMORDER> stored;
  RegKey key = UserPrinterKey(printerName, driverName, kOrderKey, false);
  if (key) {
    RegistryValues values(std::move(key));
    // The result needs no check: with no rows read, the merge lists all shared watermarks and then
    // all personal ones.
    ReadOrderRows(values, kOrderCapacity, &stored);
  }
  return MergeWatermarkOrder(stored, shared, s, personal, p);
}

bool SetUserWatermarkOrder(const WCHAR* printerName, const WCHAR* driverName, const WMORDER* rows, size_t n) {
  if (n > kOrderCapacity) return false;
  RegKey key = UserPrinterKey(printerName, driverName, kOrderKey, true);
  if (!key) return false;
  RegistryValues values(std::move(key));
  return WriteOrderRows(values, rows, n);
}

void WriteDefaultWatermarks(HANDLE printer) {
  if (printer == nullptr) return;
  const size_t rows = DefaultWatermarkCount();
  PrinterDataValues values(printer);
  uint32_t stored = 0;
  // Leaves a printer alone that already counts at least as many watermarks as the default table,
  // so calling this again does not overwrite such a list. A smaller, missing or unreadable count
  // gets the defaults.
  if (ReadCount(values, &stored) == ERROR_SUCCESS && stored >= rows) return;
  WriteWatermarkList(values, L"shared", g_DefaultWatermarks, rows, StaleTail::Keep);
}
