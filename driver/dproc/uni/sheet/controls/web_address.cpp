#include "dproc/uni/sheet/controls/web_address.h"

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
  if (OpenURL(view.Window(), url.c_str())) return true;
  std::wstring text = TooltipText(Row(kNoBrowserRow).c_str());
  const size_t at = text.find(L"%s");
  if (at != std::wstring::npos) text.replace(at, 2, url);
  view.ShowMessage(text, Row(kCaptionRow), MB_OK | MB_ICONWARNING);
  return false;
}
