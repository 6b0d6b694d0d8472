/*
 * Expands the record's field list once into a flat table of keys, each with its form, offset and
 * declared width. The FORM_ macros yield values of different types, and overload resolution on
 * TableBuilder::Field turns them into one key, one per array element, one per member of each tray,
 * or none. OemDevKeys builds the table on its first call and hands out the same one from then on,
 * in the order of the list.
 */
#include "dproc/uni/presets/exchange/codec/oemdev_keys.h"

#include <cstddef>
#include <cwchar>
#include <type_traits>
#include <utility>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_fields.h"

namespace {

// Arrays are judged by their element, so a char[32] counts as its char does.
template <typename T>
constexpr bool kSigned = std::is_signed_v<std::remove_all_extents_t<std::remove_cvref_t<T>>>;

// How a row of the field list is written: one value of a form (with its
// width in characters for texts), an array of such values, the per-tray
// records, or nothing (bytes carried as they are).
struct Scalar {
  FieldForm form;
  size_t chars;
};
struct RowsOf {
  int count;
  Scalar element;
};
struct Trays {
  int count;
};
struct NotWritten {};

struct KeyUse {
  bool keyed;
  OemKeyGate gate;
  bool secret;
};

// Keys of an element of an array field: "<array>[i].<member>" or "<array>[i]".
std::wstring Indexed(const wchar_t* array, int i, const wchar_t* member) {
  // The key must fit 63 characters and its terminator. With a null member the shorter format
  // leaves the last argument unread.
  wchar_t key[64];
  swprintf(key, 64, member != nullptr ? L"%ls[%d].%ls" : L"%ls[%d]", array, i, member);
  return key;
}

struct TableBuilder {
  std::vector<OemKey> rows;

  void Add(std::wstring key, const KeyUse& use, Scalar form, size_t offset, size_t bytes, bool isSigned) {
    // Widths are kept in 16 bits, so a field must stay below 65536 bytes.
    rows.push_back({std::move(key), {form.form, static_cast<uint32_t>(offset), static_cast<uint16_t>(form.chars)},
                    use.gate, static_cast<uint16_t>(bytes), isSigned, use.secret});
  }

  template <class Member>
  void Field(const KeyUse& use, const wchar_t* name, size_t offset, Scalar form) {
    // The width is that of the whole member: a WCHAR[32] gives 64 bytes here while its form says
    // 32 characters.
    if (use.keyed) Add(name, use, form, offset, sizeof(Member), kSigned<Member>);
  }
  template <class Member>
  void Field(const KeyUse& use, const wchar_t* name, size_t offset, RowsOf form) {
    using Element = std::remove_extent_t<Member>;
    if (!use.keyed) return;
    // Elements lie side by side: four 2-byte values at offset 100 become name[0] at 100 up to
    // name[3] at 106.
    for (int i = 0; i < form.count; ++i)
      Add(Indexed(name, i, nullptr), use, form.element, offset + i * sizeof(Element), sizeof(Element), kSigned<Element>);
  }
  // Defined further down, because its body needs the FORM_ macros.
  template <class Member>
  void Field(const KeyUse& use, const wchar_t* name, size_t offset, Trays form);
  template <class Member>
  void Field(const KeyUse&, const wchar_t*, size_t, NotWritten) {}
};

#define FORM_u8 Scalar{FieldForm::U8, 0}
#define FORM_s8 Scalar{FieldForm::S8, 0}
#define FORM_u16 Scalar{FieldForm::U16, 0}
#define FORM_s16 Scalar{FieldForm::S16, 0}
#define FORM_u32 Scalar{FieldForm::U32, 0}
#define FORM_s32 Scalar{FieldForm::S32, 0}
#define FORM_u64 NotWritten{}
#define FORM_ansi(n) Scalar{FieldForm::TextA, n}
#define FORM_utf16(n) Scalar{FieldForm::Text, n}
#define FORM_bytes NotWritten{}
#define FORM_trays(n) Trays{n}
// The element form is pasted by name and must yield a Scalar; u64 or bytes would not compile here.
#define FORM_rows(n, form) RowsOf{n, FORM_##form}
#define USE_key(gate) KeyUse{true, OemKeyGate::gate, false}
#define USE_secret(gate) KeyUse{true, OemKeyGate::gate, true}
#define USE_nokey KeyUse{false, OemKeyGate::None, false}

// Each tray's record in turn, its members in their order.
template <class Member>
void TableBuilder::Field(const KeyUse& use, const wchar_t* name, size_t offset, Trays form) {
  if (!use.keyed) return;
  for (int i = 0; i < form.count; ++i) {
    const size_t tray = offset + i * sizeof(PTINFO);
// Positions come from offsetof, so the list's own `at` column goes unused. The macro's `form`
// hides the function's parameter of that name.
#define TRAY_KEY(member, at, form)                                                                   \
  Add(Indexed(name, i, L"" #member), use, FORM_##form, tray + offsetof(PTINFO, member), sizeof(PTINFO::member), \
      kSigned<decltype(PTINFO::member)>);
    OEMDEV_PTINFO_FIELDS(TRAY_KEY)
#undef TRAY_KEY
  }
}

std::vector<OemKey> BuildTable() {
  TableBuilder b;
#define KEY_ROW(member, offset, form, key, bind, range, job, init, clean) \
  b.Field<OEMDEV_MEMBER_TYPE(member)>(USE_##key, L"" #member, offsetof(OEMDEV, member), FORM_##form);
  OEMDEV_FIELDS(KEY_ROW)
#undef KEY_ROW
  return std::move(b.rows);
}

}  // namespace

const std::vector<OemKey>& OemDevKeys() {
  // The local static is initialised once even when threads race for it, and references to it stay
  // valid afterwards.
  static const std::vector<OemKey> table = BuildTable();
  return table;
}
