// The values of snippet placeholders.
#include "cps/umode/features/snippet_values.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <iterator>

#include "cps/umode/data/render_device.h"
#include "cps/umode/features/feature_setup.h"
#include "cps/umode/queries/paper_row.h"
#include "common/render_pdev/render_pdev.h"

namespace {

constexpr size_t kNameChars = 31;
constexpr size_t kLengthChars = 3;
constexpr size_t kDownloadNameBytes = 41;  // 40 bytes of text

// The output paper's width or length in 0.1 mm, or in points, kept inside
// the device's range for user sizes converted the same way.
unsigned long CustomPaperValue(const OEMDEV& oem, bool length, bool points) {
  const DEVDESC& desc = RenderDevDesc();
  PAPERINFO info{};
  // A failed lookup counts as 0, which the lower limit below then raises to the device's minimum.
  long v = GetPaperSizeAndMargins(desc, oem, &info) ? (length ? info.length : info.width) : 0;
  long lo = length ? desc.UserPaperLengthMin : desc.UserPaperWidthMin;
  long hi = length ? desc.UserPaperLengthMax : desc.UserPaperWidthMax;
  if (points) {
    // Converts tenths of a millimetre to points; adding 127, half of 254, rounds to the nearest:
    // 2970 gives 213967 / 254 = 842. The limits are rounded the same way, so a paper exactly at a
    // limit stays there.
    v = (v * 72 + 127) / 254;
    lo = (lo * 72 + 127) / 254;
    hi = (hi * 72 + 127) / 254;
  }
  // The maximum applies only when it lies above the minimum; with both at 0 it would otherwise
  // turn every size into 0.
  if (hi > lo && v > hi) v = hi;
  if (v < lo) v = lo;
  return v < 0 ? 0 : static_cast<unsigned long>(v);
}

// The colour profiles the snippets may name: placeholder names of their
// storage place and of their name on the device.
struct ProfilePlaceholder {
  const char* location;
  const char* downloadName;
  const PROFILEENTRY OEMDEV::*record;
};

const ProfilePlaceholder kProfiles[] = {
    {"Text_RGBProfLocation", "Text_RGBProfDLName", &OEMDEV::CharRGBSc},
    {"Img_RGBProfLocation", "Img_RGBProfDLName", &OEMDEV::ImageRGBSc},
    {"Graph_RGBProfLocation", "Graph_RGBProfDLName", &OEMDEV::GraphRGBSc},
    {"SimuProfLocation", "SimuProfDLName", &OEMDEV::SimProfile},
    {"Text_DestProfLocation", "Text_DestProfDLName", &OEMDEV::CharDestSc},
    {"Img_DestProfLocation", "Img_DestProfDLName", &OEMDEV::ImageDestSc},
    {"Graph_DestProfLocation", "Graph_DestProfDLName", &OEMDEV::GraphDestSc},
    {"DestProfLocation", "DestProfDLName", &OEMDEV::DestProfile},
};

// Needs a capacity of at least 1, since capacity - 1 would wrap at 0. Longer text is cut, and the
// constant true lets callers return the result directly.
bool Put(const char* text, size_t length, char* out, size_t capacity) {
  if (length >= capacity) length = capacity - 1;
  memcpy(out, text, length);
  out[length] = '\0';
  return true;
}

// The value of `name`; false when the name needs a storage place the device
// does not have. Names come from the device or the user where they are
// download names: those are escaped for the PostScript string they stand in.
bool NamedValue(const OEMDEV& oem, const char* name, size_t maxLength, char* out, size_t capacity) {
  // Zeroed because the conversion below gets an explicit length and adds no terminator; the last
  // byte is kept out of its reach and closes the text.
  char text[kDownloadNameBytes] = {};
  auto escaped = [&](const char* raw, size_t size) {
    const size_t n = strnlen(raw, size);
    // The limit counts bytes before escaping, so the result can be longer than maxLength: with a
    // limit of 3, "a(b" becomes four bytes.
    return EscapePostScriptString(raw, n < maxLength ? n : maxLength, out, capacity);
  };
  auto plain = [&](const char* value) {
    const size_t n = strlen(value);
    return Put(value, n < maxLength ? n : maxLength, out, capacity);
  };
  const bool width = strcmp(name, "CustomPaperWidthM") == 0 || strcmp(name, "CustomPaperWidthI") == 0;
  const bool length = strcmp(name, "CustomPaperHeightM") == 0 || strcmp(name, "CustomPaperHeightI") == 0;
  if (width || length) {
    snprintf(text, sizeof text, "%lu", CustomPaperValue(oem, length, name[strlen(name) - 1] == 'I'));
    return plain(text);
  }
  for (const ProfilePlaceholder& p : kProfiles) {
    const PROFILEENTRY& record = oem.*(p.record);
    if (strcmp(name, p.location) == 0) {
      const char* place = GetColorProfileLocation(record.dwSrcType);
      // A missing place fails the whole placeholder, unlike an unknown name, which ends in an
      // empty value.
      return place != nullptr && plain(place);
    }
    if (strcmp(name, p.downloadName) == 0) {
      WideCharToMultiByte(CP_ACP, 0, record.szDownloadName,
                          static_cast<int>(wcsnlen(record.szDownloadName, std::size(record.szDownloadName))), text,
                          sizeof text - 1, nullptr, nullptr);
      return escaped(text, sizeof text);
    }
  }
  if (strcmp(name, "OverlayLocation") == 0) {
    const char* place = GetOverlayLocation(oem.dwOvlSrcType);
    return place != nullptr && plain(place);
  }
  if (strcmp(name, "OverlayDLName") == 0) return escaped(oem.szOvlFname_PS, sizeof oem.szOvlFname_PS);
  return plain("");
}

}  // namespace

const char* GetOverlayLocation(int location) {
  switch (location) {
    case 0:
      return "%disk1%Overlay/";
    case 1:
      return "%disk2%Overlay/";
    case 2:
      return "/tffs0/user/ps/";
    case 3:
      return "%disk0%Overlay/";
    default:
      return nullptr;
  }
}

// The numbering differs from GetOverlayLocation: 1 and 2 are places for overlays but give null
// here.
const char* GetColorProfileLocation(int location) {
  switch (location) {
    case 0:
      return "/ata1a/data/USfiles/Profiles/";
    case 3:
      return "/ataCf1a/data/USfiles/Profiles/";
    default:
      return nullptr;
  }
}

bool EscapePostScriptString(const char* text, size_t length, char* out, size_t capacity) {
  if (capacity == 0) return false;
  size_t n = 0;
  for (size_t i = 0; i < length; ++i) {
    // Unsigned, so that bytes from 0x80 up stay small positive numbers: 0xE9 becomes \351, four
    // bytes, and the fifth byte of esc takes the terminator snprintf adds.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    char esc[5];
    size_t size = 1;
    if (c == '\\' || c == '(' || c == ')') {
      esc[0] = '\\';
      esc[1] = static_cast<char>(c);
      size = 2;
    } else if (c < 0x20 || c >= 0x7F) {
      snprintf(esc, sizeof esc, "\\%03o", c);
      size = 4;
    } else {
      esc[0] = static_cast<char>(c);
    }
    // The >= keeps one byte for the terminator, so a single octal escape needs a capacity of 5. On
    // a misfit the part already copied is dropped, and no escape is ever cut in half.
    if (n + size >= capacity) {
      out[0] = '\0';
      return false;
    }
    memcpy(out + n, esc, size);
    n += size;
  }
  out[n] = '\0';
  return true;
}

// Finds "%s{", then a name in parentheses, a comma, the length limit and the closing brace:
// "%s{(CustomPaperWidthM),4}" with a width of 2100 gives "2100". The result is 0 for a malformed
// placeholder and also when NamedValue fails.
int FillSnippetValue(const render::RenderJob& job, IPrintOemDriverPS*, const char* placeholder, char* value,
                     size_t capacity) {
  if (value == nullptr || capacity == 0) return 0;
  value[0] = '\0';
  if (placeholder == nullptr) return 0;
  const char* start = strstr(placeholder, "%s{");
  if (start == nullptr) return 1;  // nothing to fill: an empty value
  const char* open = strchr(start + 3, '(');
  const char* close = open != nullptr ? strchr(open + 1, ')') : nullptr;
  // The name must fit the zeroed buffer below with its terminator, so this check has to come
  // before the copy.
  if (close == nullptr || static_cast<size_t>(close - open - 1) > kNameChars || close[1] != ',') return 0;
  const char* digits = close + 2;
  const char* end = strchr(digits, '}');
  if (end == nullptr || static_cast<size_t>(end - digits) > kLengthChars) return 0;
  char name[kNameChars + 1] = {};
  memcpy(name, open + 1, static_cast<size_t>(close - open - 1));
  size_t maxLength = 0;
  // At most three characters get here, so the limit cannot exceed 999. Reading stops at the first
  // character that is not a digit; no digits means a limit of 0, which empties the value.
  for (const char* d = digits; d < end && *d >= '0' && *d <= '9'; ++d) maxLength = maxLength * 10 + (*d - '0');
  const OEMDEV* oem = job.oem;
  if (oem == nullptr) return 1;
  return NamedValue(*oem, name, maxLength, value, capacity) ? 1 : 0;
}
