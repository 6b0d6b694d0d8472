// Reading the printer's custom papers.
#include "dproc/uni/model/settings/custom_paper.h"

#include <winspool.h>

#include <cstring>

BOOL GetCustomPaperData(HANDLE printer, CUSTOMPAPERDATA* data) {
  if (data == nullptr) return FALSE;
  std::memset(data, 0, sizeof *data);
  if (printer == nullptr) return FALSE;
  DWORD type = 0;
  DWORD needed = 0;
  DWORD rc = GetPrinterDataW(printer, const_cast<WCHAR*>(kCustomPaperValue), &type, reinterpret_cast<BYTE*>(data),
                             sizeof *data, &needed);
  if (rc != ERROR_SUCCESS) {
    std::memset(data, 0, sizeof *data);
    return FALSE;
  }
  // The value comes from outside this process: keep every read inside it.
  data->nCount = static_cast<int16_t>(CustomPaperCount(data));
  return TRUE;
}

int CustomPaperCount(const CUSTOMPAPERDATA* data) {
  if (data == nullptr || data->nCount < 0) return 0;
  return data->nCount > kCustomPaperEntries ? kCustomPaperEntries : data->nCount;
}
