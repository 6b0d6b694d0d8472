// The captions and fonts of the separator pages, section "SeparatorPage".
#include <cstring>

#include "cps/umode/data/device_sections.h"
#include "common/xqf/xqf_walk.h"

namespace {

struct BuiltinRow {
  const char* caption;
  uint32_t size;
};

constexpr BuiltinRow kBuiltinRows[kSeparatorRows] = {
    {"SeparatorPage(Start)", 48}, {"SeparatorPage(End)", 48}, {"User Name", 10}, {"Host Name", 10},
    {"Access Number", 10},        {"Sheet Number", 10},
};

#pragma pack(push, 1)
struct SeparatorRowRecord {
  uint32_t reserved;
  uint32_t caption;   // ANSI
  uint32_t captionW;  // UTF-16
  uint32_t fontName;  // ANSI
  uint32_t fontSize;
};
struct SeparatorRecord {  // the section's first item
  uint8_t reserved[8];
  SeparatorRowRecord rows[kSeparatorRows];
};
#pragma pack(pop)
static_assert(sizeof(SeparatorRowRecord) == 20);
static_assert(sizeof(SeparatorRecord) == 128);

struct SeparatorTable {
  SEPARATORTEXT rows[kSeparatorRows + 1];  // and the empty end row
};

SeparatorTable BuiltinTable() {
  SeparatorTable t{};
  for (size_t i = 0; i < kSeparatorRows; ++i) {
    const BuiltinRow& b = kBuiltinRows[i];
    std::strcpy(t.rows[i].caption, b.caption);
    for (size_t c = 0; b.caption[c] != '\0'; ++c) t.rows[i].captionW[c] = static_cast<WCHAR>(b.caption[c]);
    std::strcpy(t.rows[i].fontName, "Times New Roman");
    t.rows[i].fontSize = b.size;
  }
  return t;
}

// Set up when the library loads, so readers never see it half built.
SeparatorTable g_table = BuiltinTable();

// An ANSI text cut to its 31-character field; an unreadable one stays empty.
void ReadAnsi(XQFHANDLE* file, DWORD offset, char (&dst)[32]) {
  char text[xqf::kTextAChars] = {};
  if (XqfReadStringA(file, offset, text, sizeof text)) std::memcpy(dst, text, sizeof dst - 1);
}

}  // namespace

void ResetSeparatorPageTexts() { g_table = BuiltinTable(); }

void ReadSeparatorPageTexts(XQFHANDLE* file) {
  XqfItems items;
  if (!XqfOpenItems(file, "SeparatorPage", &items)) return;
  g_table = SeparatorTable{};
  SeparatorRecord record{};
  if (!XqfReadWhole(file, items.firstItem, sizeof record, &record)) return;
  for (size_t i = 0; i < kSeparatorRows; ++i) {
    const SeparatorRowRecord& r = record.rows[i];
    XqfReadStringW(file, r.captionW, g_table.rows[i].captionW, ARRAYSIZE(g_table.rows[i].captionW));
    ReadAnsi(file, r.caption, g_table.rows[i].caption);
    ReadAnsi(file, r.fontName, g_table.rows[i].fontName);
    g_table.rows[i].fontSize = r.fontSize;
  }
}

const SEPARATORTEXT* SeparatorTexts() { return g_table.rows; }
