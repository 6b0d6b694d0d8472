#include "dsc_document.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

enum class Part { kHeader, kBetween, kProlog, kSetup, kPageSetup, kPage, kTrailer, kDone };

// Reads the text line by line (a line ends at LF, CR or CR LF; the end is not
// part of the line) and, for embedded data, a number of bytes as they stand.
class LineReader {
 public:
  // Reads from `from` up to `end`.
  LineReader(const std::string& text, size_t from, size_t end) : text_(text), at_(from), end_(end) {}
  explicit LineReader(const std::string& text) : LineReader(text, 0, text.size()) {}
  // `raw` is the line with its end as it stands; a last line without an end
  // gets a LF, so that what follows it starts a line of its own.
  bool Next(std::string* line, std::string* raw) {
    if (at_ >= end_) return false;
    const size_t end = std::min(text_.find_first_of("\r\n", at_), end_);
    size_t next = end;
    if (next < end_) next += next + 1 < end_ && text_.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    *line = text_.substr(at_, end - at_);
    *raw = next > end ? text_.substr(at_, next - at_) : *line + "\n";
    at_ = next;
    return true;
  }
  std::string Bytes(size_t count) {
    const size_t n = count < end_ - at_ ? count : end_ - at_;
    std::string bytes = text_.substr(at_, n);
    at_ += n;
    return bytes;
  }

 private:
  const std::string& text_;
  size_t at_ = 0;
  size_t end_ = 0;
};

// How much embedded data a %%BeginData: or %%BeginBinary: line announces.
struct DataBlock {
  bool counted = false;  // a count was given
  bool lines = false;    // the count is of lines, else of bytes
  unsigned long count = 0;
};

DataBlock Announced(const std::string& line) {
  DataBlock block;
  const size_t colon = line.find(':');
  if (colon == std::string::npos) return block;
  std::istringstream args(line.substr(colon + 1));
  std::string number, type, unit;
  args >> number >> type >> unit;
  char* end = nullptr;
  const unsigned long count = std::strtoul(number.c_str(), &end, 10);
  if (number.empty() || end == nullptr || *end != '\0') return block;
  block.counted = true;
  block.count = count;
  block.lines = StartsWith(line, "%%BeginData") && unit == "Lines";
  return block;
}

// Adds the lines of an embedded document or data block, from its opening
// line to its matching closing line, to `out`, as they stand.
void TakeEmbedded(LineReader* in, const std::string& opening, std::string* out) {
  const bool data = StartsWith(opening, "%%BeginData") || StartsWith(opening, "%%BeginBinary");
  std::string line, raw;
  if (data) {
    const DataBlock block = Announced(opening);
    if (block.counted && !block.lines) {
      *out += in->Bytes(block.count);
    } else if (block.counted) {
      for (unsigned long i = 0; i < block.count && in->Next(&line, &raw); ++i) *out += raw;
    }
    if (block.counted) return;  // the closing line, when there, is read as an ordinary one
    while (in->Next(&line, &raw)) {
      *out += raw;
      if (StartsWith(line, "%%EndData") || StartsWith(line, "%%EndBinary")) return;
    }
    return;
  }
  int depth = 1;
  while (depth > 0 && in->Next(&line, &raw)) {
    *out += raw;
    if (StartsWith(line, "%%BeginDocument")) {
      ++depth;
    } else if (StartsWith(line, "%%EndDocument")) {
      --depth;
    } else if (StartsWith(line, "%%BeginData") || StartsWith(line, "%%BeginBinary")) {
      TakeEmbedded(in, line, out);
    }
  }
}

bool OpensEmbedded(const std::string& line) {
  return StartsWith(line, "%%BeginDocument") || StartsWith(line, "%%BeginData") || StartsWith(line, "%%BeginBinary");
}

// Every "%%Pages:" line of `text` tells the real count.
void SetPageCount(std::string* text, size_t pages) {
  std::string out, line, raw;
  LineReader in(*text);
  while (in.Next(&line, &raw))
    out += StartsWith(line, "%%Pages:") ? "%%Pages: " + std::to_string(pages) + raw.substr(line.size()) : raw;
  *text = out;
}

// A %%Page: line's arguments: its label and its ordinal, the page's place in
// the document. Without them, or with an ordinal that is no number, the
// place is given; a missing label is the ordinal too.
std::string PageLabel(const std::string& arguments, size_t ordinal) {
  std::istringstream words(arguments);
  std::vector<std::string> tokens;
  for (std::string word; words >> word;) tokens.push_back(word);
  if (tokens.size() >= 2 && tokens.back().find_first_not_of("0123456789") == std::string::npos) return arguments;
  const std::string number = std::to_string(ordinal);
  return " " + (tokens.empty() ? number : tokens.front()) + " " + number;
}

// Where the document itself begins: behind the end-of-job marks (Ctrl-D) and
// the Universal Exit Language sequences with their PJL lines that a file
// made for a printer's own port carries in front of it.
size_t DocumentStart(const std::string& text) {
  static const char kUel[] = "\x1b%-12345X";
  size_t at = 0;
  for (;;) {
    if (at < text.size() && (text[at] == '\x04' || text[at] == '\r' || text[at] == '\n')) {
      ++at;
    } else if (text.compare(at, sizeof kUel - 1, kUel) == 0) {
      at += sizeof kUel - 1;
    } else if (text.compare(at, 4, "@PJL") == 0) {
      at = std::min(text.find('\n', at), text.size());
    } else {
      return at;
    }
  }
}

}  // namespace

std::wstring DscDocumentError(const std::wstring& path, const std::string& why) {
  // The reasons are ASCII.
  return L"cannot read a DSC-conforming PostScript document from " + path +
         (why.empty() ? L"" : L": " + std::wstring(why.begin(), why.end()));
}

void StripUniversalExit(std::string* text) {
  static const char kUel[] = "\x1b%-12345X";
  const size_t uel = sizeof kUel - 1;
  size_t at = 0;
  while ((at = text->find(kUel, at)) != std::string::npos) {
    size_t end = at + uel;
    // The PJL commands the sequence leads into, one per line.
    while (text->compare(end, 4, "@PJL") == 0) {
      const size_t eol = text->find('\n', end);
      end = eol == std::string::npos ? text->size() : eol + 1;
    }
    text->erase(at, end - at);
  }
}

bool ParseDscDocument(const std::string& text, DscDocument* doc, std::string* why) {
  *doc = DscDocument{};
  std::string reason;
  if (why == nullptr) why = &reason;
  // End-of-job marks (Ctrl-D) behind the document are none of its PostScript.
  const size_t last = text.find_last_not_of("\x04\r\n");
  const size_t end = last == std::string::npos || text.find('\x04', last) == std::string::npos ? text.size() : last + 1;
  LineReader in(text, DocumentStart(text), end);
  std::string line, raw;
  if (!in.Next(&line, &raw) || !StartsWith(line, "%!")) {
    *why = "it is no PostScript (it does not begin with %!)";
    return false;
  }
  if (!StartsWith(line, "%!PS-Adobe-")) {
    *why = "it carries no document structuring comments (no %!PS-Adobe- line), so its pages cannot be told apart";
    return false;
  }
  doc->version_line = line;
  Part part = Part::kHeader;
  // The text a line of the current part goes to.
  auto target = [&]() -> std::string* {
    switch (part) {
      case Part::kHeader:
      case Part::kBetween:
      case Part::kProlog:
        return &doc->prolog;
      case Part::kSetup:
        return &doc->setup;
      case Part::kPageSetup:
        return &doc->pages.back().setup;
      case Part::kPage:
        return &doc->pages.back().body;
      case Part::kTrailer:
        return &doc->trailer;
      case Part::kDone:
        break;
    }
    return nullptr;
  };
  while (in.Next(&line, &raw)) {
    if (part == Part::kDone && (StartsWith(line, "%!") || StartsWith(line, "%%Page:"))) {
      // Files put one behind the other, or a document placed without its
      // %%BeginDocument: pages behind the end would be lost.
      *why = "it holds more after its %%EOF line (another document or more pages)";
      return false;
    }
    if (OpensEmbedded(line) && part != Part::kDone) {
      if (part == Part::kHeader) part = Part::kBetween;
      std::string* out = target();
      *out += raw;
      TakeEmbedded(&in, line, out);
    } else if (StartsWith(line, "%%EndComments")) {
      part = Part::kBetween;
    } else if (StartsWith(line, "%%BeginProlog")) {
      part = Part::kProlog;
    } else if (StartsWith(line, "%%EndProlog") || StartsWith(line, "%%EndSetup")) {
      part = Part::kBetween;
    } else if (StartsWith(line, "%%BeginSetup")) {
      part = Part::kSetup;
    } else if (StartsWith(line, "%%Page:")) {
      doc->pages.push_back(DscPage{PageLabel(line.substr(7), doc->pages.size() + 1), "", ""});
      part = Part::kPage;
    } else if (StartsWith(line, "%%BeginPageSetup") || StartsWith(line, "%%EndPageSetup")) {
      // A page's set-up stands before its drawing. One that comes after
      // code of the page (a page of a rearranged document holds the set-ups
      // of the pages put onto it) stays in its place within the drawing.
      const bool begin = StartsWith(line, "%%BeginPageSetup");
      if (begin && part == Part::kPage && doc->pages.back().body.empty()) part = Part::kPageSetup;
      if (!begin && part == Part::kPageSetup) part = Part::kPage;
    } else if (StartsWith(line, "%%PageTrailer")) {
      // The renderer writes its own page trailer.
    } else if (StartsWith(line, "%%Trailer")) {
      part = Part::kTrailer;
    } else if (StartsWith(line, "%%EOF")) {
      part = Part::kDone;
    } else if (part == Part::kHeader) {
      if (StartsWith(line, "%%")) {
        doc->comments += line + "\n";
      } else {
        part = Part::kBetween;  // a header ends at its first non-comment line
        doc->prolog += raw;
      }
    } else if (part != Part::kDone) {
      // Code between the sections belongs to the prolog, where the renderer
      // keeps its definitions too. Code keeps its line ends: data read from
      // the file may hold any byte.
      *target() += raw;
    }
  }
  if (doc->pages.empty()) {
    *why = "it has no pages (no %%Page: comment outside its embedded documents): there is nothing to print";
    return false;
  }
  SetPageCount(&doc->comments, doc->pages.size());
  SetPageCount(&doc->trailer, doc->pages.size());
  for (std::string* part_text : {&doc->comments, &doc->prolog, &doc->setup, &doc->trailer})
    StripUniversalExit(part_text);
  for (DscPage& page : doc->pages) {
    StripUniversalExit(&page.setup);
    StripUniversalExit(&page.body);
  }
  return true;
}
