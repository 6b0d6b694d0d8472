/*
 * Checks what the user typed, turns it into the enciphered entries of the OEMDEV's custom fields
 * and reads them back. CollectField (from the controls) or DefaultField (from the setting) picks a
 * value as text, and PutValue enciphers it at its place in the entry with the stored length beside
 * it; ReadEntryValue goes the other way. Entries are written in the order of ctx.fields but found
 * again by type and key. The input rule settles doubtful values: when storing, rule 1 refuses an
 * unusable number, date part or list choice, rule 3 keeps what the user gave, and otherwise the
 * setting's defaults fill in.
 */
#include "dproc/uni/printer/middleserver/middle_server_entries.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <memory>

#include "common/cipher/setting_cipher.h"
#include "dproc/uni/sheet/controls/library_texts.h"

namespace {

constexpr size_t kMaxControlChars = 260;
constexpr size_t kMaxTextChars = 64;

std::wstring ControlText(DlgView& view, int id) {
  std::wstring text = view.GetText(id);
  if (text.size() > kMaxControlChars) {
    // Cutting a string leaves its old characters in memory, so the tail is wiped while it can
    // still be reached.
    SecureZeroMemory(text.data() + kMaxControlChars, (text.size() - kMaxControlChars) * sizeof(wchar_t));
    text.resize(kMaxControlChars);
  }
  return text;
}

// A control's text that is wiped when it goes.
struct PlainText {
  std::wstring text;
  ~PlainText() { WipeText(text); }
};
struct PlainUtf8 {
  std::string text;
  ~PlainUtf8() { WipeText(text); }
};

// The answer is false in every case, so a check can return it directly. A focus of 0 leaves the
// focus where it is, for a field without an input control.
bool Fail(DlgView& view, const MIDDLESERVERFIELDNODE& node, int focus) {
  if (focus != 0) view.Focus(focus);
  const std::wstring label = Utf8ToWide(BoundedText(node.field->bytes + kMsfLabel, 63));
  ShowMiddleServerFieldError(view, &label);
  return false;
}

// Rules 2 and 4 are the ones ApplyMiddleServerFieldStates hides or disables, so the user could not
// correct such a field.
bool Skipped(const MIDDLESERVERFIELDNODE& node) {
  const uint8_t rule = FieldRule(node.field);
  return rule == 2 || rule == 4;
}

// True when every character of the text is allowed by the class.
bool InClass(const std::wstring& text, int cls) {
  for (wchar_t c : text) {
    // Class 2 allows printable ASCII including the space, class 3 only ASCII letters and digits;
    // any other class lets everything through. "a b" passes as 2 and fails as 3.
    if (cls == 2 && (c < 32 || c > 126)) return false;
    if (cls == 3 && !((c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'))) return false;
  }
  return true;
}

bool ReadNumber(const std::wstring& text, long long* value) {
  // Twenty characters are the longest signed 64-bit number with its sign. errno is cleared first
  // because wcstoll sets it on overflow but does not reset it, and the end check refuses "12a".
  // Leading spaces or a plus sign would pass here; IsDigitText is what refuses them.
  if (text.empty() || text.size() > 20) return false;
  errno = 0;
  wchar_t* end = nullptr;
  *value = std::wcstoll(text.c_str(), &end, 10);
  return errno == 0 && end != nullptr && *end == L'\0';
}

bool IsDigitText(const std::wstring& text) {
  const size_t start = !text.empty() && text[0] == L'-' ? 1 : 0;
  if (text.size() <= start) return false;
  return std::all_of(text.begin() + static_cast<long>(start), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

bool IsDateKindPart(const MIDDLESERVERFIELDNODE& node, int part) { return DateShowsPart(DateKind(node), part); }

// One value written into its place of the entry: copied into the zeroed
// field and enciphered there. False when a value does not fit its place.
bool PutValue(HANDLE printer, uint8_t* entry, const CUSTOMVALUEPLACE& place, const std::string& value) {
  uint8_t* field = entry + place.at;
  std::memset(field, 0, place.bytes);
  int16_t length = 0;
  if (!value.empty()) {
    // At least one zero byte must remain as the end of the text: a place of 16 bytes takes 15 and
    // refuses 16. A refused value leaves the length unwritten, so callers hand in a zeroed entry.
    if (value.size() >= place.bytes) return false;
    std::memcpy(field, value.data(), value.size());
    const int32_t stored = AesEncryptSettingString(printer, reinterpret_cast<char*>(field),
                                                   static_cast<uint32_t>(place.bytes));
    if (stored <= 0 || static_cast<size_t>(stored) > place.bytes) {
      SecureZeroMemory(field, place.bytes);
      return false;
    }
    // The length of the enciphered bytes, not of the text; ReadEntryValue needs it to decipher,
    // and 0 stands for an empty value.
    length = static_cast<int16_t>(stored);
  }
  std::memcpy(entry + place.length, &length, sizeof length);
  return true;
}

std::string Format(const char* format, long long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Only whole and half hours are kept: 15 gives 0, 16 to 45 give 30, and 46 gives 0.
long long ZoneMinutes(long long value) { return value >= 16 && value <= 45 ? 30 : 0; }

CUSTOMFIELD* Entry(CUSTOMFIELDBLOCK* block, size_t i) { return &block->Fields[i]; }
uint8_t* Bytes(CUSTOMFIELD* e) { return reinterpret_cast<uint8_t*>(e); }

void WriteHead(const MIDDLESERVERDLGCTX& ctx, CUSTOMFIELDBLOCK* block) {
  std::memset(block->szScreenId, 0, sizeof block->szScreenId);
  std::memcpy(block->szScreenId, ctx.setting->bytes + kMsTrailOffset, kMsTrailTextBytes);
  char* name = reinterpret_cast<char*>(block->reserved + kCustomServerNameAt);
  std::memset(name, 0, 32);
  const std::string server = BoundedText(ctx.setting->bytes, 31);
  std::memcpy(name, server.data(), server.size());
}

void WriteKey(const MIDDLESERVERFIELDNODE& node, CUSTOMFIELD* e) {
  e->byKind = static_cast<uint8_t>(node.type);
  // The raw key bytes are copied, including what follows the text, since FindStoredEntry compares
  // the bytes as they are.
  std::memcpy(e->szControlId, node.field->bytes + kMsfKey, sizeof e->szControlId);
}

// The value of a date part to store; false when rule 1 finds it unusable.
bool DatePart(const MIDDLESERVERFIELDNODE& node, int part, const std::wstring& text, std::string* out) {
  const uint8_t rule = FieldRule(node.field);
  const DATEPARTRULE& r = kDatePartRules[part];
  long long value = 0;
  // An in-range number, and under rule 3 whatever was typed, is stored as written, so "07" stays
  // "07". Part 6 is the exception: it is read, rounded and formatted anew, and an empty text
  // counts as 0.
  if ((!text.empty() && IsDigitTextInRange(text, &r)) || rule == 3) {
    *out = WideToUtf8(text);
    if (part != 6) return true;
    ReadNumber(text, &value);
  } else {
    if (rule == 1) return false;
    // Outside rules 1 and 3 a bad value is repaired: with a range of 1 to 12, "15" is clamped to
    // 12, while "ab" or an empty text takes the setting's default, clamped as well.
    if (!IsDigitText(text) || !ReadNumber(text, &value)) value = DateDefault(node, part);
    value = std::clamp(value, r.minimum, r.maximum);
  }
  if (part == 6) value = ZoneMinutes(value);
  *out = Format("%lld", value);
  return true;
}

// One field's entry from its controls; false when the field fails.
bool CollectField(DlgView& view, const MIDDLESERVERDLGCTX& ctx, const MIDDLESERVERFIELDNODE& node, CUSTOMFIELD* e,
                  int* focus) {
  uint8_t* bytes = Bytes(e);
  const uint8_t rule = FieldRule(node.field);
  *focus = node.controlId;
  PlainUtf8 value;
  switch (node.type) {
    case MSF_TEXT:
    case MSF_EXTTEXT1:
    case MSF_EXTTEXT2: {
      PlainText text{node.controlId != 0 ? ControlText(view, node.controlId) : std::wstring()};
      value.text = WideToUtf8(text.text);
      return PutValue(ctx.printer, bytes, kCustomTextValue, value.text);
    }
    case MSF_NUMBER: {
      PlainText text{node.controlId != 0 ? ControlText(view, node.controlId) : std::wstring()};
      // An empty number fails under rule 1, is stored empty under rule 3 and becomes the setting's
      // default under the other rules.
      if (text.text.empty() && rule != 3) {
        if (rule == 1) return false;
        value.text = Format("%lld", NumberDefault(node));
      } else {
        value.text = WideToUtf8(text.text);
      }
      return PutValue(ctx.printer, bytes, kCustomShortValue, value.text);
    }
    case MSF_YESNO:
      return PutValue(ctx.printer, bytes, kCustomShortValue, view.GetCheck(node.controlId) == BST_CHECKED ? "1" : "0");
    case MSF_DATE: {
      bytes[kCustomEntryValue] = DateKind(node);
      for (int part = 0; part < kMsDateParts; ++part) {
        // Parts outside the kind stay zero from the caller's clearing and read back as empty.
        if (!IsDateKindPart(node, part)) continue;
        *focus = node.controlId + part;
        PlainText text{ControlText(view, node.controlId + part)};
        if (!DatePart(node, part, text.text, &value.text)) return false;
        if (!PutValue(ctx.printer, bytes, kCustomDateParts[part], value.text)) return false;
      }
      return true;
    }
    case MSF_FIXED:
      *focus = 0;
      return PutValue(ctx.printer, bytes, kCustomTextValue, TextDefault(node));
    case MSF_LIST: {
      int entry = view.GetSel(node.controlId);
      // The position in the control is exchanged for the item data, the option's index in the
      // setting that ShowList attached.
      if (entry != kNoItem) entry = static_cast<int>(view.ItemData(node.controlId, entry));
      if (entry == kNoItem || entry < 0 || entry >= ListCount(node)) {
        // Without a choice, rule 3 keeps the entry but leaves its value empty, rule 1 fails, and
        // the rest take the default option.
        if (rule == 3) return true;
        if (rule == 1) return false;
        entry = ListDefaultEntry(node);
      }
      return PutValue(ctx.printer, bytes, kCustomKeyValue, ListKey(node, entry));
    }
    default:
      return true;
  }
}

// A field's entry rebuilt from the setting's defaults.
void DefaultField(const MIDDLESERVERDLGCTX& ctx, const MIDDLESERVERFIELDNODE& node, CUSTOMFIELD* e) {
  // Uses the same places and formats as CollectField, so both kinds of entry read back alike. The
  // entry must come in zeroed, because only the places of the field's type are written.
  uint8_t* bytes = Bytes(e);
  switch (node.type) {
    case MSF_TEXT:
    case MSF_EXTTEXT1:
    case MSF_EXTTEXT2:
    case MSF_FIXED:
      PutValue(ctx.printer, bytes, kCustomTextValue, TextDefault(node));
      break;
    case MSF_NUMBER:
      PutValue(ctx.printer, bytes, kCustomShortValue, Format("%lld", NumberDefault(node)));
      break;
    case MSF_YESNO:
      PutValue(ctx.printer, bytes, kCustomShortValue, Format("%lld", YesNoDefault(node)));
      break;
    case MSF_DATE:
      bytes[kCustomEntryValue] = DateKind(node);
      for (int part = 0; part < kMsDateParts; ++part) {
        long long v = std::clamp<long long>(DateDefault(node, part), kDatePartRules[part].minimum,
                                            kDatePartRules[part].maximum);
        if (part == 6) v = ZoneMinutes(v);
        PutValue(ctx.printer, bytes, kCustomDateParts[part], Format("%lld", v));
      }
      break;
    case MSF_LIST:
      if (ListCount(node) > 0) PutValue(ctx.printer, bytes, kCustomKeyValue, ListKey(node, ListDefaultEntry(node)));
      break;
    default:
      break;
  }
}

}  // namespace

bool IsDigitTextInRange(const std::wstring& text, const DATEPARTRULE* rule) {
  if (!IsDigitText(text)) return false;
  if (rule == nullptr) return true;
  // Needed for "-0", whose value would pass a range starting at 0.
  if (text[0] == L'-' && rule->minimum >= 0) return false;
  long long value = 0;
  return ReadNumber(text, &value) && value >= rule->minimum && value <= rule->maximum;
}

void ShowMiddleServerFieldError(DlgView& view, const std::wstring* label) {
  WCHAR caption[290] = {};
  WCHAR message[290] = {};
  LoadMessageString(kMsFieldErrorCaption, caption, 290);
  LoadMessageString(kMsFieldErrorText, message, 290);
  std::wstring text = message;
  if (label != nullptr) text += L"\n[" + *label + L"]";
  view.ShowMessage(text, caption, MB_OK | MB_ICONWARNING);
}

bool CheckMiddleServerField(DlgView& view, const MIDDLESERVERFIELDNODE& node, int controlId) {
  const uint8_t rule = FieldRule(node.field);
  switch (node.type) {
    case MSF_TEXT:
    case MSF_EXTTEXT1:
    case MSF_EXTTEXT2: {
      PlainText text{ControlText(view, controlId)};
      // The condition groups as (rule is not 3, or minimum is 0) ? true : failure, so an empty
      // text is refused only for a must-fill field with a minimum above 0.
      if (text.text.empty()) return rule != 3 || TextMinimum(node) == 0 ? true : Fail(view, node, controlId);
      if (text.text.size() < static_cast<size_t>(TextMinimum(node)) || text.text.size() > kMaxTextChars ||
          !InClass(text.text, TextClass(node)))
        return Fail(view, node, controlId);
      return true;
    }
    case MSF_NUMBER: {
      PlainText text{ControlText(view, controlId)};
      if (text.text.empty() && rule != 3) return true;
      if (text.text.size() < 1 || text.text.size() > 11 || !IsDigitTextInRange(text.text, &kNumberRule))
        return Fail(view, node, controlId);
      long long value = 0;
      ReadNumber(text.text, &value);
      // A minimum not below the maximum, such as 0 and 0, sets no limits, and only kNumberRule
      // applies.
      if (NumberMinimum(node) < NumberMaximum(node) && (value < NumberMinimum(node) || value > NumberMaximum(node)))
        return Fail(view, node, controlId);
      return true;
    }
    case MSF_DATE: {
      // Under the other rules DatePart refuses or repairs a bad part when the entries are stored,
      // so nothing is reported here.
      if (rule != 3) return true;
      const int part = controlId - node.controlId;
      if (part < 0 || part >= kMsDateParts) return true;
      const DATEPARTRULE& r = kDatePartRules[part];
      PlainText text{ControlText(view, controlId)};
      const int n = static_cast<int>(text.text.size());
      if (n < r.minLength || n > r.maxLength || !IsDigitTextInRange(text.text, &r)) return Fail(view, node, controlId);
      return true;
    }
    default:
      return true;
  }
}

bool ValidateMiddleServerTexts(DlgView& view, const MIDDLESERVERDLGCTX& ctx) {
  for (const MIDDLESERVERFIELDNODE& node : ctx.fields) {
    // A field without a control (an edit style the dialog does not know) has nothing to check.
    if (FieldVisibility(node.field) == 2 || Skipped(node) || node.controlId == 0) continue;
    switch (node.type) {
      case MSF_TEXT:
      case MSF_NUMBER:
      case MSF_EXTTEXT1:
      case MSF_EXTTEXT2:
        if (!CheckMiddleServerField(view, node, node.controlId)) return false;
        break;
      case MSF_DATE: {
        int firstEmpty = 0;
        // Looks for the first empty part that the kind uses. Under rule 3 that part is the error;
        // under the other rules one empty part is enough to leave the whole date unchecked.
        for (int part = 0; part < kMsDateParts && firstEmpty == 0; ++part)
          if (IsDateKindPart(node, part) && view.GetText(node.controlId + part).empty())
            firstEmpty = node.controlId + part;
        if (firstEmpty != 0) {
          if (FieldRule(node.field) == 3) return Fail(view, node, firstEmpty);
          break;
        }
        for (int part = 0; part < kMsDateParts; ++part)
          if (IsDateKindPart(node, part) && !CheckMiddleServerField(view, node, node.controlId + part)) return false;
        break;
      }
      default:
        break;
    }
  }
  return true;
}

bool ValidateMiddleServerLists(DlgView& view, const MIDDLESERVERDLGCTX& ctx) {
  for (const MIDDLESERVERFIELDNODE& node : ctx.fields) {
    if (Skipped(node) || node.type != MSF_LIST || FieldRule(node.field) != 3) continue;
    if (view.GetSel(node.controlId) == kNoItem) return Fail(view, node, node.controlId);
  }
  return true;
}

bool StoreMiddleServerEntries(DlgView& view, MIDDLESERVERDLGCTX& ctx, bool store) {
  // All fields are collected into a copy, so a failure halfway leaves the OEMDEV as it was. With
  // store false the same work serves as a trial that still reports the field at fault.
  auto block = std::make_unique<CUSTOMFIELDBLOCK>(ctx.oem->CustomFields);
  WriteHead(ctx, block.get());
  std::memcpy(block->reserved + kCustomStampAt, &ctx.stamp, sizeof ctx.stamp);
  bool ok = true;
  size_t i = 0;
  for (; ok && i < ctx.fields.size(); ++i) {
    CUSTOMFIELD* e = Entry(block.get(), i);
    SecureZeroMemory(e, sizeof *e);
    WriteKey(ctx.fields[i], e);
    int focus = 0;
    if (!CollectField(view, ctx, ctx.fields[i], e, &focus)) {
      ok = false;
      Fail(view, ctx.fields[i], focus);
    }
  }
  if (ok && store) {
    // i goes on from the number of fields: with 4 fields now and 7 before, the old entries at
    // index 4 to 6 are cleared with the rest.
    for (; i < std::size(block->Fields); ++i) SecureZeroMemory(Entry(block.get(), i), sizeof(CUSTOMFIELD));
    block->nFieldCount = static_cast<int16_t>(ctx.fields.size());
    ctx.oem->CustomFields = *block;
    ctx.oem->nUserAuthType = view.GetCheck(kMsPublicUser) == BST_CHECKED ? 0 : 1;
  }
  SecureZeroMemory(block.get(), sizeof *block);
  return ok;
}

void ResetMiddleServerEntries(MIDDLESERVERDLGCTX& ctx) {
  // Works directly on the OEMDEV, unlike storing; the dialog's backup undoes it on Cancel. The
  // stamp and the user type are left alone.
  CUSTOMFIELDBLOCK& block = ctx.oem->CustomFields;
  WriteHead(ctx, &block);
  for (size_t i = 0; i < std::size(block.Fields); ++i) SecureZeroMemory(&block.Fields[i], sizeof(CUSTOMFIELD));
  for (size_t i = 0; i < ctx.fields.size(); ++i) {
    WriteKey(ctx.fields[i], &block.Fields[i]);
    DefaultField(ctx, ctx.fields[i], &block.Fields[i]);
  }
  block.nFieldCount = static_cast<int16_t>(ctx.fields.size());
}

const CUSTOMFIELD* FindStoredEntry(const MSFIELD* field, const CUSTOMFIELDBLOCK* block) {
  // The stored count is capped at the array size; a zero or negative count finds nothing.
  const int n = std::min<int>(block->nFieldCount, static_cast<int>(std::size(block->Fields)));
  for (int i = 0; i < n; ++i) {
    const CUSTOMFIELD& e = block->Fields[i];
    if (e.byKind == field->bytes[kMsfType] && std::memcmp(e.szControlId, field->bytes + kMsfKey, 32) == 0) return &e;
  }
  return nullptr;
}

std::string ReadEntryValue(HANDLE printer, const CUSTOMFIELD* entry, const CUSTOMVALUEPLACE& place) {
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(entry);
  int16_t n;
  std::memcpy(&n, bytes + place.length, sizeof n);
  // A length of 0, a negative one or one beyond the place gives an empty text before the cipher is
  // called.
  if (n <= 0 || static_cast<size_t>(n) > place.bytes) return {};
  char plain[402] = {};
  // Deciphering happens in place, so it is done on a local copy and the entry stays enciphered.
  // The buffer must be at least as large as the largest place.
  std::memcpy(plain, bytes + place.at, place.bytes);
  const int32_t length =
      AesDecryptSettingString(printer, plain, static_cast<uint32_t>(n), static_cast<uint32_t>(place.bytes));
  std::string value = length > 0 ? std::string(plain, strnlen(plain, place.bytes - 1)) : std::string();
  SecureZeroMemory(plain, sizeof plain);
  return value;
}
