// Compile-time proof that every OEMDEV field sits at its persisted offset
// with the width and sign its row in oemdev_fields.h gives, and that the rows
// cover the record's every byte exactly once. A field moved by an edit, or a
// member added without its row, fails the build here, in every library at
// once.
#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_fields.h"

namespace {

struct IntForm {
  size_t bytes;
  bool isSigned;
};
struct TextForm {
  size_t units;
  size_t unitBytes;
};
struct AnyBytes {};
struct TraysForm {
  size_t count;
};
template <class Element>
struct RowsForm {
  size_t count;
  Element element;
};
template <class Element>
constexpr RowsForm<Element> Rows(size_t count, Element element) {
  return {count, element};
}

template <class T>
constexpr bool Fits(IntForm f) {
  return std::is_integral_v<T> && sizeof(T) == f.bytes && std::is_signed_v<T> == f.isSigned;
}
template <class T>
constexpr bool Fits(TextForm f) {
  return std::rank_v<T> == 1 && std::extent_v<T> == f.units && sizeof(std::remove_extent_t<T>) == f.unitBytes;
}
template <class T>
constexpr bool Fits(AnyBytes) {
  return true;
}
template <class T>
constexpr bool Fits(TraysForm f) {
  return std::extent_v<T> == f.count && std::is_same_v<std::remove_extent_t<T>, PTINFO>;
}
template <class T, class Element>
constexpr bool Fits(RowsForm<Element> f) {
  return std::extent_v<T> == f.count && Fits<std::remove_extent_t<T>>(f.element);
}

#define FORM_u8 IntForm{1, false}
#define FORM_s8 IntForm{1, true}
#define FORM_u16 IntForm{2, false}
#define FORM_s16 IntForm{2, true}
#define FORM_u32 IntForm{4, false}
#define FORM_s32 IntForm{4, true}
#define FORM_u64 IntForm{8, false}
#define FORM_ansi(n) TextForm{n, 1}
#define FORM_utf16(n) TextForm{n, 2}
#define FORM_bytes AnyBytes{}
#define FORM_trays(n) TraysForm{n}
#define FORM_rows(n, form) Rows(n, FORM_##form)
// A key needs a form the settings file can write.
#define KEYABLE_u8 true
#define KEYABLE_s8 true
#define KEYABLE_u16 true
#define KEYABLE_s16 true
#define KEYABLE_u32 true
#define KEYABLE_s32 true
#define KEYABLE_u64 false
#define KEYABLE_ansi(n) true
#define KEYABLE_utf16(n) true
#define KEYABLE_bytes false
#define KEYABLE_trays(n) true
#define KEYABLE_rows(n, form) KEYABLE_##form
#define KEYED_key(gate) true
#define KEYED_secret(gate) true
#define KEYED_nokey false

#define CHECK_ROW(member, offset, form, key, bind, range, job, init, clean)         \
  static_assert(offsetof(OEMDEV, member) == (offset), "offset of " #member);        \
  static_assert(Fits<OEMDEV_MEMBER_TYPE(member)>(FORM_##form), "form of " #member); \
  static_assert(!KEYED_##key || KEYABLE_##form, "a key needs a written form: " #member);
OEMDEV_FIELDS(CHECK_ROW)
#undef CHECK_ROW

#define PTINFO_ROW(member, offset, form)                                       \
  static_assert(offsetof(PTINFO, member) == (offset), "offset of " #member); \
  static_assert(Fits<decltype(PTINFO::member)>(FORM_##form), "form of " #member);
OEMDEV_PTINFO_FIELDS(PTINFO_ROW)
#undef PTINFO_ROW

struct Span {
  size_t offset, size;
};

#define SPAN_ROW(member, offset, form, key, bind, range, job, init, clean) \
  Span{offsetof(OEMDEV, member), sizeof(OEMDEV_MEMBER_TYPE(member))},
constexpr Span kSpans[] = {OEMDEV_FIELDS(SPAN_ROW)};
#undef SPAN_ROW

#define PTINFO_SPAN(member, offset, form) Span{offsetof(PTINFO, member), sizeof(PTINFO::member)},
constexpr Span kTraySpans[] = {OEMDEV_PTINFO_FIELDS(PTINFO_SPAN)};
#undef PTINFO_SPAN

// Sorted by offset, the spans follow one another without gap or overlap
// from the first byte to the last.
template <size_t N>
constexpr bool Tiles(const Span (&spans)[N], size_t total) {
  std::array<Span, N> sorted{};
  std::copy(std::begin(spans), std::end(spans), sorted.begin());
  std::sort(sorted.begin(), sorted.end(), [](const Span& a, const Span& b) { return a.offset < b.offset; });
  size_t next = 0;
  for (const Span& s : sorted) {
    if (s.offset != next) return false;
    next += s.size;
  }
  return next == total;
}

static_assert(Tiles(kSpans, sizeof(OEMDEV)), "the rows of OEMDEV_FIELDS cover the record once");
static_assert(Tiles(kTraySpans, sizeof(PTINFO)), "the rows of OEMDEV_PTINFO_FIELDS cover PTINFO once");

}  // namespace
