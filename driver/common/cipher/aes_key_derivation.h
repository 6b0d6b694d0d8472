// AES-256 key and IV from 20 bytes of key material: the key is the SHA-256
// digest of the first ten bytes, the IV the first 16 bytes of the digest of
// the last ten.
#pragma once

#include <cstdint>

#include "common/cipher/aes.h"
#include "common/cipher/key_material.h"

void DeriveAesKeyAndIv(const uint8_t material[kAesMaterialSize], AESSCHEDULE* encryptSchedule,
                       uint8_t iv[kAesBlockSize]);
