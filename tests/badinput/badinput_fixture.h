// Shared pieces of the bad-input tests: whole files, the plug-in loaded
// from a folder of its own beside data files of the test's choosing, and
// jobs printed through the host stand-in.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "dsc_document.h"
#include "host_devmode.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "temp_files.h"

// A job's DEVMODE with the built-in default settings, as the host builds it.
HostDevMode DefaultDevMode();

// The same DEVMODE defaulted by the rendering plug-in itself
// (OEMDM_DEFAULT): the model's defaults, which replace a private part that
// is not the model's.
HostDevMode ModelDefaultDevMode();

// The rendering plug-in copied into a folder of its own (as BADIN_G.DLL),
// with the model's data files until a test puts others there.
class PluginCopy {
 public:
  PluginCopy();
  ~PluginCopy();
  // Replaces (or, with null, removes) the data file `name` of the folder.
  void Put(const wchar_t* name, const std::string* bytes);
  // Loads the copy, as the host does for a job, enables a PDEV for a job of
  // the built-in settings and starts a document on it. True when started;
  // otherwise `refusal` holds what the host reports. `*contextMade` tells
  // whether the PDEV was made (a device context an application asks about
  // the printer needs no more).
  bool StartJob(std::wstring* refusal, bool* contextMade);
  // Prints `doc` through the copy into `spool`; false with `error` set when
  // the job was refused.
  bool Print(const DscDocument& doc, const std::wstring& spool, std::wstring* error);
  // The same with the settings of `dm`.
  bool Print(const DscDocument& doc, const std::wstring& spool, std::wstring* error, HostDevMode* dm);
  const std::wstring& folder() const { return folder_; }

 private:
  std::wstring folder_;
};

// A spool file's text with what changes from job to job (the job
// identifier, date and time values) blanked, so two jobs of the same
// settings compare equal.
std::string Normalized(const std::string& spool);

// How often `needle` occurs in `text`.
size_t Count(const std::string& text, const std::string& needle);
