/*
 * Searches the page lists row by row in table order; the first match wins and id 0 finds nothing.
 */
#include "dproc/uni/sheet/prologue/page_ids.h"

#include "dproc/uni/sheet/pagerows/page_rows.h"

const PAGEIDROW* FindPageRow(int pageId) {
  if (pageId == 0) return nullptr;
  for (size_t i = 0; i < kPageRowCount; ++i) {
    for (const PAGEIDROW& page : kPageRows[i]->pages) {
      if (page.pageId == pageId) return &page;
    }
  }
  return nullptr;
}
