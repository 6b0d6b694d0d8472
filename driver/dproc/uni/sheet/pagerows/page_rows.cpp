#include "dproc/uni/sheet/pagerows/page_rows.h"

const STOPICONRULE* FindStopIconRule(int iconId) {
  for (size_t i = 0; i < kPageRowCount; ++i) {
    const PAGEROW& page = *kPageRows[i];
    for (size_t r = 0; r < page.stopIconRuleCount; ++r) {
      if (page.stopIconRules[r].iconId == iconId) return &page.stopIconRules[r];
    }
  }
  return nullptr;
}

const PAGEROW* FindViewPainter(int pageId) {
  for (size_t i = 0; i < kPageRowCount; ++i) {
    const PAGEROW& page = *kPageRows[i];
    if (page.drawView == nullptr) continue;
    for (int id : page.viewPages) {
      if (id != 0 && id == pageId) return &page;
    }
  }
  return nullptr;
}
