// The tray rule: whether an input tray is fitted to the printer, as its
// installed options say, and what a record's trays become when one they name
// is not. The printing preferences, the device capabilities, the Media Type
// Setting dialogs and the rendering plug-in all ask this one rule, so a job
// takes its paper from the trays the preferences show.
#pragma once

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"

// The installed option that says whether the tray of row keyword
// `trayKeyword` is fitted ("InTray2" -> "OpInTray2", "InTrayManual" ->
// "OpManualFeed"); null for a tray no option stands for (the automatic
// tray).
const char* TrayOptionKeyword(const char* trayKeyword);

// Whether `option` is the installed option of one of the model's trays.
bool IsTrayOption(const char* option);

// Whether the tray of keyword `tray` ("InTray2", "InTrayManual") is
// installed: no installed option stands for it (TrayOptionKeyword), the list
// lacks that option, or its choice is "Ena" + the option's keyword (any
// case). A record whose choice names no choice of the list (damaged printer
// data) leaves the tray out.
bool IsTrayInstalled(const DEVOPTITEM* list, const DEVOPTION* opt, const char* tray);

// Whether some tray row of the model has value `tray` (the automatic tray
// has one). True without tray rows: nothing to tell the trays apart by.
bool IsModelTray(const DEVDESC& desc, int16_t tray);

// True when tray value `tray` is a tray of the model that IsTrayInstalled
// says is not installed with `opt`. A value no tray row has counts as
// fitted.
bool IsTrayNotInstalled(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list, int16_t tray);

// The trays a record names: the job's own and those of its covers, its
// separator pages and its transparency interleaves.
enum class TrayUse : uint8_t { Job, FrontCover, BackCover, Separator, Interleaf };
inline constexpr int kTrayUseCount = 5;

// What the rule dropped from a record: for each use, the tray it named that
// the printer does not have, 0 when none was dropped.
struct DROPPEDTRAYS {
  int16_t tray[kTrayUseCount] = {};
  int16_t& operator[](TrayUse use) { return tray[static_cast<int>(use)]; }
  int16_t operator[](TrayUse use) const { return tray[static_cast<int>(use)]; }
  bool Any() const;
};

// The record's tray field of a use.
int16_t& TrayOfUse(OEMDEV& oem, TrayUse use);

// Whether the record prints anything from the tray of `use`: the job's own
// always, a cover's while that cover is on, the separator pages' while they
// are on, the interleaves' while transparencies are interleaved.
bool TrayUseAsked(const OEMDEV& oem, TrayUse use);

// The records a note says a job or the printing preferences went by.
inline constexpr WCHAR kStoredOptionsRecord[] =
    L"as the printer's stored options say (printer properties, Configure page)";
inline constexpr WCHAR kDeviceReadRecord[] = L"as the printer reported when the printing preferences opened";

// Tells the job's owner (a note, common/trace/trace.h) that `use` gave up
// tray value `tray`, which is not installed on the printer `record` says
// (one of the two records above), and where its paper comes from instead.
void NoteTrayGivenUp(const DEVDESC& desc, TrayUse use, int16_t tray, const WCHAR* record);

// Every tray of `oem` that a use it asks for (TrayUseAsked) names and the
// printer lacks (IsTrayNotInstalled) gives way: the job's tray to the automatic tray, a cover, separator or
// interleaf tray to "same as the document" (which then follows the job's own
// tray). Answers what was dropped; the record is changed only then.
DROPPEDTRAYS DropTraysNotFitted(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list, OEMDEV* oem);
