/*
 * Keeps a printer's middle-server setting in one fixed-size binary registry value, ControlInfo,
 * with a separate ResetFlag value under the same key. Saving builds the whole image in memory,
 * packs each field through the field codec and writes it in a single call. Loading checks size,
 * type, magic and version before it unpacks anything, and a failure at any step counts as having
 * no cache. The stamp is only carried along; comparing it is left to the caller.
 */
#include "dproc/uni/printer/middleserver/middle_server_cache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/auth/auth_keys.h"
#include "common/handles/handles.h"
#include "dproc/uni/printer/middleserver/field_codec.h"

namespace {

constexpr size_t kTrailKept = 31;
// Up to 48 bytes are enciphered, but reading gives back at most 31 characters.
constexpr size_t kTrailPacked = 48;
constexpr size_t kTrailStoredBytes = 49;

class MiddleServerKey {
 public:
  explicit MiddleServerKey(HANDLE printer) {
    // A failed open leaves get() null, which is the one test the users of this class make.
    if (!OpenMiddleServerKey(printer, key_.out())) *key_.out() = nullptr;
  }
  HKEY get() const { return key_.get(); }

 private:
  RegKey key_;
};

int16_t CacheI16At(const uint8_t* p) {
  int16_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Bounds the loops over the fields: -1 gives 0, and a count above kMsMaxFields gives kMsMaxFields.
int FieldsToRead(int16_t count) { return std::clamp<int>(count, 0, kMsMaxFields); }

CIFIELD* StoredField(uint8_t* cache, int i) {
  return reinterpret_cast<CIFIELD*>(cache + kCiFieldsOffset + static_cast<size_t>(i) * kCiFieldBytes);
}

bool ReadControlInfo(HANDLE printer, std::vector<uint8_t>* cache) {
  MiddleServerKey key(printer);
  if (key.get() == nullptr) return false;
  DWORD type = 0;
  DWORD size = 0;
  // The first query fetches only type and size, so a value of another size is refused before the
  // buffer is allocated.
  if (RegQueryValueExW(key.get(), L"ControlInfo", nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_BINARY || size != kCiBytes)
    return false;
  cache->assign(kCiBytes, 0);
  // The value may change between the two queries. A longer one makes this call fail, and a shorter
  // one is caught by the size test.
  if (RegQueryValueExW(key.get(), L"ControlInfo", nullptr, &type, cache->data(), &size) != ERROR_SUCCESS ||
      size != kCiBytes)
    return false;
  double version = 0;
  std::memcpy(&version, cache->data() + kCiVersionOffset, sizeof version);
  // The version must match exactly; a cache written with another one is treated as absent.
  return std::memcmp(cache->data(), kCiMagic, sizeof kCiMagic) == 0 && version == kCiVersion;
}

bool UnpackCache(HANDLE printer, const uint8_t* cache, MIDDLESERVERSETTING* setting) {
  std::memset(setting->bytes, 0, sizeof setting->bytes);
  // The server name is stored as plain text, unlike the field texts. Copying at most
  // kMsServerNameBytes - 1 bytes into the zeroed setting keeps it terminated.
  std::memcpy(setting->bytes, cache + kCiNameOffset, strnlen(reinterpret_cast<const char*>(cache + kCiNameOffset),
                                                             kMsServerNameBytes - 1));
  int16_t count = CacheI16At(cache + kCiCountOffset);
  std::memcpy(setting->bytes + kMsCountOffset, &count, sizeof count);
  for (int i = 0; i < FieldsToRead(count); ++i) {
    const auto* stored = reinterpret_cast<const CIFIELD*>(cache + kCiFieldsOffset + static_cast<size_t>(i) * kCiFieldBytes);
    // Returning here leaves the earlier fields filled in; LoadMiddleServerCache clears them.
    if (!UnpackMiddleServerField(printer, stored, MsField(setting, i))) return false;
  }
  return ReadCipherText(printer, cache + kCiTrailOffset, kTrailStoredBytes, cache + kCiTrailLength,
                        reinterpret_cast<char*>(setting->bytes + kMsTrailOffset), kTrailKept);
}

}  // namespace

BOOL OpenMiddleServerKey(HANDLE printer, HKEY* key) {
  return OpenPrinterUserSubKey(printer, L"Middle Server Setting", key);
}

void SaveMiddleServerCache(HANDLE printer, int32_t stamp, const MIDDLESERVERSETTING* setting) {
  if (setting == nullptr) return;
  // Starts zeroed, so the slots of unused fields are stored as zeros and the name keeps its
  // terminator.
  std::vector<uint8_t> cache(kCiBytes, 0);
  MiddleServerKey key(printer);
  if (key.get() == nullptr) return;
  std::memcpy(cache.data(), kCiMagic, sizeof kCiMagic);
  std::memcpy(cache.data() + kCiVersionOffset, &kCiVersion, sizeof kCiVersion);
  std::memcpy(cache.data() + kCiStampOffset, &stamp, sizeof stamp);
  const char* name = reinterpret_cast<const char*>(setting->bytes);
  std::memcpy(cache.data() + kCiNameOffset, name, strnlen(name, kMsServerNameBytes - 1));
  const int16_t count = CacheI16At(setting->bytes + kMsCountOffset);
  std::memcpy(cache.data() + kCiCountOffset, &count, sizeof count);
  for (int i = 0; i < FieldsToRead(count); ++i) PackMiddleServerField(printer, MsField(setting, i), StoredField(cache.data(), i));
  const char* trail = reinterpret_cast<const char*>(setting->bytes + kMsTrailOffset);
  // The trail text is cut to 48 bytes, one less than its stored field, and enciphered like the
  // field texts.
  StoreCipherText(printer, trail, std::min(strnlen(trail, kMsTrailTextBytes), kTrailPacked), cache.data() + kCiTrailOffset,
                  kTrailStoredBytes, cache.data() + kCiTrailLength);
  RegSetValueExW(key.get(), L"ControlInfo", 0, REG_BINARY, cache.data(), static_cast<DWORD>(cache.size()));
}

BOOL LoadMiddleServerCache(HANDLE printer, int32_t* stamp, MIDDLESERVERSETTING* setting) {
  std::vector<uint8_t> cache;
  bool valid = ReadControlInfo(printer, &cache);
  // With a null `setting` only the header is checked, which gives the caller the stamp without
  // deciphering anything.
  if (valid && setting != nullptr) valid = UnpackCache(printer, cache.data(), setting);
  if (!valid) {
    // Wipes what a partly successful unpacking left behind. `stamp` is not written on failure, so
    // it keeps the caller's value.
    if (setting != nullptr) std::memset(setting->bytes, 0, sizeof setting->bytes);
    return FALSE;
  }
  if (stamp != nullptr) std::memcpy(stamp, cache.data() + kCiStampOffset, sizeof *stamp);
  return TRUE;
}

void DeleteMiddleServerCache(HANDLE printer) {
  MiddleServerKey key(printer);
  // Removes only the cached setting; the reset flag under the same key stays.
  if (key.get() != nullptr) RegDeleteValueW(key.get(), L"ControlInfo");
}

void SetMiddleServerResetFlag(HANDLE printer, uint32_t value) {
  MiddleServerKey key(printer);
  if (key.get() == nullptr) return;
  // Deleted first so that a failed write leaves no old flag behind; GetMiddleServerResetFlag then
  // answers 0.
  RegDeleteValueW(key.get(), L"ResetFlag");
  DWORD v = value;
  RegSetValueExW(key.get(), L"ResetFlag", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v);
}

uint32_t GetMiddleServerResetFlag(HANDLE printer) {
  MiddleServerKey key(printer);
  DWORD v = 0;
  DWORD size = sizeof v;
  DWORD type = 0;
  // A missing key, a missing value, a value too large for the buffer and one of another type all
  // give 0, so the caller cannot tell them from a stored 0.
  if (key.get() == nullptr ||
      RegQueryValueExW(key.get(), L"ResetFlag", nullptr, &type, reinterpret_cast<BYTE*>(&v), &size) != ERROR_SUCCESS ||
      type != REG_DWORD)
    return 0;
  return v;
}
