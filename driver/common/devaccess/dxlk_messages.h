// The device open interface's result texts: a fixed table of 22 rows that
// ties result codes and error-detail names to message numbers, whose texts a
// library reads at attach from section "MessageStr" of its device data file.
// Each library that shows these texts keeps its own copy.
#pragma once

#include <windows.h>

#include <cstdint>

struct XQFHANDLE;

inline constexpr int kDxlkMessageRows = 22;
inline constexpr size_t kDxlkMessageChars = 290;  // 289 characters and the terminator

// Message numbers of the rows every caller names.
inline constexpr int kDxlkMsgCaption = 8;
inline constexpr int kDxlkMsgRetry = 350;  // "try again?" line under an error
inline constexpr int kDxlkMsgStop = 442;   // "the job is stopped" line under an error

// Fills the texts from "MessageStr" (an item whose key's first number is a
// row's message number gives that row its text; "\n" becomes a blank and a
// line feed). 0, with every text freed, when the section is missing or
// memory runs out.
BOOL LoadDXLKErrorMessages(XQFHANDLE* h);
void FreeDXLKErrorMessages();

// The text of the first row that matches the result code and the error
// detail (null detail: no name matches); null when that row has no text.
const WCHAR* FindDXLKErrorMessage(int32_t code, const char* detail);
// The text of the first row with this message number, or null.
const WCHAR* GetDXLKMessageText(int number);
