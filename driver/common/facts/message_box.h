// Warnings whose caption and text come from the "MessageStr" text block.
#pragma once

#include <windows.h>

#include <cstddef>

// Shows a warning box with the texts at character positions `captionAt` and
// `textAt` of `block` (`blockChars` characters). 1 after the box; 0 without a
// box when either text is empty, lies outside the block or is not ended
// inside it.
BOOL ShowMsgFromTable(HWND owner, const WCHAR* block, size_t blockChars, size_t captionAt, size_t textAt);
