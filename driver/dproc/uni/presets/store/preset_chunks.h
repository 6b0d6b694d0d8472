// A preset list as stored: the records (header, then text) back to back, cut
// into chunks of 16384 bytes. A store has two slots: the first holds its
// chunks in "EasySetData0001" on with the count in "EasySetDataCnt" (the
// names every earlier version wrote), the second in "EasySetDataB0001" on
// with "EasySetDataBCnt". "EasySetDataSlot" names the slot that holds the
// list (the first when the value is missing). A write fills the other slot
// and switches to it in one last value write, so a process that dies at any
// point leaves the old list or the new one, never a part of either; a save
// that is done leaves the list in the first slot, under the names readers of
// the printer's data know.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "dproc/uni/presets/store/preset_list.h"
#include "common/stores/named_values.h"

inline constexpr DWORD kPresetChunkBytes = 16384;
inline constexpr const WCHAR* kPresetSlotValue = L"EasySetDataSlot";
struct PresetSlotNames {
  const WCHAR* count;
  const WCHAR* chunkFormat;
};
inline constexpr PresetSlotNames kPresetSlots[2] = {{L"EasySetDataCnt", L"EasySetData%04u"},
                                                    {L"EasySetDataBCnt", L"EasySetDataB%04u"}};
inline constexpr const WCHAR* kPresetChunkCountValue = kPresetSlots[0].count;
inline constexpr const WCHAR* kPresetChunkFormat = kPresetSlots[0].chunkFormat;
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

// The slot that holds the list: the one "EasySetDataSlot" names when its
// count is there, else the other one when its count is there, else 0.
unsigned CurrentPresetSlot(const NamedValues& values);

// Reads the chunks of the current slot. False when no count is stored or the
// count is beyond kMaxPresetChunks (nothing is read then).
bool ReadPresetChunks(const NamedValues& values, PresetChunkBytes* out);

// The records of the chunks as new entries of `kind`, appended to the list
// in stored order. A record must lie whole inside sound chunks and carry a
// sound header; past a damaged record the walk looks for the next sound
// header, so one damaged chunk costs only the presets that touch it.
// Answers the number of entries appended.
int AppendStoredPresets(const PresetChunkBytes& stored, EasySetList* list, uint32_t kind);

// The stored records of the list's entries of `kind` that are not the
// built-in "Default", in list order.
std::vector<BYTE> JoinPresetRecords(const EasySetList* list, uint32_t kind);

// Writes `bytes` as chunks into the slot that is not current, then its
// count, then switches "EasySetDataSlot" to it; surplus chunks of a longer
// list once written to that slot are deleted afterwards. When that slot was
// the second, the same steps then write the first slot and switch back to
// it. A write that fails or dies before the first switch leaves the old list
// whole, after it the new one. Each step writes a trace line ("preset store:
// slot 1 chunk 2 of 3 written", "... count written", "... switched"). TRUE
// when the list was written.
BOOL WritePresetChunks(NamedValues* values, const std::vector<BYTE>& bytes);
