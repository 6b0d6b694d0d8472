// Key material made up for the tests (not the model's), with row groups
// that exercise every selection rule.
#pragma once

#include "common/cipher/key_material.h"

// DES rows: key id 1 + i / 4 with model ids 0..3 for rows 0..21, row 22 key
// id 9 model id 4, row 23 the fallback. AES rows: key id 1 + i / 3 with
// model ids 0..2 for rows 0..16, row 17 the fallback. Key bytes are
// 16 * row + position (DES) and 32 * row + position + 1 (AES).
CIPHERKEYMATERIAL MakeTestKeyMaterial();
// Installs MakeTestKeyMaterial() for this process.
void InstallTestKeyMaterial();
