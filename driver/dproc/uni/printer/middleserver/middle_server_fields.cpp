/*
 * Turns the raw byte records of a setting into nodes and reads single values out of them.
 * CheckMiddleServerSetting reports what cannot be shown; BuildMiddleServerFields itself only
 * limits the count, then gives each field a node with its control ids and a pointer to the part
 * its type uses. The readers below work from that pointer at fixed offsets, so each fits only
 * nodes of its own type. Nodes point into the setting and own nothing, so the setting must outlive
 * them.
 */
#include "dproc/uni/printer/middleserver/middle_server_fields.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kLabelBytes = 64;
constexpr size_t kKeyBytes = 32;
constexpr size_t kChoiceBytes = 32;

// Copied out with memcpy because the record is a plain byte array with no promised alignment. The
// count is signed, so callers must handle a negative one.
int16_t FieldCount(const MIDDLESERVERSETTING* s) {
  int16_t n;
  std::memcpy(&n, s->bytes + kMsCountOffset, sizeof n);
  return n;
}

// Null for option sets, no-data fields and unknown types; the part readers don't test for it.
const uint8_t* TypeData(const MSFIELD* f) {
  switch (f->bytes[kMsfType]) {
    case MSF_TEXT: return f->bytes + kMsfTextPart;
    case MSF_NUMBER: return f->bytes + kMsfNumberPart;
    case MSF_YESNO: return f->bytes + kMsfYesNoPart;
    case MSF_DATE: return f->bytes + kMsfDatePart;
    case MSF_FIXED: return f->bytes + kMsfFixedPart;
    case MSF_LIST: return f->bytes + kMsfListPart;
    case MSF_EXTTEXT1: return f->bytes + kMsfExt1Part;
    case MSF_EXTTEXT2: return f->bytes + kMsfExt2Part;
    default: return nullptr;
  }
}

template <class T>
T Read(const uint8_t* at) {
  T v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

// The option list begins 33 bytes into the list part and its count byte takes one more, so entry 2
// starts at 34 + 2 * 168 = 370.
const uint8_t* ListEntry(const MIDDLESERVERFIELDNODE& node, int entry) {
  return node.typeData + (kMsfListOptions - kMsfListPart) + 1 + static_cast<size_t>(entry) * kMsOptionBytes;
}

}  // namespace

MsSettingFault CheckMiddleServerSetting(const MIDDLESERVERSETTING* setting) {
  const int16_t n = FieldCount(setting);
  if (n <= 0) return MsSettingFault::kNoFields;
  if (n > kMsMaxFields) return MsSettingFault::kTooManyFields;
  for (int i = 0; i < n; ++i) {
    const MSFIELD* f = MsField(setting, i);
    if (std::memchr(f->bytes + kMsfLabel, 0, kLabelBytes) == nullptr) return MsSettingFault::kBadText;
    // The count byte can hold up to 255, but the record has room for 20 entries.
    if (f->bytes[kMsfType] == MSF_LIST && f->bytes[kMsfListOptions] > kMsMaxOptions) return MsSettingFault::kBadText;
  }
  return MsSettingFault::kNone;
}

std::vector<MIDDLESERVERFIELDNODE> BuildMiddleServerFields(const MIDDLESERVERSETTING* setting) {
  std::vector<MIDDLESERVERFIELDNODE> nodes;
  // A negative count gives no nodes and one above 10 gives ten, even if the setting was not
  // checked first.
  const int n = std::clamp<int>(FieldCount(setting), 0, kMsMaxFields);
  // Each family counts on its own while labels share one counter. Text, yes/no, text get controls
  // 1500, 2500, 1501 and labels 1000, 1001 (group box 1002), 1003.
  int label = kMsLabelBase, text = kMsTextBase, number = kMsNumberBase, yesno = kMsYesNoBase, date = kMsDateBase,
      list = kMsListBase, ext1 = kMsExt1Base, ext2 = kMsExt2Base;
  for (int i = 0; i < n; ++i) {
    const MSFIELD* f = MsField(setting, i);
    MIDDLESERVERFIELDNODE node{f->bytes[kMsfType], 0, 0, 0, f, TypeData(f)};
    switch (node.type) {
      case MSF_TEXT:
      case MSF_NUMBER:
        // With another edit style the ids stay 0 and none is used up; the layout then skips the
        // field.
        if (EditStyle(node) == 1 || EditStyle(node) == 2) {
          node.controlId = node.type == MSF_TEXT ? text++ : number++;
          node.labelId = label++;
        }
        break;
      case MSF_EXTTEXT1:
        node.controlId = ext1++;
        node.labelId = label++;
        break;
      case MSF_EXTTEXT2:
        node.controlId = ext2++;
        node.labelId = label++;
        break;
      case MSF_YESNO:
        node.labelId = label++;
        node.groupId = label++;
        node.controlId = yesno;
        // Steps by two for the second radio button, which keeps the first id of each pair even.
        yesno += 2;
        break;
      case MSF_DATE:
        // Five label ids per date: the label, three separators, the group box. A first field that
        // is a date gets 1000, 1001 to 1003 and 1004, with edits 3000 to 3006.
        node.labelId = label;
        node.groupId = label + 4;
        label += 5;
        node.controlId = date;
        date += kMsDateParts;
        break;
      case MSF_FIXED:
        // The fixed text is itself the control, so it takes a label id and labelId stays 0.
        node.controlId = label++;
        break;
      case MSF_LIST:
        node.controlId = list++;
        node.labelId = label++;
        break;
      default:
        break;
    }
    // Added even when the type has no control, so a node's index equals its field's index.
    nodes.push_back(node);
  }
  return nodes;
}

std::string BoundedText(const uint8_t* at, size_t size) {
  const char* text = reinterpret_cast<const char*>(at);
  return std::string(text, strnlen(text, size));
}

std::wstring Utf8ToWide(const std::string& text, size_t maxChars) {
  // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered here.
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(std::max(n, 0)), L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  if (wide.size() > maxChars) {
    // Shrinking a string leaves the old characters in its buffer, so the cut tail is wiped first.
    SecureZeroMemory(wide.data() + maxChars, (wide.size() - maxChars) * sizeof(wchar_t));
    wide.resize(maxChars);
  }
  return wide;
}

std::string WideToUtf8(const std::wstring& text) {
  constexpr size_t kMaxBytes = 780;
  char buffer[kMaxBytes + 1] = {};
  size_t used = 0;
  // Whole characters only: a character that would pass the limit ends the text.
  for (size_t i = 0; i < text.size(); ++i) {
    // A surrogate pair must be converted in one call; its halves have no UTF-8 form of their own.
    const size_t units = IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() ? 2 : 1;
    char one[8];
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data() + i, static_cast<int>(units), one, sizeof one, nullptr,
                                      nullptr);
    // 260 characters of three bytes each fill the 780 bytes exactly; one more ends the text.
    if (n <= 0 || used + static_cast<size_t>(n) > kMaxBytes) break;
    std::memcpy(buffer + used, one, static_cast<size_t>(n));
    used += static_cast<size_t>(n);
    SecureZeroMemory(one, sizeof one);
    // The loop adds one itself, so only a pair needs the extra step.
    i += units - 1;
  }
  std::string out(buffer, used);
  SecureZeroMemory(buffer, sizeof buffer);
  return out;
}

std::wstring FieldLabelShown(const MIDDLESERVERFIELDNODE& node) {
  std::wstring label = Utf8ToWide(BoundedText(node.field->bytes + kMsfLabel, kLabelBytes - 1));
  if (FieldRule(node.field) == 3 && node.type != MSF_FIXED) label += L" *";
  return label;
}

std::string FieldKey(const MSFIELD* f) { return BoundedText(f->bytes + kMsfKey, kKeyBytes); }

int EditStyle(const MIDDLESERVERFIELDNODE& node) {
  switch (node.type) {
    case MSF_TEXT: return node.typeData[256];
    case MSF_NUMBER: return node.typeData[4];
    default: return 1;
  }
}

// Any type but MSF_TEXT is read as an extended text block, so call this and TextMinimum only for
// types 1, 9 and 10.
int TextClass(const MIDDLESERVERFIELDNODE& node) {
  return node.type == MSF_TEXT ? node.typeData[257] : node.typeData[305];
}
int TextMinimum(const MIDDLESERVERFIELDNODE& node) {
  return node.type == MSF_TEXT ? node.typeData[258] : node.typeData[306];
}
std::string TextDefault(const MIDDLESERVERFIELDNODE& node) { return BoundedText(node.typeData, 255); }

int32_t NumberDefault(const MIDDLESERVERFIELDNODE& node) { return Read<int32_t>(node.typeData); }
int32_t NumberMinimum(const MIDDLESERVERFIELDNODE& node) { return Read<int32_t>(node.typeData + 8); }
int32_t NumberMaximum(const MIDDLESERVERFIELDNODE& node) { return Read<int32_t>(node.typeData + 12); }

uint8_t YesNoDefault(const MIDDLESERVERFIELDNODE& node) { return node.typeData[0]; }
std::string YesNoText(const MIDDLESERVERFIELDNODE& node, int choice) {
  return BoundedText(node.typeData + 1 + kChoiceBytes * static_cast<size_t>(choice), kChoiceBytes);
}

uint8_t DateKind(const MIDDLESERVERFIELDNODE& node) { return node.typeData[50]; }
// The year is a binary int16; the other parts are 8-byte decimal texts, month at offset 2 up to
// zone minutes at 42. An empty or non-numeric text gives 0.
long DateDefault(const MIDDLESERVERFIELDNODE& node, int part) {
  if (part == 0) return Read<int16_t>(node.typeData);
  const std::string text = BoundedText(node.typeData + 2 + 8 * static_cast<size_t>(part - 1), 8);
  return std::strtol(text.c_str(), nullptr, 10);
}

// Kind 1 shows date and time without the zone, kind 2 the date alone, kind 3 hour and minute, and
// other kinds show all seven parts.
bool DateShowsPart(int kind, int part) {
  switch (kind) {
    case 1: return part <= 4;
    case 2: return part <= 2;
    case 3: return part == 3 || part == 4;
    default: return true;
  }
}

// Capped here as well, so loops over the entries stay inside the record whatever the count byte
// says.
int ListCount(const MIDDLESERVERFIELDNODE& node) {
  return std::min<int>(node.typeData[kMsfListOptions - kMsfListPart], kMsMaxOptions);
}
std::string ListKey(const MIDDLESERVERFIELDNODE& node, int entry) { return BoundedText(ListEntry(node, entry), 32); }
std::string ListText(const MIDDLESERVERFIELDNODE& node, int entry) {
  return BoundedText(ListEntry(node, entry) + kMsOptionText, kMsOptionTextKept);
}
std::string ListDefaultKey(const MIDDLESERVERFIELDNODE& node) { return BoundedText(node.typeData, 32); }
// The first of several equal keys wins. 0 also comes back for an empty list, so check ListCount
// before using it as an entry.
int ListDefaultEntry(const MIDDLESERVERFIELDNODE& node) {
  const std::string wanted = ListDefaultKey(node);
  for (int k = 0; k < ListCount(node); ++k)
    if (lstrcmpiA(ListKey(node, k).c_str(), wanted.c_str()) == 0) return k;
  return 0;
}

void WipeText(std::wstring& text) {
  // Must come before clear(), which sets the size to 0 and would leave nothing to wipe.
  // SecureZeroMemory is used because a compiler may drop a plain memset here.
  SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
  text.clear();
}
void WipeText(std::string& text) {
  SecureZeroMemory(text.data(), text.size());
  text.clear();
}
