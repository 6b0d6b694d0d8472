// The whole-page constraint pass of a page turned to again. When nothing the
// pass reads has changed since the page's last whole-page pass (the settings
// record, the device options, the session's work area, its paper lists and
// constraint marks, the open paper dialog, the host's EMF spooling), and that
// pass itself changed none of it but the marks it sets, a new pass would
// decide the same: what it left in the library's shared tables for the page
// is put back instead.
#pragma once

#include <windows.h>

#include <string>

#include "common/session/ui_session.h"

// Runs DoConstraints on `page` with no changed control unless the page's last
// whole-page pass still holds; true when the pass ran.
bool RunPageConstraintsOnReturn(HWND page);

// True when the page's last whole-page pass still holds: nothing it reads has
// changed since, so a pass now would decide the same (a page writing into its
// own controls the values the pass already saw).
bool PagePassStillHolds(HWND page);

// DoConstraints' part, around every pass on a window: a whole-page pass
// (no changed control, no device option) is remembered when it changed none
// of what it reads; any other pass only makes the window's memory go, as it
// changes the tables without being the pass a return repeats.
class PagePassRecord {
 public:
  PagePassRecord(HWND page, PAGECONTEXT* context, bool wholePage);
  // After the pass returned.
  void Done();

 private:
  HWND page_;
  PAGECONTEXT* context_;
  bool wholePage_;
  std::string before_;
};

// Forgets the pass remembered for `page`: a page made anew may have the
// handle of a window gone, whose pass its controls never saw.
void ForgetPagePass(HWND page);
// Forgets every remembered pass (at detach).
void ForgetPagePasses();
