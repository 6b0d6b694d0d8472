#include "cps/umode/overlay/form_body.h"

#include <algorithm>
#include <new>

#include "common/handles/handles.h"
#include "common/jobrecords/form_file.h"

namespace {

constexpr DWORD kFormBodyReadBytes = 1 << 20;
// Where the recorded job's own first page begins: the form ends before it.
constexpr std::string_view kPageMarker = "(%%[Page: 1";

bool ReadExactly(HANDLE file, void* buffer, DWORD size) {
  DWORD read = 0;
  return ReadFile(file, buffer, size, &read, nullptr) && read == size;
}

LaidForm Fault(LaidForm form, FormFault fault, DWORD error = ERROR_SUCCESS) {
  form.fault = fault;
  form.error = error;
  form.text.clear();
  form.text.shrink_to_fit();
  return form;
}

}  // namespace

LaidForm ReadLaidForm(const WCHAR* path, uint64_t largestBody) {
  LaidForm form;
  FileHandle file(
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return Fault(std::move(form), FormFault::kUnopened, GetLastError());
  FORMFILEHEADER head{};
  const uint16_t size = ReadExactly(file.get(), &head, kFormFileVersion1HeaderSize) ? FormFileHeaderSize(head) : 0;
  if (size == 0 || (size > kFormFileVersion1HeaderSize &&
                    !ReadExactly(file.get(), reinterpret_cast<char*>(&head) + kFormFileVersion1HeaderSize,
                                 size - kFormFileVersion1HeaderSize))) {
    return Fault(std::move(form), FormFault::kForeign);
  }
  LARGE_INTEGER total{};
  if (!GetFileSizeEx(file.get(), &total)) return Fault(std::move(form), FormFault::kUnread, GetLastError());
  form.body = static_cast<uint64_t>(total.QuadPart) - size;
  form.recorded = head.recordedBody;
  // A recording that did not end leaves the head alone: no form to lay.
  if (form.body == 0) return Fault(std::move(form), FormFault::kHeadOnly);
  if (form.body > largestBody) return Fault(std::move(form), FormFault::kTooLarge);
  if (form.recorded != 0 && form.body != form.recorded) return Fault(std::move(form), FormFault::kCut);
  if (!ReadFormBody(file.get(), form.body, &form.text))
    return Fault(std::move(form), FormFault::kUnread, GetLastError());
  const size_t marker = form.text.find(kPageMarker);
  if (marker != std::string::npos) form.text.resize(marker);
  // Without the size its recording wrote, a body is known whole only by
  // its PostScript closing. (A body of the recorded size is the job's own
  // PostScript byte for byte, which may carry binary data that no reading
  // of the language's text can follow.)
  if (form.recorded == 0 && WherePostScriptEnds(form.text) != PostScriptEnd::kClosed)
    return Fault(std::move(form), FormFault::kUnclosed);
  return form;
}

bool ReadFormBody(HANDLE file, uint64_t size, std::string* body) {
  body->clear();
  if (size > body->max_size()) return false;
  try {
    body->resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    return false;
  }
  size_t done = 0;
  while (done < body->size()) {
    const DWORD ask = static_cast<DWORD>(std::min<size_t>(kFormBodyReadBytes, body->size() - done));
    DWORD read = 0;
    if (!ReadFile(file, body->data() + done, ask, &read, nullptr) || read == 0) {
      body->clear();
      body->shrink_to_fit();
      return false;
    }
    done += read;
  }
  return true;
}

PostScriptEnd WherePostScriptEnds(std::string_view text) {
  const size_t n = text.size();
  size_t depth = 0;  // procedures open
  size_t i = 0;
  while (i < n) {
    const char c = text[i++];
    if (c == '%') {  // a comment, to the line's end
      i = text.find_first_of("\r\n\f", i);
      if (i == std::string_view::npos) break;
    } else if (c == '(') {  // a string: nested parentheses and escapes
      size_t nest = 1;
      while (i < n && nest > 0) {
        const char s = text[i++];
        if (s == '\\') {
          ++i;
        } else if (s == '(') {
          ++nest;
        } else if (s == ')') {
          --nest;
        }
      }
      if (nest > 0) return PostScriptEnd::kInString;
    } else if (c == '<') {
      if (i < n && text[i] == '<') {  // a dictionary's opening
        ++i;
        continue;
      }
      // A hexadecimal string, or a base-85 one.
      const std::string_view close = i < n && text[i] == '~' ? "~>" : ">";
      const size_t end = text.find(close, i);
      if (end == std::string_view::npos) return PostScriptEnd::kInString;
      i = end + close.size();
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (depth == 0) return PostScriptEnd::kStrayClose;
      --depth;
    } else if (c == ')') {
      return PostScriptEnd::kStrayClose;
    }
  }
  return depth > 0 ? PostScriptEnd::kInProcedure : PostScriptEnd::kClosed;
}
