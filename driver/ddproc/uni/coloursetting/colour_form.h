// The work of every Colour Setting handler over its member row: filling the
// combos, selecting every control from OEMDEV, storing a control into it,
// the change handler with its constraint check and roll-back, OK's store of
// every control, Default and the read-only state. It knows the controls
// only through a ColourView, so it runs headless as on the real dialog.
// Controls the template lacks are left alone, and so are their settings.
#pragma once

#include <functional>

#include "common/contracts/rule_answers.h"
#include "common/oemdev/oemdev.h"
#include "ddproc/uni/coloursetting/colour_members.h"
#include "ddproc/uni/coloursetting/colour_view.h"
#include "ddproc/uni/coloursetting/profile_combos.h"

struct COLOURSESSION {
  OEMDEV* current;
  bool emptySession;
  PROFILESOURCE rgb, simulation, destination;  // none on the empty session
};

class ColourForm {
 public:
  ColourForm(const COLOURMEMBER& member, ColourView& view, const COLOURSESSION& session)
      : member_(member), view_(view), session_(session) {}

  bool Holds(int id) const;
  // True for a control whose click or choice runs Change.
  bool HasChangeHandler(int id, bool comboChoice) const;

  void Fill();  // every combo, then SelectAll
  void SelectAll();
  void Select(int id);
  void Store(int id);
  void StoreAll();     // OK: every control in the member's order
  void StoreRadios();  // graphics follow the image or the text
  // Stores control `id`, then asks `check` (given the control's id) about
  // the change; a refusal puts the record and the control back. True when
  // the change stays.
  bool Change(int id, const std::function<int(int)>& check);
  // Copies the member's default settings from `defaults`; the caller
  // selects every control afterwards.
  void ApplyDefaults(const OEMDEV& defaults);
  // The controls a read-only session disables.
  void DisableForReadOnly();

  // The rows and profiles a combo shows, and the base of its profile data.
  const OPTIONITEM144* Rows(int id) const;
  const PROFILESOURCE* Profiles(int id, int32_t* base) const;

 private:
  void FillCombo(int id);
  void StoreGraphicsFrom(bool image);

  const COLOURMEMBER& member_;
  ColourView& view_;
  COLOURSESSION session_;
};
