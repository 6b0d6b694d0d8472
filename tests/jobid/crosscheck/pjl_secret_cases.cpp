// Prints PJL secrets as the job header writes them for every machine of the
// model, with the key the device holds for that machine, one per line:
//   aes <key material> <password> <hexadecimal form>
//   des <key> <password> <hexadecimal form>
// Hex fields. openssl_decipher.sh deciphers each with the openssl tool and
// compares the result with the password that was entered.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/cipher/key_material.h"
#include "common/cipher/table_cipher.h"
#include "common/devoption/devoption_list.h"
#include "model_data.h"
#include "cps/umode/pjlcrypt/model_family.h"
#include "cps/umode/pjlcrypt/pjl_password.h"

namespace {

std::string Hex(const void* data, size_t n) {
  std::string s;
  char two[3];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(two, sizeof two, "%02x", static_cast<const unsigned char*>(data)[i]);
    s += two;
  }
  return s;
}

const char* const kPasswords[] = {
    "1234",
    "0",
    "Secret-Pass_07",
    "exactly15chars!",
    "exactly16chars!!",
    "seventeen chars!!",
    "\\\\ and \\ kept",
    "a password of the full sixty-four characters the DES form holds",
};

}  // namespace

int main() {
  ModelData data;
  if (!data.ok() || data.machineRow() < 0) {
    std::fprintf(stderr, "no model data\n");
    return 1;
  }
  const int machines = CountDevOptChoices(data.list()[data.machineRow()].pChoices);
  int failures = 0;
  for (int machine = 0; machine < machines; ++machine) {
    const DEVOPTION options = data.OptionsWithMachine(machine);
    for (const char* password : kPasswords) {
      char hex[512];
      int32_t keyId = 0, modelId = 0;
      data.desc()->MachineEncryption = 1;
      GetModelKeyIdA(&options, data.list(), &keyId, &modelId);
      uint8_t material[kAesMaterialSize];
      if (!AesMaterialForKeyId(nullptr, keyId, modelId, material) ||
          !FormatPJLSecret(nullptr, &options, data.list(), password, 511, hex, sizeof hex)) {
        ++failures;
        continue;
      }
      std::printf("aes %s %s %s\n", Hex(material, sizeof material).c_str(), Hex(password, strlen(password)).c_str(),
                  hex);
      data.desc()->MachineEncryption = 2;
      GetModelKeyIdB(&options, data.list(), &keyId, &modelId);
      uint8_t key[8];
      if (!SelectDesKey(keyId, modelId, key) ||
          !FormatPJLSecret(nullptr, &options, data.list(), password, 511, hex, sizeof hex)) {
        ++failures;
        continue;
      }
      std::printf("des %s %s %s\n", Hex(key, sizeof key).c_str(), Hex(password, strlen(password)).c_str(), hex);
    }
  }
  if (failures != 0) std::fprintf(stderr, "%d secrets could not be formed\n", failures);
  return failures == 0 && machines > 0 ? 0 : 1;
}
