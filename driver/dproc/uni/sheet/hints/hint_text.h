// Building the texts of the hint area and of stop-icon reasons: lines joined
// within a fixed capacity, the rows of the library's message blocks, and the
// "\n" line-break markers of those rows turned into real line breaks.
#pragma once

#include <windows.h>

#include <string>

#include "dproc/uni/model/features/msg_str_block.h"

// Empty buffer: copies at most capacity - 1 characters of `text`; otherwise
// appends CR LF and then the text, cut at capacity - 1. The buffer always
// ends with a terminator. Nothing without a buffer or capacity.
void AppendHintLine(WCHAR* buffer, size_t capacity, const WCHAR* text);

// Row `row` of one of the library's message blocks; empty when the block or
// the row is missing.
std::wstring MessageRow(MsgBlock block, int row);

// A text a page or dialog shows where the model's data has none of its own.
struct BUILTINTEXT {
  MsgBlock block;
  int row;
  const wchar_t* text;
};
// The model's text of the row, else the row's built-in text among `builtins`,
// else empty.
std::wstring MessageRowOr(MsgBlock block, int row, const BUILTINTEXT* builtins, size_t count);
template <size_t N>
std::wstring MessageRowOr(MsgBlock block, int row, const BUILTINTEXT (&builtins)[N]) {
  return MessageRowOr(block, row, builtins, N);
}

// Every backslash followed by "n" replaced: CR LF in the hint area, a blank
// and a line feed in message boxes and tooltips.
std::wstring HintAreaText(const WCHAR* text);
std::wstring TooltipText(const WCHAR* text);

// A range warning's text: the lead-in, then after a blank line the range
// (its own leading line breaks dropped), with the "\n" markers of both as
// line breaks; at most the 289 characters of a message.
std::wstring RangeWarningText(const std::wstring& lead, const std::wstring& range);
