#include "dproc/uni/sheet/hints/hint_table.h"

#include <cstring>

#include "common/handles/held_handle.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"

namespace {

// The rows' page ids are the pages' rows' own; a zero page id ends them.
HINTPAGEINFO g_hints[kHintPages + 1] = {};

// Gives the rows the pages the pages' rows name, in the rows' order (the
// first time; the names are fixed).
void NameHintPages() {
  if (g_hints[0].pageId != 0) return;
  int at = 0;
  for (size_t i = 0; i < kPageRowCount; ++i) {
    for (int pageId : kPageRows[i]->hintAreaPages) {
      if (pageId == 0) break;
      if (at < kHintPages) g_hints[at++].pageId = pageId;
    }
  }
}

// The blocks of every row are allocated: by the first use in an attach, or
// by AllocateHintTable() itself; FreeHintTable() clears it.
bool g_blocksMade = false;

// The rows with their blocks: the first use in an attach allocates them
// (a library that shows no page never does).
HINTPAGEINFO* MadeRows() {
  NameHintPages();
  MakeOnFirstUse(&g_blocksMade, &AllocateHintTable);
  return g_hints;
}

}  // namespace

HINTPAGEINFO* HintTable() { return MadeRows(); }

int HintTablePageId(int pageId, int printerOverlayMgrType) {
  for (size_t i = 0; i < kPageRowCount; ++i) {
    if (kPageRows[i]->hintHostPage == nullptr) continue;
    if (const int host = kPageRows[i]->hintHostPage(pageId, printerOverlayMgrType)) return host;
  }
  return pageId;
}

HINTPAGEINFO* FindHintPage(int tablePageId) {
  for (HINTPAGEINFO* row = MadeRows(); row->pageId != 0; ++row) {
    if (row->pageId == tablePageId) {
      return row;
    }
  }
  return nullptr;
}

void AllocateHintTable() {
  NameHintPages();
  g_blocksMade = true;
  for (HINTPAGEINFO* row = g_hints; row->pageId != 0; ++row) {
    if (row->rows == nullptr) {
      row->rows = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kHintRowsPerPage * sizeof(int32_t));
    }
    if (row->layout == nullptr) {
      row->layout = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(HINTAREALAYOUT));
    }
    row->hasHints = 0;
    row->rowCount = 0;
  }
}

void FreeHintTable() {
  if (!g_blocksMade) return;  // nothing allocated, every row as compiled
  g_blocksMade = false;
  for (HINTPAGEINFO* row = g_hints; row->pageId != 0; ++row) {
    FreeHeld<GlobalBlock>(row->rows);  // movable blocks: GlobalFree takes their handles
    FreeHeld<GlobalBlock>(row->layout);
    row->hasHints = 0;
    row->rowCount = 0;
  }
}

void ClearHintRows(int tablePageId) {
  HINTPAGEINFO* page = FindHintPage(tablePageId);
  if (page == nullptr) {
    return;
  }
  page->hasHints = 0;
  page->rowCount = 0;
  if (auto* rows = static_cast<int32_t*>(page->rows != nullptr ? GlobalLock(page->rows) : nullptr)) {
    std::memset(rows, 0, kHintRowsPerPage * sizeof(int32_t));
    GlobalUnlock(page->rows);
  }
}

void AddHintRow(int tablePageId, int row) {
  HINTPAGEINFO* page = FindHintPage(tablePageId);
  if (page == nullptr || page->rows == nullptr || page->rowCount >= kHintRowsPerPage) {
    return;
  }
  if (auto* rows = static_cast<int32_t*>(GlobalLock(page->rows))) {
    rows[page->rowCount++] = row;
    page->hasHints = 1;
    GlobalUnlock(page->rows);
  }
}

int GetHintRows(int tablePageId, int32_t* out, int capacity) {
  HINTPAGEINFO* page = FindHintPage(tablePageId);
  if (page == nullptr || page->rows == nullptr || out == nullptr) {
    return 0;
  }
  int n = 0;
  if (const auto* rows = static_cast<const int32_t*>(GlobalLock(page->rows))) {
    const int count = page->rowCount < kHintRowsPerPage ? page->rowCount : kHintRowsPerPage;
    for (int i = 0; i < count && n < capacity && rows[i] != 0; ++i) {
      out[n++] = rows[i];
    }
    GlobalUnlock(page->rows);
  }
  return n;
}
