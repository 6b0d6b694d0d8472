// The stored watermark lists of a printer: the shared list in the printer's
// data, the user's personal list and display order under the user's printer
// key ("WMInfoCnt", "WaterMark%d" from 1, 449 bytes each; "WMOrder\WMOrder%02d"
// from 0, 100 bytes each, to the first gap).
//
// A list is replaced so that a process dying at any write leaves the old list
// or the new one whole: the new list is first written as one value beside the
// old (the stage), then record by record, the count last, and the stage is
// removed. A reader that finds a stage reads the list from it: the stage is
// the list from the moment it is written. Each step writes a trace line
// ("watermark store: shared staged", "... shared WaterMark3 written", ...,
// "... shared done").
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "common/oemdev/oemdev_records.h"
#include "common/stores/named_values.h"
#include "dproc/uni/marks/watermark/wmorder.h"
#include "dproc/uni/sheet/stopicons/builtin_stop_icons.h"

// The most watermarks a list holds (what the session allocates, the edit
// dialog keeps to and a stored count is cut to).
inline constexpr int kSessionSharedWatermarks = kSharedLimit;
inline constexpr int kSessionPersonalWatermarks = kPersonalLimit;
inline constexpr int kSessionWatermarkOrder = kSharedLimit + kPersonalLimit;

// How a list was read.
enum class ListLoad {
  Loaded,  // the list (records that could not be read are left out and traced)
  Absent,  // nothing stored: an empty list
  Failed,  // the store could not be read: the list must not be written back from this copy
};

// What a replacement does with the old values numbered above the new count.
enum class StaleTail {
  Empty,   // the shared list: written empty (no data), as every reader of it expects
  Delete,  // the personal list
  Keep,    // seeding: left as they are
};

// The list in `store`: at most `capacity` records (a larger stored count is cut).
ListLoad ReadWatermarkList(NamedValues& store, const WCHAR* listName, size_t capacity, std::vector<WMKINFO>* out);
// Replaces the list in `store` by `n` records. False at the first write that
// fails; the list then reads as before (or, once the stage is written, as new).
bool WriteWatermarkList(NamedValues& store, const WCHAR* listName, const WMKINFO* records, size_t n, StaleTail tail);

// The order rows in `store` (a WMOrder key), at most `capacity`.
ListLoad ReadOrderRows(NamedValues& store, size_t capacity, std::vector<WMORDER>* out);
bool WriteOrderRows(NamedValues& store, const WMORDER* rows, size_t n);

// The display order: the stored rows that name a watermark of their list, in
// stored order, then a row for each shared and then each personal watermark
// that no placed row names; one row per watermark at most.
std::vector<WMORDER> MergeWatermarkOrder(const std::vector<WMORDER>& stored, const WMKINFO* shared, size_t s,
                                         const WMKINFO* personal, size_t p);

// The operations on a printer's lists by name. The personal list and the order
// live under Software\<vendor>\<driver>\<printer> of the current user.
ListLoad GetPrinterWatermarks(HANDLE printer, std::vector<WMKINFO>* out);
// Needs administer access: the printer is opened for it by name.
bool SetPrinterWatermarks(const WCHAR* printerName, const WMKINFO* records, size_t n);
ListLoad GetUserWatermarks(const WCHAR* printerName, const WCHAR* driverName, std::vector<WMKINFO>* out);
bool SetUserWatermarks(const WCHAR* printerName, const WCHAR* driverName, const WMKINFO* records, size_t n);
std::vector<WMORDER> GetUserWatermarkOrder(const WCHAR* printerName, const WCHAR* driverName, const WMKINFO* shared,
                                           size_t s, const WMKINFO* personal, size_t p);
bool SetUserWatermarkOrder(const WCHAR* printerName, const WCHAR* driverName, const WMORDER* rows, size_t n);

// Seeds a printer's shared list with the default watermarks unless it holds
// at least as many records already.
void WriteDefaultWatermarks(HANDLE printer);
