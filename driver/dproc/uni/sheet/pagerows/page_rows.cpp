/*
 * Looks up and calls what the areas registered in kPageRows. The Find functions return the first
 * row that has the wanted member set and names the page, as a pointer into the table; the Run
 * functions pass their arguments to the services through RunServices. The order of the table thus
 * decides which row answers for a page and which service runs first.
 */
#include "dproc/uni/sheet/pagerows/page_rows.h"

namespace {

// Whether the 0-ended list `pages` names page `pageId`.
template <size_t N>
bool Names(const int (&pages)[N], int pageId) {
  for (int id : pages) {
    // Tested before the match, so page id 0 does not match an unused slot.
    if (id == 0) return false;
    if (id == pageId) return true;
  }
  return false;
}

}  // namespace

const PAGEROW* FindHintRow(int pageId) {
  for (size_t i = 0; i < kPageRowCount; ++i) {
    const PAGEROW& page = *kPageRows[i];
    // A row that names the page but has no hintText is passed over, and a later row can still
    // answer.
    if (page.hintText != nullptr && Names(page.hintPages, pageId)) return &page;
  }
  return nullptr;
}

const PAGEROW* FindViewPainter(int pageId) {
  for (size_t i = 0; i < kPageRowCount; ++i) {
    const PAGEROW& page = *kPageRows[i];
    if (page.drawView != nullptr && Names(page.viewPages, pageId)) return &page;
  }
  return nullptr;
}

const PAGEROW* FindViewCaptionRow(int pageId) {
  for (size_t i = 0; i < kPageRowCount; ++i) {
    const PAGEROW& page = *kPageRows[i];
    if (page.viewCaptionKey != nullptr && Names(page.viewCaptionPages, pageId)) return &page;
  }
  return nullptr;
}

namespace {

// Calls each row's service `member` that is set.
template <typename Member, typename... Args>
void RunServices(Member member, Args... args) {
  for (size_t i = 0; i < kPageRowCount; ++i) {
    // `member` points to a field of PAGEROW, and a row with null there is skipped. The arguments
    // are passed as copies, so each service gets the same values.
    if (const auto service = kPageRows[i]->*member) service(args...);
  }
}

}  // namespace

void RunPageMessageServices(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  RunServices(&PAGEROW::pageMessage, page, message, wParam, lParam);
}

void RunPageOpeningServices(HWND page, PAGECONTEXT* context) { RunServices(&PAGEROW::pageOpening, page, context); }

void RunPageOpenedServices(HWND page, WPARAM wParam, LPARAM lParam) {
  RunServices(&PAGEROW::pageOpened, page, wParam, lParam);
}

void RunSettingsReplacedServices(HWND page, PAGECONTEXT* context) {
  RunServices(&PAGEROW::settingsReplaced, page, context);
}

void RunSettingChangedByHandServices(HWND page, PAGECONTEXT* context, bool onlyWhenPresetRestoresPaper) {
  RunServices(&PAGEROW::settingChangedByHand, page, context, onlyWhenPresetRestoresPaper);
}
