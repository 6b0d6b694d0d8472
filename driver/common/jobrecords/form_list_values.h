// The stored form of both form lists: "FormCount" (REG_DWORD) and the text
// values "Form1".."Form<n>" under the printer's per-user key. The user-interface
// library's lists, the user-interface plug-in's recording of a new form and
// the renderer's reading of the chosen form all keep to it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/stores/named_values.h"

// The most forms a list holds: a stored count above it is cut to it (a
// damaged count must not turn into billions of reads), and nothing adds
// past it.
inline constexpr uint32_t kFormListLimit = 100;
// The longest path value read (1,040 bytes).
inline constexpr size_t kFormPathChars = 520;
// The lock of a printer's form list (see printer_store_lock.h), held by
// every process that saves it.
inline constexpr WCHAR kFormListLock[] = L"forms";

// The stored count, cut to kFormListLimit; 0 when it cannot be read.
uint32_t ReadFormCount(const NamedValues& store);
// Form<number> as text, taken up to the size the store returns, so a value
// stored without its terminator reads the same; false when it is missing,
// not text, or longer than `maxChars`.
bool ReadFormText(const NamedValues& store, uint32_t number, size_t maxChars, std::wstring* text);
// The stored list: from a whole stage when one is there (a save that did
// not end), else Form1..Form<count>, a value that does not read as a text of
// at most `maxChars` left empty.
std::vector<std::wstring> ReadFormTexts(const NamedValues& store, size_t maxChars);
// Whether a stage of the list is there.
bool HasFormStage(const NamedValues& store);
// Replaces the list so that a process dying at any write leaves the old list
// or the new one: `texts` is first written whole as one value beside the
// list ("FormStage"), then as Form1.. (each with its terminator), then the
// count; the old values past the new count are deleted and the stage
// removed. False at the first write that fails. Each write is traced.
bool WriteFormTexts(NamedValues& store, const std::vector<std::wstring>& texts);

// Finishes a save of the list that a process left half done (a stage is
// there): the list's own values are written from it. True when there was
// none or it was finished. The caller holds the list's lock.
bool FinishFormStage(NamedValues& store);
// What an append to the list came to.
enum class FormAppend {
  kListed,      // the path is listed afterwards (it may have been already)
  kFull,        // the list holds kFormListLimit forms
  kNotLocked,   // another process held the list's lock for the whole wait
  kNotWritten,  // a pending save could not be finished, or a write failed
  kNotMade,     // the file was not made (`make` failed)
};
// Appends `path` to the list of `printerName` in `store` under the list's
// lock, through the same staged save as every other save of it, after
// finishing a pending one. The file itself is made by `make`, called under
// the lock once the path is known to be listed already or to fit, so that
// nothing is made (or emptied) for a list that cannot take it. `named`
// tells whether the list names the path afterwards (a write that failed may
// have left it in the stage, which the next reader finishes): a file the
// list names must not be removed.
FormAppend AppendFormPath(NamedValues& store, const WCHAR* printerName, const std::wstring& path,
                          const std::function<bool()>& make, bool* named);
