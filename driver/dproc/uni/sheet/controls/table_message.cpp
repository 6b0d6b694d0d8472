/*
 * Fetches both message rows before touching the view, so an empty one shows nothing; only the text
 * passes through TooltipText.
 */
#include "dproc/uni/sheet/controls/table_message.h"

#include "dproc/uni/sheet/hints/hint_text.h"

int ShowMsgFromTable(DlgView& view, int captionRow, int textRow) {
  const std::wstring caption = MessageRow(MsgBlock::Message, captionRow);
  const std::wstring text = MessageRow(MsgBlock::Message, textRow);
  if (caption.empty() || text.empty()) return 0;
  view.ShowMessage(TooltipText(text.c_str()), caption, MB_OK | MB_ICONWARNING);
  return 1;
}
