// The chapter page list of the Layout page: the typed text cut to the
// record's 160 bytes without splitting a double-byte character, and the
// check of the list with the message that tells what is wrong.
#pragma once

#include <windows.h>

#include <string>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_text.h"
#include "dproc/uni/pages/paper/basic_texts.h"

inline constexpr size_t kChapterBytes = FieldChars(&OEMDEV::szChapterPage);
inline constexpr uint32_t kChapterMaxPage = 9999;
inline constexpr uint32_t kChapterMaxPages = 30;

// How many bytes of `text` fit into `limit` bytes: walking from the start a
// lead byte and its trail byte at a time, a character that would straddle
// the limit is left out whole.
size_t ChapterCutLength(const std::string& text, size_t limit, bool (*isLeadByte)(BYTE));
// The same with the system's ANSI code page.
size_t ChapterCutLength(const std::string& text, size_t limit);

// Wide text to the system's ANSI code page and back.
std::string ToAnsi(const std::wstring& text);
std::wstring FromAnsi(const std::string& text);

// Checks and rewrites a chapter list: true with *text in canonical form
// ("2,4,6-10"); false with the message to show.
bool CheckChapterList(std::wstring* text, BOXTEXTS* message);
