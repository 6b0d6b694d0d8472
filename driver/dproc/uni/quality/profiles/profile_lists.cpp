/*
 * Keeps a user's three profile lists for a printer in the registry and gives access to the
 * session's copies. The handle functions resolve printer and driver names, the name functions open
 * the list's key, and ReadProfileList and WriteProfileList work on the values in it. A save writes
 * the whole list into one stage value, then the single entries, then the count, and clears the
 * stage last. A reader looks for the stage first, so a save cut off halfway still reads as one
 * whole list.
 */
#include "dproc/uni/quality/profiles/profile_lists.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>

#include "common/facts/printer_facts.h"
#include "common/facts/printer_reg_path.h"
#include "common/facts/vendor_word.h"
#include "common/handles/handles.h"
#include "common/trace/trace.h"
#include "common/stores/staged_rows.h"

namespace {

struct ListNames {
  const WCHAR* subKey;
  const WCHAR* count;
  const WCHAR* entry;  // format with the entry's number from 0
  const WCHAR* stage;
};

// Indexed by the value of ProfileList, so the rows must stay in the order RGB source, simulation,
// destination.
constexpr ListNames kNames[kProfileListCount] = {
    {L"Printer Resident\\RGB Source Profiles", L"RGBScNum", L"RGBSc%u", L"RGBScStage"},
    {L"Printer Resident\\Simulation Profiles", L"ICCSmNum", L"ICCSm%u", L"ICCSmStage"},
    {L"Printer Resident\\Destination Profiles", L"DESTiNum", L"DESTi%u", L"DESTiStage"},
};

const ListNames& NamesOf(ProfileList list) { return kNames[static_cast<int>(list)]; }

// The stored count; ERROR_FILE_NOT_FOUND when none is stored.
DWORD ReadCount(const NamedValues& store, const WCHAR* name, uint32_t* count) {
  std::vector<BYTE> bytes;
  const DWORD status = ReadValueBytes(store, name, &bytes, nullptr);
  if (status != ERROR_SUCCESS) return status;
  // A count of another size is reported as an error and not as missing, so that ReadProfileList
  // answers Failed and the caller does not write its empty copy back.
  if (bytes.size() != sizeof(uint32_t)) return ERROR_INVALID_DATA;
  std::memcpy(count, bytes.data(), sizeof *count);
  return ERROR_SUCCESS;
}

// Gives an empty key when a name is null or the key cannot be opened; callers test for that before
// using it. `create` is set for saving only, so loading does not ask for a new key.
RegKey ListKey(const WCHAR* printerName, const WCHAR* driverName, ProfileList list, bool create) {
  RegKey key;
  if (printerName == nullptr || driverName == nullptr ||
      OpenUserPrinterKey(GetVendorWord(), driverName, printerName, NamesOf(list).subKey, create, key.out()) !=
          ERROR_SUCCESS) {
    key.reset();
  }
  return key;
}

struct HandleNames {
  WCHAR printer[260] = {};
  WCHAR driver[kDriverNameChars] = {};
};

// Fills both names or answers false; the driver is asked for only once the printer's name is
// known.
bool NamesOfPrinter(HANDLE printer, HandleNames* names) {
  return printer != nullptr && printer != INVALID_HANDLE_VALUE && QueryPrinterName(printer, names->printer, 260) &&
         QueryDriverName(printer, names->driver);
}

// The buffer is allocated before the handle is checked, so the caller has one to free even after
// ERROR_INVALID_HANDLE. On that path `*count` is not written, which is why the caller must set it
// to 0 first.
LONG LoadByHandle(HANDLE printer, ProfileList list, PROFILEENTRY** entries, int32_t* count) {
  *entries = NewProfileBuffer(nullptr, 0);
  if (*entries == nullptr) return ERROR_SUCCESS;
  HandleNames names;
  if (!NamesOfPrinter(printer, &names)) return ERROR_INVALID_HANDLE;
  std::vector<PROFILEENTRY> read;
  const ProfileLoad load = LoadUserProfileList(names.printer, names.driver, list, &read);
  // Fits the buffer because a list is read with at most kProfileListCapacity entries, the size
  // NewProfileBuffer allocates.
  std::copy(read.begin(), read.end(), *entries);
  *count = static_cast<int32_t>(read.size());
  if (load == ProfileLoad::Absent) return ERROR_FILE_NOT_FOUND;
  return load == ProfileLoad::Failed ? ERROR_READ_FAULT : ERROR_SUCCESS;
}

LONG SaveByHandle(HANDLE printer, ProfileList list, const PROFILEENTRY* entries, int32_t count) {
  HandleNames names;
  if (!NamesOfPrinter(printer, &names)) return ERROR_INVALID_HANDLE;
  // Checked while still signed: -1 cast to size_t would become a huge count. A bad count is told
  // apart from a failed write by its own error code.
  if (count < 0 || count > kProfileListCapacity) return ERROR_INVALID_PARAMETER;
  return SaveUserProfileList(names.printer, names.driver, list, entries, static_cast<size_t>(count))
             ? ERROR_SUCCESS
             : ERROR_WRITE_FAULT;
}

}  // namespace

// The last of the 41 characters is overwritten, so a name filling the whole field loses its final
// character and a shorter one is unchanged.
void TerminateProfileNames(PROFILEENTRY* entry) {
  entry->szProfileName[std::size(entry->szProfileName) - 1] = L'\0';
  entry->szDownloadName[std::size(entry->szDownloadName) - 1] = L'\0';
}

PROFILEENTRY* NewProfileBuffer(const PROFILEENTRY* entries, size_t n) {
  // LPTR zeroes the memory, so the places after the copied entries are empty entries. Null is
  // returned only when the allocation fails.
  auto* buffer = static_cast<PROFILEENTRY*>(LocalAlloc(LPTR, sizeof(PROFILEENTRY) * kProfileListCapacity));
  if (buffer != nullptr && entries != nullptr) {
    std::copy(entries, entries + std::min<size_t>(n, kProfileListCapacity), buffer);
  }
  return buffer;
}

ProfileLoad ReadProfileList(const NamedValues& store, ProfileList list, std::vector<PROFILEENTRY>* out) {
  const ListNames& names = NamesOf(list);
  out->clear();
  // A whole stage is the newest list, left by a save that did not reach its last step. It wins
  // over the single entries, which may be partly old and partly new.
  switch (ReadStagedRows(store, names.stage, kProfileListCapacity, out)) {
    case StageRead::Whole:
      for (PROFILEENTRY& e : *out) TerminateProfileNames(&e);
      return ProfileLoad::Loaded;
    case StageRead::Damaged:
      Trace(L"profile lists: a damaged stage %ls is left out", names.stage);
      // Emptied again so that no staged row precedes the entries pushed below. The stage is
      // written before any entry, so one cut short leaves the old entries intact.
      out->clear();
      break;
    case StageRead::None:
      break;
  }
  uint32_t count = 0;
  const DWORD status = ReadCount(store, names.count, &count);
  if (status == ERROR_FILE_NOT_FOUND) return ProfileLoad::Absent;
  if (status != ERROR_SUCCESS) {
    Trace(L"profile lists: %ls cannot be read (%lu)", names.count, status);
    return ProfileLoad::Failed;
  }
  if (count > static_cast<uint32_t>(kProfileListCapacity)) {
    Trace(L"profile lists: %ls says %u, %d entries are read", names.count, count, kProfileListCapacity);
    count = kProfileListCapacity;
  }
  for (uint32_t n = 0; n < count; ++n) {
    WCHAR name[24];
    swprintf(name, std::size(name), names.entry, n);
    std::vector<BYTE> bytes;
    const DWORD read = ReadValueBytes(store, name, &bytes, nullptr);
    if (read != ERROR_SUCCESS || bytes.size() != sizeof(PROFILEENTRY)) {
      // Kept in its place, empty: a choice stored as its index (256 + i,
      // 128 + i) names the same entry as before, never the one after it.
      Trace(L"profile lists: %ls holds no profile (%lu, %u bytes); kept empty", name, read,
            static_cast<unsigned>(bytes.size()));
      out->push_back(PROFILEENTRY{});
      continue;
    }
    PROFILEENTRY entry;
    std::memcpy(&entry, bytes.data(), sizeof entry);
    TerminateProfileNames(&entry);
    out->push_back(entry);
  }
  return ProfileLoad::Loaded;
}

bool WriteProfileList(NamedValues& store, ProfileList list, const PROFILEENTRY* entries, size_t n) {
  const ListNames& names = NamesOf(list);
  // Refused before anything is written. Zero entries are allowed, even with a null pointer: a
  // count of 0 is stored and the list then reads as Loaded and empty, not as Absent.
  if (n > static_cast<size_t>(kProfileListCapacity) || (n != 0 && entries == nullptr)) return false;
  // Must come before the first entry. Once it has succeeded, a failure in any later step leaves
  // the stage in place and readers take the new list from it.
  if (!WriteStagedRows(store, names.stage, entries, n)) return false;
  Trace(L"profile lists: %ls written", names.stage);
  for (uint32_t i = 0; i < n; ++i) {
    WCHAR name[24];
    swprintf(name, std::size(name), names.entry, i);
    if (store.Write(name, REG_BINARY, reinterpret_cast<const BYTE*>(&entries[i]), sizeof(PROFILEENTRY)) !=
        ERROR_SUCCESS) {
      return false;
    }
    Trace(L"profile lists: %ls written", name);
  }
  const DWORD count = static_cast<DWORD>(n);
  if (store.Write(names.count, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count) != ERROR_SUCCESS) {
    return false;
  }
  Trace(L"profile lists: %ls written", names.count);
  // Last, because until the entries and the count are all written only the stage holds the new
  // list whole. If clearing fails the answer is false although the new list is already stored.
  if (!ClearStoredValue(store, names.stage)) return false;
  Trace(L"profile lists: %ls cleared", names.stage);
  return true;
}

ProfileLoad LoadUserProfileList(const WCHAR* printerName, const WCHAR* driverName, ProfileList list,
                                std::vector<PROFILEENTRY>* out) {
  out->clear();
  RegKey key = ListKey(printerName, driverName, list, false);
  if (!key) return ProfileLoad::Absent;
  RegistryValues values(std::move(key));
  return ReadProfileList(values, list, out);
}

bool SaveUserProfileList(const WCHAR* printerName, const WCHAR* driverName, ProfileList list,
                         const PROFILEENTRY* entries, size_t n) {
  RegKey key = ListKey(printerName, driverName, list, true);
  if (!key) return false;
  RegistryValues values(std::move(key));
  return WriteProfileList(values, list, entries, n);
}

// This and the five functions below only fix the kind of list; buffer, count and error rules are
// those of LoadByHandle and SaveByHandle.
LONG LoadRGBSourceProfiles(HANDLE printer, PROFILEENTRY** entries, int32_t* count) {
  return LoadByHandle(printer, ProfileList::RgbSource, entries, count);
}
LONG LoadSimulationProfiles(HANDLE printer, PROFILEENTRY** entries, int32_t* count) {
  return LoadByHandle(printer, ProfileList::Simulation, entries, count);
}
LONG LoadDestinationProfiles(HANDLE printer, PROFILEENTRY** entries, int32_t* count) {
  return LoadByHandle(printer, ProfileList::Destination, entries, count);
}
LONG SaveRGBSourceProfiles(HANDLE printer, const PROFILEENTRY* entries, int32_t count) {
  return SaveByHandle(printer, ProfileList::RgbSource, entries, count);
}
LONG SaveSimulationProfiles(HANDLE printer, const PROFILEENTRY* entries, int32_t count) {
  return SaveByHandle(printer, ProfileList::Simulation, entries, count);
}
LONG SaveDestinationProfiles(HANDLE printer, const PROFILEENTRY* entries, int32_t count) {
  return SaveByHandle(printer, ProfileList::Destination, entries, count);
}

// Points into the session's work area and is not a copy: changes through it change the session,
// and it lasts no longer than `work`.
PROFILEENTRYLIST* SessionProfileList(SESSIONWORK* work, ProfileList list) {
  if (work == nullptr) return nullptr;
  switch (list) {
    case ProfileList::RgbSource:
      return &work->rgbProfiles;
    case ProfileList::Simulation:
      return &work->simulationProfiles;
    case ProfileList::Destination:
      return &work->destinationProfiles;
  }
  return nullptr;
}

const PROFILEENTRYLIST* SessionProfileList(const SESSIONWORK* work, ProfileList list) {
  // The cast only reuses the switch above; nothing is written, and the result is const again.
  return SessionProfileList(const_cast<SESSIONWORK*>(work), list);
}
