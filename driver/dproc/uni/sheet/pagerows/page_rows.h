// How pages and dialogs register with the sheet. The sheet knows no page: it
// asks these rows for what only a page knows. Each page or dialog area gives
// one row; the table of rows is registry/page_rows.cpp.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/session/ui_session.h"
#include "dproc/uni/sheet/hints/builtin_hints.h"
#include "dproc/uni/sheet/stopicons/stop_icon_rules.h"

struct PAGEROW {
  const char* area;  // the folder that owns the row
  // The built-in rules of the stop icons of its pages and dialogs.
  const STOPICONRULE* stopIconRules;
  size_t stopIconRuleCount;
  // Facts that only the area reads (from its own lists) for the stop icons
  // and the hint area of `page`; null when it adds none.
  void (*stopIconFacts)(HWND page, PAGECONTEXT* context, STOPICONFACTS& facts);
  void (*hintFacts)(HWND page, PAGECONTEXT* context, HINTFACTS& facts);
  // The pages whose preview the area paints itself (0 ends) and its painter
  // (null when the pages show the sheet's paper view).
  int viewPages[4];
  void (*drawView)(HDC dc, const RECT* item, PAGECONTEXT* context, BOOL useSaved);
};

extern const PAGEROW* const kPageRows[];
extern const size_t kPageRowCount;

// The rule of icon `iconId`, or null when no page gives one.
const STOPICONRULE* FindStopIconRule(int iconId);
// The row that paints the preview of page `pageId`, or null.
const PAGEROW* FindViewPainter(int pageId);
