/*
 * Puts the preset dialogs' message boxes together from numbered string rows and shows them through
 * the dialog view, which hands back the user's answer.
 */
#include "dproc/uni/presets/dialogs/preset_messages.h"

#include <string>

#include "dproc/uni/sheet/controls/library_texts.h"
#include "dproc/uni/sheet/controls/message_text.h"

int ShowPresetMessage(DlgView& view, int textRow, int extraRow, UINT style, const WCHAR* argument, int captionRow) {
  WCHAR caption[290] = {};
  WCHAR text[290] = {};
  WCHAR extra[290] = {};
  LoadMessageString(captionRow, caption, 290);
  LoadMessageString(textRow, text, 290);
  if (extraRow > 0) LoadMessageString(extraRow, extra, 290);
  // The appended row is joined on before formatting, so a placeholder in either row can take the
  // argument; with no extra row it adds nothing.
  const std::wstring format = std::wstring(text) + extra;
  // A file's or user's text is only ever an argument, never the format.
  const MESSAGEARG args[2] = {{true, 0, argument != nullptr ? argument : L""}, {true, 0, L""}};
  return view.ShowMessage(FormatMessageArgs(format.c_str(), args), caption, style);
}

std::wstring WindowTitle(HWND window) {
  WCHAR title[MAX_PATH] = {};
  GetWindowTextW(window, title, MAX_PATH);
  return title;
}
