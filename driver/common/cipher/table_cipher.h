// The cipher operations with key selection that the rest of the driver
// calls: DES in ECB mode with a key of the DES key table, and AES-256 in CBC
// mode whose key and IV are SHA-256 digests of the two ten-byte halves of 20
// bytes of key material (a permuted table row, or the caller's material).
//
// Padding: DES adds p bytes of value p (1..8). AES adds P - n bytes of value
// P - n - 1 up to P = (n / 16 + 1) * 16, so a text whose length is a multiple
// of 16 gains a block of sixteen bytes of value 15. Buffers must hold the
// padded length. Neither cipher authenticates; the padding is all that is
// checked when deciphering.
#pragma once

#include <cstdint>

#include "common/cipher/key_material.h"

// Enciphers ⌊length/8⌋ blocks in place; with pad flag 1 pads first. *outLength
// becomes the cipher length, 0 when no key can be chosen or the length is negative.
void DesEncryptTableKey(uint8_t* buffer, int32_t length, int32_t padFlag, int32_t* outLength, int32_t keyId,
                        int32_t modelId);
// Deciphers the whole blocks of `length` in place; with pad flag 1 checks and
// removes the padding. Returns the text length; -1 when no key can be chosen,
// the length is below one block or the padding is damaged (buffer cleared).
int32_t DesDecryptTableKey(uint8_t* buffer, int32_t length, int32_t padFlag, int32_t keyId, int32_t modelId);

// Key id 0 uses the caller's 20 bytes as they are; any other key id the
// permuted table row. Null buffer, material or out pointer: nothing happens.
void AesEncryptWithKeyId(uint8_t* buffer, int32_t length, uint8_t noPad, const uint8_t* callerMaterial,
                         int32_t* outLength, int32_t keyId, int32_t modelId);
// True when a key was found and the padding was valid.
bool AesDecryptWithKeyId(uint8_t* buffer, int32_t length, const uint8_t* callerMaterial, int32_t* outLength,
                         int32_t keyId, int32_t modelId);

// No-pad flag 0 pads as above; *outLength = the padded length.
void AesCbcEncryptWithMaterial(uint8_t* buffer, int32_t length, uint8_t noPad, const uint8_t material[kAesMaterialSize],
                               int32_t* outLength);
// A length that is not a positive multiple of 16, or padding that the
// encipher could not have written (pad value above 15, pad bytes that differ,
// more pad than text): *outLength = 0 and the buffer is cleared. Otherwise
// *outLength = text length and the pad bytes are cleared. True when the
// padding was valid (an empty text included).
bool AesCbcDecryptWithMaterial(uint8_t* buffer, int32_t length, const uint8_t material[kAesMaterialSize],
                               int32_t* outLength);

// The 20 bytes of material that key id and model id give (key id 0: the
// caller's); false when none can be had.
bool AesMaterialForKeyId(const uint8_t* callerMaterial, int32_t keyId, int32_t modelId,
                         uint8_t material[kAesMaterialSize]);
