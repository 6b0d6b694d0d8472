// The body of an overlay form file, read whole and known whole before any
// of it goes into a job: a form laid cut (its PostScript ends inside a string
// or a procedure) would swallow the lines that close it and break the page.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

// Why a form file cannot be laid.
enum class FormFault {
  kNone,
  kUnopened,   // the file cannot be opened
  kForeign,    // its head is not a form head
  kHeadOnly,   // it holds its head alone: its recording did not end
  kTooLarge,   // its body is larger than a form may be
  kUnread,     // a read failed or came short, or the memory is not there
  kCut,        // its body is not of the size its recording wrote
  kUnclosed,   // the PostScript laid ends inside a procedure or a string
  kUnwritten,  // (a form being recorded) a write to the file failed
};

// What of a form file goes onto a page, or why nothing does.
struct LaidForm {
  FormFault fault = FormFault::kNone;
  DWORD error = ERROR_SUCCESS;  // the system's error of an open or a read that failed
  uint64_t body = 0;            // bytes of body the file holds
  uint64_t recorded = 0;        // bytes of body its recording wrote (its head); 0 when not known
  std::string text;             // the PostScript laid: the body up to the recorded job's first page
};

// Opens the form file at `path`, checks its head, reads its body whole and
// checks that it is whole: of the size its head records, or, where the head
// records none (a file of an earlier recorder, or a recording that did not
// end), closed at its end. A body larger than `largestBody` is not read.
LaidForm ReadLaidForm(const WCHAR* path, uint64_t largestBody);

// Reads exactly `size` bytes from the file's current position into `body`.
// False, with `body` empty, when a read fails, the file ends before (it was
// cut or rewritten since its size was taken) or the memory is not there.
bool ReadFormBody(HANDLE file, uint64_t size, std::string* body);

// Where PostScript text stands at its end: closed, or inside what a
// PostScript interpreter would still wait to see closed (or over a closing
// bracket nothing opened). Comments, strings with their escapes and nested
// parentheses, hexadecimal and base-85 strings are read as the language
// reads them.
enum class PostScriptEnd { kClosed, kInProcedure, kInString, kStrayClose };
PostScriptEnd WherePostScriptEnds(std::string_view text);
