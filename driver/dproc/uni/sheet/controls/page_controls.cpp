#include "dproc/uni/sheet/controls/page_controls.h"

#include <algorithm>

namespace {

struct Walk {
  HWND page;
  std::vector<std::pair<int, HWND>>* controls;
};

BOOL CALLBACK AddChild(HWND child, LPARAM param) {
  auto* walk = reinterpret_cast<Walk*>(param);
  // The walk reaches the children's children too; GetDlgItem looks at the
  // page's own children only.
  if (GetAncestor(child, GA_PARENT) == walk->page) {
    walk->controls->emplace_back(GetDlgCtrlID(child), child);
  }
  return TRUE;
}

// The innermost scope of this thread.
thread_local SharedPageControls* t_shared = nullptr;

}  // namespace

PageControls::PageControls(HWND page) {
  if (page == nullptr) return;
  SharedPageControls* shared = t_shared;
  while (shared != nullptr && shared->page_ != page) shared = shared->outer_;
  if (shared != nullptr && shared->read_) {
    controls_ = shared->controls_;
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
