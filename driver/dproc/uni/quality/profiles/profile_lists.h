// The printer's colour profiles a user keeps, three lists per user and
// printer under the user's printer key:
//   Printer Resident\RGB Source Profiles   "RGBScNum", "RGBSc0".. (RGB sources)
//   Printer Resident\Simulation Profiles   "ICCSmNum", "ICCSm0".. (simulations)
//   Printer Resident\Destination Profiles  "DESTiNum", "DESTi0".. (destinations)
// The count is a REG_DWORD, each entry a REG_BINARY PROFILEENTRY of 172 bytes.
// A list in memory is a buffer of 12 entries; the management dialog keeps
// at most 10.
//
// Reading takes what it can trust: a count above 12 is cut to 12, an entry
// that is missing or of another size stays, empty, in its place (a choice
// stored by index keeps naming its entry), and each name is ended
// within its field. Writing replaces a list so that a process dying at any
// write leaves the old list or the new one whole (a stage value beside the
// entries, see common/stores/staged_rows.h); entries past the new count stay
// in the key, and readers never look past the count.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_text.h"
#include "common/session/ui_session.h"
#include "common/stores/named_values.h"

enum class ProfileList : int { RgbSource = 0, Simulation = 1, Destination = 2 };
inline constexpr int kProfileListCount = 3;

// The entries a list in memory holds, and the most the management dialog
// lets a user keep.
inline constexpr int kProfileListCapacity = 12;
inline constexpr int kProfileListLimit = 10;
// Characters of a profile's file name and profile name: what their record
// fields keep.
inline constexpr int kProfileNameChars = static_cast<int>(FieldChars(&PROFILEENTRY::szProfileName));
static_assert(FieldChars(&PROFILEENTRY::szDownloadName) == FieldChars(&PROFILEENTRY::szProfileName));

// How a list is read.
enum class ProfileLoad {
  Loaded,  // the list (an entry that could not be read stays empty in its place)
  Absent,  // nothing stored: an empty list
  Failed,  // the store could not be read: this copy must not be written back
};

// The list in `store` (the list's own key): at most 12 entries.
ProfileLoad ReadProfileList(const NamedValues& store, ProfileList list, std::vector<PROFILEENTRY>* out);
// Replaces the list in `store` by `n` entries (at most 12). False at the
// first write that fails; the list then reads as before, or, once the stage
// is written, as the new one.
bool WriteProfileList(NamedValues& store, ProfileList list, const PROFILEENTRY* entries, size_t n);

// The list of a printer for the calling user; `printerName` may carry
// leading backslashes.
ProfileLoad LoadUserProfileList(const WCHAR* printerName, const WCHAR* driverName, ProfileList list,
                                std::vector<PROFILEENTRY>* out);
bool SaveUserProfileList(const WCHAR* printerName, const WCHAR* driverName, ProfileList list,
                         const PROFILEENTRY* entries, size_t n);

// The readers and writers by printer handle. A reader hands back a new
// zeroed 12-entry buffer (local memory, the caller frees it) with the count
// (the caller sets it to 0 first) and answers the registry result of opening
// the key (ERROR_SUCCESS when the list was read); without memory the buffer
// is null and the answer ERROR_SUCCESS with a count of 0. A writer answers
// ERROR_SUCCESS when the whole list was written.
LONG LoadRGBSourceProfiles(HANDLE printer, PROFILEENTRY** entries, int32_t* count);
LONG LoadSimulationProfiles(HANDLE printer, PROFILEENTRY** entries, int32_t* count);
LONG LoadDestinationProfiles(HANDLE printer, PROFILEENTRY** entries, int32_t* count);
LONG SaveRGBSourceProfiles(HANDLE printer, const PROFILEENTRY* entries, int32_t count);
LONG SaveSimulationProfiles(HANDLE printer, const PROFILEENTRY* entries, int32_t count);
LONG SaveDestinationProfiles(HANDLE printer, const PROFILEENTRY* entries, int32_t count);

// The session's copy of a list (SESSIONWORK's three lists, by kind).
PROFILEENTRYLIST* SessionProfileList(SESSIONWORK* work, ProfileList list);
const PROFILEENTRYLIST* SessionProfileList(const SESSIONWORK* work, ProfileList list);

// A new zeroed 12-entry buffer (local memory) holding `entries` (at most 12).
PROFILEENTRY* NewProfileBuffer(const PROFILEENTRY* entries, size_t n);

// Ends both names within their 41-character fields.
void TerminateProfileNames(PROFILEENTRY* entry);
