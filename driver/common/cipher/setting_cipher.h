// The front ends that turn a secret text into its stored form and back.
//
// Stored form: the owner keeps a fixed byte field (73 or 81 bytes) and an
// int16 length beside it; the field holds the cipher text followed by zero
// bytes. DES form: the text padded with '+' to 64 characters, enciphered to
// 72 bytes. AES form: (n / 16 + 1) * 16 bytes for a text of n bytes.
//
// Enciphering works in place on a zero-terminated text and answers the
// stored length; on any failure it answers 0 and wipes the buffer, so that a
// plain password is never left where a stored form belongs. With no cipher
// configured (mode 0) a secret is still never kept in the clear: it takes the
// AES form of the key table's key id 1 and model id 0.
//   ERROR_INSUFFICIENT_BUFFER the stored form would not fit the field, or a
//                             DES text is longer than 64 characters
//   ERROR_INVALID_DATA        a DES text contains '+', which the form uses as filling
//   ERROR_INVALID_STATE       no key material is loaded
// Deciphering works in place on a copy of the field and answers the text
// length, terminated within the buffer. A stored length beyond the buffer or
// not a whole number of blocks, or damaged padding, answers 0 with the buffer
// cleared and ERROR_INVALID_DATA. In mode 0 a field that is not in that AES
// form is read as the text itself (as outside callers may hand it over).
#pragma once

#include <windows.h>

#include <cstdint>

// By the configured mode: DES, AES, or (mode 0) the key table's AES form.
int32_t EncryptSettingString(HANDLE printer, char* buffer, uint32_t bufferSize);
int32_t DecryptSettingString(HANDLE printer, char* buffer, uint32_t storedLength, int32_t bufferSize);

// Always AES: in mode 2 with the configured key choice, in modes 1 and 0
// with key id 1 and model id 0 of the key table.
int32_t AesEncryptSettingString(HANDLE printer, char* buffer, uint32_t bufferSize);
int32_t AesDecryptSettingString(HANDLE printer, char* buffer, uint32_t storedLength, uint32_t bufferSize);

// Whether the first `storedLength` bytes of `field` are a secret in the key
// table's AES form (key id 1, model id 0), as mode 0 stores it. The field is
// not changed.
bool IsTableAesForm(const char* field, uint32_t storedLength, uint32_t fieldSize);

// The workers, also called directly by the rendering plug-in with key choices
// of its own. `passphrase` is 20 bytes of key material for key id 0, or null
// for the default passphrase.
int32_t DesEncryptSetting(char* buffer, uint32_t bufferSize, int32_t keyId, int32_t modelId);
int32_t AesEncryptSetting(char* buffer, uint32_t bufferSize, const char* passphrase, int32_t keyId, int32_t modelId);
int32_t AesDecryptSetting(char* buffer, uint32_t storedLength, int32_t bufferSize, const char* passphrase,
                          int32_t keyId, int32_t modelId);

inline constexpr uint32_t kDesSettingText = 64;    // characters enciphered in the DES form
inline constexpr uint32_t kDesSettingStored = 72;  // its stored length
inline constexpr uint32_t kDesSettingField = 73;   // smallest field that takes it
