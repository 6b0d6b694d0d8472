// Texts of the "MessageStr" block and the message boxes built from them.
#pragma once

#include <windows.h>

#include <string>

#include "dproc/uni/model/features/msg_str_block.h"

// Slot n (0-998) of `block`, at most size - 1 characters, with every "\n"
// marker turned into a blank and a line feed. Empty when the slot or the
// block is missing; nothing without a destination or size.
void LoadMessageString(const MSGSTRBLOCK* block, int slot, WCHAR* dst, size_t size);

// One argument of a message: a number or a text.
struct MESSAGEARG {
  bool isText;
  int32_t number;
  const WCHAR* text;
};

// The format with its %d (and %i, %u, %ld) and %s (and %ls) conversions
// replaced in order by the two arguments, "%%" by '%'; any other '%' is kept
// as written. Data-file formats and caller texts never run past the 289
// characters of a message buffer: the result is cut there.
std::wstring FormatMessageArgs(const WCHAR* format, const MESSAGEARG (&args)[2]);

// Caption, text and (when extra > 0) an extra slot appended to the text;
// the answer of the message box.
int ShowMessageBoxNum(const MSGSTRBLOCK* block, HWND owner, int caption, int text, int extra, UINT style, int32_t a,
                      int32_t b);
int ShowMessageBoxText(const MSGSTRBLOCK* block, HWND owner, int caption, int text, int extra, UINT style,
                       const WCHAR* a, const WCHAR* b);
// The message box's caption and text as they would be shown.
void BuildMessageBoxTexts(const MSGSTRBLOCK* block, int caption, int text, int extra, const MESSAGEARG (&args)[2],
                          std::wstring* captionText, std::wstring* messageText);
