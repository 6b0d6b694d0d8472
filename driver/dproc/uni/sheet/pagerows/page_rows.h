// How pages and dialogs register with the sheet. The sheet knows no page: it
// asks these rows for what only a page knows. Each page or dialog area gives
// one row; the table of rows is registry/page_rows.cpp.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/session/ui_session.h"
#include "dproc/uni/sheet/devicereads/device_reads.h"
#include "dproc/uni/sheet/hints/builtin_hints.h"
#include "dproc/uni/sheet/prologue/page_ids.h"
#include "dproc/uni/sheet/stopicons/stop_icon_rules.h"

// A choice a page makes before it opens a dialog (IDOK, IDCANCEL, or a
// value of the page's own).
using PAGECHOICE = INT_PTR (*)(HWND page, PAGECONTEXT* context);

struct PAGEROW {
  const char* area = nullptr;  // the folder that owns the row
  // Its property pages: ids, templates, procedures, logos, help topics,
  // previews and prologues (page id 0: no page).
  PAGEIDROW pages[3] = {};
  // The built-in stop icons of its pages and dialogs: its rules applied to
  // the icons on `page`, over the facts every page gives and what the area
  // reads of its own lists; null when it has none.
  void (*stopIcons)(HWND page, PAGECONTEXT* context, const STOPICONFACTS& facts, const STOPICONPAGE& icons,
                    STOPICONEFFECTS& effects) = nullptr;
  // The pages and dialogs with a built-in hint (0 ends) and their hint: the
  // lines appended, 1 when the page has a built-in text, else 0. The area
  // reads what else it needs of `page` itself.
  int hintPages[6] = {};
  int (*hintText)(int pageId, HWND page, PAGECONTEXT* context, const HINTFACTS& facts, HINTLINES& lines) = nullptr;
  // The pages and dialogs whose hint area keeps the rows the constraint
  // pass chose for them (0 ends), and the page whose rows and place a
  // dialog sharing them uses (0: page `pageId` is not the area's).
  int hintAreaPages[8] = {};
  int (*hintHostPage)(int pageId, int printerOverlayMgrType) = nullptr;
  // The pages whose preview the area paints itself (0 ends) and its painter
  // (null when the pages show the sheet's paper view).
  int viewPages[4] = {};
  void (*drawView)(HDC dc, const RECT* item, PAGECONTEXT* context, BOOL useSaved) = nullptr;
  // The pages (0 ends) whose view toggle names the area's own view by its
  // display key (null: the paper view's).
  int viewCaptionPages[4] = {};
  const char* viewCaptionKey = nullptr;
  // What the area does at fixed points of every document page; null when it
  // does nothing there.
  // Its share of each message of a document page, before the page's view
  // (the preset bar).
  void (*pageMessage)(HWND page, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
  // A document page opens, in its view step (the device's header and footer
  // presets are read).
  void (*pageOpening)(HWND page, PAGECONTEXT* context) = nullptr;
  // A document page has opened, after the device library's hook: lParam is
  // the page's context (the authentication warning).
  void (*pageOpened)(HWND page, WPARAM wParam, LPARAM lParam) = nullptr;
  // The settings changed as a whole (imported settings committed): the host
  // driver's own option items take them.
  void (*settingsReplaced)(HWND page, PAGECONTEXT* context) = nullptr;
  // A setting changed by hand: with `onlyWhenPresetRestoresPaper` only when
  // the preset shown restores paper size and orientation (the preset bar
  // shows the untitled preset).
  void (*settingChangedByHand)(HWND page, PAGECONTEXT* context, bool onlyWhenPresetRestoresPaper) = nullptr;
  // The device's answers to the pages' questions, from the area that owns
  // the device session (sheet/devicereads/device_reads.h); null elsewhere.
  const DEVICEREADS* deviceReads = nullptr;
  // The sub-dialogs the document pages open by template id: the dialog
  // procedure, and the choice some make before their template runs; null
  // but in the row of the table where the areas register them.
  DLGPROC (*subDialogProcedure)(int templateId) = nullptr;
  PAGECHOICE (*subDialogChoice)(int templateId) = nullptr;
};

extern const PAGEROW* const kPageRows[];
extern const size_t kPageRowCount;

// The row that gives the built-in hint of page `pageId`, or null.
const PAGEROW* FindHintRow(int pageId);
// The row that paints the preview of page `pageId`, or null.
const PAGEROW* FindViewPainter(int pageId);
// The row whose view the toggle of page `pageId` names, or null.
const PAGEROW* FindViewCaptionRow(int pageId);

// Each row's service of that name, in the rows' order.
void RunPageMessageServices(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
void RunPageOpeningServices(HWND page, PAGECONTEXT* context);
void RunPageOpenedServices(HWND page, WPARAM wParam, LPARAM lParam);
void RunSettingsReplacedServices(HWND page, PAGECONTEXT* context);
void RunSettingChangedByHandServices(HWND page, PAGECONTEXT* context, bool onlyWhenPresetRestoresPaper);
