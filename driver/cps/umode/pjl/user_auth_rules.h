// The header's user authentication and account track entries: what the
// device's authentication option asks of the job, and the custom fields an
// interim server wants.
#pragma once

#include "cps/umode/pjl/header_rules.h"

void WriteUserAuthentication(HeaderWriter& header);
void WriteAccountTrack(HeaderWriter& header);
