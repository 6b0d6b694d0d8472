#include "dproc/uni/sheet/controls/page_controls.h"
#include "common/trace/barrier.h"

#include <algorithm>

namespace {

struct Walk {
  HWND page;
  std::vector<std::pair<int, HWND>>* controls;
};

BOOL CALLBACK AddChild(HWND child, LPARAM param) {
  return Barrier("AddChild", FALSE, [&]() -> BOOL {
    auto* walk = reinterpret_cast<Walk*>(param);
    // The walk reaches the children's children too; GetDlgItem looks at the
    // page's own children only.
    if (GetAncestor(child, GA_PARENT) == walk->page) {
      walk->controls->emplace_back(GetDlgCtrlID(child), child);
    }
    return TRUE;
  });
}

// The innermost scope of this thread.
thread_local SharedPageControls* t_shared = nullptr;

}  // namespace

PageControls::PageControls(HWND page) {
  if (page == nullptr) return;
  SharedPageControls* shared = t_shared;
  while (shared != nullptr && shared->page_ != page) shared = shared->outer_;
  // A message the page sends itself while it handles another (a change
  // notice of a control it writes) shares the outer message's reading: the
  // children stay as they are for the whole of the outer message.
  for (SharedPageControls* scope = shared; scope != nullptr; scope = scope->outer_) {
    if (scope->page_ != page || !scope->read_) continue;
    controls_ = scope->controls_;
    if (shared != scope) {
      shared->controls_ = controls_;
      shared->read_ = true;
    }
    return;
  }
  Walk walk{page, &controls_};
  EnumChildWindows(page, &AddChild, reinterpret_cast<LPARAM>(&walk));
  std::stable_sort(controls_.begin(), controls_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  if (shared != nullptr) {
    shared->controls_ = controls_;
    shared->read_ = true;
  }
}

SharedPageControls::SharedPageControls(HWND page) : page_(page), outer_(t_shared) { t_shared = this; }

SharedPageControls::~SharedPageControls() { t_shared = outer_; }

HWND PageControls::Find(int id) const {
  const auto at = std::lower_bound(controls_.begin(), controls_.end(), id,
                                   [](const auto& entry, int wanted) { return entry.first < wanted; });
  return at != controls_.end() && at->first == id ? at->second : nullptr;
}
