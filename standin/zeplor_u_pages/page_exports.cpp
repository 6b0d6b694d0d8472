// Page procedures of the stand-in ZEPLOR_U: each records, when its page's
// dialog is made, which procedure ran and the session record the page was
// handed; StandinPageVisits answers the records in the order the pages were
// made. SetDispStringSingle is the library's own, linked from its core.
#include <windows.h>
#include <prsht.h>

#include <vector>

namespace {

struct Visit {
  int procedure;  // 0 to 8: the order of the page table
  LPARAM session;
};
std::vector<Visit>& Visits() {
  static std::vector<Visit> visits;
  return visits;
}

template <int N>
INT_PTR CALLBACK Page(HWND, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  const auto* page = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
  Visits().push_back({N, page != nullptr ? page->lParam : 0});
  return TRUE;
}

}  // namespace

extern "C" {

INT_PTR CALLBACK Prc_DocPaper1Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return Page<0>(w, m, wp, lp); }
INT_PTR CALLBACK Prc_DocPaper2Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return Page<1>(w, m, wp, lp); }
INT_PTR CALLBACK Prc_DocFinishingProc_T2(HWND w, UINT m, WPARAM wp, LPARAM lp) { return Page<2>(w, m, wp, lp); }
INT_PTR CALLBACK Prc_DocCoverPageProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return Page<3>(w, m, wp, lp); }
INT_PTR CALLBACK Prc_DocWOProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return Page<4>(w, m, wp, lp); }
INT_PTR CALLBACK Prc_DocQualityPrnMonoProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return Page<5>(w, m, wp, lp); }
INT_PTR CALLBACK Prc_DocOtherProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return Page<6>(w, m, wp, lp); }
INT_PTR CALLBACK Prc_PrnDeviceOptionProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return Page<7>(w, m, wp, lp); }
INT_PTR CALLBACK Prc_PrnSettingsProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return Page<8>(w, m, wp, lp); }

// The visit at `index` (procedure and session); the number of visits.
int WINAPI StandinPageVisits(int index, int* procedure, LPARAM* session) {
  const std::vector<Visit>& visits = Visits();
  if (index >= 0 && static_cast<size_t>(index) < visits.size()) {
    if (procedure != nullptr) *procedure = visits[index].procedure;
    if (session != nullptr) *session = visits[index].session;
  }
  return static_cast<int>(visits.size());
}

}  // extern "C"
