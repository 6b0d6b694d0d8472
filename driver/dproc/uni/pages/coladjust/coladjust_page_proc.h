// What every page of the colour-adjust view does around its own steps: a
// modeless child dialog of the view's host, created with the page context.
// It keeps the context, records its window in the view state, answers the
// host's refresh and validate messages, and its help; it offers nothing to
// the device library's hook and keeps no snapshot (the host does).
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

// The host's messages to its pages: refresh texts, hints and controls; check
// and store the entries (the answer, 1 stored or 0 refused, in
// DWLP_MSGRESULT).
inline constexpr UINT WM_COLADJ_VALIDATE = WM_APP + 1002;  // 0x83EA
inline constexpr UINT WM_COLADJ_REFRESH = WM_APP + 1003;   // 0x83EB
static_assert(WM_COLADJ_VALIDATE == 0x83EA && WM_COLADJ_REFRESH == 0x83EB);

struct COLADJPAGESTEPS {
  int pageId;
  void (*init)(PAGEENV& env);      // after the window and its stop icons are recorded; null when none
  void (*refresh)(PAGEENV& env);   // WM_COLADJ_REFRESH
  bool (*validate)(PAGEENV& env);  // WM_COLADJ_VALIDATE: false refused (message shown, focus moved)
  INT_PTR (*command)(PAGEENV& env, WORD code, WORD id);
  // Draws an owner-drawn control of the page; false for another control.
  bool (*draw)(PAGEENV& env, const DRAWITEMSTRUCT& item);
  // The page's owner-drawn lists, whose items are 16 pixels high; null when
  // it has none.
  bool (*measures)(int controlId);
  // Every other message (sliders), and WM_DESTROY; null when none.
  INT_PTR (*message)(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam);
  const DWORD* helpIds;  // control and topic pairs, ended by 0, 0
};

INT_PTR RunColAdjPageProc(const COLADJPAGESTEPS& steps, HWND page, UINT message, WPARAM wParam, LPARAM lParam);
