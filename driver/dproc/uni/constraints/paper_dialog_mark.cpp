/*
 * Hands out one function-local static mark that all callers share.
 */
#include "dproc/uni/constraints/paper_dialog_mark.h"

PAPERDIALOGMARK& PaperDialogMark() {
  static PAPERDIALOGMARK mark;
  return mark;
}
