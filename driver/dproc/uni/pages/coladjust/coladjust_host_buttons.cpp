#include "dproc/uni/pages/coladjust/coladjust_host_buttons.h"

#include "common/cliptest/clip_test_dialog.h"
#include "common/help/dialog_help.h"
#include "common/session/help_printer.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/coladjust/coladjust_page_proc.h"
#include "dproc/uni/pages/coladjust/coladjust_view.h"
#include "dproc/uni/quality/colour_setting/profile_management.h"
#include "dproc/uni/sheet/downloadtool/download_tool.h"

namespace {

constexpr DWORD kViewTopic = 6150;
constexpr int kProfilePage = 189;

// The host's own controls; the pages answer for theirs.
const DWORD kHostHelpIds[] = {1740, 6150, 1741, 6150, 1739, 6150, 1528, 6850, 1393, 6840, 0, 0};

HWND RecordedPage(const ColAdjViewState& state, int pageId) {
  for (size_t i = 0; i < kColAdjPageCount; ++i) {
    if (kColAdjPages[i] == pageId) return state.pages[i];
  }
  return nullptr;
}

bool IsPageWindow(HWND child) {
  WCHAR name[16] = L"";
  return GetClassNameW(child, name, ARRAYSIZE(name)) > 0 && lstrcmpW(name, L"#32770") == 0;
}

// The clip test of the view: the host's texts, then those of each page in
// sight (the current tab, or the page shown alone in the frame): the
// host's child dialogs.
bool ClipTestView(HWND host, HANDLE printer) {
  if (!RunClipTestIfAsked(host, printer)) return false;
  for (HWND child = GetWindow(host, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsPageWindow(child) && IsWindowVisible(child)) RunClipTestIfAsked(child, printer);
  }
  return true;
}

void ManageProfiles(PAGECONTEXT* context, const ColAdjViewState& state) {
  if (OpenProfileManagement(state.host, context) != IDOK) return;
  // The profile page offers the kept lists at once.
  if (HWND page = RecordedPage(state, kProfilePage)) SendMessageW(page, WM_COLADJ_REFRESH, 0, 0);
  UpdateColAdjView(context);
}

}  // namespace

bool AnswerColAdjHostMessage(PAGECONTEXT* context, UINT message, WPARAM wParam, LPARAM lParam) {
  ColAdjViewState* state = ColAdjViewOf(context);
  if (state == nullptr || state->host == nullptr) return false;
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kColAdjManageProfiles:
        ManageProfiles(context, *state);
        return true;
      case kColAdjDownloadManager:
        RunDLManagerOrWarn(state->host);
        return true;
      default:
        break;
    }
  }
  return AnswerDialogHelp(state->host, HelpPrinter(context).get(), message, wParam, lParam, kHostHelpIds, kViewTopic,
                          &ClipTestView);
}
