// Prints generated cases of our SHA-256, AES-256-CBC (with its key
// derivation and padding) and DES-ECB (with padding), one per line, for
// openssl_crosscheck.sh to recompute with OpenSSL:
//   sha256 <message> <digest>
//   aes <material> <plain> <cipher>
//   des <key> <plain> <cipher>
// Hex fields; "-" is an empty field. Also deciphers every case again and
// exits 1 when a round trip fails.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/cipher/des.h"
#include "common/cipher/sha256.h"
#include "common/cipher/table_cipher.h"

namespace {

uint64_t g_state = 0x5DEECE66Dull;

uint64_t Next() {  // splitmix64
  uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::vector<uint8_t> RandomBytes(size_t n) {
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(Next());
  return v;
}

std::string Hex(const uint8_t* p, size_t n) {
  if (n == 0) return "-";
  std::string s;
  char two[3];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(two, sizeof two, "%02x", p[i]);
    s += two;
  }
  return s;
}

std::string Hex(const std::vector<uint8_t>& v) { return Hex(v.data(), v.size()); }

// Lengths around every block and padding boundary first, then random ones.
size_t LengthFor(int i) {
  static const size_t kEdges[] = {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 55, 56, 63, 64, 65, 72, 80, 119, 120, 128};
  constexpr int kEdgeCount = sizeof kEdges / sizeof kEdges[0];
  return i < kEdgeCount ? kEdges[i] : Next() % 200;
}

}  // namespace

int main(int argc, char** argv) {
  int count = argc > 1 ? std::atoi(argv[1]) : 100;
  bool ok = true;
  for (int i = 0; i < count; ++i) {
    auto message = RandomBytes(LengthFor(i));
    uint8_t digest[kSha256DigestSize];
    Sha256Digest(message.data(), message.size(), digest);
    std::printf("sha256 %s %s\n", Hex(message).c_str(), Hex(digest, sizeof digest).c_str());
  }
  for (int i = 0; i < count; ++i) {
    auto material = RandomBytes(kAesMaterialSize);
    auto plain = RandomBytes(LengthFor(i));
    std::vector<uint8_t> buffer = plain;
    buffer.resize(plain.size() + 16);
    int32_t out = 0;
    AesCbcEncryptWithMaterial(buffer.data(), static_cast<int32_t>(plain.size()), 0, material.data(), &out);
    std::printf("aes %s %s %s\n", Hex(material).c_str(), Hex(plain).c_str(), Hex(buffer.data(), out).c_str());
    int32_t text = -1;
    AesCbcDecryptWithMaterial(buffer.data(), out, material.data(), &text);
    ok = ok && text == static_cast<int32_t>(plain.size()) && std::equal(plain.begin(), plain.end(), buffer.begin());
  }
  for (int i = 0; i < count; ++i) {
    auto key = RandomBytes(8);
    auto plain = RandomBytes(LengthFor(i));
    std::vector<uint8_t> buffer = plain;
    buffer.resize(plain.size() + 8);
    size_t out = DesEcbEncrypt(key.data(), buffer.data(), plain.size(), true);
    std::printf("des %s %s %s\n", Hex(key).c_str(), Hex(plain).c_str(), Hex(buffer.data(), out).c_str());
    ptrdiff_t text = DesEcbDecrypt(key.data(), buffer.data(), out, true);
    ok = ok && text == static_cast<ptrdiff_t>(plain.size()) && std::equal(plain.begin(), plain.end(), buffer.begin());
  }
  if (!ok) std::fprintf(stderr, "a round trip failed\n");
  return ok ? 0 : 1;
}
