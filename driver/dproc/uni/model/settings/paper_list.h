// The combined paper list: the model's papers, the printer's custom papers
// and, when the printer's settings allow it, the print server's forms. Device
// capabilities, the public DEVMODE's form name and the merge read it.
//
// The printer handle is always the caller's: the record's hPrinterSlot comes
// from outside and is never used as a handle. Without a handle the list holds
// the model's papers only.
#pragma once

#include <windows.h>
#include <winspool.h>

#include <cstdint>
#include <vector>

#include "dproc/uni/model/settings/custom_paper.h"
#include "common/settings/settings_model.h"

inline constexpr size_t kPaperListNameChars = 64;

enum class PaperSource { Model, Custom, ServerForm };

struct PAPERLISTENTRY {
  PaperSource source;
  int32_t id;
  WCHAR name[kPaperListNameChars];
  int32_t width;  // 0.1 mm
  int32_t length;
  int32_t modelRow;  // position among the model's rows, -1 for others
  bool userSize;     // a server form inside the model's user-size range
  uint32_t formFlags;
};

// The printer's forms, enumerated once (level 1).
std::vector<FORM_INFO_1W> EnumPrinterForms(HANDLE printer, std::vector<BYTE>* storage);

// 1 when the form joins the paper lists; `userSize` gets whether it lies
// inside the model's user-size range.
BOOL FilterServerForm(const DEVDESC& desc, const CUSTOMPAPERDATA* custom, const FORM_INFO_1W& form, int* userSize);

// The combined list for `oem`; server forms join when `devDMode`'s
// DEVOPTION has UseServerForm and a printer handle is given.
std::vector<PAPERLISTENTRY> BuildCombinedPaperList(const SETTINGSMODEL& model, const OEMDEV& oem,
                                                   const DEVDMODE* devDMode, HANDLE printer);

int CountPaperList(const SETTINGSMODEL& model, const OEMDEV& oem, const DEVDMODE* devDMode, HANDLE printer);
// The entry's id; the record's nPaperSize for an index beyond the list.
int GetPaperListId(const SETTINGSMODEL& model, const OEMDEV& oem, const DEVDMODE* devDMode, int index, HANDLE printer);
// Copies at most maxChars - 1 characters and a terminator; FALSE (output
// untouched) for an index beyond the list.
BOOL GetPaperListName(const SETTINGSMODEL& model, const OEMDEV& oem, const DEVDMODE* devDMode, int index, WCHAR* out,
                      int maxChars, HANDLE printer);
BOOL GetPaperListSize(const SETTINGSMODEL& model, const OEMDEV& oem, const DEVDMODE* devDMode, int index,
                      OEMSIZE32* size, HANDLE printer);
// Position of the id in the list, -1 when absent.
int FindPaperListIndex(const SETTINGSMODEL& model, const OEMDEV& oem, const DEVDMODE* devDMode, int paperId,
                       HANDLE printer);
