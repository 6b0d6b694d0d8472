// The authentication servers a user can choose: the model's rows Server01 to
// Server20, relabelled with the names the device gives for the servers it
// has registered. Each dialog works on its own copy, so the names of one
// printer's device never show for another printer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

struct DXLKCAPABILITY;

struct SERVERROW {
  int16_t value;      // 1..20, stored in OEMDEV
  std::wstring name;  // at most 47 characters
  bool registered;    // the device listed this server
};

// The model's rows as the library loaded them (names from the data file).
std::vector<SERVERROW> ModelServerRows();

// Marks the rows the device lists (in ascending server number) and gives
// them the device's names. The count and every name are bounded by the
// capability record's own fields.
void UpdateServerRows(std::vector<SERVERROW>& rows, const DXLKCAPABILITY& capability);

// Fills the list `id`: a registered row as "*name", a registered row
// without a name left out, every other row with its name; the row's value
// as item data. Selects the entry of `chosen`, or none.
void FillServerList(DlgView& view, int id, const std::vector<SERVERROW>& rows, int16_t chosen);
