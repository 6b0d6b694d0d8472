// The fields of the middle-server authentication dialog: one node per field
// of the cached setting, with the control ids the dialog gives it, and the
// readers of a field record's parts that the dialog and its entry rules use.
// Every text of a field record is read within its own bytes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/printer/middleserver/middle_server_setting.h"

// Control id families: each counts up from its base in field order.
enum : int {
  kMsPublicUser = 999,
  kMsLabelBase = 1000,  // labels, date separators, group boxes
  kMsTextBase = 1500,
  kMsNumberBase = 2000,
  kMsYesNoBase = 2500,  // a pair of radio buttons, even id first
  kMsDateBase = 3000,   // seven edits per field
  kMsListBase = 3500,
  kMsExt1Base = 4500,
  kMsExt2Base = 5000,
};

inline constexpr int kMsDateParts = 7;  // year, month, day, hour, minute, zone hours, zone minutes

struct MIDDLESERVERFIELDNODE {
  int32_t type;
  int32_t controlId;  // the input control; a date's year edit; a yes/no's first radio; 0 for none
  int32_t labelId;    // a date's label is followed by the ids of "/", "/" and ":"
  int32_t groupId;    // group box of a yes/no choice or a date; 0 for none
  const MSFIELD* field;
  const uint8_t* typeData;  // null for types without a part of their own
};

// The dialog's context, kept in its window data.
struct MIDDLESERVERDLGCTX {
  HANDLE printer = nullptr;
  OEMDEV* oem = nullptr;
  std::unique_ptr<OEMDEV> backup;  // put back on Cancel
  const MIDDLESERVERSETTING* setting = nullptr;
  bool hasParent = false;
  int32_t previousEntries = 0;
  int32_t stamp = 0;
  std::vector<MIDDLESERVERFIELDNODE> fields;
};

// Why a setting cannot be shown.
enum class MsSettingFault { kNone, kNoFields, kTooManyFields, kBadText };

// The setting's fields as the dialog shows them: at most 10, every label
// terminated within its 64 bytes and every list within 20 entries.
MsSettingFault CheckMiddleServerSetting(const MIDDLESERVERSETTING* setting);
// One node per field, in field order, with the dialog's control ids.
std::vector<MIDDLESERVERFIELDNODE> BuildMiddleServerFields(const MIDDLESERVERSETTING* setting);

inline uint8_t FieldVisibility(const MSFIELD* f) { return f->bytes[kMsfVisibility]; }
inline uint8_t FieldRule(const MSFIELD* f) { return f->bytes[kMsfInputRule]; }

// A text of at most `size` bytes, cut at its terminator or the end.
std::string BoundedText(const uint8_t* at, size_t size);
// UTF-8 to UTF-16, at most `maxChars` characters.
std::wstring Utf8ToWide(const std::string& text, size_t maxChars = 260);
// UTF-16 to UTF-8, at most 780 bytes.
std::string WideToUtf8(const std::wstring& text);

// The label as the dialog shows it: " *" follows a required field's label
// (not a fixed text's).
std::wstring FieldLabelShown(const MIDDLESERVERFIELDNODE& node);
std::string FieldKey(const MSFIELD* f);  // the 32 key bytes, cut at a terminator

// Edit style of a text or number field (1 plain, 2 hidden characters; 1 for
// extended texts), character class and minimum length of a text field.
int EditStyle(const MIDDLESERVERFIELDNODE& node);
int TextClass(const MIDDLESERVERFIELDNODE& node);
int TextMinimum(const MIDDLESERVERFIELDNODE& node);
std::string TextDefault(const MIDDLESERVERFIELDNODE& node);  // types 1, 9, 10: the default; 5: the fixed text

int32_t NumberDefault(const MIDDLESERVERFIELDNODE& node);
int32_t NumberMinimum(const MIDDLESERVERFIELDNODE& node);
int32_t NumberMaximum(const MIDDLESERVERFIELDNODE& node);

uint8_t YesNoDefault(const MIDDLESERVERFIELDNODE& node);
std::string YesNoText(const MIDDLESERVERFIELDNODE& node, int choice);  // 0 first, 1 second

uint8_t DateKind(const MIDDLESERVERFIELDNODE& node);
// The setting's default of a date part, as a number.
long DateDefault(const MIDDLESERVERFIELDNODE& node, int part);
// Whether the date kind shows the part.
bool DateShowsPart(int kind, int part);

// A list choice's entries (at most 20) and its default key.
int ListCount(const MIDDLESERVERFIELDNODE& node);
std::string ListKey(const MIDDLESERVERFIELDNODE& node, int entry);
std::string ListText(const MIDDLESERVERFIELDNODE& node, int entry);
std::string ListDefaultKey(const MIDDLESERVERFIELDNODE& node);
// The entry whose key equals the default key (case ignored), else 0.
int ListDefaultEntry(const MIDDLESERVERFIELDNODE& node);

// Wipes a plain text before it is released.
void WipeText(std::wstring& text);
void WipeText(std::string& text);
