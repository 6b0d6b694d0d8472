/*
 * Gives every caller the same single PAPERDIALOGMARK, built on first use.
 */
#include "dproc/uni/sheet/constraints/paper_dialog_mark.h"

PAPERDIALOGMARK& PaperDialogMark() {
  static PAPERDIALOGMARK mark;
  return mark;
}
