// What the two pages of the Copy Protect dialog share: the record and the
// model's dialog type they work on, how a page is set up from the record
// (its lists filled, every control set from the record and its enable rules
// applied, after a constraint pass when the user turns to it), and its
// Default button.
#pragma once

#include "common/oemdev/oemdev.h"
#include "dproc/uni/pages/protocol/page_services.h"

class CopyProtectPage {
 public:
  CopyProtectPage(PAGEENV& env, int dialogType) : env_(env), type_(dialogType) {}
  virtual ~CopyProtectPage() = default;
  CopyProtectPage(const CopyProtectPage&) = delete;
  CopyProtectPage& operator=(const CopyProtectPage&) = delete;

  // The user turned to the page.
  void Enter() {
    env_.services.RunConstraints(0);
    ShowRecord();
  }

 protected:
  void ShowRecord() {
    Fill();
    ShowAll();
    Refresh();
  }
  // Default: `take` copies the page's fields from the default record into
  // the current one; every control is set again, a constraint pass runs and
  // the enable rules follow.
  void RestoreDefaults(void (*take)(OEMDEV& current, const OEMDEV& defaults));
  virtual void Fill() = 0;
  virtual void ShowAll() = 0;
  virtual void Refresh() = 0;

  PAGEENV& env_;
  int type_;
};
