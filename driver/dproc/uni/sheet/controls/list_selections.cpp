// Selections of the device option and custom paper lists.
#include "dproc/uni/sheet/controls/list_selections.h"

#include <cstring>

#include "common/resid/control_ids.h"

namespace {

int g_perPageRow = -1;

}  // namespace

bool IsAuthOptionKeyword(const char* keyword) {
  return _stricmp(keyword, "DevUserAuthentication") == 0 || _stricmp(keyword, "DevAccountTrack") == 0;
}

BOOL IsAuthDevOptionSel(HWND dialog, const DEVOPTITEM* list) {
  HWND options = GetDlgItem(dialog, IDC_DEVICE_OPTION_LIST);
  if (options == nullptr || list == nullptr) return FALSE;
  LRESULT selected = SendMessageW(options, LB_GETCURSEL, 0, 0);
  if (selected == LB_ERR) return FALSE;
  LRESULT index = SendMessageW(options, LB_GETITEMDATA, static_cast<WPARAM>(selected), 0);
  if (index == LB_ERR || index < 0 || index >= kMaxDevOptions) return FALSE;
  for (LRESULT i = 0; list[i].head.keyword[0] != '\0'; ++i) {
    if (i == index) return IsAuthOptionKeyword(list[i].head.keyword) ? TRUE : FALSE;
  }
  return FALSE;
}

void SetSelPerPageRow(int row) { g_perPageRow = row; }

void* GetSelPerPageItem(HWND dialog) {
  HWND papers = GetDlgItem(dialog, IDC_CUSTOM_PAPER_LIST);
  if (papers == nullptr || g_perPageRow < 0) return nullptr;
  LRESULT count = SendMessageW(papers, LB_GETCOUNT, 0, 0);
  if (count == LB_ERR || g_perPageRow >= count) return nullptr;
  LRESULT data = SendMessageW(papers, LB_GETITEMDATA, static_cast<WPARAM>(g_perPageRow), 0);
  return data == LB_ERR ? nullptr : reinterpret_cast<void*>(data);
}
