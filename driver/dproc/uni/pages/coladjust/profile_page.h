// Page 189 of the colour-adjust view: the colour profiles of the object the
// view's object choice names (its RGB source and destination profile) and
// of the whole job (the simulation profile, matching the paper colour, the
// grey of simulated CMYK). The three profile lists offer the model's
// built-in profiles and, in a session, the user's lists of the printer's
// own profiles; a choice is stored through the profile choice setters
// (quality/profiles/profile_choices.h). Changes count only with a setting
// per object: with one setting for all objects the page shows the first
// choice of each list and stores nothing.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/features/option_item.h"
#include "dproc/uni/pages/protocol/page_services.h"
#include "dproc/uni/quality/profiles/profile_choices.h"

// One of the page's three profile lists.
struct PROFILECOMBO {
  int label, combo, stop;
  ProfileChoice choice;
  const OPTIONITEM241* rows;  // the model's option table of the choice
};
// RGB source, destination, simulation, in the order the page shows them.
extern const PROFILECOMBO kProfileCombos[3];

// The value an item of a profile list stands for: its option row's value
// (item data the row), or the list value the item carries (256 + i, 128 + i).
int32_t ProfileItemValue(const PROFILECOMBO& combo, LPARAM data);
// The items of a profile list: the option rows that name built-in profiles
// (a row whose value names a list entry is offered as that entry), then,
// when `list` is given, its entries by their display names.
std::vector<std::pair<std::wstring, LPARAM>> ProfileComboItems(const PROFILECOMBO& combo,
                                                               const PROFILEENTRYLIST* list, const DEVDESC& desc);

class ProfilePage {
 public:
  explicit ProfilePage(PAGEENV& env) : env_(env) {}
  void Init();
  // Texts, the lists filled and each control selected from the record.
  void Refresh();
  // Stores the five controls (with a setting per object only); never refuses.
  bool Validate();
  INT_PTR Command(WORD code, WORD id);
  bool Draw(const DRAWITEMSTRUCT& item);
  // The view shows (SW_SHOW) or hides (SW_HIDE) the page.
  static void Enable(DlgView& view, PAGECONTEXT* context, int show);

 private:
  bool PerObject() const;
  ColourObject Object() const;
  const SESSIONWORK* Lists() const;
  void Fill();
  void SelectAll(bool storeUnmatched);
  void Select(const PROFILECOMBO& combo, bool storeUnmatched);
  void SelectGrey();
  void Store(const PROFILECOMBO& combo);
  void StoreGrey();
  void OnProfile(const PROFILECOMBO& combo);
  void OnGrey();
  void OnMatchPaper();
  void OnDefault();

  PAGEENV& env_;
};

INT_PTR CALLBACK ColAdjProfilePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
void ProfilePageEnable(HWND page, int show);
