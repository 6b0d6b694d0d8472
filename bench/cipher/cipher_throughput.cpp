// Throughput of the setting cipher with the model's key material
// (ZEPLOR_D.XQF): the bulk primitives (AES-256-CBC and DES-ECB over 64 KiB)
// in MB/s, and the stored-value front ends in operations per second, each
// with a 64-character text, for DES and AES modes. Every figure runs for
// about half a second.
//   bench_cipher [FILE]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "common/cipher/table_cipher.h"
#include "common/xqf/xqf_reader.h"
#include "bench_timing.h"

namespace {

void BulkFigures() {
  constexpr int32_t kBytes = 64 * 1024;
  std::vector<uint8_t> buffer(kBytes + 16, 0x41);
  const uint8_t material[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  double mb = kBytes / 1e6;
  int32_t out = 0;
  double aesEnc = RunsPerSecond([&] { AesCbcEncryptWithMaterial(buffer.data(), kBytes, 1, material, &out); });
  double aesDec = RunsPerSecond([&] {
    // Deciphering checks padding; give it whole blocks that end in a valid pad.
    buffer[kBytes - 1] = 0;
    AesCbcDecryptWithMaterial(buffer.data(), kBytes, material, &out);
  });
  double desEnc = RunsPerSecond([&] { DesEncryptTableKey(buffer.data(), kBytes, 0, &out, 1, 0); });
  double desDec = RunsPerSecond([&] { DesDecryptTableKey(buffer.data(), kBytes, 0, 1, 0); });
  std::printf("AES-256-CBC  encipher %8.1f MB/s   decipher %8.1f MB/s   (64 KiB buffers)\n", aesEnc * mb, aesDec * mb);
  std::printf("DES-ECB      encipher %8.1f MB/s   decipher %8.1f MB/s   (64 KiB buffers)\n", desEnc * mb, desDec * mb);
}

void FrontEndFigures(const char* label, ENCRYPTSETTING setting, uint32_t field) {
  SetEncryptSetting(setting);
  char text[81];
  std::memset(text, 'p', 64);
  text[64] = '\0';
  char buffer[81];
  int32_t stored = 0;
  double enc = RunsPerSecond([&] {
    std::memcpy(buffer, text, sizeof text);
    stored = EncryptSettingString(nullptr, buffer, field);
  });
  char form[81];
  std::memcpy(form, buffer, sizeof form);
  double dec = RunsPerSecond([&] {
    std::memcpy(buffer, form, sizeof form);
    DecryptSettingString(nullptr, buffer, static_cast<uint32_t>(stored), static_cast<int32_t>(field));
  });
  bool ok = std::strcmp(buffer, text) == 0;
  std::printf("%-34s encipher %9.0f /s   decipher %9.0f /s   (stored %d bytes%s)\n", label, enc, dec, stored,
              ok ? "" : ", ROUND TRIP FAILED");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<WCHAR> path(MAX_PATH);
  MultiByteToWideChar(CP_ACP, 0, argc > 1 ? argv[1] : "ZEPLOR_D.XQF", -1, path.data(), MAX_PATH);
  XQFHANDLE* h = XqfOpen(path.data());
  BOOL loaded = h != nullptr && LoadEncryptionSetting(h);
  XqfClose(h);
  if (!loaded) {
    std::fprintf(stderr, "cannot load the key material\n");
    return 1;
  }
  BulkFigures();
  FrontEndFigures("DES form, 64 characters", {ENCRYPT_DES, 3, 45}, 73);
  FrontEndFigures("AES form, table key, 64 characters", {ENCRYPT_AES, 2, 45}, 81);
  FrontEndFigures("AES form, passphrase, 64 characters", {ENCRYPT_AES, 0, 0}, 81);
  return 0;
}
