// A document page as its procedure drives it: the page object holds the
// page's own steps (initialisation, refresh, validation, apply, commands)
// written against PAGEENV, and RunDocPage wraps them in the prologue and
// the property-sheet notifications every document page shares.
#pragma once

#include <windows.h>

#include <memory>

#include "dproc/uni/pages/protocol/page_services.h"

class DocPage {
 public:
  virtual ~DocPage() = default;
  // WM_INITDIALOG, after the context is stored and the common tables applied.
  virtual void Init() = 0;
  // PSN_SETACTIVE, before the page-wide rules pass: marks the page set on
  // option rows itself, outside the rules, are taken back here.
  virtual void BeforeRules() {}
  // The device option row whose value the page-wide rules pass of
  // PSN_SETACTIVE judges the page by; -1 for a page of no device option.
  virtual int WholePageOption() const { return -1; }
  // PSN_SETACTIVE, after the page-wide rules pass and the hints.
  virtual void Refresh() = 0;
  // PSN_KILLACTIVE: 0 when the page may be left, else the control to focus
  // (kStayWithoutFocus keeps the page without moving the focus).
  virtual int Validate() = 0;
  // PSN_APPLY, before the sheet is told to apply.
  virtual void Apply() = 0;
  // WM_COMMAND; *keepFocus set when the handler moved the focus back to an
  // edit field and the dialog must answer 1 in DWLP_MSGRESULT.
  virtual INT_PTR Command(WORD code, WORD id, bool* keepFocus) = 0;
};

inline constexpr int kStayWithoutFocus = -1;

using DocPageFactory = std::unique_ptr<DocPage> (*)(PAGEENV& env);

// The page procedure of the document page `pageId`, with the help topics of
// its controls (pairs ended by 0, 0).
INT_PTR RunDocPage(int pageId, DocPageFactory make, const DWORD* helpIds, HWND page, UINT message, WPARAM wParam,
                   LPARAM lParam);
