// Putting display texts into dialogs, and single texts for the plug-in.
#include "common/trace/barrier.h"
#include "common/contracts/dproc_funcs.h"
#include "common/loader/sibling_path.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "common/features/xqf_items.h"

namespace {
// Row 0 is the caption (or, for the common page table, the view button);
// rows `skipFirst`..`skipLast` are left alone.
void ApplyTable(HWND dialog, const DISPSTRTBL* table, bool captionRow, int skipFirst, int skipLast) {
  if (table == nullptr) return;
  // A row whose first id is 0 ends the table, so a row that is only to be skipped still needs a
  // nonzero first id.
  for (int r = 0; table[r].ids[0] != 0; ++r) {
    if (r >= skipFirst && r <= skipLast) continue;
    const DISPSTRTBL& row = table[r];
    if (row.text[0] == 0) continue;  // the control keeps its template text
    // A row names up to 15 controls that share one text; a 0 ends the list early, while
    // kDispCodeOnly passes over just that entry.
    for (int i = 0; i < 15 && row.ids[i] != 0; ++i) {
      if (row.ids[i] == kDispCodeOnly) continue;
      if (r == 0 && captionRow) {
        SetWindowTextW(dialog, row.text);
      } else {
        SetDlgItemTextW(dialog, row.ids[i], row.text);
      }
    }
  }
}
}  // namespace

extern "C" BOOL WINAPI ReplaceDlgDispString(HWND dialog, const DISPSTRTBL* table) {
  return Barrier("ReplaceDlgDispString", FALSE, [&]() -> BOOL {
    // The range 1 to 0 is empty, so no row is skipped, and row 0 sets the dialog's own title.
    ApplyTable(dialog, table, true, 1, 0);
    return TRUE;
  });
}

extern "C" BOOL WINAPI ReplaceDlgDispStringCmnItem(HWND dialog, const DISPSTRTBL* table) {
  return Barrier("ReplaceDlgDispStringCmnItem", FALSE, [&]() -> BOOL {
    // Row 0 goes to the control its ids name, rows 1 to 5 are skipped, and filling resumes at row
    // 6.
    ApplyTable(dialog, table, false, 1, 5);
    return TRUE;
  });
}

extern "C" BOOL WINAPI SetDispStringSingle(HINSTANCE module, const char* section, const char* key, WCHAR* dst,
                                           int capacity) {
  return Barrier("SetDispStringSingle", FALSE, [&]() -> BOOL {
    WCHAR path[MAX_PATH];
    if (section == nullptr || key == nullptr || !BuildSiblingPath(module, L"ZEPLOR_D.XQF", path, MAX_PATH)) {
      return FALSE;
    }
    XQFHANDLE* h = XqfOpen(path);
    if (h == nullptr) return FALSE;
    BOOL found = FALSE;
    XqfItems list{};
    if (XqfOpenItems(h, section, &list)) {
      XqfChain chain = XqfChainStart(h, list);
      DWORD offset = 0;
      xqf::ItemHead head{};
      // The walk stops at the first item with the key, so a later duplicate is never read.
      while (!found && XqfChainNext(h, &chain, &offset, &head)) {
        char itemKey[128];
        // A key that cannot be read into the 128 bytes counts as no match and the walk goes on.
        if (ReadItemKey(h, head.key, itemKey, sizeof itemKey) && XqfNameEquals(itemKey, key)) {
          found = TRUE;
          // With a null dst or no capacity the call only tells whether the key exists.
          if (dst != nullptr && capacity > 0) ReadItemText(h, head.textW, dst, static_cast<size_t>(capacity));
        }
      }
    }
    XqfClose(h);
    return found;
  });
}
