#include "cps/umode/pdev/secure_print_check.h"

#include <string>

#include "common/oemdev/record_facts.h"
#include "common/trace/trace.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/jobid/job_identity.h"
#include "cps/umode/macro/value_sources.h"

bool RefuseSecureJobWithoutPassword(render::RenderJob& job) {
  if (job.oem == nullptr || !IsSecurePrint(*job.oem)) return false;
  job.BeginStreamStart();
  LoadUserAuthSettings(job);
  job.EndStreamStart();
  // The password as the header's "Password" value reads it.
  MacroJob values;
  values.printer = job.printer.handle;
  std::string password;
  const bool given = DecipherSetting(values, job.oem->szJobPassword, sizeof job.oem->szJobPassword,
                                     job.oem->nJobPasswordLen, &password) &&
                     !password.empty();
  SecureZeroMemory(password.data(), password.size());
  if (given) return false;
  const std::wstring& said = NoJobPasswordText();
  Trace(L"job refused: secure print without a password: %ls",
        said.empty() ? L"the job password of secure print is empty" : said.c_str());
  return true;
}
