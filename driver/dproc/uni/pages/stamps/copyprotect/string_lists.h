// The two lists whose rows may stand for strings or patterns stored in the
// device: the stamp string list (print items page and string dialog) and
// the background pattern list (composite method page and string dialog).
// Each item's data is its row.
#pragma once

#include "common/oemdev/oemdev.h"
#include "common/stamps/copy_protect_strings.h"
#include "dproc/uni/pages/protocol/page_services.h"

// The rows in table order up to the end row; a registered device string is
// shown as "*name", left out when it has no name.
void FillDeviceSlotList(DlgView& view, int id, const DEVSLOTITEM* rows);

// The stamp string: a device string row when the record chooses a device
// string (its slot), else a fixed string row (its value); no selection when
// no row matches.
void SelectStampString(DlgView& view, int id, const OEMDEV& oem);
// Stores the selected row: a device string sets the slot and the type 1, a
// fixed string its value and the type 0. False without a selection.
bool ReadStampString(const DlgView& view, int id, OEMDEV* oem);

// The background pattern: the first device-slot row of the record's value.
void SelectBackPattern(DlgView& view, int id, const OEMDEV& oem);
// Stores the selected row's value when it is a device-slot row.
bool ReadBackPattern(const DlgView& view, int id, OEMDEV* oem);

// A choice in the stamp string or pattern list as a handler makes it: the
// fields written, the rules asked about `id`, everything put back (list
// too) when they refuse. Answers the rules' answer.
int ChooseStampString(PAGEENV& env, int id);
int ChooseBackPattern(PAGEENV& env, int id);
