#include "dproc/uni/presets/store/preset_chunks.h"

#include <algorithm>
#include <cstring>

#include "common/trace/trace.h"

namespace {

// Whether [start, end) of the stored bytes avoids every bad chunk.
bool InSoundChunks(const PresetChunkBytes& stored, size_t start, size_t end) {
  if (end > stored.bytes.size() || start >= end) return false;
  for (size_t c = start / kPresetChunkBytes; c <= (end - 1) / kPresetChunkBytes; ++c) {
    if (stored.badChunk[c]) return false;
  }
  return true;
}

// The size of a sound record at `at`, or 0.
size_t RecordAt(const PresetChunkBytes& stored, size_t at, EASYSETHEADER* header) {
  const size_t size = stored.bytes.size();
  if (at > size || size - at < sizeof(EASYSETHEADER)) return 0;
  memcpy(header, stored.bytes.data() + at, sizeof *header);
  if (!IsSoundPresetHeader(*header) || header->textBytes == 0) return 0;
  if (header->textBytes > size - at - sizeof(EASYSETHEADER)) return 0;
  const size_t length = sizeof(EASYSETHEADER) + header->textBytes;
  return InSoundChunks(stored, at, at + length) ? length : 0;
}

}  // namespace

unsigned CurrentPresetSlot(const NamedValues& values) {
  DWORD named = 0;
  if (!ReadPresetCount(values, kPresetSlotValue, &named) || named > 1) named = 0;
  DWORD count = 0;
  if (ReadPresetCount(values, kPresetSlots[named].count, &count)) return named;
  return ReadPresetCount(values, kPresetSlots[1 - named].count, &count) ? 1 - named : 0;
}

bool ReadPresetChunks(const NamedValues& values, PresetChunkBytes* out) {
  out->bytes.clear();
  out->badChunk.clear();
  const PresetSlotNames& slot = kPresetSlots[CurrentPresetSlot(values)];
  DWORD count = 0;
  if (!ReadPresetCount(values, slot.count, &count) || count > kMaxPresetChunks) return false;
  out->bytes.assign(static_cast<size_t>(count) * kPresetChunkBytes, 0);
  std::vector<DWORD> sizes(count, 0);  // 0: missing or not binary
  for (DWORD n = 1; n <= count; ++n) {
    BYTE* place = out->bytes.data() + static_cast<size_t>(n - 1) * kPresetChunkBytes;
    DWORD type = 0;
    DWORD got = 0;
    const DWORD error = values.Read(NumberedValueName(slot.chunkFormat, n).c_str(), &type, place,
                                    kPresetChunkBytes, &got);
    if (error == ERROR_SUCCESS && type == REG_BINARY && got <= kPresetChunkBytes) {
      sizes[n - 1] = got;
    } else {
      memset(place, 0, kPresetChunkBytes);
    }
  }
  // The stored data ends with the last chunk there is; only that one may be
  // shorter than a whole chunk.
  size_t chunks = count;
  while (chunks > 0 && sizes[chunks - 1] == 0) --chunks;
  out->badChunk.assign(chunks, false);
  for (size_t c = 0; c < chunks; ++c) {
    const bool sound = sizes[c] == kPresetChunkBytes || (c + 1 == chunks && sizes[c] > 0);
    if (!sound) {
      memset(out->bytes.data() + c * kPresetChunkBytes, 0, kPresetChunkBytes);
      out->badChunk[c] = true;
    }
  }
  out->bytes.resize(chunks == 0 ? 0 : (chunks - 1) * kPresetChunkBytes + sizes[chunks - 1]);
  return true;
}

int AppendStoredPresets(const PresetChunkBytes& stored, EasySetList* list, uint32_t kind) {
  int appended = 0;
  size_t at = 0;
  const size_t size = stored.bytes.size();
  while (at < size) {
    EASYSETHEADER header{};
    const size_t length = RecordAt(stored, at, &header);
    if (length == 0) {
      at += sizeof(WCHAR);  // records start at even offsets: look for the next one
      continue;
    }
    const auto* text = reinterpret_cast<const WCHAR*>(stored.bytes.data() + at + sizeof header);
    EasySetEntry* entry = MakePresetEntry(header, text, header.textBytes);
    if (entry == nullptr) break;
    if (!AppendEasySet(list, entry, kind)) {
      FreePresetEntry(entry);
      break;
    }
    ++appended;
    at += length;
  }
  return appended;
}

std::vector<BYTE> JoinPresetRecords(const EasySetList* list, uint32_t kind) {
  std::vector<BYTE> bytes;
  for (const EasySetEntry* e = list != nullptr ? list->first : nullptr; e != nullptr; e = e->next) {
    if (e->isDefault != 0 || e->kind != kind) continue;
    const auto* head = reinterpret_cast<const BYTE*>(&e->header);
    const auto* text = reinterpret_cast<const BYTE*>(e->text);
    bytes.insert(bytes.end(), head, head + sizeof e->header);
    bytes.insert(bytes.end(), text, text + e->header.textBytes);
  }
  return bytes;
}

namespace {

// Writes the chunks of `bytes` into slot `target`, then its count, then
// switches "EasySetDataSlot" to it, and deletes the surplus chunks of a
// longer list once written to that slot. ERROR_SUCCESS, or the error of the
// write that failed (the slot is then not switched to).
DWORD WriteSlot(NamedValues* values, const std::vector<BYTE>& bytes, size_t chunks, DWORD target) {
  const PresetSlotNames& slot = kPresetSlots[target];
  for (size_t n = 1; n <= chunks; ++n) {
    const size_t from = (n - 1) * kPresetChunkBytes;
    const DWORD length = static_cast<DWORD>(std::min<size_t>(kPresetChunkBytes, bytes.size() - from));
    const DWORD error = values->Write(NumberedValueName(slot.chunkFormat, static_cast<unsigned>(n)).c_str(),
                                      REG_BINARY, bytes.data() + from, length);
    if (error != ERROR_SUCCESS) return error;
    Trace(L"preset store: slot %lu chunk %u of %u written", target, static_cast<unsigned>(n), static_cast<unsigned>(chunks));
  }
  const DWORD count = static_cast<DWORD>(chunks);
  DWORD error = values->Write(slot.count, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count);
  if (error != ERROR_SUCCESS) return error;
  Trace(L"preset store: slot %lu count written", target);
  error = values->Write(kPresetSlotValue, REG_DWORD, reinterpret_cast<const BYTE*>(&target), sizeof target);
  if (error != ERROR_SUCCESS) return error;
  Trace(L"preset store: slot %lu switched", target);
  for (unsigned n = count + 1; values->Remove(NumberedValueName(slot.chunkFormat, n).c_str()) == ERROR_SUCCESS;
       ++n) {
  }
  return ERROR_SUCCESS;
}

}  // namespace

BOOL WritePresetChunks(NamedValues* values, const std::vector<BYTE>& bytes) {
  if (values == nullptr) return FALSE;
  const size_t chunks = (bytes.size() + kPresetChunkBytes - 1) / kPresetChunkBytes;
  if (chunks > kMaxPresetChunks) {
    SetLastError(ERROR_FILE_TOO_LARGE);
    return FALSE;
  }
  // The new list goes into the slot that is not current and is switched in.
  // When that was the second slot, the list is then written to the first
  // one as well and switched back: once a save is done, the first slot's
  // values hold the list, for any reader that knows only their names.
  const DWORD current = CurrentPresetSlot(*values);
  const DWORD error = WriteSlot(values, bytes, chunks, 1 - current);
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return FALSE;
  }
  // The list is kept from here on; a first slot that cannot be written
  // leaves it in the second, where the store reads it.
  if (current == 0) {
    if (const DWORD copy = WriteSlot(values, bytes, chunks, 0); copy != ERROR_SUCCESS)
      Trace(L"preset store: the list stays in slot 1, the first slot could not be written (error %lu)", copy);
  }
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}
