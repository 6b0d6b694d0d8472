/*
 * Moves an inter-sheet list between its registry key and the global heap, and copies, compares and
 * frees such lists. Loading starts from a zeroed head and adds the name, the rows and the tab
 * settings, with missing values left empty. Saving checks the list before it opens the key. The
 * rows are a second heap block that belongs to the head, so a list has to be released through
 * FreeInterSheetList, which InterSheetPtr does by itself; the plain pointer from
 * LoadInterSheetList needs an owner.
 */
#include "dproc/uni/pages/perpage/inter_sheet_list.h"

#include <cstring>
#include <cwchar>

#include "common/handles/handles.h"
#include "common/facts/printer_reg_path.h"
#include "common/facts/vendor_word.h"

namespace {

// Value names count from 1, so callers pass their zero-based row plus one.
void RowValueName(DWORD row, WCHAR (&name)[32]) { swprintf(name, ARRAYSIZE(name), L"ISPageListData%lu", row); }

// Reads a value of exactly `bytes` bytes; any other size counts as missing.
bool ReadExact(HKEY key, const WCHAR* name, void* data, DWORD bytes) {
  // A longer value fails with ERROR_MORE_DATA and a shorter one lowers `got`. The buffer may be
  // partly written by then, so callers must reset or ignore it after false.
  DWORD got = bytes;
  return RegQueryValueExW(key, name, nullptr, nullptr, static_cast<BYTE*>(data), &got) == ERROR_SUCCESS && got == bytes;
}

void ReadName(HKEY key, INTERSHEETLIST* list) {
  DWORD bytes = sizeof list->szInterSheetListName;
  if (RegQueryValueExW(key, L"InterSheetListName", nullptr, nullptr,
                       reinterpret_cast<BYTE*>(list->szInterSheetListName), &bytes) != ERROR_SUCCESS) {
    // The buffer's content is not dependable after a failed query, for instance when the stored
    // name is too long, so all of it is cleared.
    wmemset(list->szInterSheetListName, L'\0', kInterSheetNameChars);
  }
  // Registry strings can be stored without a terminator, so one is forced in the last place.
  list->szInterSheetListName[kInterSheetNameChars - 1] = L'\0';
}

// False only when memory runs out.
bool ReadRows(HKEY key, INTERSHEETLIST* list) {
  DWORD count = 0;
  if (!ReadExact(key, L"ISPageListNum", &count, sizeof count)) count = 0;
  // The cap comes before the allocation and bounds it to 256 * 574 = 146944 bytes, whatever count
  // is stored.
  if (count > kMaxInterSheetRows) count = kMaxInterSheetRows;
  if (count == 0) return true;
  GlobalBlock<BYTE> owned(static_cast<BYTE*>(GlobalAlloc(GPTR, static_cast<SIZE_T>(count) * kInterSheetRowBytes)));
  BYTE* rows = owned.get();
  if (rows == nullptr) return false;
  DWORD read = 0;
  for (; read < count; ++read) {
    WCHAR name[32];
    RowValueName(read + 1, name);
    if (!ReadExact(key, name, rows + static_cast<SIZE_T>(read) * kInterSheetRowBytes, kInterSheetRowBytes)) break;
  }
  if (read == 0) return true;
  // The pointer and count are set together, and the count is the number of rows read, not the
  // stored one: a stored 5 with row 3 missing gives 2. Until here the block belongs to `owned`,
  // which frees it on the earlier returns.
  list->pPageListData = owned.release();
  list->dwPageListNum = read;
  return true;
}

}  // namespace

HKEY OpenInterSheetListKey(const WCHAR* printerName, const WCHAR* driverName, int n, bool create) {
  WCHAR subKey[32];
  swprintf(subKey, ARRAYSIZE(subKey), L"InterSheetList%d", n);
  HKEY key = nullptr;
  if (OpenUserPrinterKey(GetVendorWord(), driverName, printerName, subKey, create, &key) != ERROR_SUCCESS) {
    return nullptr;
  }
  return key;
}

INTERSHEETLIST* LoadInterSheetList(const WCHAR* printerName, const WCHAR* driverName, int n) {
  GlobalBlock<INTERSHEETLIST> made(static_cast<INTERSHEETLIST*>(GlobalAlloc(GPTR, sizeof(INTERSHEETLIST))));
  INTERSHEETLIST* list = made.get();
  if (list == nullptr) return nullptr;
  RegKey owned(OpenInterSheetListKey(printerName, driverName, n));
  // A key that does not open is not an error: the caller gets the zeroed list, and null stays
  // reserved for lack of memory.
  if (!owned) return made.release();
  HKEY key = owned.get();
  ReadName(key, list);
  if (!ReadRows(key, list)) {
    // The head is freed before the error code is set, so that freeing cannot replace the code. No
    // rows hang on it yet, as ReadRows attaches them only on success.
    made.reset();
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (!ReadExact(key, L"TabSettingData", list->TabSettingData, kInterSheetTabBytes)) {
    ZeroMemory(list->TabSettingData, kInterSheetTabBytes);
  }
  return made.release();
}

BOOL SaveInterSheetList(const WCHAR* printerName, const WCHAR* driverName, int n, const INTERSHEETLIST* list) {
  // Refused before the key is opened, so a list that claims rows without a block leaves the
  // registry untouched.
  if (list == nullptr || (list->dwPageListNum != 0 && list->pPageListData == nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  RegKey owned(OpenInterSheetListKey(printerName, driverName, n, true));
  if (!owned) return FALSE;
  HKEY key = owned.get();
  // The length is bounded to 16 characters, so a name without a terminator is not read past its
  // field. The zeroed copy supplies the terminator, which is counted in the size: 5 characters are
  // written as 12 bytes.
  const DWORD nameChars = static_cast<DWORD>(wcsnlen(list->szInterSheetListName, kInterSheetNameChars - 1));
  WCHAR name[kInterSheetNameChars] = {};
  wmemcpy(name, list->szInterSheetListName, nameChars);
  LONG result = RegSetValueExW(key, L"InterSheetListName", 0, REG_SZ, reinterpret_cast<const BYTE*>(name),
                               (nameChars + 1) * sizeof(WCHAR));
  for (DWORD row = 0; result == ERROR_SUCCESS && row < list->dwPageListNum; ++row) {
    WCHAR valueName[32];
    RowValueName(row + 1, valueName);
    result = RegSetValueExW(key, valueName, 0, REG_BINARY,
                            list->pPageListData + static_cast<SIZE_T>(row) * kInterSheetRowBytes, kInterSheetRowBytes);
  }
  // The count follows the rows, so a failed row leaves the former count in place. After a list
  // shrinks from 5 rows to 3, values 4 and 5 remain in the key, but loading stops at the count.
  if (result == ERROR_SUCCESS) {
    const DWORD count = list->dwPageListNum;
    result = RegSetValueExW(key, L"ISPageListNum", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count);
  }
  if (result == ERROR_SUCCESS) {
    result = RegSetValueExW(key, L"TabSettingData", 0, REG_BINARY, reinterpret_cast<const BYTE*>(list->TabSettingData),
                            kInterSheetTabBytes);
  }
  // The key is closed first so that closing it cannot disturb the error code set next.
  owned.reset();
  if (result != ERROR_SUCCESS) SetLastError(static_cast<DWORD>(result));
  return result == ERROR_SUCCESS;
}

void FreeInterSheetList(INTERSHEETLIST* list) {
  if (list == nullptr) return;
  // The row pointer is taken while the head can still be read. Locals are destroyed in reverse
  // order, so the rows go first and the head after them.
  GlobalBlock<INTERSHEETLIST> owned(list);
  GlobalBlock<BYTE> rows(list->pPageListData);
}

InterSheetPtr NewInterSheetList() {
  return InterSheetPtr(static_cast<INTERSHEETLIST*>(GlobalAlloc(GPTR, sizeof(INTERSHEETLIST))));
}

InterSheetPtr CopyInterSheetList(const INTERSHEETLIST& list) {
  InterSheetPtr copy = NewInterSheetList();
  if (copy == nullptr) return nullptr;
  *copy = list;
  // After the structure copy both heads point at the same rows. The pointer is cleared at once, as
  // otherwise an early return would free the source's rows along with the copy.
  copy->pPageListData = nullptr;
  copy->dwPageListNum = 0;
  if (list.dwPageListNum == 0 || list.pPageListData == nullptr) return copy;
  const SIZE_T bytes = static_cast<SIZE_T>(list.dwPageListNum) * kInterSheetRowBytes;
  copy->pPageListData = static_cast<BYTE*>(GlobalAlloc(GMEM_FIXED, bytes));
  if (copy->pPageListData == nullptr) return nullptr;
  memcpy(copy->pPageListData, list.pPageListData, bytes);
  copy->dwPageListNum = list.dwPageListNum;
  return copy;
}

bool SameInterSheetList(const INTERSHEETLIST& a, const INTERSHEETLIST& b) {
  // A count without a block is treated as no rows, as CopyInterSheetList does, so a list and its
  // copy compare equal.
  const DWORD rowsA = a.pPageListData != nullptr ? a.dwPageListNum : 0;
  const DWORD rowsB = b.pPageListData != nullptr ? b.dwPageListNum : 0;
  // The name comparison ends at the terminator, so leftover characters behind it do not matter.
  // Row counts are compared before the row bytes, which keeps memcmp inside both blocks.
  return wcsncmp(a.szInterSheetListName, b.szInterSheetListName, kInterSheetNameChars) == 0 && rowsA == rowsB &&
         memcmp(a.TabSettingData, b.TabSettingData, kInterSheetTabBytes) == 0 &&
         (rowsA == 0 || memcmp(a.pPageListData, b.pPageListData, static_cast<SIZE_T>(rowsA) * kInterSheetRowBytes) == 0);
}
