// The colour option lists that the device data load rebuilds from the file.
#pragma once

#include "xqf/xqf_reader.h"

void RebuildColourLists(XQFHANDLE* file);
