/*
 * Serialises a dialog template into one byte vector: the header first, then the check box, the
 * fields' items, OK and Cancel. BuildMiddleServerTemplate picks a writer by field type; the
 * writers end in AddDlgItem, which appends the item and raises the count inside the header, so the
 * header has to be in the buffer before the first item. A ROWS value carries the current position
 * through the fields, and only lists move it, so fields between two lists share the same rows. The
 * header's height is patched last, once the final row is known.
 */
#include "dproc/uni/printer/middleserver/middle_server_template.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr WORD kItemCountAt = 8;  // DLGTEMPLATE: style, extended style, item count
// The count takes bytes 8 and 9, then x, y and cx two bytes each, which puts cy at 10 + 6 = 16.
constexpr WORD kCyAt = 16;

void PutWord(std::vector<uint8_t>& out, WORD w) {
  out.push_back(static_cast<uint8_t>(w & 0xFF));
  out.push_back(static_cast<uint8_t>(w >> 8));
}
void PutDword(std::vector<uint8_t>& out, DWORD d) {
  PutWord(out, static_cast<WORD>(d & 0xFFFF));
  PutWord(out, static_cast<WORD>(d >> 16));
}
void PutShort(std::vector<uint8_t>& out, int v) { PutWord(out, static_cast<WORD>(static_cast<int16_t>(v))); }
void PutString(std::vector<uint8_t>& out, const std::wstring& s) {
  for (wchar_t c : s) PutWord(out, static_cast<WORD>(c));
  PutWord(out, 0);
}
// Padding counts from the start of the buffer, so the items are aligned in memory only if the
// buffer itself is.
void Align4(std::vector<uint8_t>& out) {
  while (out.size() % 4 != 0) out.push_back(0);
}

void Count(std::vector<uint8_t>& out) {
  WORD n;
  std::memcpy(&n, out.data() + kItemCountAt, sizeof n);
  ++n;
  std::memcpy(out.data() + kItemCountAt, &n, sizeof n);
}

int Length(const std::wstring& s) { return static_cast<int>(s.size()); }

// Running rows of the template, in dialog units.
struct ROWS {
  int label = 28;
  int control = 44;
};

void AddTextLike(std::vector<uint8_t>& out, const MIDDLESERVERFIELDNODE& f, const ROWS& rows) {
  if (f.controlId == 0) return;
  // At the starting rows the edit lands at 44 - 6 = 38, ten units below its label at 28.
  AddEditItem(out, f.controlId, 5, rows.control - 6, 118, EditStyle(f) == 2 ? ES_PASSWORD : 0);
  const std::wstring label = FieldLabelShown(f);
  AddStaticItem(out, label, f.labelId, 5, rows.label, 5 * Length(label), SS_LEFT);
}

void AddYesNo(std::vector<uint8_t>& out, const MIDDLESERVERFIELDNODE& f, const ROWS& rows) {
  const std::wstring label = FieldLabelShown(f);
  const std::wstring first = Utf8ToWide(YesNoText(f, 0));
  const std::wstring second = Utf8ToWide(YesNoText(f, 1));
  AddDlgItem(out, {L"", f.groupId, L"BUTTON", BS_GROUPBOX, 5, rows.label, 14 * Length(label) + 5, 38});
  // WS_GROUP stands on the first button only, so both radio buttons form one group and choosing
  // one clears the other.
  AddDlgItem(out, {first, f.controlId, L"Button", WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 9, rows.control - 1,
                   14 * Length(first), 10});
  AddDlgItem(out, {second, f.controlId + 1, L"Button", WS_TABSTOP | BS_AUTORADIOBUTTON, 9, rows.control + 9,
                   14 * Length(second), 10});
  AddStaticItem(out, label, f.labelId, 7, rows.control - 11, 5 * Length(label), SS_LEFT);
}

void AddDate(std::vector<uint8_t>& out, const MIDDLESERVERFIELDNODE& f, const ROWS& rows) {
  const int y = rows.control;
  // The seven edits take the ids controlId to controlId + 6 in a row and the separators labelId +
  // 1 to labelId + 3, so a date field's ids must leave that room.
  const int id = f.controlId;
  AddEditItem(out, id + 0, 7, y, 20);
  AddCenteredStaticItem(out, L"/", f.labelId + 1, 27, y);
  AddEditItem(out, id + 1, 32, y, 12);
  AddCenteredStaticItem(out, L"/", f.labelId + 2, 44, y);
  AddEditItem(out, id + 2, 49, y, 12);
  AddEditItem(out, id + 3, 7, y + 10, 12);
  AddCenteredStaticItem(out, L":", f.labelId + 3, 19, y + 10);
  AddEditItem(out, id + 4, 24, y + 10, 12);
  AddEditItem(out, id + 5, 70, y, 12);
  AddEditItem(out, id + 6, 86, y, 12);
  const std::wstring label = FieldLabelShown(f);
  AddStaticItem(out, label, f.labelId, 7, y - 10, 5 * Length(label), SS_LEFT);
  AddDlgItem(out, {L"", f.groupId, L"BUTTON", BS_GROUPBOX, 5, rows.label, 105, 38});
}

void AddList(std::vector<uint8_t>& out, const MIDDLESERVERFIELDNODE& f, ROWS& rows) {
  int longest = 0;
  for (int k = 0; k < ListCount(f); ++k) longest = std::max(longest, Length(Utf8ToWide(ListText(f, k))));
  // Clears the lowest bit, rounding an odd length down: 7 characters become 6 and the box is 42
  // units wide.
  longest &= ~1;
  AddDlgItem(out, {L"", f.controlId, L"COMBOBOX", WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 9, rows.control - 1,
                   7 * longest, 10});
  const std::wstring label = FieldLabelShown(f);
  AddStaticItem(out, label, f.labelId, 7, rows.label + 6, 5 * Length(label), SS_LEFT);
  // After one list, label and control stand at 40 and 56; both move together to stay 16 apart.
  rows.label += 12;
  rows.control += 12;
}

}  // namespace

void AddDlgItem(std::vector<uint8_t>& out, const DLGITEMSPEC& item) {
  Align4(out);
  PutDword(out, item.style | WS_CHILD);
  PutDword(out, 0);
  PutShort(out, item.x);
  PutShort(out, item.y);
  PutShort(out, item.cx);
  PutShort(out, item.cy);
  // The template stores an item's id in 16 bits.
  PutWord(out, static_cast<WORD>(item.id));
  PutString(out, item.cls);
  PutString(out, item.text);
  PutWord(out, 0);  // no creation data
  Count(out);
}

void AddEditItem(std::vector<uint8_t>& out, int id, int x, int y, int cx, DWORD extraStyle) {
  AddDlgItem(out, {L"", id, L"EDIT", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | extraStyle, x, y, cx, 10});
}

void AddStaticItem(std::vector<uint8_t>& out, const std::wstring& text, int id, int x, int y, int cx, DWORD style) {
  AddDlgItem(out, {text, id, L"STATIC", style, x, y, cx, 8});
}

void AddCenteredStaticItem(std::vector<uint8_t>& out, const wchar_t* text, int id, int x, int y) {
  AddDlgItem(out, {text, id, L"STATIC", SS_CENTER | SS_CENTERIMAGE, x, y, 5, 10});
}

std::vector<uint8_t> BuildMiddleServerTemplate(const std::vector<MIDDLESERVERFIELDNODE>& fields) {
  std::vector<uint8_t> out;
  // More fields than kMsMaxFields also give an empty vector, so callers must check for one before
  // using the bytes as a template.
  if (fields.empty() || fields.size() > static_cast<size_t>(kMsMaxFields)) return out;
  constexpr int kCx = 180;
  // DS_SETFONT makes the point size and font name after the title mandatory.
  PutDword(out, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
  PutDword(out, 0);
  PutWord(out, 0);  // item count, counted up by every item
  PutShort(out, 22);
  PutShort(out, 17);
  PutShort(out, kCx);
  PutShort(out, 23);
  PutWord(out, 0);  // no menu
  PutWord(out, 0);  // the dialog class
  PutString(out, L"???");
  PutWord(out, 9);
  PutString(out, L"MS Shell Dlg");

  AddDlgItem(out, {L"Public user", kMsPublicUser, L"Button", WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, 9,
                   13, 168, 10});
  ROWS rows;
  for (const MIDDLESERVERFIELDNODE& f : fields) {
    switch (f.type) {
      case MSF_TEXT:
      case MSF_NUMBER:
      case MSF_EXTTEXT1:
      case MSF_EXTTEXT2:
        AddTextLike(out, f, rows);
        break;
      case MSF_YESNO:
        AddYesNo(out, f, rows);
        break;
      case MSF_DATE:
        AddDate(out, f, rows);
        break;
      case MSF_FIXED: {
        const std::wstring text = FieldLabelShown(f);
        // A fixed text has no input, so its static item carries controlId itself.
        AddStaticItem(out, text, f.controlId, 5, rows.label, 5 * Length(text), WS_VISIBLE);
        break;
      }
      case MSF_LIST:
        AddList(out, f, rows);
        break;
      default:
        break;
    }
  }
  AddDlgItem(out, {L"OK", IDOK, L"Button", WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, kCx - 100,
                   rows.label + 2, 42, 10});
  AddDlgItem(out, {L"CANCEL", IDCANCEL, L"Button", WS_VISIBLE | WS_GROUP | WS_TABSTOP, kCx - 50, rows.label + 2, 42,
                   10});
  if (23 < rows.label + 22) {
    // Without a list the label row is 28 and the height 55; each list adds 12, so two lists give
    // 79.
    const int16_t cy = static_cast<int16_t>(rows.label + 27);
    std::memcpy(out.data() + kCyAt, &cy, sizeof cy);
  }
  return out;
}
