#include "dsc_document.h"

#include "cps/umode/spool/uel_filter.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

enum class Part { kHeader, kBetween, kProlog, kSetup, kPageSetup, kPage, kTrailer, kDone };

// Reads the text line by line (a line ends at LF, CR or CR LF; the end is not
// part of the line) and, for embedded data, a number of bytes as they stand:
// from a text in memory, or from a file through a window that holds the
// current line only, so a file of any size is read without holding it.
class LineReader {
 public:
  // Reads `text` from `from` up to `end`.
  LineReader(const std::string& text, size_t from, size_t end) : text_(&text), at_(from), end_(end) {}
  explicit LineReader(const std::string& text) : LineReader(text, 0, text.size()) {}
  // Reads the open `file` from `from` up to `end`.
  LineReader(HANDLE file, uint64_t from, uint64_t end) : text_(&window_), file_(file), at_(from), end_(end) {
    window_start_ = from;
  }
  // `raw` is the line with its end as it stands; a last line without an end
  // gets a LF, so that what follows it starts a line of its own.
  // A line of `longest` bytes or more is not read: false, with too_long().
  bool Next(std::string* line, std::string* raw, size_t longest = SIZE_MAX) {
    if (at_ >= end_) return false;
    size_t searched = 0;  // bytes from at_ already searched for a line end
    size_t eol = 0;       // bytes from at_ to the line's end
    for (size_t want = kChunk;; want *= 2) {
      const size_t have = Fill(want);
      const char* p = Data();
      const char* hit = std::find_if(p + searched, p + have, [](char c) { return c == '\r' || c == '\n'; });
      if (hit != p + have || have < want) {
        eol = static_cast<size_t>(hit - p);
        break;
      }
      if (have >= longest) {
        too_long_ = true;
        return false;
      }
      searched = have;
    }
    const size_t have = Fill(eol + 2);
    const char* p = Data();
    size_t next = eol;
    if (eol < have) next += p[eol] == '\r' && eol + 1 < have && p[eol + 1] == '\n' ? 2 : 1;
    line->assign(p, eol);
    if (next > eol) {
      raw->assign(p, next);
    } else {
      *raw = *line + "\n";
    }
    at_ += next;
    ++line_number_;
    return true;
  }
  // Passes over a line keeping only its first bytes (enough for any
  // structuring comment) in `line`: a line of any length costs no memory.
  bool Skip(std::string* line) {
    if (at_ >= end_) return false;
    line->clear();
    for (;;) {
      const size_t have = Fill(kChunk);
      const char* p = Data();
      const char* hit = std::find_if(p, p + have, [](char c) { return c == '\r' || c == '\n'; });
      const size_t length = static_cast<size_t>(hit - p);
      if (line->size() < kKept) line->append(p, std::min(length, kKept - line->size()));
      at_ += length;
      if (hit != p + have || have < kChunk) break;
    }
    const size_t have = Fill(2);
    const char* p = Data();
    if (have > 0) at_ += p[0] == '\r' && have > 1 && p[1] == '\n' ? 2 : 1;
    ++line_number_;
    return true;
  }
  // False when fewer than `count` bytes are left; with no `out` they are
  // passed over.
  bool Bytes(uint64_t count, std::string* out) {
    if (count > end_ - at_) return false;
    while (count > 0) {
      const size_t have = Fill(count < kChunk ? static_cast<size_t>(count) : kChunk);
      if (have == 0) return false;
      const char* p = Data();
      if (out != nullptr) out->append(p, have);
      line_number_ += static_cast<size_t>(std::count(p, p + have, '\n'));
      at_ += have;
      count -= have;
    }
    return true;
  }
  // The number of the line read last (1 for the first).
  size_t line_number() const { return line_number_; }
  // Where the next line begins.
  uint64_t offset() const { return at_; }
  // False after a read of the file failed.
  bool healthy() const { return healthy_; }
  // True after Next met a line longer than it was to read.
  bool too_long() const { return too_long_; }

 private:
  static constexpr size_t kChunk = 1 << 16;
  static constexpr size_t kKept = 1024;

  const char* Data() const { return text_->data() + (at_ - window_start_); }
  // Makes `n` bytes from the current place readable (fewer at the end);
  // the number readable.
  size_t Fill(size_t n) {
    const uint64_t wanted = std::min<uint64_t>(n, end_ - at_);
    if (file_ == nullptr) return static_cast<size_t>(wanted);
    // What lies before the current place is read: the window drops it.
    window_.erase(0, static_cast<size_t>(at_ - window_start_));
    window_start_ = at_;
    while (window_.size() < wanted && healthy_) {
      const size_t old = window_.size();
      const DWORD ask = static_cast<DWORD>(std::max<uint64_t>(std::min<uint64_t>(end_ - at_ - old, 1 << 20), 1));
      window_.resize(old + ask);
      DWORD got = 0;
      if (!::ReadFile(file_, &window_[old], ask, &got, nullptr) || got == 0) healthy_ = false;
      window_.resize(old + got);
    }
    return std::min<size_t>(window_.size(), static_cast<size_t>(wanted));
  }

  const std::string* text_;
  std::string window_;  // a file's bytes from window_start_ on
  HANDLE file_ = nullptr;
  uint64_t window_start_ = 0;
  uint64_t at_ = 0;
  uint64_t end_ = 0;
  size_t line_number_ = 0;
  bool healthy_ = true;
  bool too_long_ = false;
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

std::string Opening(const std::string& line) { return line.substr(0, line.find_first_of(": ")); }

// Adds the lines of an embedded document or data block, from its opening
// line to its matching closing line, to `out`, as they stand. False, with
// the reason in `why`, when the file ends before the block does: an
// unclosed embedded document or a count larger than the file would take
// the pages behind it into the block.
bool TakeEmbedded(LineReader* in, const std::string& opening, std::string* out, std::string* why) {
  const size_t opened_at = in->line_number();
  const std::string where = Opening(opening) + " on line " + std::to_string(opened_at);
  const bool data = StartsWith(opening, "%%BeginData") || StartsWith(opening, "%%BeginBinary");
  std::string line, raw;
  // Without `out` the block's lines are passed over unkept.
  auto next = [&]() {
    if (out == nullptr) return in->Skip(&line);
    if (!in->Next(&line, &raw)) return false;
    *out += raw;
    return true;
  };
  if (data) {
    const DataBlock block = Announced(opening);
    if (block.counted && !block.lines) {
      if (in->Bytes(block.count, out)) return true;
      *why = "its " + where + " announces " + std::to_string(block.count) + " bytes, more than the file holds";
      return false;
    }
    if (block.counted) {
      for (unsigned long i = 0; i < block.count; ++i) {
        if (!next()) {
          *why = "its " + where + " announces " + std::to_string(block.count) + " lines, more than the file holds";
          return false;
        }
      }
      return true;  // the closing line, when there, is read as an ordinary one
    }
    while (next()) {
      if (StartsWith(line, "%%EndData") || StartsWith(line, "%%EndBinary")) return true;
    }
    *why = "its " + where + " is never closed";
    return false;
  }
  int depth = 1;
  while (depth > 0 && next()) {
    if (StartsWith(line, "%%BeginDocument")) {
      ++depth;
    } else if (StartsWith(line, "%%EndDocument")) {
      --depth;
    } else if (StartsWith(line, "%%BeginData") || StartsWith(line, "%%BeginBinary")) {
      if (!TakeEmbedded(in, line, out, why)) return false;
    }
  }
  if (depth == 0) return true;
  *why = "its " + where + " is never closed by %%EndDocument";
  return false;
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

namespace {

constexpr char kNoPostScript[] = "it is no PostScript (it does not begin with %!)";
constexpr char kNoStructure[] =
    "it carries no document structuring comments (no %!PS-Adobe- line), so its pages cannot be told apart";

bool PageLike(Part part) { return part == Part::kPage || part == Part::kPageSetup; }

// The most the parts outside the pages (header comments, prolog, set-up,
// trailer) may hold together: they are held whole while the job prints.
constexpr size_t kLargestOutsidePages = size_t{64} << 20;

// The document's lines from `in` (behind its first line when the whole
// document is read), into `doc`. With `places`, each page's text is dropped
// once the page has been read and where it lies is kept instead. With
// `page`, `in` holds one page's lines, which go to doc->pages[0].
bool ParseLines(LineReader& in, DscDocument* doc, std::string* why, std::vector<DscPagePlace>* places,
                bool one_page) {
  Part part = one_page ? Part::kPage : Part::kHeader;
  std::string line, raw;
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
  // Where the current page's text ends: where the line that leaves it begins.
  auto leave_page = [&](uint64_t line_start) {
    if (places == nullptr || places->empty() || places->back().end != kOpenPlace) return;
    places->back().end = line_start;
    DscPage& left = doc->pages.back();
    std::string().swap(left.setup);
    std::string().swap(left.body);
  };
  // While a page is read for its place only, its lines are skimmed and
  // whether its drawing has begun is all that is kept of them.
  bool drawing = false;
  auto next = [&]() {
    if (places != nullptr && PageLike(part)) {
      raw.clear();
      return in.Skip(&line);
    }
    // What lies outside the pages is held whole while the job prints.
    return in.Next(&line, &raw, PageLike(part) ? SIZE_MAX : kLargestOutsidePages);
  };
  auto outside_pages = [&]() {
    return doc->comments.size() + doc->prolog.size() + doc->setup.size() + doc->trailer.size();
  };
  auto page_text = [&]() -> std::string* {
    if (places == nullptr || !PageLike(part)) return target();
    if (part == Part::kPage) drawing = true;
    return nullptr;
  };
  for (uint64_t line_start = in.offset(); next(); line_start = in.offset()) {
    const Part before = part;
    if (part == Part::kDone && (StartsWith(line, "%!") || StartsWith(line, "%%Page:"))) {
      // Files put one behind the other, or a document placed without its
      // %%BeginDocument: pages behind the end would be lost.
      *why = "it holds more after its %%EOF line (another document or more pages)";
      return false;
    }
    if (OpensEmbedded(line) && part != Part::kDone) {
      if (part == Part::kHeader) part = Part::kBetween;
      std::string* out = page_text();
      if (out != nullptr) *out += raw;
      if (!TakeEmbedded(&in, line, out, why)) return false;
    } else if (StartsWith(line, "%%EndComments")) {
      part = Part::kBetween;
    } else if (StartsWith(line, "%%BeginProlog")) {
      part = Part::kProlog;
    } else if (StartsWith(line, "%%EndProlog") || StartsWith(line, "%%EndSetup")) {
      part = Part::kBetween;
    } else if (StartsWith(line, "%%BeginSetup")) {
      part = Part::kSetup;
    } else if (StartsWith(line, "%%Page:")) {
      leave_page(line_start);
      doc->pages.push_back(DscPage{PageLabel(line.substr(7), doc->pages.size() + 1), "", ""});
      if (places != nullptr) places->push_back(DscPagePlace{in.offset(), kOpenPlace});
      drawing = false;
      part = Part::kPage;
    } else if (StartsWith(line, "%%BeginPageSetup") || StartsWith(line, "%%EndPageSetup")) {
      // A page's set-up stands before its drawing. One that comes after
      // code of the page (a page of a rearranged document holds the set-ups
      // of the pages put onto it) stays in its place within the drawing.
      const bool begin = StartsWith(line, "%%BeginPageSetup");
      if (begin && part == Part::kPage && doc->pages.back().body.empty() && !drawing) part = Part::kPageSetup;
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
      if (std::string* out = page_text()) *out += raw;
    }
    if (PageLike(before) && !PageLike(part)) leave_page(line_start);
    if (outside_pages() > kLargestOutsidePages) break;
  }
  if (in.too_long() || outside_pages() > kLargestOutsidePages) {
    *why = "by its line " + std::to_string(in.line_number() + (in.too_long() ? 1 : 0)) +
           " its header, prolog, set-up and trailer hold more than the " +
           std::to_string(kLargestOutsidePages >> 20) + " MiB they may hold together";
    return false;
  }
  leave_page(in.offset());
  if (!in.healthy()) {
    *why = "the file could not be read to its end";
    return false;
  }
  if (!one_page && doc->pages.empty()) {
    *why = "it has no pages (no %%Page: comment outside its embedded documents): there is nothing to print";
    return false;
  }
  if (!one_page) {
    SetPageCount(&doc->comments, doc->pages.size());
    SetPageCount(&doc->trailer, doc->pages.size());
  }
  for (std::string* part_text : {&doc->comments, &doc->prolog, &doc->setup, &doc->trailer})
    UelFilter::Apply(part_text);
  for (DscPage& page : doc->pages) {
    UelFilter::Apply(&page.setup);
    UelFilter::Apply(&page.body);
  }
  return true;
}

}  // namespace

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
    *why = kNoPostScript;
    return false;
  }
  if (!StartsWith(line, "%!PS-Adobe-")) {
    *why = kNoStructure;
    return false;
  }
  doc->version_line = line;
  return ParseLines(in, doc, why, nullptr, false);
}

bool ParseDscPage(const std::string& label, const std::string& text, DscPage* page) {
  DscDocument doc;
  doc.pages.push_back(DscPage{label, "", ""});
  LineReader in(text);
  std::string why;
  if (!ParseLines(in, &doc, &why, nullptr, true) || doc.pages.size() != 1) return false;
  *page = std::move(doc.pages[0]);
  return true;
}

bool ParseDscFile(HANDLE file, DscDocument* doc, std::vector<DscPagePlace>* places, std::string* why) {
  *doc = DscDocument{};
  places->clear();
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
    *why = "it is no file but a device or a pipe";
    return false;
  }
  const uint64_t total = static_cast<uint64_t>(size.QuadPart);
  // The head tells whether it is PostScript at all, before any more is read.
  auto read_at = [file](uint64_t at, size_t count, std::string* bytes) {
    LARGE_INTEGER to{};
    to.QuadPart = static_cast<LONGLONG>(at);
    bytes->assign(count, '\0');
    DWORD got = 0;
    const bool ok = SetFilePointerEx(file, to, nullptr, FILE_BEGIN) &&
                    ::ReadFile(file, bytes->data(), static_cast<DWORD>(count), &got, nullptr);
    bytes->resize(ok ? got : 0);
    return ok;
  };
  constexpr size_t kLook = 1 << 16;
  std::string head, tail;
  if (!read_at(0, static_cast<size_t>(std::min<uint64_t>(total, kLook)), &head) ||
      !read_at(total > kLook ? total - kLook : 0, static_cast<size_t>(std::min<uint64_t>(total, kLook)), &tail)) {
    *why = "the file could not be read";
    return false;
  }
  const size_t start = DocumentStart(head);
  if (head.compare(start, 2, "%!") != 0) {
    *why = kNoPostScript;
    return false;
  }
  if (head.compare(start, 11, "%!PS-Adobe-") != 0) {
    *why = kNoStructure;
    return false;
  }
  // End-of-job marks (Ctrl-D) behind the document are none of its PostScript.
  const uint64_t tail_at = total - tail.size();
  const size_t last = tail.find_last_not_of("\x04\r\n");
  const uint64_t end =
      last == std::string::npos || tail.find('\x04', last) == std::string::npos ? total : tail_at + last + 1;
  LARGE_INTEGER from{};
  from.QuadPart = static_cast<LONGLONG>(start);
  if (!SetFilePointerEx(file, from, nullptr, FILE_BEGIN)) {
    *why = "the file could not be read";
    return false;
  }
  LineReader in(file, start, end);
  std::string line, raw;
  in.Next(&line, &raw);
  doc->version_line = line;
  if (!ParseLines(in, doc, why, places, false)) return false;
  // A page is held whole while it prints.
  constexpr uint64_t kLargestPage = uint64_t{256} << 20;
  for (size_t i = 0; i < places->size(); ++i) {
    if ((*places)[i].end - (*places)[i].begin > kLargestPage) {
      *why = "its page " + std::to_string(i + 1) + " holds " +
             std::to_string(((*places)[i].end - (*places)[i].begin) >> 20) +
             " MiB, more than the 256 MiB one page may hold";
      return false;
    }
  }
  return true;
}
