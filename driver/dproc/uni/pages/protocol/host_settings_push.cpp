/*
 * Carries the record's collate flag, any nonzero value meaning on, to the public DEVMODE, if there
 * is one, and the host's item.
 */
#include "dproc/uni/pages/protocol/host_settings_push.h"

#include "common/session/session_accessors.h"

void PushCollate(PAGEENV& env) {
  const bool on = env.oem->bCollate != 0;
  if (DEVMODEW* dm = GetCurPublicDM(env.context)) dm->dmCollate = on ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
  env.services.SetHostCollate(on);
}
