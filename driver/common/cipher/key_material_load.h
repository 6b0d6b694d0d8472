// Loading of the cipher's key material from the device data file.
#pragma once

#include <windows.h>

struct XQFHANDLE;

// Reads and installs the key material of ZEPLOR_D.XQF; FALSE (nothing
// installed) when a section is missing, has the wrong number of records, or
// the material is not valid.
BOOL LoadCipherKeyMaterial(XQFHANDLE* h);
