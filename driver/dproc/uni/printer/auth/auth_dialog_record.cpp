#include "dproc/uni/printer/auth/auth_dialog_record.h"

void KeepDialogRecord(HWND dialog, AUTHDIALOGRECORD* record) {
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(record));
}

void CancelAuthDialog(HWND dialog, AUTHDIALOGRECORD& record) {
  *record.args->oem = *record.backup;
  EndDialog(dialog, 2);
}

void DropDialogRecord(HWND dialog) {
  auto* record = reinterpret_cast<AUTHDIALOGRECORD*>(GetWindowLongPtrW(dialog, DWLP_USER));
  SetWindowLongPtrW(dialog, DWLP_USER, 0);
  delete record;
}
