// Which key the device expects its PJL passwords under: the model family of
// the installed machine (device option "OpMachine", renamed by the family
// entry of its "MachineInfo" row) picks a row of the family tables, whose key
// id and model id select the cipher's key.
#pragma once

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"

struct MODELFAMILYROW {
  const char* family;
  int32_t keyId;
  int32_t modelId;
};

// The family of the chosen "OpMachine" choice; null when the list has no
// such option or nothing is chosen. Points into the device description or
// the option list.
const char* FindModelFamily(const DEVDESC& desc, const DEVOPTION* options, const DEVOPTITEM* list, size_t* length);

// Key selection for the AES and the DES path. Both outputs always written:
// the family row's ids, else the macro file's PJL key id and model id.
void GetModelKeyIdA(const DEVOPTION* options, const DEVOPTITEM* list, int32_t* keyId, int32_t* modelId);
void GetModelKeyIdB(const DEVOPTION* options, const DEVOPTITEM* list, int32_t* keyId, int32_t* modelId);
