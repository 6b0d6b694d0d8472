// The two lists of the overlay form management dialog over the session's
// list of forms held in the device: the driver's forms (listed) and the
// forms the device reported that the driver's list lacks (available). The
// dialog edits copies; OK writes them back into the session's list.
#pragma once

#include <cstdint>
#include <vector>

#include "common/contracts/ddproc_records.h"
#include "common/devdesc/devdesc_rows.h"
#include "dproc/uni/marks/forms/form_info_list.h"

struct FormManageLists {
  std::vector<FormInfoEntry> available;  // reported by the device, not listed
  std::vector<FormInfoEntry> driver;     // listed
};

// The device's answer joins the session's list: each reported form (its
// name the file name, its text the form name, its location keyword looked
// up, `defaultLocation` when no row has it) is found or added, and marked
// as held by the device. The marks of an earlier opening are cleared first,
// so a form the device no longer holds is editable again. Texts are read
// within their fields.
void MarkDeviceForms(FormInfoList& list, const OverlayInfo* answer, const WIDECMDROW* locations,
                     int32_t defaultLocation);

// Copies of the session's forms: listed ones in the driver list, those only
// the device holds in the available list.
FormManageLists PartitionForms(const FormInfoList& list);

// Moves available form `index` into the driver list (listed); its index
// there, or -1 for an index outside the list.
int AddAvailableForm(FormManageLists& lists, int index);
// Removes driver form `index`; one the device holds goes back to the
// available list (its index there), any other is dropped (-1).
int RemoveDriverForm(FormManageLists& lists, int index);

// Whether driver form `selected` may stay as it is (always true without a
// selection): it has a file name, and no other form of either list has the
// same file name (without regard to case) at a location of the same text.
bool DriverFormValid(const FormManageLists& lists, int selected, const WIDECMDROW* locations);

// OK: the session's list becomes exactly the dialog's forms, the driver's
// first (so the capacity never drops one of them for an available one). The
// new list is built whole before the old one goes; a form that cannot be
// added (same file and location twice, the list full) is dropped.
void RebuildFormList(FormInfoList& list, const FormManageLists& lists);

// As the dialog closes: the forms only the device holds leave the list.
void DropUnlistedDeviceForms(FormInfoList& list);
