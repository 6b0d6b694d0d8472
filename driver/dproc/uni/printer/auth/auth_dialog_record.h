// What the two authentication dialogs keep while they are open: the
// caller's record of three pointers, the printer and the copy of OEMDEV
// that Cancel puts back. It lives in the dialog's window data from
// WM_INITDIALOG to WM_DESTROY.
#pragma once

#include <windows.h>

#include <memory>

#include "common/devaccess/dxlk_exports.h"
#include "common/oemdev/oemdev.h"

struct AUTHDIALOGRECORD {
  explicit AUTHDIALOGRECORD(AUTHPROMPTARGS* a)
      : args(a), printer(a->printer != nullptr ? *a->printer : nullptr), backup(std::make_unique<OEMDEV>(*a->oem)) {}
  virtual ~AUTHDIALOGRECORD() = default;
  AUTHPROMPTARGS* args;
  HANDLE printer;
  std::unique_ptr<OEMDEV> backup;
};

// The dialog's record (null before WM_INITDIALOG and after WM_DESTROY).
template <typename Record>
Record* DialogRecord(HWND dialog) {
  return static_cast<Record*>(reinterpret_cast<AUTHDIALOGRECORD*>(GetWindowLongPtrW(dialog, DWLP_USER)));
}
void KeepDialogRecord(HWND dialog, AUTHDIALOGRECORD* record);

// Cancel: the record goes back as it was when the dialog opened; ends with 2.
void CancelAuthDialog(HWND dialog, AUTHDIALOGRECORD& record);
// WM_DESTROY: the record is freed and the window data cleared.
void DropDialogRecord(HWND dialog);
