// The built-in image and the clean-up of outside records, byte for byte:
// each case's bytes are compared with the runs written down in
// record_images_expected.inc (the bytes that differ from the case's
// reference, as hex). A mismatch writes the runs the code makes now to
// record_images_actual.inc in the test folder, in the same form.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_validate.h"

namespace {

struct ByteRun {
  size_t offset;
  std::string hex;
  bool operator==(const ByteRun&) const = default;
};

struct ImageCase {
  const char* name;
  std::vector<ByteRun> runs;
};

const ImageCase kExpected[] = {
#include "record_images_expected.inc"
};

OEMDEV Filled(const std::function<uint8_t(size_t)>& byteAt) {
  OEMDEV d;
  auto* b = reinterpret_cast<uint8_t*>(&d);
  for (size_t i = 0; i < sizeof d; ++i) b[i] = byteAt(i);
  return d;
}

OEMDEV BuiltinDefaults() {
  OEMDEV d;
  InitBuiltinOEMDev(&d);
  return d;
}

OEMDEV Sanitized(OEMDEV d) {
  SanitizeOEMDev(&d);
  return d;
}

// The bytes of `image` that differ from `reference`, as runs of neighbours.
std::vector<ByteRun> Runs(const OEMDEV& image, const OEMDEV& reference) {
  const auto* a = reinterpret_cast<const uint8_t*>(&image);
  const auto* r = reinterpret_cast<const uint8_t*>(&reference);
  std::vector<ByteRun> runs;
  for (size_t i = 0; i < sizeof image; ++i) {
    if (a[i] == r[i]) continue;
    if (runs.empty() || runs.back().offset + runs.back().hex.size() / 2 != i) runs.push_back({i, ""});
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", a[i]);
    runs.back().hex += hex;
  }
  return runs;
}

struct Produced {
  const char* name;
  std::vector<ByteRun> runs;
};

std::vector<Produced> ProduceAll() {
  const OEMDEV zero = Filled([](size_t) { return uint8_t{0}; });
  // Outside records: the built-in image, and fills that leave every text
  // without a terminator and every length and count out of bounds (below
  // zero, far above, and mixed).
  const OEMDEV inputs[] = {
      BuiltinDefaults(),
      Filled([](size_t) { return uint8_t{0xFF}; }),
      Filled([](size_t) { return uint8_t{'A'}; }),
      Filled([](size_t i) { return static_cast<uint8_t>(i * 37 + 11); }),
  };
  const char* names[] = {"sanitize builtin", "sanitize 0xff", "sanitize 'A'", "sanitize pattern"};
  std::vector<Produced> all{{"builtin", Runs(BuiltinDefaults(), zero)}};
  for (size_t i = 0; i < std::size(inputs); ++i) all.push_back({names[i], Runs(Sanitized(inputs[i]), inputs[i])});
  return all;
}

void WriteActual(const std::vector<Produced>& all) {
  FILE* f = std::fopen("record_images_actual.inc", "w");
  if (f == nullptr) return;
  for (const Produced& p : all) {
    std::fprintf(f, "{\"%s\",\n {", p.name);
    for (const ByteRun& r : p.runs) std::fprintf(f, "\n  {%zu, \"%s\"},", r.offset, r.hex.c_str());
    std::fprintf(f, "}},\n");
  }
  std::fclose(f);
}

TEST(RecordImages, BuiltinImageAndCleanUpAsWrittenDown) {
  const std::vector<Produced> all = ProduceAll();
  bool same = all.size() == std::size(kExpected);
  EXPECT_EQ(all.size(), std::size(kExpected));
  for (size_t i = 0; i < all.size() && i < std::size(kExpected); ++i) {
    SCOPED_TRACE(all[i].name);
    EXPECT_STREQ(all[i].name, kExpected[i].name);
    const bool equal = all[i].runs == kExpected[i].runs;
    EXPECT_TRUE(equal) << all[i].runs.size() << " runs made, " << kExpected[i].runs.size() << " written down";
    same = same && equal;
  }
  if (!same) WriteActual(all);
}

}  // namespace
