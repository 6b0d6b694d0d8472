// An edit field refuses what goes past its text limit (EN_MAXTEXT: a key
// typed into a full field, or a paste the field cut). The person is told
// once, not at every further key, and told again only after the text has
// been shortened and filled past the limit anew.
#pragma once

#include <windows.h>

#include <cstddef>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

class FieldLimitNotice {
 public:
  // EN_MAXTEXT, with the length of the field's text as it stands: true when
  // the person is to be told now.
  bool Reached(size_t length);
  // EN_CHANGE or EN_UPDATE, with the field's new length.
  void Changed(size_t length);
  // Whether the field holds what a cut at its limit left (told, and not
  // shortened since).
  bool Cut() const { return told_; }
  void Reset() { *this = FieldLimitNotice(); }

 private:
  bool told_ = false;
  size_t length_ = 0;  // the longest text seen since the person was told
};

// A field a dialog watches: its control, its text limit and its notice.
struct WATCHEDFIELD {
  int id;
  int limit;
  FieldLimitNotice notice;
};

// EN_MAXTEXT and EN_CHANGE of one of `fields`: keeps its notice and, once,
// tells the person that the field kept only what fits its limit. False for
// any other control or code.
bool WatchFieldLimit(DlgView& view, WORD code, int id, WATCHEDFIELD* fields, size_t count);
template <size_t N>
bool WatchFieldLimit(DlgView& view, WORD code, int id, WATCHEDFIELD (&fields)[N]) {
  return WatchFieldLimit(view, code, id, fields, N);
}

// A text field held to `limit` characters as it is typed (its edit's limit,
// and ValidateIntEditField on EN_UPDATE): the check runs, and a paste or a
// key that went past the limit is told once. False for other codes.
bool CheckTypedText(DlgView& view, WORD code, int id, int limit, FieldLimitNotice& notice);

// The warning that a field keeps only its first `limit` characters (the
// focus stays in the field, its text as the cut left it).
void WarnFieldLimit(DlgView& view, int limit);
