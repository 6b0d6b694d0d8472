/*
 * Sets up print settings and a temporary folder holding a renamed plugin with its data files, then
 * runs jobs through that plugin. Put changes the folder between runs, and StartJob and Print load
 * the plugin anew on each call, so a change takes effect at the next one. Normalized and Count
 * work on spool text, so that two runs can be compared.
 */
#include "badinput_fixture.h"

#include <winspool.h>

#include <regex>

#include "common/oemdev/oemdev_builtin.h"
#include "render_job.h"
#include "render_print.h"

HostDevMode DefaultDevMode() {
  HostDevMode dm(sizeof(OEMDEV));
  DEVMODEW* d = dm.dm();
  d->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
  d->dmOrientation = DMORIENT_PORTRAIT;
  d->dmPaperSize = DMPAPER_A4;
  d->dmCopies = 1;
  InitBuiltinOEMDev(dm.oem());
  return dm;
}

// Starts from the built-in settings and lets the plugin overwrite them in place. If the plugin
// does not load or open, the built-in settings come back unchanged and the error text is dropped.
HostDevMode ModelDefaultDevMode() {
  HostDevMode dm = DefaultDevMode();
  std::wstring error;
  auto module = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  std::unique_ptr<RenderPluginHost> host;
  HANDLE printer = OpenStandinPrinter(&error);
  if (module != nullptr && SUCCEEDED(RenderPluginHost::Open(*module, &host, &error))) {
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    param.hPrinter = printer;
    param.pPublicDMIn = dm.dm();
    param.pPublicDMOut = dm.dm();
    param.pOEMDMOut = dm.oem();
    param.cbBufSize = sizeof(OEMDEV);
    host->plugin()->DevMode(OEMDM_DEFAULT, &param);
  }
  if (printer != nullptr) ClosePrinter(printer);
  return dm;
}

PluginCopy::PluginCopy() {
  WCHAR temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  folder_ = std::wstring(temp) + L"badinput_plugin";
  CreateDirectoryW(folder_.c_str(), nullptr);
  const std::wstring from = DriverFolder() + L"\\";
  // The data files keep their names; only the library is renamed.
  const std::pair<const wchar_t*, const wchar_t*> files[] = {{L"ZEPLOR_G.DLL", L"BADIN_G.DLL"},
                                                             {L"ZEPLOR_D.XQF", L"ZEPLOR_D.XQF"},
                                                             {L"ZEPLOR_M.XQF", L"ZEPLOR_M.XQF"},
                                                             {L"ZEPLOR__.XQF", L"ZEPLOR__.XQF"}};
  for (const auto& [source, target] : files)
    CopyFileW((from + source).c_str(), (folder_ + L"\\" + target).c_str(), FALSE);
}

PluginCopy::~PluginCopy() {
  // RemoveDirectoryW removes only an empty folder, so the files go first.
  for (const wchar_t* name : {L"BADIN_G.DLL", L"ZEPLOR_D.XQF", L"ZEPLOR_M.XQF", L"ZEPLOR__.XQF"})
    DeleteFileW((folder_ + L"\\" + name).c_str());
  RemoveDirectoryW(folder_.c_str());
}

// A null pointer removes the file, while a pointer to an empty string still writes one.
void PluginCopy::Put(const wchar_t* name, const std::string* bytes) {
  const std::wstring path = folder_ + L"\\" + name;
  if (bytes == nullptr)
    DeleteFileW(path.c_str());
  else
    WriteText(path, *bytes);
}

// contextMade tells a job refused at Enable (false) from one refused at StartDoc (true with a
// false result).
bool PluginCopy::StartJob(std::wstring* refusal, bool* contextMade) {
  *contextMade = false;
  std::wstring error;
  // Loaded for this job alone: attach reads the folder's data files afresh.
  auto module = PluginModule::Load(folder_, L"BADIN_G.DLL", &error);
  // Declared after the module, so it is destroyed before it.
  std::unique_ptr<RenderPluginHost> host;
  if (module == nullptr || FAILED(RenderPluginHost::Open(*module, &host, &error))) {
    *refusal = L"not loaded: " + error;
    return false;
  }
  HostDevMode dm = DefaultDevMode();
  RenderJob job(host->plugin(), nullptr, dm.dm(), dm.oem());
  *contextMade = job.Enable();
  const bool started = *contextMade && job.StartDoc(L"bad input", 1) != FALSE;
  *refusal = job.refusal();
  if (started) job.EndDoc();
  return started;
}

bool PluginCopy::Print(const DscDocument& doc, const std::wstring& spool, std::wstring* error) {
  HostDevMode dm = DefaultDevMode();
  return Print(doc, spool, error, &dm);
}

bool PluginCopy::Print(const DscDocument& doc, const std::wstring& spool, std::wstring* error, HostDevMode* dm) {
  auto module = PluginModule::Load(folder_, L"BADIN_G.DLL", error);
  std::unique_ptr<RenderPluginHost> host;
  if (module == nullptr || FAILED(RenderPluginHost::Open(*module, &host, error))) return false;
  HANDLE printer = OpenStandinPrinter(error);
  if (printer == nullptr) return false;
  const bool printed = SpoolDocument(host->plugin(), printer, dm, doc, L"bad input", spool, error);
  ClosePrinter(printer);
  return printed;
}

// The key stays as $1 and its value, up to a quote or line end, becomes a star: @JOBID=42 gives
// @JOBID=*.
std::string Normalized(const std::string& spool) {
  static const std::regex kVarying(R"((@JOBID=|@DATE=|@TIME=|JOBATTR="@JOBTIME=)[^"\r\n]*)");
  return std::regex_replace(spool, kVarying, "$1*");
}

// Counts matches that do not overlap: "aa" occurs twice in "aaaa". The needle must not be empty,
// or the search would never advance.
size_t Count(const std::string& text, const std::string& needle) {
  size_t n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
  return n;
}
