#include "dproc/uni/sheet/controls/web_address.h"

#include "dproc/uni/sheet/controls/browser_start_watch.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

constexpr int kCaptionRow = 1;
constexpr int kNoBrowserRow = 454;

constexpr BUILTINTEXT kWebAddressRows[] = {
    {MsgBlock::Message, kCaptionRow, L"lumero M5X"},
    {MsgBlock::Message, kNoBrowserRow, L"No web browser could be started for this address:\n%s\nOpen it in a web browser."},
};

std::wstring Row(int row) { return MessageRowOr(MsgBlock::Message, row, kWebAddressRows); }

}  // namespace

bool OpenWebAddress(DlgView& view, const std::wstring& url) {
  std::wstring text = TooltipText(Row(kNoBrowserRow).c_str());
  const size_t at = text.find(L"%s");
  if (at != std::wstring::npos) text.replace(at, 2, url);
  const std::wstring caption = Row(kCaptionRow);
  HANDLE process = nullptr;
  if (!OpenURL(view.Window(), url.c_str(), &process)) {
    view.ShowMessage(text, caption, MB_OK | MB_ICONWARNING);
    return false;
  }
  // The program that took the address (a browser, or the system's launcher
  // of one) and ends at once with a failure opened nothing: that is told
  // when it ends, the page answering on meanwhile.
  HWND owner = view.Window();
  WatchBrowserStart(owner, process, [owner, text, caption] {
    if (IsWindow(owner)) MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
  });
  return true;
}
