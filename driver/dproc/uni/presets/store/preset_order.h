// A user's display order of the presets: "EasySetOrderCnt" rows
// "EasySetOrder01" on, each "<kind>,<name>" (0 shared, 1 personal), in the
// printer's per-user key.
#pragma once

#include <windows.h>

#include <cstdint>

#include "dproc/uni/presets/store/preset_list.h"
#include "common/stores/named_values.h"

inline constexpr int kMaxOrderRows = 50;
inline constexpr DWORD kOrderRowChars = 96;

#pragma pack(push, 1)
struct EasySetOrderRow {
  WCHAR name[32];
  int32_t kind;
};
struct EasySetOrderTable {
  int32_t count;
  EasySetOrderRow rows[kMaxOrderRows];
};
#pragma pack(pop)
static_assert(sizeof(EasySetOrderTable) == 4 + 50 * 68);

// Fills the table from the stored rows; a row that is missing, too long or
// without a comma is skipped; a kind other than 0 counts as personal; at most
// 50 rows. A missing count leaves the table empty.
void ReadEasySetOrder(const NamedValues& values, EasySetOrderTable* table);
// Moves, for each row in turn, the first entry still unplaced of that name
// and kind to the end of the new order; the unplaced entries follow in their
// old order.
void ApplyEasySetOrder(const EasySetOrderTable& table, EasySetList* list);
// Writes the list's order (the "Default" entry included): the rows, the
// surplus rows deleted, the count last. A list of more than 50 entries
// writes its first 50; the rest follow them in list order when read back.
BOOL SaveEasySetOrder(const EasySetList* list, NamedValues* values);
// Writes the order after the presets of `kind` were stored: those presets in
// the list's order, and every row of the other kind as stored now, in the
// places the list's entries of that kind hold (the rest after them). Another
// process may have stored presets of the other kind since this list was
// read; its order is theirs to keep. With no stored order, the list's.
BOOL SaveEasySetOrderOfKind(const EasySetList* list, uint32_t kind, NamedValues* values);
