// The rendering plug-in's data accessors as the tests set them: the device
// description and the macro file's PJL key choice.
#pragma once

#include "common/devdesc/devdesc.h"

void SetTestDevDesc(const DEVDESC* desc);
void SetTestPjlKey(int keyId, int modelId);
