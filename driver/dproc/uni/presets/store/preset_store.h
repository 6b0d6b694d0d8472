// The two persisted preset lists of a printer and the built-in "Default":
// shared presets in the printer data (written only through a handle opened
// with the right to administer the printer), personal presets and the order
// in the printer's per-user key.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/presets/store/preset_list.h"
#include "common/stores/named_values.h"

// The printer's default-settings text that a settings import leaves.
inline constexpr const WCHAR* kDefaultPresetTextValue = L"DefaultEasySet";

// The name of the built-in preset ("Default" unless the common page table
// names it otherwise) and of the untitled state ("Untitled"); 31 characters
// at most.
const WCHAR* BuiltinPresetName();
const WCHAR* UntitledPresetName();

// Appends the stored presets (see AppendStoredPresets); the number appended.
int LoadSharedEasySets(HANDLE printer, EasySetList* list);
int LoadPersonalEasySets(const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName, EasySetList* list);

// The shared presets into the printer data of a handle opened with the right
// to administer the printer.
BOOL SaveSharedEasySets(const EasySetList* list, HANDLE adminPrinter);
// Opens the printer with PRINTER_ACCESS_ADMINISTER and saves; FALSE
// (ERROR_ACCESS_DENIED from the spooler) when the caller lacks the right.
BOOL SaveSharedEasySetsByName(const EasySetList* list, const WCHAR* printerName);
BOOL SavePersonalEasySets(const EasySetList* list, const WCHAR* vendor, const WCHAR* printerName,
                          const WCHAR* driverName);
// The names of the list's presets of `kind`.
std::vector<std::wstring> EasySetNamesOf(const EasySetList* list, uint32_t kind);
// Reads the stored presets of `kind` again and appends to `list` those whose
// names `known` lacks: presets another process stored since `list` was read,
// which a save of `list` would otherwise drop. Call it holding the
// PresetStoreLock of the printer, then save. FALSE with ERROR_ALREADY_EXISTS
// when such a preset has the name of one of the list's (nothing appended).
BOOL MergeStoredEasySets(EasySetList* list, uint32_t kind, const std::vector<std::wstring>& known,
                         const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName);
// Stores the list's presets of `kind` and the order as the save of a new
// preset does: under the printer's PresetStoreLock, after merging in what
// other processes stored (MergeStoredEasySets). `known` names the presets of
// `kind` the list held before the new one was added.
BOOL StoreEasySetsMerged(EasySetList* list, uint32_t kind, const std::vector<std::wstring>& known,
                         const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName);
BOOL SaveEasySetOrderOf(const EasySetList* list, const WCHAR* vendor, const WCHAR* printerName,
                        const WCHAR* driverName);

// "Default" from the printer's "DefaultEasySet" text with a header of this
// driver (protected, flags clear); null when the value is missing or is no
// settings text.
EasySetEntry* CreateDefaultEasySetFromPrinter(HANDLE printer);
// "Default" as the list needs it: from "DefaultEasySet", else built from
// `defaults` (the printer's "DefaultOEMDEV" or the built-in record). isDefault
// is set. A copy of the one made last when it was made from the same
// (kept_builtin_preset.h).
EasySetEntry* MakeDefaultEasySet(HANDLE printer, const OEMDEV& defaults);

// The whole list of a printer: "Default", the shared presets, the personal
// presets, in the user's order. Null only when "Default" cannot be made.
EasySetList* LoadPrinterEasySets(HANDLE printer, const OEMDEV& defaults);

// The header of a settings or preset file: its [DriverInfo] and
// [EasySetName] decoded over a header with the magic set. FALSE when the
// file cannot be read or the header does not decode.
BOOL ReadEasySetFileHeader(const WCHAR* path, EASYSETHEADER* header);
