// Selections of the device option and custom paper lists.
#include "dproc/uni/sheet/controls/list_selections.h"

#include <cstring>

#include "common/resid/control_ids.h"

namespace {

constexpr WCHAR kCustomPaperEntryProperty[] = L"ZeplorCustomPaperEntry";

}  // namespace

bool IsAuthOptionKeyword(const char* keyword) {
  return _stricmp(keyword, "DevUserAuthentication") == 0 || _stricmp(keyword, "DevAccountTrack") == 0;
}

// The selected item's data, not its position in the box, names the row of `list`.
BOOL IsAuthDevOptionSel(HWND dialog, const DEVOPTITEM* list) {
  HWND options = GetDlgItem(dialog, IDC_DEVICE_OPTION_LIST);
  if (options == nullptr || list == nullptr) return FALSE;
  LRESULT selected = SendMessageW(options, LB_GETCURSEL, 0, 0);
  if (selected == LB_ERR) return FALSE;
  LRESULT index = SendMessageW(options, LB_GETITEMDATA, static_cast<WPARAM>(selected), 0);
  // LB_ERR is -1, so item data of -1 counts as no row too.
  if (index == LB_ERR || index < 0 || index >= kMaxDevOptions) return FALSE;
  // The table ends at the first empty keyword. Walking up to the index instead of reading it
  // directly makes an index beyond that end answer FALSE.
  for (LRESULT i = 0; list[i].head.keyword[0] != '\0'; ++i) {
    if (i == index) return IsAuthOptionKeyword(list[i].head.keyword) ? TRUE : FALSE;
  }
  return FALSE;
}

void SetSelPerPageItem(HWND dialog, CUSTOMPAPERENTRY* entry) {
  if (dialog == nullptr) return;
  if (entry == nullptr) {
    RemovePropW(dialog, kCustomPaperEntryProperty);
  } else {
    // The property holds the bare pointer and does not own the entry, which must stay alive until
    // another call replaces or removes it.
    SetPropW(dialog, kCustomPaperEntryProperty, entry);
  }
}

CUSTOMPAPERENTRY* GetSelPerPageItem(HWND dialog) {
  return dialog == nullptr ? nullptr : static_cast<CUSTOMPAPERENTRY*>(GetPropW(dialog, kCustomPaperEntryProperty));
}
