#include "cps/umode/macro/value_cipher.h"

#include "cps/umode/job/user_job_values.h"
#include "cps/umode/macro/macro_placeholder.h"
#include "cps/umode/pjlcrypt/pjl_password.h"

bool EncipherValue(MacroJob* job, std::string* text, size_t limit, bool* enciphered) {
  *enciphered = false;
  // A job always has the model's own description (without its data file no
  // job is made), so its cipher is known here.
  if (job->desc->MachineEncryption == 0) return true;  // the device takes it as it stands
  // The device key the user confirmed for the job, when the model uses one.
  if (job->desc->sw(DevSwitch::EncryptionKey) && job->job != nullptr)
    ApplyUserEncryptionKey(*job->job, &job->devoption);
  char out[kMacroValueLimit] = {};
  const BOOL done = FormatPJLSecret(job->printer, &job->devoption, job->options, text->c_str(), limit, out, sizeof out);
  SecureZeroMemory(text->data(), text->size());
  if (!done) return false;
  text->assign(out);
  *enciphered = true;
  return true;
}
