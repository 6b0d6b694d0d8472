// A stored list replaced so that a process dying at any write leaves the old
// list or the new one whole: before the list's own values are rewritten, the
// whole new list is written as one value beside them (the stage: a head with
// a magic word, the row size and the row count, then the rows). A reader that
// finds a whole stage takes the list from it; the writer removes the stage
// once the list's own values are complete. One registry or printer-data value
// is written whole or not at all, so the stage is the switch in one step.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/stores/named_values.h"

inline constexpr uint32_t kStageMagic = 0x54534D57;  // "WMST"

struct StageHead {
  uint32_t magic;
  uint32_t rowBytes;
  uint32_t rows;
};

// Writes the stage of `n` rows; false when the write failed.
template <typename Row>
bool WriteStagedRows(NamedValues& store, const WCHAR* stageName, const Row* rows, size_t n) {
  std::vector<BYTE> bytes(sizeof(StageHead) + n * sizeof(Row));
  const StageHead head{kStageMagic, static_cast<uint32_t>(sizeof(Row)), static_cast<uint32_t>(n)};
  std::memcpy(bytes.data(), &head, sizeof head);
  if (n != 0) std::memcpy(bytes.data() + sizeof head, rows, n * sizeof(Row));
  return store.Write(stageName, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

enum class StageRead {
  None,     // no stage, or one cleared: the list's own values count
  Whole,    // the list was taken from the stage
  Damaged,  // a stage of another shape: left out
};

// The staged list, when a whole one of at most `capacity` rows is there.
template <typename Row>
StageRead ReadStagedRows(const NamedValues& store, const WCHAR* stageName, size_t capacity, std::vector<Row>* out) {
  std::vector<BYTE> bytes;
  DWORD type = 0;
  if (ReadValueBytes(store, stageName, &bytes, &type) != ERROR_SUCCESS || bytes.empty()) return StageRead::None;
  StageHead head{};
  if (type != REG_BINARY || bytes.size() < sizeof head) return StageRead::Damaged;
  std::memcpy(&head, bytes.data(), sizeof head);
  if (head.magic != kStageMagic || head.rowBytes != sizeof(Row) || head.rows > capacity ||
      bytes.size() != sizeof head + static_cast<size_t>(head.rows) * sizeof(Row)) {
    return StageRead::Damaged;
  }
  out->assign(head.rows, Row{});
  if (head.rows != 0) std::memcpy(out->data(), bytes.data() + sizeof head, head.rows * sizeof(Row));
  return StageRead::Whole;
}

// The value no longer counts: removed, or written empty where the store
// cannot remove values (Wine's spooler removes no printer data).
inline bool ClearStoredValue(NamedValues& store, const WCHAR* name) {
  const DWORD status = store.Remove(name);
  if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) return true;
  return store.Write(name, REG_BINARY, nullptr, 0) == ERROR_SUCCESS;
}
