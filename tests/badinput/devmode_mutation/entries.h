// Every entry that takes a DEVMODE, fed with one mutated DEVMODE, and what
// each must never do: crash, read past the bytes it was given, hand back a
// record with a stale checksum or a text without its terminator, answer
// public fields that disagree with the private record, or print a job
// whose settings are not those of the record it was left with.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/host/oem_interfaces.h"
#include "mutations.h"

struct Entries {
  IPrintOemUI2* ui;
  IPrintOemPS2* render;
  // The rendering library: each job gets a plug-in object of its own, as
  // the host makes one for each time it enables the driver.
  const class PluginModule* renderModule;
  // The settings exports of the user-interface library for callers outside
  // the driver set (null when not bound).
  PFN_Prc_MergeDMode mergeDMode;
  PFN_Prc_DeviceCapabilities deviceCapabilities;
  HANDLE printer;
  int copiesMax;
  std::wstring spoolFolder;  // where each job's spool file is kept for Ghostscript
};

struct Finding {
  std::string cls;    // the fault class
  std::string entry;  // the entry that showed it
  std::string what;
};

// The entry being run, named when the program ends on a fault.
extern const char* volatile g_currentEntry;

// Opens the document property sheet on the DEVMODE the host converted
// from `bytes` and shows each of its pages once (as printing preferences
// open on an application's DEVMODE), then closes it.
void OpenDocumentSheet(const Entries& e, const DevModeBytes& converted, std::vector<Finding>* out);

// Runs every entry on `bytes`; `sheet` adds the document property sheet; `job` adds a printed one-page job and its
// second print from the record the renderer left. `seed` is the DEVMODE the
// host holds for the printer (the output side of the conversions).
std::vector<Finding> RunEntries(const Entries& e, const DevModeBytes& seed, const DevModeBytes& bytes, bool sheet,
                                bool job, const std::string& caseId);
