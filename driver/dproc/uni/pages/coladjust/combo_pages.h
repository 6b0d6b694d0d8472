// Pages 149 and 162 of the colour-adjust view: option lists only. Page 149
// sets the grey compensation, screen and smoothing of the active setting
// group; page 162 the matching/balance and screen/smoothing of the graphics
// object (shown alone in the host's frame when that object has its own
// setting on a model without profiles). One engine serves both, each page a
// table of its lists.
#pragma once

#include <windows.h>

#include "common/features/option_item.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/pages/protocol/page_services.h"

struct COMBOROW {
  int label, combo, stop;  // stop 0: none
  const OPTIONITEM144* rows;
  // The list's field for the object choice (settings, object); null when
  // that choice has none.
  int8_t* (*field)(OEMDEV& oem, int settings, int object);
};

struct COMBOPAGE {
  int pageId;
  const COMBOROW* rows;
  size_t count;
  const DISPSTRTBL* texts;
  // Default applies to the choice (settings, object selected in the host's
  // list; -1 without a selection).
  bool (*defaultApplies)(int settings, int object);
};
extern const COMBOPAGE kOthersPage;  // 149
extern const COMBOPAGE kEachEtcPage;  // 162

class ComboPage {
 public:
  ComboPage(PAGEENV& env, const COMBOPAGE& spec) : env_(env), spec_(spec) {}
  void Init();
  void Refresh();
  // Stores every list's selection (a list without one leaves its value).
  bool Validate();
  INT_PTR Command(WORD code, WORD id);
  bool Draw(const DRAWITEMSTRUCT& item);

 private:
  int8_t* Active(const COMBOROW& row) const;
  void Select(const COMBOROW& row);
  void OnSelect(const COMBOROW& row);
  void OnDefault();

  PAGEENV& env_;
  const COMBOPAGE& spec_;
};

// Whether page 149 offers smoothing (the rules aside): always for all
// objects; per object unless the text object is chosen in the host's list
// (its smoothing is fixed); false in *decided without a selection, when the
// list stays as it is.
bool SmoothingOffered(PAGECONTEXT* context, bool* decided);

// The enable routines the view runs with SW_SHOW or SW_HIDE: page 149 shows
// its smoothing stop icon and offers smoothing as above, unless the rules
// disable it; without the right to change document settings each page's
// lists are disabled.

INT_PTR CALLBACK ColAdjOthersPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColAdjEachEtcPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
void OthersPageEnable(HWND page, int show);
void EachEtcPageEnable(HWND page, int show);
