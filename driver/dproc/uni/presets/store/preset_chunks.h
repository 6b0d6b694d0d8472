// A preset list as stored: the records (header, then text) back to back, cut
// into chunks of 16384 bytes, "EasySetData0001" on, with the chunk count in
// "EasySetDataCnt".
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "dproc/uni/presets/store/preset_list.h"
#include "dproc/uni/presets/store/preset_values.h"

inline constexpr DWORD kPresetChunkBytes = 16384;
inline constexpr const WCHAR* kPresetChunkCountValue = L"EasySetDataCnt";
inline constexpr const WCHAR* kPresetChunkFormat = L"EasySetData%04u";
// More chunks than any list the limits allow (50 presets of some hundred
// kilobytes each); a larger count is damage, not a list.
inline constexpr DWORD kMaxPresetChunks = 2048;

// The stored bytes with the chunks that could not be taken: each chunk sits
// at its own place (chunk n at (n-1) * 16384); a chunk that is missing, of
// another type, or of another size than its place asks (every chunk but the
// last is whole) is left zeroed and marked bad.
struct PresetChunkBytes {
  std::vector<BYTE> bytes;
  std::vector<bool> badChunk;  // one per chunk
};

// Reads the chunks of a list. False when no count is stored or the count is
// beyond kMaxPresetChunks (nothing is read then).
bool ReadPresetChunks(const PresetValues& values, PresetChunkBytes* out);

// The records of the chunks as new entries of `kind`, appended to the list
// in stored order. A record must lie whole inside sound chunks and carry a
// sound header; past a damaged record the walk looks for the next sound
// header, so one damaged chunk costs only the presets that touch it.
// Answers the number of entries appended.
int AppendStoredPresets(const PresetChunkBytes& stored, EasySetList* list, uint32_t kind);

// The stored records of the list's entries of `kind` that are not the
// built-in "Default", in list order.
std::vector<BYTE> JoinPresetRecords(const EasySetList* list, uint32_t kind);

// Writes `bytes` as chunks. The count is set to 0 first and to the new
// count last, so a write that fails half-way leaves a list that reads as
// empty rather than new records mixed with old ones; surplus chunks of a
// longer list are deleted afterwards. TRUE when the list was written.
BOOL WritePresetChunks(PresetValues* values, const std::vector<BYTE>& bytes);
