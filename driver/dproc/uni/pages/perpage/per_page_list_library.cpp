// The library's own per-page list names and tab-paper defaults.
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/perpage/per_page_list_default.h"
#include "dproc/uni/pages/perpage/per_page_list_names.h"

int32_t SetPerPageListDefault(INTERSHEETLIST* entry, int32_t printType) {
  return SetPerPageListDefaultFrom(entry, printType, g_opt_PerPageListNames, UiLibrary().tabPaper.values);
}
