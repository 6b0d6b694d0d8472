/*
 * Runs the page that picks which items the copy protection prints and the text's size and angle.
 * Init and Enter lead to Fill, ShowAll and Refresh, in that order, because Refresh judges the
 * check boxes that ShowAll has set from the record. Command writes a user's choice into the record
 * at once, lets the change rules undo it, and then refreshes the enable states. Leave reads the
 * controls back once more. The stamp string list is filled from the working list shared with the
 * string dialog.
 */
#include "dproc/uni/pages/stamps/copyprotect/print_items_page.h"

#include "common/resid/dialog_ids.h"
#include "common/resid/stamp_number_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/stamps/datetime/date_time_text.h"
#include "dproc/uni/marks/stamps/distribution/distribution_number_text.h"
#include "dproc/uni/marks/stamps/stamp_number_texts.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/stamps/copyprotect/record_lists.h"
#include "dproc/uni/pages/stamps/copyprotect/string_lists.h"
#include "dproc/uni/pages/stamps/date_time_format_dialog.h"
#include "dproc/uni/pages/stamps/distribution/distribution_number_dialog.h"
#include "dproc/uni/sheet/dlgview/view_states.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

constexpr int kNoItemCaptionRow = 7;
constexpr int kNoItemTextRow = 260;
constexpr int kTypeWithoutNumbers = 2;

// Pairs of control id and help topic, closed by a pair of zeros. A label and its control share a
// topic.
const DWORD kHelpIds[] = {
    IDC_CPE_ITEMS_GROUP,  4720, IDC_CPE_STRING,       4730, IDC_CPE_STRING_LIST, 4730, IDC_CPE_DATETIME,     4740,
    IDC_CPE_DATETIME_LABEL, 4750, IDC_CPE_DATETIME_TEXT, 4750, IDC_CPE_DATETIME_EDIT, 4760, IDC_CPE_SERIAL,   4770,
    IDC_CPE_DISTRIBUTION, 4780, IDC_CPE_START_LABEL,  4790, IDC_CPE_START_TEXT,  4790, IDC_CPE_START_EDIT,   4800,
    IDC_CPE_JOB,          4810, IDC_CPE_TEXT_GROUP,   4820, IDC_CPE_SIZE_LABEL,  4830, IDC_CPE_SIZE,         4830,
    IDC_CPE_ANGLE_LABEL,  4840, IDC_CPE_ANGLE,        4840, IDC_STAMP_DEFAULT,   9510, 0,                    0};

// Ties a check box to the record field it shows, so that showing, storing and clicking can all
// loop over one table.
struct ITEMCHECK {
  int id;
  uint8_t OEMDEV::*field;
};
// An item added here is also counted by AnyItem, but Init's test for an empty record names the
// fields itself and must be extended too.
constexpr ITEMCHECK kItems[] = {{IDC_CPE_STRING, &OEMDEV::bStamp},
                                {IDC_CPE_DATETIME, &OEMDEV::bTimeDate},
                                {IDC_CPE_SERIAL, &OEMDEV::bSerialNo},
                                {IDC_CPE_DISTRIBUTION, &OEMDEV::bDistributionNumber},
                                {IDC_CPE_JOB, &OEMDEV::bJobNumber}};

// The text's size and angle.
const RECORDLIST<uint8_t> kSizeList = {IDC_CPE_SIZE, g_opt_CPE_TextSize, &OEMDEV::nPatternSize};
const RECORDLIST<int16_t> kAngleList = {IDC_CPE_ANGLE, g_opt_CPE_TextAngle, &OEMDEV::nAngle};

int Checked(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

}  // namespace

// The date and time format text of the record, empty when a format names no row.
std::wstring DateTimeFormatText(const STAMPDATETIME& stamp) {
  std::wstring text;
  DateTimeRecordText(stamp, &text);
  return text;
}

// Value 0 gives frame 2, value 1 gives frame 1 and every other value gives frame 0.
int AngleFrame(LPARAM value) { return value == 0 ? 2 : value == 1 ? 1 : 0; }

const DWORD* PrintItemsHelpIds() { return kHelpIds; }

// Asks the check boxes, not the record, so the controls must already be set when this is called.
bool PrintItemsPage::AnyItem() const {
  for (const ITEMCHECK& item : kItems) {
    if (env_.view.GetCheck(item.id) == BST_CHECKED) return true;
  }
  return false;
}

// With no item checked, tells the user and checks the stamp string; true
// when it did. Nothing is forced when the model gives no warning text.
bool PrintItemsPage::ForceStampWhenEmpty() {
  if (AnyItem()) return false;
  const std::wstring caption = MessageOr(kNoItemCaptionRow, L"");
  const std::wstring text = MessageOr(kNoItemTextRow, L"");
  // Both the caption and the text are needed. If either is empty the page stays with no item
  // checked, and the answer is false as if nothing had been wrong.
  if (caption.empty() || text.empty()) return false;
  env_.view.ShowMessage(text, caption, MB_ICONWARNING);
  env_.view.Focus(IDC_CPE_STRING);
  // Record and check box are set together, so a following AnyItem finds an item and the message is
  // not shown twice.
  env_.oem->bStamp = 1;
  env_.view.SetCheck(IDC_CPE_STRING, BST_CHECKED);
  return true;
}

void PrintItemsPage::Fill() {
  // The items point at rows of the working list, whose texts depend on the last load from the
  // device, so the list is built anew at each entry.
  FillDeviceSlotList(env_.view, IDC_CPE_STRING_LIST, g_CopyProtectStringWork);
  FillRecordList(env_, kSizeList);
  FillRecordList(env_, kAngleList);
}

void PrintItemsPage::ShowAll() {
  DlgView& v = env_.view;
  const OEMDEV& o = *env_.oem;
  for (const ITEMCHECK& item : kItems) v.SetCheck(item.id, Checked(o.*(item.field) != 0));
  SelectStampString(v, IDC_CPE_STRING_LIST, o);
  v.SetText(IDC_CPE_DATETIME_TEXT, DateTimeFormatText(o.CP_DateTime));
  v.SetText(IDC_CPE_START_TEXT, DistributionNumberText(o.dwStartNumber, o.bDigit != 0));
  SelectRecordList(env_, kSizeList);
  SelectRecordList(env_, kAngleList);
}

void PrintItemsPage::Refresh() {
  DlgView& v = env_.view;
  const OEMDEV& o = *env_.oem;
  // Comes before the enable rules because it may set bStamp, which decides below whether the
  // string list is enabled.
  ForceStampWhenEmpty();
  // Hidden before the EnableIfVisible calls, so those pass over the start number controls for this
  // dialog type.
  if (type_ == kTypeWithoutNumbers) {
    for (int id : {IDC_CPE_DISTRIBUTION_STOP, IDC_CPE_DISTRIBUTION, IDC_CPE_START_LABEL, IDC_CPE_START_TEXT,
                   IDC_CPE_START_EDIT, IDC_CPE_JOB}) {
      v.Show(id, false);
    }
  }
  EnableIfVisible(v, IDC_CPE_STRING_LIST, o.bStamp != 0);
  for (int id : {IDC_CPE_DATETIME_LABEL, IDC_CPE_DATETIME_TEXT, IDC_CPE_DATETIME_EDIT}) {
    EnableIfVisible(v, id, o.bTimeDate != 0);
  }
  for (int id : {IDC_CPE_START_LABEL, IDC_CPE_START_TEXT, IDC_CPE_START_EDIT}) {
    EnableIfVisible(v, id, o.bDistributionNumber != 0);
  }
  // The rules above have already run in both cases; what follows only takes controls away.
  if (IsDocPermitted(env_.context)) return;
  // Walks the numeric id range, so a control given an id between these two is greyed as well. The
  // two edit buttons are left out and keep the state the rules above gave them, so their dialogs
  // can still be opened when the item is on.
  for (int id = IDC_CPE_ITEMS_GROUP; id <= IDC_CPE_ANGLE; ++id) {
    if (id != IDC_CPE_DATETIME_EDIT && id != IDC_CPE_START_EDIT) v.Enable(id, false);
  }
  v.Enable(IDC_STAMP_DEFAULT, false);
}

void PrintItemsPage::Init() {
  OEMDEV& o = *env_.oem;
  if (HWND page = env_.view.Window()) {
    ReplaceDlgDispString(page, g_DispDlgCopyProtectItems);
  }
  // A record with no item on gets the fixed stamp string of value 1. Doing this in the record
  // before Enter means ShowAll checks the box, and Refresh normally has no reason to warn while
  // the dialog is opening.
  if (o.bStamp == 0 && o.bTimeDate == 0 && o.bSerialNo == 0 && o.bDistributionNumber == 0 && o.bJobNumber == 0) {
    o.bStamp = 1;
    o.nStampType = 0;
    o.nFixedStamp = 1;
  }
  if (HWND page = env_.view.Window()) {
    CreateStopIconToolWnds(page);
    StoreStopIconRect(page);
  }
  // Last, since the constraint pass and the controls must see the record as corrected above.
  Enter();
}

bool PrintItemsPage::Leave() {
  if (ForceStampWhenEmpty()) return false;
  DlgView& v = env_.view;
  OEMDEV& o = *env_.oem;
  // Writes exactly 1 or 0, whatever nonzero value made the box show as checked.
  for (const ITEMCHECK& item : kItems) o.*(item.field) = v.GetCheck(item.id) == BST_CHECKED ? 1 : 0;
  // This read and the two below leave their fields alone when the list has no selection.
  ReadStampString(v, IDC_CPE_STRING_LIST, &o);
  StoreRecordList(env_, kSizeList);
  StoreRecordList(env_, kAngleList);
  return false;
}

void PrintItemsPage::OnCheck(int id, uint8_t OEMDEV::*field) {
  // Kept for the undo: the rules are asked with the new value already in the record, and a refusal
  // puts back both the field and the check box. An old value of 2 returns as 2 in the record and
  // as a checked box.
  const uint8_t old = env_.oem->*field;
  env_.oem->*field = env_.view.GetCheck(id) == BST_CHECKED ? 1 : 0;
  RunChangeRules(env_, id, [&] {
    env_.oem->*field = old;
    env_.view.SetCheck(id, Checked(old != 0));
  });
}

void PrintItemsPage::OnDefault() {
  // Passed as a plain function pointer, so the lambda cannot capture anything. It copies only the
  // fields this page shows; an added control needs its field here, or Default will leave it
  // unchanged.
  RestoreDefaults([](OEMDEV& o, const OEMDEV& d) {
    o.bStamp = d.bStamp;
    o.nStampType = d.nStampType;
    o.nFixedStamp = d.nFixedStamp;
    o.nRecordStamp = d.nRecordStamp;
    o.bTimeDate = d.bTimeDate;
    o.CP_DateTime = d.CP_DateTime;
    o.bSerialNo = d.bSerialNo;
    o.bDistributionNumber = d.bDistributionNumber;
    o.dwStartNumber = d.dwStartNumber;
    o.bDigit = d.bDigit;
    o.bJobNumber = d.bJobNumber;
    o.nPatternSize = d.nPatternSize;
    o.nAngle = d.nAngle;
  });
}

INT_PTR PrintItemsPage::Command(WORD code, WORD id) {
  DlgView& v = env_.view;
  OEMDEV& o = *env_.oem;
  if (code == BN_CLICKED) {
    // A click on an id outside the table falls through to the buttons below.
    for (const ITEMCHECK& item : kItems) {
      if (item.id != id) continue;
      OnCheck(id, item.field);
      // Needed after a refusal too, because the enable states follow the record, and unchecking
      // the last item brings the stamp string back.
      Refresh();
      return 1;
    }
  }
  if (code == BN_CLICKED && id == IDC_CPE_DATETIME_EDIT) {
    // The text is rewritten only when the dialog reports a change; otherwise the shown format
    // still matches the record.
    if (RunDateTimeFormat(env_, kDateTimeForCopyProtect)) {
      v.SetText(IDC_CPE_DATETIME_TEXT, DateTimeFormatText(o.CP_DateTime));
    }
    return 1;
  }
  if (code == BN_CLICKED && id == IDC_CPE_START_EDIT) {
    // Must be set before the dialog runs, as it tells the shared distribution number dialog which
    // page opened it.
    if (SESSIONWORK* work = GetSessionWork(env_.context)) work->distributionCaller = kDistributionForCopyProtect;
    if (env_.services.RunSubDialog(kDistributionNumberDialogId) == IDOK) {
      v.SetText(IDC_CPE_START_TEXT, DistributionNumberText(o.dwStartNumber, o.bDigit != 0));
    }
    return 1;
  }
  if (code == BN_CLICKED && id == IDC_STAMP_DEFAULT) {
    OnDefault();
    return 1;
  }
  // From here on only a finished choice in a combo box counts; other notifications are left
  // unanswered.
  if (code != CBN_SELENDOK) return 0;
  if (id == IDC_CPE_STRING_LIST) {
    ChooseStampString(env_, id);
    Refresh();
    return 1;
  }
  if (id == IDC_CPE_SIZE) {
    ChooseRecordList(env_, kSizeList);
  } else if (id == IDC_CPE_ANGLE) {
    ChooseRecordList(env_, kAngleList);
  } else {
    return 0;
  }
  Refresh();
  return 1;
}
