// The date and time format dialog (template 2083): one of the five date
// formats, whether the time follows, one of the two time formats, and a
// preview. It edits the copy protection's date record or the date stamp's,
// as the session's date/time caller mark says (1 copy protection, any other
// value the date stamp). Written against PAGEENV; the dialog keeps its own
// copy of the record for Cancel, since its opener's is in the scratch copy.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/pages/protocol/page_services.h"

inline constexpr int kDateTimeFormatDialogId = 2083;
// The caller marks: the copy protection's record, the date stamp's.
inline constexpr int32_t kDateTimeForCopyProtect = 1;
inline constexpr int32_t kDateTimeForDatePage = 2;

// The record the caller mark names.
STAMPDATETIME& DateTimeRecordOf(OEMDEV& oem, const SESSIONWORK* work);

// Opens the format dialog over the record of `caller` (the opener's
// scratch copy stays the opener's); true when it ended with OK.
bool RunDateTimeFormat(PAGEENV& env, int32_t caller);

class DateTimeFormatDialog {
 public:
  explicit DateTimeFormatDialog(PAGEENV& env) : env_(env) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  bool Ok();

 private:
  STAMPDATETIME& Record();
  void ShowControls();
  void Refresh();
  void OnList(int id);
  void OnTimeSwitch();
  void OnDefault();

  PAGEENV& env_;
};

const DWORD* DateTimeFormatHelpIds();
