// The rules for the values of the middle-server dialog's fields: the checks
// run when the user confirms, the collection of the values, enciphered, into
// the user's entries (CUSTOMFIELDBLOCK in OEMDEV), the rebuilding of the
// entries from the setting's defaults, and the message a failed check shows.
// The controls are reached through the dialog-view layer.
#pragma once

#include <string>

#include "common/oemdev/custom_field_places.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/printer/middleserver/middle_server_fields.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

// The fixed check of a number field or of a date part.
struct DATEPARTRULE {
  int minLength;
  int maxLength;
  long long minimum;
  long long maximum;
};
inline constexpr DATEPARTRULE kNumberRule{1, 11, -2147483648LL, 2147483647LL};
inline constexpr DATEPARTRULE kDatePartRules[kMsDateParts] = {
    {1, 4, 0, 9999}, {1, 2, 1, 12}, {1, 2, 1, 31}, {1, 2, 0, 23}, {1, 2, 0, 59}, {1, 3, -12, 12}, {1, 2, 0, 59}};

// Message texts of a failed check: caption slot 1, text slot 443.
inline constexpr int kMsFieldErrorCaption = 1;
inline constexpr int kMsFieldErrorText = 443;

// True for a text of decimal digits (a leading '-' allowed) whose value lies
// within the rule's range; a leading '-' fails when the minimum is 0 or more.
bool IsDigitTextInRange(const std::wstring& text, const DATEPARTRULE* rule);
// The message of a failed check: "<message>\n[<label>]".
void ShowMiddleServerFieldError(DlgView& view, const std::wstring* label);
// One control of a field (a date names the part by its edit); false after
// the message, with the focus on the control.
bool CheckMiddleServerField(DlgView& view, const MIDDLESERVERFIELDNODE& node, int controlId);

bool ValidateMiddleServerTexts(DlgView& view, const MIDDLESERVERDLGCTX& ctx);
bool ValidateMiddleServerLists(DlgView& view, const MIDDLESERVERDLGCTX& ctx);
// Collects every field's value. With `store` the entries, the stamp, the
// server name, the trailing text and the user type are written to the
// context's OEMDEV; without, the rules run and nothing is kept. A field that
// fails leaves OEMDEV as it was and shows its message.
bool StoreMiddleServerEntries(DlgView& view, MIDDLESERVERDLGCTX& ctx, bool store);
// The entries rebuilt from the setting's defaults (stamp and user type kept).
void ResetMiddleServerEntries(MIDDLESERVERDLGCTX& ctx);
// The stored entry of the field's type and key, or null.
const CUSTOMFIELD* FindStoredEntry(const MSFIELD* field, const CUSTOMFIELDBLOCK* block);
// The plain UTF-8 value of a stored place; empty when its length is unsound
// or it does not decipher.
std::string ReadEntryValue(HANDLE printer, const CUSTOMFIELD* entry, const CUSTOMVALUEPLACE& place);
