// The session's own lists as they stood before a preset was applied: the
// per-page lists, the overlay forms, the watermarks and their order. A
// preset turned down at the rules' question puts them back, so nothing of it
// stays in the session or reaches the stores at the next apply.
#pragma once

#include <array>
#include <list>
#include <optional>
#include <vector>

#include "common/session/ui_session.h"
#include "dproc/uni/marks/forms/form_info_list.h"
#include "dproc/uni/marks/forms/form_path_list.h"
#include "dproc/uni/marks/watermark/wmorder.h"
#include "dproc/uni/pages/perpage/inter_sheet_list.h"

class SessionListsKept {
 public:
  explicit SessionListsKept(PAGECONTEXT* context);
  // Every list of the session as it was kept.
  void PutBack();

 private:
  SESSIONWORK* work_;
  std::optional<std::list<FormPathEntry>> formPaths_;
  std::optional<std::list<FormInfoEntry>> formInfos_;
  std::vector<WMKINFO> shared_;
  std::vector<WMKINFO> personal_;
  std::vector<WMORDER> order_;
  // The per-page lists, whole, when the session held them.
  bool perPageHeld_ = false;
  bool perPageChanged_ = false;
  std::array<InterSheetPtr, kPerPageLists> perPage_;
};
